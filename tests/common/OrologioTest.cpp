// The date and time texts made from a moment of the clock.
#include "common/Orologio.h"
#include "supporto/NomeCaso.h"
#include "supporto/OrologioFinto.h"

#include <gtest/gtest.h>

#include <string>

namespace veltricanto::test {
namespace {

// Checks the texts made from a moment of the clock and the shifting of a moment by milliseconds.
// Moments for the text tests come from a fake clock set to a given date and time; those for the
// shifts are written out field by field. Each group has a table of cases and one test body that
// runs them all, so a new case needs just a new row.
DataOra Momento(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    return test::OrologioFinto(anno, mese, giorno, ore, minuti, secondi).Adesso();
}

// One moment with the five texts expected from it: the full time, the time without seconds, and
// the date in its three forms.
struct CasoMomento {
    const char* nome;
    DataOra momento;
    const char* ora;
    const char* oraFascia;
    const char* registro;
    const char* salvata;
    const char* schermo;
};

class TestiDelMomentoTest : public testing::TestWithParam<CasoMomento> {};

TEST_P(TestiDelMomentoTest, OgniFormaConLeSueCifre) {
    const CasoMomento& caso = GetParam();
    EXPECT_EQ(TestoOra(caso.momento), caso.ora);
    EXPECT_EQ(TestoOraFascia(caso.momento), caso.oraFascia);
    EXPECT_EQ(DataRegistro(caso.momento), caso.registro);
    EXPECT_EQ(DataSalvata(caso.momento), caso.salvata);
    EXPECT_EQ(DataSchermo(caso.momento), caso.schermo);
}

// The first row tells day and month apart: 7 May is 05-07-1996 when saved, month first, but
// 07/05/96 on the screen. The others cover two-digit parts, midnight in the year 2000 and the last
// second of a leap day.
INSTANTIATE_TEST_SUITE_P(
    Casi, TestiDelMomentoTest,
    testing::Values(CasoMomento{"CifreSingoleConZero", Momento(1996, 5, 7, 9, 5, 3), "09.05.03", "09.05",
                                "1996/05/07", "05-07-1996", "07/05/96"},
                    CasoMomento{"DueCifre", Momento(1997, 12, 31, 15, 42, 10), "15.42.10", "15.42",
                                "1997/12/31", "12-31-1997", "31/12/97"},
                    CasoMomento{"Mezzanotte", Momento(2000, 1, 1, 0, 0, 0), "00.00.00", "00.00", "2000/01/01",
                                "01-01-2000", "01/01/00"},
                    CasoMomento{"UltimoSecondo", Momento(2024, 2, 29, 23, 59, 59), "23.59.59", "23.59",
                                "2024/02/29", "02-29-2024", "29/02/24"}),
    NomeDelCaso());

struct CasoSalvata {
    const char* nome;
    const char* salvata;
    const char* schermo;
};

class DataSchermoDaSalvataTest : public testing::TestWithParam<CasoSalvata> {};

// Day, month and year are cut out by position: characters 4-5, 1-2 and 9-10. The separators are
// not looked at, and what the text lacks stays empty while the slashes remain: "05-07-199" has
// just character 9 of the last pair and gives "07/05/9".
TEST_P(DataSchermoDaSalvataTest, PrendeLePartiPerPosizione) {
    EXPECT_EQ(DataSchermoDaSalvata(GetParam().salvata), GetParam().schermo);
}

INSTANTIATE_TEST_SUITE_P(Casi, DataSchermoDaSalvataTest,
                         testing::Values(CasoSalvata{"DataCompleta", "05-07-1996", "07/05/96"},
                                         CasoSalvata{"FineAnno", "12-31-1997", "31/12/97"},
                                         CasoSalvata{"SeparatoriDiversiIgnorati", "05/07/1996", "07/05/96"},
                                         CasoSalvata{"SenzaAnno", "05-07", "07/05/"},
                                         CasoSalvata{"AnnoTroncato", "05-07-199", "07/05/9"},
                                         CasoSalvata{"SoloMese", "05", "/05/"},
                                         CasoSalvata{"Vuota", "", "//"},
                                         CasoSalvata{"PiuLunga", "05-07-1996 extra", "07/05/96"}),
                         NomeDelCaso());

struct CasoSposta {
    const char* nome;
    DataOra da;
    // Signed: a negative amount goes back in time.
    long long millisecondi;
    DataOra atteso; // with its weekday
};

class SpostaTest : public ::testing::TestWithParam<CasoSposta> {};

// The moment a second fell due, counted late: across midnight, the month's and the year's end, 29 February.
TEST_P(SpostaTest, SpostaIlMomentoNelCalendario) {
    const DataOra d = Orologio::Sposta(GetParam().da, GetParam().millisecondi);
    const DataOra& a = GetParam().atteso;
    // Time and date are compared as texts, so that a failure shows a readable moment; milliseconds
    // and weekday are not in those texts and need their own checks.
    EXPECT_EQ(TestoOra(d) + " " + DataRegistro(d), TestoOra(a) + " " + DataRegistro(a));
    EXPECT_EQ(d.millisecondi, a.millisecondi);
    EXPECT_EQ(d.giornoSettimana, a.giornoSettimana);
}

INSTANTIATE_TEST_SUITE_P(Casi, SpostaTest,
                         ::testing::Values(CasoSposta{"IndietroOltreLaMezzanotte",
                                                      {1996, 6, 4, 2, 0, 0, 1, 250},
                                                      -80'500,
                                                      {1996, 6, 3, 1, 23, 58, 40, 750}},
                                           CasoSposta{"AvantiAl29Febbraio",
                                                      {2024, 2, 28, 3, 23, 59, 30, 0},
                                                      45'000,
                                                      {2024, 2, 29, 4, 0, 0, 15, 0}},
                                           CasoSposta{"IndietroAllAnnoPrima",
                                                      {2027, 1, 1, 5, 0, 0, 10, 0},
                                                      -20'000,
                                                      {2026, 12, 31, 4, 23, 59, 50, 0}},
                                           CasoSposta{"IndietroDiQuattroGiorni",
                                                      {1996, 6, 11, 2, 21, 59, 59, 0},
                                                      -359'999'000,
                                                      {1996, 6, 7, 5, 18, 0, 0, 0}}),
                         NomeDelCaso());

} // namespace
} // namespace veltricanto::test
