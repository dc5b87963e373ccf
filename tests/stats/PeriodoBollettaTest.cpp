// The bill's period: which run of days holds a day, for one- and two-month bills from any start day, and the
// calls of the log that each period holds.
#include "stats/PeriodoBolletta.h"
#include "stats/StimaMese.h"

#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <string>

namespace veltricanto::test {
namespace {

// A start day that follows the length of the month: with it the 2026 periods start on 31 January,
// 28 February and 30 April.
constexpr int Ultimo = RegolaPeriodo::UltimoGiorno;

// One row: a rule, a day, and the period that must hold that day.
struct CasoPeriodo {
    std::string nome;
    // Months in a period first, then the start day: {2, 15} is a two-month bill from the 15th.
    RegolaPeriodo regola;
    // Chosen mostly at the edges, where an error of one day would pick the neighbouring period.
    Giorno giorno;
    // Both ends belong to the period, so a one-month bill from the 15th ends on the 14th.
    PeriodoBolletta periodo;
};

class PeriodoDelGiornoTest : public ::testing::TestWithParam<CasoPeriodo> {};

// Checks the row's own period, then its two neighbours, so each row also proves that the rule
// leaves no gap or overlap around it.
TEST_P(PeriodoDelGiornoTest, IlPeriodoCheContieneIlGiorno) {
    const CasoPeriodo& caso = GetParam();
    // The neighbour checks below start from this computed result and not from the row's expected
    // one.
    const PeriodoBolletta periodo = PeriodoDelGiorno(caso.regola, caso.giorno);
    EXPECT_EQ(periodo.inizio, caso.periodo.inizio);
    EXPECT_EQ(periodo.fine, caso.periodo.fine);
    // The periods follow one another with no day between them and none twice.
    EXPECT_EQ(PeriodoPrecedente(caso.regola, periodo).fine, GiornoPrima(periodo.inizio));
    // Going forward, the day after the end must open a period of its own. After 15/11/2026 to
    // 14/01/2027, the day 15/01/2027 has to be a start and not fall inside a longer period.
    EXPECT_EQ(PeriodoDelGiorno(caso.regola, GiornoDopo(periodo.fine)).inizio, GiornoDopo(periodo.fine));
}

// Two-month periods are tied to the calendar and start in odd months: 2 April 2026 belongs to the
// one from 15 March, and 1 January 2027 to the one from 15 November. An end is the day before the
// next start, never a fixed number of days on. From the last day of the month, 28 February 2026
// therefore runs to 30 March, because 31 March opens the next period, and 30 January 2026 still
// belongs to the one begun on 30 November 2025.
INSTANTIATE_TEST_SUITE_P(Casi, PeriodoDelGiornoTest,
                         ::testing::Values(CasoPeriodo{"MensileDalPrimoEIlMese",
                                                       {1, 1},
                                                       GiornoDi(2026, 11, 20),
                                                       {GiornoDi(2026, 11, 1), GiornoDi(2026, 11, 30)}},
                                           CasoPeriodo{"MensileDalPrimoFebbraioBisestile",
                                                       {1, 1},
                                                       GiornoDi(2024, 2, 29),
                                                       {GiornoDi(2024, 2, 1), GiornoDi(2024, 2, 29)}},
                                           CasoPeriodo{"MensileDal15DopoIlGiorno",
                                                       {1, 15},
                                                       GiornoDi(2026, 11, 20),
                                                       {GiornoDi(2026, 11, 15), GiornoDi(2026, 12, 14)}},
                                           CasoPeriodo{"MensileDal15PrimaDelGiorno",
                                                       {1, 15},
                                                       GiornoDi(2026, 11, 14),
                                                       {GiornoDi(2026, 10, 15), GiornoDi(2026, 11, 14)}},
                                           CasoPeriodo{"MensileDal15AFineAnno",
                                                       {1, 15},
                                                       GiornoDi(2027, 1, 5),
                                                       {GiornoDi(2026, 12, 15), GiornoDi(2027, 1, 14)}},
                                           CasoPeriodo{"MensileDal28InFebbraio",
                                                       {1, 28},
                                                       GiornoDi(2026, 3, 1),
                                                       {GiornoDi(2026, 2, 28), GiornoDi(2026, 3, 27)}},
                                           CasoPeriodo{"BimestraleDal15AttraversaLAnno",
                                                       {2, 15},
                                                       GiornoDi(2026, 12, 20),
                                                       {GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)}},
                                           CasoPeriodo{"BimestraleDal15PrimoDellAnno",
                                                       {2, 15},
                                                       GiornoDi(2027, 1, 1),
                                                       {GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)}},
                                           CasoPeriodo{"BimestraleDal15SuoUltimoGiorno",
                                                       {2, 15},
                                                       GiornoDi(2027, 1, 14),
                                                       {GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)}},
                                           CasoPeriodo{"BimestraleDal15SuoPrimoGiorno",
                                                       {2, 15},
                                                       GiornoDi(2027, 1, 15),
                                                       {GiornoDi(2027, 1, 15), GiornoDi(2027, 3, 14)}},
                                           CasoPeriodo{"BimestraleDal15MeseDispari",
                                                       {2, 15},
                                                       GiornoDi(2026, 4, 2),
                                                       {GiornoDi(2026, 3, 15), GiornoDi(2026, 5, 14)}},
                                           CasoPeriodo{"BimestraleDalPrimoGennaioFebbraio",
                                                       {2, 1},
                                                       GiornoDi(2026, 2, 28),
                                                       {GiornoDi(2026, 1, 1), GiornoDi(2026, 2, 28)}},
                                           CasoPeriodo{"BimestraleDalPrimoNovembreDicembre",
                                                       {2, 1},
                                                       GiornoDi(2026, 12, 31),
                                                       {GiornoDi(2026, 11, 1), GiornoDi(2026, 12, 31)}},
                                           CasoPeriodo{"UltimoGiornoFebbraioCorto",
                                                       {1, Ultimo},
                                                       GiornoDi(2026, 2, 28),
                                                       {GiornoDi(2026, 2, 28), GiornoDi(2026, 3, 30)}},
                                           CasoPeriodo{"UltimoGiornoPrimaDiFebbraio",
                                                       {1, Ultimo},
                                                       GiornoDi(2026, 2, 27),
                                                       {GiornoDi(2026, 1, 31), GiornoDi(2026, 2, 27)}},
                                           CasoPeriodo{"UltimoGiornoMeseDiTrenta",
                                                       {1, Ultimo},
                                                       GiornoDi(2026, 4, 30),
                                                       {GiornoDi(2026, 4, 30), GiornoDi(2026, 5, 30)}},
                                           CasoPeriodo{"UltimoGiornoBisestile",
                                                       {1, Ultimo},
                                                       GiornoDi(2024, 2, 29),
                                                       {GiornoDi(2024, 2, 29), GiornoDi(2024, 3, 30)}},
                                           CasoPeriodo{"UltimoGiornoAFineAnno",
                                                       {1, Ultimo},
                                                       GiornoDi(2027, 1, 10),
                                                       {GiornoDi(2026, 12, 31), GiornoDi(2027, 1, 30)}},
                                           CasoPeriodo{"UltimoGiornoBimestrale",
                                                       {2, Ultimo},
                                                       GiornoDi(2026, 1, 31),
                                                       {GiornoDi(2026, 1, 31), GiornoDi(2026, 3, 30)}},
                                           CasoPeriodo{"UltimoGiornoBimestralePrima",
                                                       {2, Ultimo},
                                                       GiornoDi(2026, 1, 30),
                                                       {GiornoDi(2025, 11, 30), GiornoDi(2026, 1, 30)}}),
                         NomeDelCaso{});

// The text leaves the year out, even when the period crosses into another one, and pads day and
// month to two digits.
TEST(PeriodoBollettaTest, TestoDelPeriodoGiornoEMese) {
    EXPECT_EQ(TestoPeriodo({GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)}), "dal 15/11 al 14/01");
    EXPECT_EQ(TestoPeriodo({GiornoDi(2026, 2, 1), GiornoDi(2026, 2, 28)}), "dal 01/02 al 28/02");
}

// The same call serves both kinds of period: without a rule it falls back to the calendar month,
// with one it gives the bill's period.
TEST(PeriodoBollettaTest, SenzaRegolaIlMeseDelCalendario) {
    const PeriodoSpesa mese = PeriodoDiSpesa(std::nullopt, GiornoDi(2024, 2, 10));
    EXPECT_FALSE(mese.bolletta);
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma inside them would split the macro's arguments.
    EXPECT_EQ(mese.giorni, (PeriodoBolletta{GiornoDi(2024, 2, 1), GiornoDi(2024, 2, 29)}));
    // A month's key stops at the month while a bill's key is its full start date, so the two kinds
    // cannot share a key.
    EXPECT_EQ(mese.Chiave(), "2024/02");
    // 4 January comes before the 15th and in the second half of the period, so both start and key
    // belong to the previous year.
    const PeriodoSpesa periodo = PeriodoDiSpesa(RegolaPeriodo{2, 15}, GiornoDi(2027, 1, 4));
    EXPECT_TRUE(periodo.bolletta);
    EXPECT_EQ(periodo.giorni, (PeriodoBolletta{GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)}));
    EXPECT_EQ(periodo.Chiave(), "2026/11/15");
}

TEST(PeriodoBollettaTest, StimaSuiGiorniDelPeriodo) {
    // 16 days of November, 31 of December and 14 of January.
    const PeriodoBolletta periodo{GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)}; // 61 days
    // The current day counts as spent: from the 15th to the 24th are 10 days, so 1000 lire become
    // 100 a day and 6100 over 61 days.
    EXPECT_DOUBLE_EQ(*StimaFinePeriodo(1000, periodo, GiornoDi(2026, 11, 24)), 1000.0 / 10 * 61);
    // On the last day all 61 days have gone by, and the estimate equals what was spent.
    EXPECT_DOUBLE_EQ(*StimaFinePeriodo(6100, periodo, GiornoDi(2027, 1, 14)), 6100);
    // One day past either end there is no estimate at all, which differs from an estimate of zero.
    EXPECT_FALSE(StimaFinePeriodo(1000, periodo, GiornoDi(2027, 1, 15)));
    EXPECT_FALSE(StimaFinePeriodo(1000, periodo, GiornoDi(2026, 11, 14)));
    // The amount is shown in whole lire, and 62000.5 must not become 62001.
    EXPECT_EQ(TestoStimaFinePeriodo(62000.5, periodo),
              "Stima a fine periodo (dal 15/11 al 14/01): 62000 lire");
}

// A month stands for the period that holds today's day number in that month, so the period shown
// for the current month is the one today is in.
TEST(PeriodoBollettaTest, IlMeseMostraIlPeriodoDelGiornoDiOggi) {
    const RegolaPeriodo dal15{1, 15};
    // Before the 15th on purpose: each expected period starts in the month before the one asked
    // for.
    const Giorno oggi = GiornoDi(2027, 1, 4);
    EXPECT_EQ(PeriodoDelMese(dal15, {2027, 1}, oggi).inizio, (GiornoDi(2026, 12, 15))) << "today's";
    // 4 February 2027 falls in the period from 15 January, though another one starts later in that
    // same February.
    EXPECT_EQ(PeriodoDelMese(dal15, {2027, 2}, oggi).inizio, (GiornoDi(2027, 1, 15)));
    EXPECT_EQ(PeriodoDelMese(dal15, {2026, 12}, oggi).inizio, (GiornoDi(2026, 11, 15)));
    // The 31st in February: its last day.
    EXPECT_EQ(PeriodoDelMese(RegolaPeriodo{1, RegolaPeriodo::UltimoGiorno}, {2026, 2}, GiornoDi(2026, 1, 31))
                  .inizio,
              (GiornoDi(2026, 2, 28)));
}

// A log across a year's end with a bimonthly bill from the 15th: calls on each side of the periods' ends.
class ChiamateDelPeriodoTest : public ::testing::Test {
  protected:
    // Arguments after the date are start, end, duration, scatti and cost. Costs are 100 for each
    // scatto, and the dates sit on the first and last days of periods, so a boundary off by one
    // changes the totals.
    void SetUp() override {
        // The oldest call, which decides how far back the list of periods goes.
        registro.AggiungiChiamata("2026/09/20", "10.00.00", "10.01.00", "00.01.00", 1, 100);
        registro.AggiungiChiamata("2026/11/14", "23.50.00", "00.10.00", "00.20.00", 3,
                                  300); // across midnight
        // First day of the period from 15 November, the first entry of its daily costs.
        registro.AggiungiChiamata("2026/11/15", "09.00.00", "09.02.00", "00.02.00", 2, 200);
        registro.AggiungiChiamata("2026/12/31", "20.00.00", "20.10.30", "00.10.30", 5, 500);
        // Last day of that same period, which must still be counted.
        registro.AggiungiChiamata("2027/01/14", "12.00.00", "12.00.30", "00.00.30", 1, 100);
        // Its 9 scatti and 900 lire must not show up in the totals checked below.
        registro.AggiungiChiamata("2027/1x/15", "12.00.00", "12.00.30", "00.00.30", 9, 900); // damaged date
        // First day of the next period, so it must stay out of the one that ends on the 14th.
        registro.AggiungiChiamata("2027/01/15", "08.00.00", "08.01.00", "00.01.00", 4, 400);
    }
    // Googletest builds a new fixture for each test, so SetUp always fills an empty log.
    RegistroInMemoria registro;
    const RegolaPeriodo bimestrale{2, 15};
};

// Three of the seven calls belong: 15 November, 31 December and 14 January.
TEST_F(ChiamateDelPeriodoTest, IlPeriodoContaLeChiamateDelleSueDate) {
    const RiepilogoPeriodo riepilogo =
        RiepilogaPeriodo(registro, {GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)});
    EXPECT_EQ(riepilogo.totale.chiamate, 3);
    EXPECT_EQ(riepilogo.totale.scatti, 8);
    EXPECT_DOUBLE_EQ(riepilogo.totale.costo, 800);
    // 2 minutes, 10 minutes 30 and 30 seconds, 780 in all.
    EXPECT_EQ(riepilogo.totale.durata.InSecondi(), 120 + 630 + 30);
    // An ASSERT because the lines below index the vector: with a wrong size they could read past
    // its end. There is one cost for each day, with or without calls.
    ASSERT_EQ(riepilogo.costi.size(), 61U);
    // 200 and not 500: the 300 of the call that ran past midnight stays on the 14th, outside this
    // period.
    EXPECT_DOUBLE_EQ(riepilogo.costi.front(), 200);
    // Index 0 is 15 November, so 30 November is 15, 1 December is 16 and 31 December is 46.
    EXPECT_DOUBLE_EQ(riepilogo.costi[46], 500);
    EXPECT_DOUBLE_EQ(riepilogo.costi.back(), 100);
}

// The list runs back from today's period to the one that holds the oldest date known, without
// skipping any.
TEST_F(ChiamateDelPeriodoTest, ElencoDalPiuRecenteConIPeriodiVuoti) {
    // 1 February lies in the period from 15 January, which is therefore the first entry although
    // it has not ended.
    const std::vector<RiepilogoPeriodo> elenco = ElencoPeriodi(registro, bimestrale, GiornoDi(2027, 2, 1));
    ASSERT_EQ(elenco.size(), 3U);
    EXPECT_EQ(elenco[0].periodo, (PeriodoBolletta{GiornoDi(2027, 1, 15), GiornoDi(2027, 3, 14)}));
    EXPECT_DOUBLE_EQ(elenco[0].totale.costo, 400);
    EXPECT_EQ(elenco[1].periodo.inizio, (GiornoDi(2026, 11, 15)));
    EXPECT_DOUBLE_EQ(elenco[1].totale.costo, 800);
    // The call of 20 September sets this last entry; nothing older calls for another.
    EXPECT_EQ(elenco[2].periodo, (PeriodoBolletta{GiornoDi(2026, 9, 15), GiornoDi(2026, 11, 14)}));
    EXPECT_EQ(elenco[2].totale.chiamate, 2) << "the call across midnight stays with its record's date";

    // A bill entered for a period before the first call, and today far on: the empty periods are listed.
    const std::vector<RiepilogoPeriodo> esteso =
        ElencoPeriodi(registro, bimestrale, GiornoDi(2027, 5, 20), {GiornoDi(2026, 8, 1)});
    // Starts on 15 May, March and January 2027, then 15 November, September and July 2026.
    ASSERT_EQ(esteso.size(), 6U);
    EXPECT_EQ(esteso.front().periodo.inizio, (GiornoDi(2027, 5, 15)));
    EXPECT_EQ(esteso.front().totale.chiamate, 0);
    // 1 August 2026, the extra date passed in, falls in the period from 15 July, one before that
    // of the oldest call.
    EXPECT_EQ(esteso.back().periodo.inizio, (GiornoDi(2026, 7, 15)));
    EXPECT_EQ(esteso.back().totale.chiamate, 0);
}

} // namespace
} // namespace veltricanto::test
