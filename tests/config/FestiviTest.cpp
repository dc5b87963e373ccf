// The holidays: the default list, a list typed or stored as text, Easter Monday, and the [Festivi] section of
// Cost.ini, whole or damaged.
#include "config/Festivi.h"

#include "common/FormeTesto.h"
#include "common/Traduzione.h"
#include "settings/FileProfilo.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/Esiti.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace veltricanto::test {
namespace {

using Date = std::vector<GiornoMese>;

// The expected values are spelled out because the tests of the [Festivi] section compare against
// FestiviPredefiniti() itself, so a wrong default would go unnoticed there.
TEST(FestiviPredefiniti, SonoLeOttoDateStoricheSenzaPasquetta) {
    const Festivi& predefiniti = FestiviPredefiniti();
    // GiornoMese puts the day first, so {8, 4} is 8 April, while GiornoDi below takes year, month,
    // day. The order of the dates counts too, since the vectors are compared element by element.
    EXPECT_EQ(predefiniti.date, (Date{{1, 1}, {6, 1}, {8, 4}, {25, 4}, {1, 5}, {15, 8}, {25, 12}, {26, 12}}));
    EXPECT_FALSE(predefiniti.pasquetta);
    EXPECT_EQ(TestoDate(predefiniti.date), "01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12");
    // 8 April is a fixed date: a holiday in a year whose Easter Monday is another day.
    EXPECT_TRUE(predefiniti.Festivo(GiornoDi(2024, 4, 8)));
    // 1 April 2024 is Easter Monday, the day after Easter on 31 March. With pasquetta false it
    // stays an ordinary day.
    EXPECT_FALSE(predefiniti.Festivo(GiornoDi(2024, 4, 1)));
}

// One year and the Easter Monday expected in it, day first. The name becomes part of the test's
// name, where GoogleTest takes only letters, digits and underscores, with no two alike in a suite.
struct Pasqua {
    const char* nome;
    int anno;
    GiornoMese lunedi;
};

class LunediDiPasquaGregoriano : public ::testing::TestWithParam<Pasqua> {};

TEST_P(LunediDiPasquaGregoriano, CadeNelGiornoDelCalendario) {
    const Pasqua& p = GetParam();
    const GiornoMese lunedi = LunediDiPasqua(p.anno);
    EXPECT_EQ(lunedi.giorno, p.lunedi.giorno);
    EXPECT_EQ(lunedi.mese, p.lunedi.mese);
}

// The years cover the edges of the calculation: Easter on 22 March (2285) and on 25 April (2038)
// are the two ends of its range, 2024 carries the Monday from March into April, and 1900 divides
// by 4 and by 100 but not by 400, so it has no 29 February.
INSTANTIATE_TEST_SUITE_P(Anni, LunediDiPasquaGregoriano,
                         ::testing::Values(Pasqua{"Anno1996_8Aprile", 1996, {8, 4}},
                                           Pasqua{"Anno2000_24Aprile", 2000, {24, 4}},
                                           Pasqua{"Anno2024_PasquaIl31MarzoLunedi1Aprile", 2024, {1, 4}},
                                           Pasqua{"Anno2026_6Aprile", 2026, {6, 4}},
                                           Pasqua{"Anno2008_PasquaQuasiLaPrimaPossibile", 2008, {24, 3}},
                                           Pasqua{"Anno2285_PasquaIl22MarzoLaPrimaPossibile", 2285, {23, 3}},
                                           Pasqua{"Anno2038_PasquaIl25AprileLUltimaPossibile", 2038, {26, 4}},
                                           Pasqua{"Anno2011_Il25AprileAncheFestaFissa", 2011, {25, 4}},
                                           Pasqua{"Anno1900_SecoloNonBisestile", 1900, {16, 4}}),
                         NomeDelCaso{});

// 8 April is in neither list here, so it is a holiday in 1996 only through Easter Monday and an
// ordinary day in 1997. 1 January is refused because a list given by hand stands alone, without
// the default dates added to it.
TEST(Festivi, LaPasquettaSiAggiungeAllaListaSoloNelSuoAnno) {
    const Festivi festivi{{{2, 6}, {8, 12}}, true};
    EXPECT_TRUE(festivi.Festivo(GiornoDi(1998, 6, 2)));
    EXPECT_TRUE(festivi.Festivo(GiornoDi(1997, 12, 8)));
    EXPECT_TRUE(festivi.Festivo(GiornoDi(1996, 4, 8)));
    EXPECT_FALSE(festivi.Festivo(GiornoDi(1997, 4, 8)));
    EXPECT_TRUE(festivi.Festivo(GiornoDi(2024, 4, 1)));
    EXPECT_FALSE(festivi.Festivo(GiornoDi(1996, 1, 1)));
    // Same list and same day as the 1996 check above, with only the flag changed: this shows that
    // the flag alone made that day a holiday.
    EXPECT_FALSE((Festivi{{{2, 6}, {8, 12}}, false}).Festivo(GiornoDi(1996, 4, 8)));
}

// One text to read with what must come out of it. Dates and errors are expected together, because
// a text with bad items still yields its good ones.
struct Elenco {
    const char* nome;
    const char* testo;
    Date date;
    const char* errori; // the reason, or "" when every item is a date
};

class ElencoDiDate : public ::testing::TestWithParam<Elenco> {};

TEST_P(ElencoDiDate, TieneLeDateValideENominaLeAltre) {
    const Elenco& e = GetParam();
    const DateLette lette = LeggiDate(e.testo);
    // Both sides go through TestoDate, which writes two digits for day and month, so "2/6" typed
    // and {2, 6} expected both become "02/06". Order and repetitions still have to match.
    EXPECT_EQ(TestoDate(lette.date), TestoDate(e.date));
    if (*e.errori == '\0') {
        EXPECT_TRUE(Riesce(lette.esito));
    } else {
        std::string motivo;
        EXPECT_TRUE(Fallisce(lette.esito, motivo));
        // The whole message is compared, so any change to its wording, quotes or line breaks must
        // be made in the table below as well.
        EXPECT_EQ(motivo, e.errori);
    }
}

// Blanks around an item and empty items are accepted, blanks inside one are not. A date has no
// year, so 29/02 is valid and February ends at 29. An item of the wrong form gets the gg/mm
// message, while one of the right form is told whether its month or its day is out of range. A
// long item is quoted by its first 16 characters and "...", and several errors come one to a line
// in the order of the items.
INSTANTIATE_TEST_SUITE_P(
    Testi, ElencoDiDate,
    ::testing::Values(
        Elenco{"LeOttoStoriche",
               "01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12",
               {{1, 1}, {6, 1}, {8, 4}, {25, 4}, {1, 5}, {15, 8}, {25, 12}, {26, 12}},
               ""},
        Elenco{"UnaCifraEBlanchi", " 2/6 ,\t8/12 ", {{2, 6}, {8, 12}}, ""},
        Elenco{"VociVuoteSaltate", ",02/06,,08/12,", {{2, 6}, {8, 12}}, ""},
        Elenco{"NessunaData", "", {}, ""}, Elenco{"SoloBlanchi", "  ", {}, ""},
        Elenco{"VentinoveFebbraio", "29/02", {{29, 2}}, ""},
        Elenco{"TrentunoAprile",
               "02/06,31/04,08/12",
               {{2, 6}, {8, 12}},
               "«31/04» non è una data: aprile ha i giorni da 01 a 30."},
        Elenco{"GiornoZero", "00/05", {}, "«00/05» non è una data: maggio ha i giorni da 01 a 31."},
        Elenco{"TrentaFebbraio", "30/02", {}, "«30/02» non è una data: febbraio ha i giorni da 01 a 29."},
        Elenco{"MeseTredici", "01/13", {}, "«01/13» non è una data: i mesi vanno da 01 a 12."},
        Elenco{"MeseZero", "01/00", {}, "«01/00» non è una data: i mesi vanno da 01 a 12."},
        Elenco{"Testo", "Natale", {}, "«Natale» non è una data nella forma gg/mm."},
        Elenco{"ConLAnno", "25/12/1996", {}, "«25/12/1996» non è una data nella forma gg/mm."},
        Elenco{"TreCifre", "001/01", {}, "«001/01» non è una data nella forma gg/mm."},
        Elenco{"Trattino", "01-05", {}, "«01-05» non è una data nella forma gg/mm."},
        Elenco{"SenzaMese", "01/", {}, "«01/» non è una data nella forma gg/mm."},
        Elenco{"BlanchiDentro", "01 / 05", {}, "«01 / 05» non è una data nella forma gg/mm."},
        Elenco{"SegnoMeno", "-1/05", {}, "«-1/05» non è una data nella forma gg/mm."},
        Elenco{"PuntoEVirgolaInvece", "02/06;08/12", {}, "«02/06;08/12» non è una data nella forma gg/mm."},
        Elenco{"VoceLungaTagliata",
               "primo giorno di scuola,01/01",
               {{1, 1}},
               "«primo giorno di ...» non è una data nella forma gg/mm."},
        Elenco{"TuttiGliErroriUnoARiga",
               "31/04,00/05,02/06,xx",
               {{2, 6}},
               "«31/04» non è una data: aprile ha i giorni da 01 a 30.\n"
               "«00/05» non è una data: maggio ha i giorni da 01 a 31.\n"
               "«xx» non è una data nella forma gg/mm."}),
    NomeDelCaso{});

// A translation may put the values where its language wants them: each message is translated whole, its
// values filled in afterwards, the month named as the language names it inside a sentence.
class FestiviTradotti : public ::testing::Test {
  protected:
    // The translator looks up context and text together and gives back the text itself when there
    // is no entry, so a message missing from the table stays in Italian.
    void SetUp() override {
        ImpostaTraduttore([this](const char* contesto, const char* testo) {
            const auto trovato = traduzioni_.find({contesto, testo});
            return trovato == traduzioni_.end() ? std::string(testo) : trovato->second;
        });
    }
    // The translator outlives a single test and the lambda holds this fixture's pointer. Without
    // the reset, later tests would call into a destroyed object.
    void TearDown() override { ImpostaTraduttore({}); }

    // The first translation puts %2 and %3 before %1, so filling the values in by position in the
    // sentence would give a wrong text.
    std::map<std::pair<std::string, std::string>, std::string> traduzioni_{
        {{"Configurazione", "%1 non è una data: %2 ha i giorni da 01 a %3."},
         "%2 has days 01 to %3: not %1."},
        {{"MesiNellaFrase", "aprile"}, "April"},
        {{"Configurazione", "%1 non è una data nella forma gg/mm."}, "Not a dd/mm date: %1."}};
};

// For 31/04, %1 is «31/04» with its quotation marks, %2 is the month after its own translation,
// and %3 is 30.
TEST_F(FestiviTradotti, IValoriStannoDoveLiMetteLaTraduzione) {
    EXPECT_EQ(LeggiDate("31/04,xx").esito.Motivo(),
              "April has days 01 to 30: not «31/04».\nNot a dd/mm date: «xx».");
}

class SezioneFestivi : public ::testing::Test {
  protected:
    // Each call replaces the whole of Cost.ini and reads it through the same FileProfilo, so a
    // test can load several contents in a row and each result must reflect the latest one.
    FestiviLetti Carica(const std::string& contenuto) {
        cartella.Scrivi("Cost.ini", contenuto);
        return CaricaFestivi(profilo);
    }

    // Must stay declared before profilo, whose initialiser uses the folder's path: members are
    // built in the order of declaration.
    CartellaTemporanea cartella;
    FileProfilo profilo{cartella / "Cost.ini"};
};

TEST_F(SezioneFestivi, AssenteValgonoLeOttoDateSenzaPasquetta) {
    // Three ways of having no setting: an empty file, a file with another section only, and the
    // section present without keys. None of them is an error.
    for (const char* contenuto : {"", "[Tipo Chiamata]\r\nTipo=1\r\n", "[Festivi]\r\n"}) {
        SCOPED_TRACE(contenuto);
        const FestiviLetti letti = Carica(contenuto);
        EXPECT_TRUE(Riesce(letti.esito));
        EXPECT_EQ(letti.festivi, FestiviPredefiniti());
        EXPECT_EQ(letti.testoDate, "01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12");
        EXPECT_FALSE(letti.pasquetta);
    }
}

TEST_F(SezioneFestivi, LaListaDellUtenteSostituisceQuellaStorica) {
    // Section and key names match whatever their case, and blanks around the equals sign are
    // dropped.
    const FestiviLetti letti = Carica("[festivi]\r\ndate = 02/06, 8/12\r\nPasquetta=1\r\n");
    EXPECT_TRUE(Riesce(letti.esito));
    EXPECT_EQ(letti.festivi, (Festivi{{{2, 6}, {8, 12}}, true}));
    // The text comes back as the user wrote it, with its inner blank and single digit, not
    // rewritten as "02/06,08/12".
    EXPECT_EQ(letti.testoDate, "02/06, 8/12");
    EXPECT_TRUE(letti.pasquetta);

    // A list present but empty leaves only Sundays; a missing key keeps its own default.
    EXPECT_EQ(Carica("[Festivi]\r\nDate=\r\n").festivi, (Festivi{{}, false}));
    EXPECT_EQ(Carica("[Festivi]\r\nPasquetta=1\r\n").festivi.date, FestiviPredefiniti().date);
}

TEST_F(SezioneFestivi, UnaSezioneGuastaTieneIlValidoENominaIlResto) {
    const FestiviLetti letti = Carica("[Festivi]\r\nDate=02/06,31/04,xx,08/12\r\nPasquetta=sì\r\n");
    EXPECT_EQ(letti.festivi, (Festivi{{{2, 6}, {8, 12}}, false}));
    // The stored text keeps the bad items that festivi leaves out, so the two fields differ
    // whenever the list is damaged.
    EXPECT_EQ(letti.testoDate, "02/06,31/04,xx,08/12");
    EXPECT_FALSE(letti.pasquetta);
    std::string motivo;
    ASSERT_TRUE(Fallisce(letti.esito, motivo));
    // One heading names the section and the file, then comes a line for each fault: the dates in
    // list order, then Pasquetta, whose invalid value counts as 0.
    EXPECT_EQ(motivo, "Nella sezione [Festivi] di " + TestoPercorso(cartella / "Cost.ini") +
                          " non tutto è valido: quel che segue non conta, il resto sì.\n"
                          "«31/04» non è una data: aprile ha i giorni da 01 a 30.\n"
                          "«xx» non è una data nella forma gg/mm.\n"
                          "Pasquetta vale «sì», non 0 o 1: il lunedì di Pasqua non è festivo.");
}

// 5460 items of 6 characters make 32760, and "1/5," brings the list to 32764. Adding "25/12" gives
// 32769, past the limit of 32767, while "2/6" gives exactly 32767 and fits.
TEST_F(SezioneFestivi, UnaListaPiuLungaDelLeggibileFinisceAllUltimaVirgolaIntera) {
    std::string lista;
    for (int i = 0; i < 5460; ++i)
        lista += "01/05,";
    // 32764 characters, then an item that reading cuts to "25/1", which would be 25 January.
    lista += "1/5,";
    const FestiviLetti lunga = Carica("[Festivi]\r\nDate=" + lista + "25/12\r\n");
    // The 5460 repeated items and the final "1/5" are all 1 May: repetitions are kept, and the
    // item that was cut is dropped rather than read as another date.
    EXPECT_EQ(lunga.festivi.date, Date(5461, GiornoMese{1, 5}));
    // The text ends before the last comma, so it holds just the items that were read whole.
    EXPECT_EQ(lunga.testoDate, lista.substr(0, lista.size() - 1));
    std::string motivo;
    ASSERT_TRUE(Fallisce(lunga.esito, motivo));
    EXPECT_NE(motivo.find("L'elenco è più lungo di 32767 caratteri"), std::string::npos) << motivo;

    // A list as long as can be typed is read whole.
    const FestiviLetti intera = Carica("[Festivi]\r\nDate=" + lista + "2/6\r\n");
    EXPECT_TRUE(Riesce(intera.esito));
    ASSERT_EQ(intera.festivi.date.size(), 5462u);
    EXPECT_EQ(intera.festivi.date.back(), (GiornoMese{2, 6}));
}

TEST_F(SezioneFestivi, SalvatiSiRileggonoUguali) {
    cartella.Scrivi("Cost.ini", "[Tipo Chiamata]\r\nTipo=2\r\n");
    ASSERT_TRUE(Riesce(SalvaFestivi("02/06, 08/12", true, profilo)));
    // The whole file is compared: the section already there is untouched, the new one follows it,
    // and the dates are written as typed, blank included.
    EXPECT_EQ(cartella.Leggi("Cost.ini"),
              "[Tipo Chiamata]\r\nTipo=2\r\n[Festivi]\r\nDate=02/06, 08/12\r\nPasquetta=1\r\n");
    const FestiviLetti letti = CaricaFestivi(profilo);
    EXPECT_TRUE(Riesce(letti.esito));
    EXPECT_EQ(letti.festivi, (Festivi{{{2, 6}, {8, 12}}, true}));

    // An empty list must be stored as a key with no value. Were the key left out, the next load
    // would bring back the eight default dates.
    ASSERT_TRUE(Riesce(SalvaFestivi("", false, profilo)));
    EXPECT_EQ(CaricaFestivi(profilo).festivi, (Festivi{{}, false}));
}

} // namespace
} // namespace veltricanto::test
