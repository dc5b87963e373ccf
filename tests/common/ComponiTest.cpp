// A whole sentence filled with its values, in the order the sentence names them.
#include "common/Traduzione.h"

#include <gtest/gtest.h>

#include <string>

namespace veltricanto {
namespace {

// Checks how a model sentence is filled: %1 to %9 are replaced by the value at that place in the
// list, in whatever order and however often the model names them. The table runs many models
// against the same nine values, and the single tests below use lists of their own.
struct CasoComponi {
    const char* nome;
    const char* modello;
    std::string atteso;
};

class ComponiTest : public ::testing::TestWithParam<CasoComponi> {};

TEST_P(ComponiTest, RiempieIlModello) {
    const CasoComponi& caso = GetParam();
    EXPECT_EQ(
        Componi(caso.modello, {"uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"}),
        caso.atteso);
}

// A placeholder is one digit long, so %10 is %1 followed by a plain 0 and gives "uno0". A percent
// sign without a digit from 1 to 9 after it stays as text.
INSTANTIATE_TEST_SUITE_P(
    Modelli, ComponiTest,
    ::testing::Values(CasoComponi{"InOrdine", "%1 e %2", "uno e due"},
                      CasoComponi{"AlContrario", "%2 prima di %1", "due prima di uno"},
                      CasoComponi{"Ripetuto", "%1, %1", "uno, uno"},
                      CasoComponi{"DallUnoAlNove", "%1%2%3%4%5%6%7%8%9",
                                  "unoduetrequattrocinqueseisetteottonove"},
                      CasoComponi{"DieciNonEsiste", "%10", "uno0"},
                      CasoComponi{"ZeroNonEUnSegnaposto", "%0", "%0"},
                      CasoComponi{"PercentualeDaSola", "80 % del limite", "80 % del limite"},
                      CasoComponi{"PercentualeInFondo", "100 %", "100 %"},
                      CasoComponi{"SenzaSegnaposti", "testo", "testo"}),
    [](const ::testing::TestParamInfo<CasoComponi>& riga) { return std::string(riga.param.nome); });

// Inserted text is not searched again, so a value that itself contains %2 comes out unchanged.
TEST(Componi, UnValoreNonVieneRiletto) {
    EXPECT_EQ(Componi("%1 poi %2", {"%2", "fine"}), "%2 poi fine");
    EXPECT_EQ(Componi("[%1]", {"%1%1"}), "[%1%1]");
}

// With no third value, %3 stays visible in the sentence.
TEST(Componi, UnSegnapostoSenzaValoreResta) {
    EXPECT_EQ(Componi("%1 e %3", {"uno", "due"}), "uno e %3");
    EXPECT_EQ(Componi("%1", {}), "%1");
}

TEST(Componi, ValoriVuotiENulli) {
    EXPECT_EQ(Componi("a%1b", {""}), "ab");
    EXPECT_EQ(Componi("", {"uno"}), "");
}

} // namespace
} // namespace veltricanto
