// A window's place read from and written to the settings file.
#include "settings/PostiFinestre.h"

#include "common/Servizi.h"
#include "settings/FileProfilo.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <string>

namespace veltricanto::test {
namespace {

// Checks how window positions pass through Cost.ini: PostiFinestre writes Left and Top as whole
// numbers in a section named after the window, through a FileProfilo, and reports failed writes to
// a CodaAvvisi. Reading falls back on a given default when nothing is stored. The fixture's
// members depend on each other in the order they are declared, so that order must stay.
class PostiFinestreTest : public testing::Test {
  protected:
    test::CartellaTemporanea cartella_;
    FileProfilo profilo_{cartella_ / "Cost.ini"};
    CodaAvvisi avvisi_;
    PostiFinestre posti_{profilo_, avvisi_};
};

TEST_F(PostiFinestreTest, SenzaFileVieneIlPostoPredefinitoIntero) {
    const Posizione letta = posti_.Leggi("Config", {2535, 2445});
    EXPECT_EQ(letta.sinistra, 2535);
    EXPECT_EQ(letta.alto, 2445);
    // A default with a fraction is taken as the whole number it would be written as.
    const Posizione arrotondata = posti_.Leggi("Config", {2535.5, -2444.5});
    // A half goes to the even neighbour: 2535.5 gives 2536, and -2444.5 gives -2444.
    EXPECT_EQ(arrotondata.sinistra, 2536);
    EXPECT_EQ(arrotondata.alto, -2444);
    EXPECT_FALSE(profilo_.Esiste());
}

// A stored "Left" and "Top" and the place read from them.
struct CasoLettura {
    const char* nome;
    const char* sinistra;
    const char* alto;
    double attesaSinistra;
    double attesoAlto;
};

class LetturaPosizioneTest : public testing::TestWithParam<CasoLettura> {};

TEST_P(LetturaPosizioneTest, LeggeIlPostoSalvato) {
    const CasoLettura& caso = GetParam();
    test::CartellaTemporanea cartella;
    cartella.Scrivi("Cost.ini",
                    std::string("[StatColl]\r\nLeft=") + caso.sinistra + "\r\nTop=" + caso.alto + "\r\n");
    FileProfilo profilo(cartella / "Cost.ini");
    CodaAvvisi avvisi;
    // The default is unlike any expected result. The rows with empty or non-numeric text therefore
    // show that a stored value, even a useless one, reads as 0 and not as the default.
    const Posizione letta = PostiFinestre(profilo, avvisi).Leggi("StatColl", {1815, 2310});
    EXPECT_EQ(letta.sinistra, caso.attesaSinistra);
    EXPECT_EQ(letta.alto, caso.attesoAlto);
}

// At most five characters of each number are read, sign included: 123456 becomes 12345 and -12345
// becomes -1234. Comma and point both mark decimals, and reading stops at the first character that
// does not fit, so 12px gives 12.
INSTANTIATE_TEST_SUITE_P(Casi, LetturaPosizioneTest,
                         testing::Values(CasoLettura{"Interi", "1200", "300", 1200, 300},
                                         CasoLettura{"Negativi", "-1200", "-3", -1200, -3},
                                         CasoLettura{"CinqueCaratteriSopravvivono", "123456", "-12345", 12345,
                                                     -1234},
                                         CasoLettura{"ConDecimali", "12,5", "7.25", 12.5, 7.25},
                                         CasoLettura{"ValoreVuotoEZero", "", "  ", 0, 0},
                                         CasoLettura{"TestoNonNumerico", "abc", "12px", 0, 12}),
                         NomeDelCaso());

TEST_F(PostiFinestreTest, ScriveSinistraPoiAltoComeInteri) {
    ASSERT_TRUE(posti_.Scrivi("Cost", {8730.5, 1.5}));
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), "[Cost]\r\nLeft=8730\r\nTop=2\r\n");
    ASSERT_TRUE(posti_.Scrivi("Cost", {-7.5, 99999.4}));
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), "[Cost]\r\nLeft=-8\r\nTop=99999\r\n");
}

TEST_F(PostiFinestreTest, UnPostoCheNonTornerebbeIntegroNonVieneScritto) {
    ASSERT_TRUE(posti_.Scrivi("Cost", {8730, 8730}));
    // 100005 has six characters and would come back as 10000. The write still reports success but
    // leaves both numbers alone, so Top stays 8730 although 200 would fit.
    ASSERT_TRUE(posti_.Scrivi("Cost", {100005, 200}));
    ASSERT_TRUE(posti_.Scrivi("Cost", {300, -12345}));
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), "[Cost]\r\nLeft=8730\r\nTop=8730\r\n");
    // The widest values that five characters can hold on each side of zero.
    ASSERT_TRUE(posti_.Scrivi("Cost", {99999, -9999}));
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), "[Cost]\r\nLeft=99999\r\nTop=-9999\r\n");
}

TEST_F(PostiFinestreTest, IlPostoScrittoTornaUguale) {
    ASSERT_TRUE(posti_.Scrivi("About", {1185, 1680}));
    ASSERT_TRUE(posti_.Scrivi("Config", {-9999, 0}));
    const Posizione about = posti_.Leggi("About", {0, 0});
    EXPECT_EQ(about.sinistra, 1185);
    EXPECT_EQ(about.alto, 1680);
    const Posizione config = posti_.Leggi("Config", {1, 1});
    EXPECT_EQ(config.sinistra, -9999);
    EXPECT_EQ(config.alto, 0);
}

TEST_F(PostiFinestreTest, UnaScritturaFallitaVieneDettaConIlMotivo) {
    cartella_.Scrivi("non una cartella", "x");
    FileProfilo profilo(cartella_ / "non una cartella" / "Cost.ini");
    PostiFinestre posti(profilo, avvisi_);
    EXPECT_FALSE(posti.Scrivi("Cost", {8730, 8730}));
    const auto avvisi = avvisi_.Prendi();
    // One failed write of a place gives one warning, not one each for Left and Top.
    ASSERT_EQ(avvisi.size(), 1u);
    EXPECT_NE(avvisi[0].find(profilo.Percorso().string()), std::string::npos) << avvisi[0];
}

} // namespace
} // namespace veltricanto::test
