// One user action's writes to Cost.ini, grouped by the scope of an object: one replacement of the file when
// the outermost group goes, whatever way the action is left, and a failure told then.
#include "settings/GruppoScritture.h"

#include "supporto/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace veltricanto::test {
namespace {

class GruppoScrittureTest : public ::testing::Test {
  protected:
    CartellaTemporanea cartella;
    CodaAvvisi avvisi;
    FileProfilo profilo{cartella / "Cost.ini"};

    bool SulDisco() const { return std::filesystem::exists(cartella / "Cost.ini"); }

    // An action that leaves early, half way through its writes.
    void AzioneInterrotta(bool esciPrima) {
        const GruppoScritture gruppo(profilo, avvisi);
        ASSERT_TRUE(profilo.Scrivi("Tipo Chiamata", "Tipo", "3"));
        if (esciPrima)
            return;
        ASSERT_TRUE(profilo.Scrivi("Costo Scatto", "Scatto", "200"));
    }
};

TEST_F(GruppoScrittureTest, UnUscitaAnticipataChiudeIlGruppoEScriveCioCheFuFatto) {
    AzioneInterrotta(true);
    EXPECT_EQ(cartella.Leggi("Cost.ini"), "[Tipo Chiamata]\r\nTipo=3\r\n");
    // A group left open would keep every later write away from the file.
    ASSERT_TRUE(profilo.Scrivi("Costo Scatto", "Scatto", "200"));
    EXPECT_EQ(cartella.Leggi("Cost.ini"), "[Tipo Chiamata]\r\nTipo=3\r\n[Costo Scatto]\r\nScatto=200\r\n");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(GruppoScrittureTest, IGruppiAnnidatiScrivonoUnaVoltaAllaFineDelPiuEsterno) {
    {
        const GruppoScritture esterno(profilo, avvisi);
        AzioneInterrotta(false);
        EXPECT_FALSE(SulDisco()) << "the inner group's end writes nothing";
        EXPECT_EQ(profilo.Leggi("Costo Scatto", "Scatto", "", 10), "200") << "what is kept is read back";
    }
    EXPECT_EQ(cartella.Leggi("Cost.ini"), "[Tipo Chiamata]\r\nTipo=3\r\n[Costo Scatto]\r\nScatto=200\r\n");
}

TEST_F(GruppoScrittureTest, UnaSostituzioneFallitaVieneDettaUnaVoltaAllaFine) {
    // A folder where the file should be: nothing can replace it.
    std::filesystem::create_directory(cartella / "Cost.ini");
    {
        const GruppoScritture gruppo(profilo, avvisi);
        ASSERT_TRUE(profilo.Scrivi("Tipo Chiamata", "Tipo", "3"));
        ASSERT_TRUE(profilo.Scrivi("Costo Scatto", "Scatto", "200"));
        EXPECT_TRUE(avvisi.Prendi().empty());
    }
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1U);
    EXPECT_NE(detti.front().find("Cost.ini"), std::string::npos) << detti.front();
}

} // namespace
} // namespace veltricanto::test
