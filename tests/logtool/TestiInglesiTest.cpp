// The reader's table of English: found by a binary search, so sorted and with one entry a text; both the
// reader's own texts and those of the code it shares with the windows.
#include "logtool/TestiInglesi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace veltricanto::test {
namespace {

TEST(TestiInglesiTest, OrdinatiEUnaVoltaSola) {
    const std::span<const VoceTraduzione> voci = VociInglesi();
    ASSERT_FALSE(voci.empty());
    const auto prima = [](const VoceTraduzione& a, const VoceTraduzione& b) {
        return std::tie(a.contesto, a.testo) < std::tie(b.contesto, b.testo);
    };
    EXPECT_TRUE(std::is_sorted(voci.begin(), voci.end(), prima));
    const auto uguali = [](const VoceTraduzione& a, const VoceTraduzione& b) {
        return a.contesto == b.contesto && a.testo == b.testo;
    };
    const auto doppia = std::adjacent_find(voci.begin(), voci.end(), uguali);
    EXPECT_EQ(doppia, voci.end()) << (doppia != voci.end() ? doppia->testo : "");
}

TEST(TestiInglesiTest, OgniVoceSiTrovaIlRestoResta) {
    const std::span<const VoceTraduzione> voci = VociInglesi();
    // Every entry, the first and the last included, and texts with bytes beyond ASCII ("N°", "è").
    for (const VoceTraduzione& voce : voci)
        EXPECT_EQ(TraduciConVoci(voci, std::string(voce.contesto).c_str(), std::string(voce.testo).c_str()),
                  voce.traduzione)
            << voce.contesto << ": " << voce.testo;
    EXPECT_EQ(TraduciConVoci(voci, "FormatiRegistro", "N° Chiamate"), "Calls");
    EXPECT_EQ(TraduciConVoci(voci, "Statistiche", "Stima a fine mese: %1 lire"),
              "Estimate at the month's end: %1 lire");
    EXPECT_EQ(TraduciConVoci(voci, "FormatiRegistro", "Nessun testo così"), "Nessun testo così");
    EXPECT_EQ(TraduciConVoci(voci, "Nessun contesto", "Totale"), "Totale");
    EXPECT_EQ(TraduciConVoci({}, "FormatiRegistro", "Totale"), "Totale");
}

} // namespace
} // namespace veltricanto::test
