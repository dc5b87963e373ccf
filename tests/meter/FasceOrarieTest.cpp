// The tariff band at every limit minute on each kind of day, and which dates are holidays: the historical
// eight, or the user's list with or without Easter Monday.
#include "meter/FasceOrarie.h"

#include "supporto/OrologioFinto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace veltricanto::test {
namespace {

using test::OrologioFinto;

DataOra Momento(int anno, int mese, int giorno, int ore, int minuti) {
    return OrologioFinto(anno, mese, giorno, ore, minuti, 30).Adesso();
}

struct Limite {
    int ore;
    int minuti;
    int feriale;
    int sabato;
    int festivo;
};

class FasciaAlLimite : public ::testing::TestWithParam<Limite> {};

// Wednesday 5 June, Saturday 1 June and Sunday 2 June 1996; Thursday 15 August 1996 is a holiday on a
// weekday.
TEST_P(FasciaAlLimite, FerialeSabatoDomenicaEFesta) {
    const Limite& l = GetParam();
    EXPECT_EQ(FasciaOraria(Momento(1996, 6, 5, l.ore, l.minuti)), l.feriale) << "feriale";
    EXPECT_EQ(FasciaOraria(Momento(1996, 6, 1, l.ore, l.minuti)), l.sabato) << "sabato";
    EXPECT_EQ(FasciaOraria(Momento(1996, 6, 2, l.ore, l.minuti)), l.festivo) << "domenica";
    EXPECT_EQ(FasciaOraria(Momento(1996, 8, 15, l.ore, l.minuti)), l.festivo) << "festa";
}

INSTANTIATE_TEST_SUITE_P(
    Minuti, FasciaAlLimite,
    ::testing::Values(Limite{0, 0, 4, 4, 4}, Limite{7, 59, 4, 4, 4}, Limite{8, 0, 4, 4, 4},
                      Limite{8, 1, 0, 0, 3}, Limite{8, 15, 0, 0, 3}, Limite{8, 30, 0, 0, 3},
                      Limite{8, 31, 1, 0, 3}, Limite{10, 0, 1, 0, 3}, Limite{13, 0, 1, 0, 3},
                      Limite{13, 1, 2, 3, 3}, Limite{18, 30, 2, 3, 3}, Limite{18, 31, 3, 3, 3},
                      Limite{21, 59, 3, 3, 3}, Limite{22, 0, 4, 4, 4}, Limite{23, 59, 4, 4, 4}),
    [](const ::testing::TestParamInfo<Limite>& riga) {
        const auto due = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
        return "Ore" + due(riga.param.ore) + "_" + due(riga.param.minuti);
    });

TEST(FasciaPerOra, UnTestoFuoriDaOgniIntervalloNonHaFascia) {
    for (const char* testo : {"", "9.05", "24.00", "23.60", "ab.cd", "-1.00"}) {
        SCOPED_TRACE(testo);
        EXPECT_EQ(FasciaPerOra(testo, TipoGiorno::Feriale), -1);
        EXPECT_EQ(FasciaPerOra(testo, TipoGiorno::Festivo), -1);
    }
}

TEST(GiornoFestivo, SoloLeOttoDateFisseInUnAnnoIntero) {
    const std::set<std::pair<int, int>> feste{{1, 1}, {6, 1},  {8, 4},   {25, 4},
                                              {1, 5}, {15, 8}, {25, 12}, {26, 12}};
    const int giorniDelMese[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int mese = 1; mese <= 12; ++mese) {
        for (int giorno = 1; giorno <= giorniDelMese[mese - 1]; ++giorno) {
            EXPECT_EQ(GiornoFestivo(giorno, mese), feste.count({giorno, mese}) == 1) << giorno << "/" << mese;
        }
    }
}

TEST(TipoDelGiorno, LeFesteValgonoInOgniAnnoEPrevalgonoSulSabato) {
    struct Caso {
        const char* nome;
        int anno, mese, giorno;
        TipoGiorno atteso;
    };
    const Caso casi[] = {
        {"8 aprile, lunedi di Pasqua 1996", 1996, 4, 8, TipoGiorno::Festivo},
        {"8 aprile 2023, un sabato", 2023, 4, 8, TipoGiorno::Festivo},
        {"25 aprile 1995, un martedi", 1995, 4, 25, TipoGiorno::Festivo},
        {"26 dicembre 1998, un sabato", 1998, 12, 26, TipoGiorno::Festivo},
        {"1 novembre 1996, un venerdi", 1996, 11, 1, TipoGiorno::Feriale},
        {"8 dicembre 1997, un lunedi", 1997, 12, 8, TipoGiorno::Feriale},
        {"8 dicembre 1996, una domenica", 1996, 12, 8, TipoGiorno::Festivo},
        {"1 giugno 1996, un sabato", 1996, 6, 1, TipoGiorno::Sabato},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TipoDelGiorno(Momento(c.anno, c.mese, c.giorno, 10, 0)), c.atteso);
    }
}

TEST(FasciaOraria, LeFesteCambianoLaFasciaDelMattino) {
    // Tuesday 25 April: band 3 where a weekday has 1.
    EXPECT_EQ(FasciaOraria(Momento(1995, 4, 25, 10, 0)), 3);
    EXPECT_EQ(FasciaOraria(Momento(1995, 4, 26, 10, 0)), 1);
    // Saturday 26 December: a holiday's band 3, not a Saturday's 0.
    EXPECT_EQ(FasciaOraria(Momento(1998, 12, 26, 10, 0)), 3);
    EXPECT_EQ(FasciaOraria(Momento(1998, 12, 19, 10, 0)), 0);
    // 1 November and 8 December are ordinary weekdays.
    EXPECT_EQ(FasciaOraria(Momento(1996, 11, 1, 10, 0)), 1);
    EXPECT_EQ(FasciaOraria(Momento(1997, 12, 8, 10, 0)), 1);
}

TEST(FasciaOraria, LaListaDellUtenteSostituisceLeOttoDate) {
    const Festivi festivi{{{2, 6}, {8, 12}}, false};
    // Tuesday 2 June 1998 and Monday 8 December 1997 at 10.00: band 3 with the list, 1 without.
    EXPECT_EQ(FasciaOraria(Momento(1998, 6, 2, 10, 0), festivi), 3);
    EXPECT_EQ(FasciaOraria(Momento(1998, 6, 2, 10, 0)), 1);
    EXPECT_EQ(FasciaOraria(Momento(1997, 12, 8, 10, 0), festivi), 3);
    // Tuesday 25 April 1995 is not in the list: a weekday again.
    EXPECT_EQ(FasciaOraria(Momento(1995, 4, 25, 10, 0), festivi), 1);
    // Saturday 2 June 2001 in the list is a holiday, not a Saturday: band 3 at 10.00 where 9 June has 0.
    EXPECT_EQ(FasciaOraria(Momento(2001, 6, 2, 10, 0), festivi), 3);
    EXPECT_EQ(FasciaOraria(Momento(2001, 6, 9, 10, 0), festivi), 0);
    // The night is band 4 on every kind of day.
    EXPECT_EQ(FasciaOraria(Momento(1998, 6, 2, 22, 0), festivi), 4);
}

TEST(FasciaOraria, LaPasquettaContaSoloQuandoChiesta) {
    const Festivi senza{{}, false};
    const Festivi con{{}, true};
    // Monday 1 April 2024 is Easter Monday; Monday 8 April 2024 is not.
    EXPECT_EQ(FasciaOraria(Momento(2024, 4, 1, 10, 0), con), 3);
    EXPECT_EQ(FasciaOraria(Momento(2024, 4, 1, 10, 0), senza), 1);
    EXPECT_EQ(FasciaOraria(Momento(2024, 4, 8, 10, 0), con), 1);
    // With the historical list, 8 April 2024 is a holiday and 1 April is not.
    EXPECT_EQ(FasciaOraria(Momento(2024, 4, 8, 10, 0)), 3);
    EXPECT_EQ(FasciaOraria(Momento(2024, 4, 1, 10, 0)), 1);
    // Monday 6 April 2026.
    EXPECT_EQ(TipoDelGiorno(Momento(2026, 4, 6, 10, 0), con), TipoGiorno::Festivo);
    EXPECT_EQ(TipoDelGiorno(Momento(2026, 4, 13, 10, 0), con), TipoGiorno::Feriale);
}

} // namespace
} // namespace veltricanto::test
