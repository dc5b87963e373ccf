// The date and time texts made from a moment of the clock.
#include "common/Orologio.h"
#include "supporto/NomeCaso.h"
#include "supporto/OrologioFinto.h"

#include <gtest/gtest.h>

#include <string>

namespace veltricanto::test {
namespace {

// Sets a fake clock to the given parts and returns its reading, so the cases do not depend on the
// machine's time.
DataOra Momento(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    return test::OrologioFinto(anno, mese, giorno, ore, minuti, secondi).Adesso();
}

// One moment with the five texts expected from it. The three dates differ in order as well as in
// separator: 7 May 1996 is 1996/05/07 in registro, month first as 05-07-1996 in salvata, and day
// first as 07/05/96 in schermo.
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

// The days above 12 show a swap of day and month at once, and the year 2000 checks that a
// two-digit year keeps its zeros.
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

// The month is taken from positions 0 and 1, the day from 3 and 4, the year's last two digits from
// 8 and 9. Nothing is validated: a short text leaves its missing parts empty while both slashes
// stay. "05-07-199" has a single character from position 8 on, so its year is "9", and whatever
// follows position 9 is ignored.
class DataSchermoDaSalvataTest : public testing::TestWithParam<CasoSalvata> {};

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

} // namespace
} // namespace veltricanto::test
