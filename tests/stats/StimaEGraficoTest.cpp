// The month-end estimate at the pace of the days so far, and the chart's numbers made from the monthly view's
// month: each day's bar, the limit spread over the days, the pace, and the axis.
#include "stats/DatiGrafico.h"
#include "stats/StimaMese.h"

#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace veltricanto::test {
namespace {

struct CasoStima {
    std::string nome;
    double costo;
    MeseCalendario mese;
    Giorno oggi;
    std::optional<double> stima;
};

class StimaTest : public ::testing::TestWithParam<CasoStima> {};

// The expected figure is cost / day * days in the month. 1000 lire by 10 February 2026 is 100 a
// day, and 28 days make 2800.
TEST_P(StimaTest, CostoPerGiorniPassatiPerGiorniDelMese) {
    const CasoStima& caso = GetParam();
    const std::optional<double> stima = StimaFineMese(caso.costo, caso.mese, caso.oggi);
    // Both sides must agree on having a value before either is dereferenced. ASSERT leaves the
    // test here, so the line below can't read an empty caso.stima.
    ASSERT_EQ(stima.has_value(), caso.stima.has_value());
    if (stima) {
        EXPECT_DOUBLE_EQ(*stima, *caso.stima);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, StimaTest,
    ::testing::Values(
        // The first day counts as a whole day gone by: its cost is a thirty-first of the month.
        CasoStima{"PrimoGiorno", 453.39, {2026, 12}, GiornoDi(2026, 12, 1), 453.39 * 31},
        CasoStima{"UltimoGiornoLaStimaEIlCosto", 3173.73, {2026, 12}, GiornoDi(2026, 12, 31), 3173.73},
        CasoStima{"UltimoGiornoDiUnMeseDiTrenta", 3000, {2026, 11}, GiornoDi(2026, 11, 30), 3000},
        CasoStima{"FebbraioBisestile", 1000, {2024, 2}, GiornoDi(2024, 2, 10), 2900},
        CasoStima{"FebbraioBisestileUltimoGiorno", 2900, {2024, 2}, GiornoDi(2024, 2, 29), 2900},
        CasoStima{"FebbraioDelDuemilaBisestile", 1000, {2000, 2}, GiornoDi(2000, 2, 10), 2900},
        CasoStima{"FebbraioComune", 1000, {2026, 2}, GiornoDi(2026, 2, 10), 2800},
        CasoStima{"FebbraioDelMillenovecentoComune", 1000, {1900, 2}, GiornoDi(1900, 2, 10), 2800},
        CasoStima{"NessunaSpesa", 0, {2026, 12}, GiornoDi(2026, 12, 14), 0.0},
        CasoStima{"MesePassato", 3173.73, {2026, 11}, GiornoDi(2026, 12, 1), std::nullopt},
        CasoStima{"MeseFuturo", 0, {2027, 1}, GiornoDi(2026, 12, 31), std::nullopt},
        CasoStima{"StessoMeseDiUnAltroAnno", 3173.73, {2025, 12}, GiornoDi(2026, 12, 14), std::nullopt},
        CasoStima{"CostoCheNonENumero", std::nan(""), {2026, 12}, GiornoDi(2026, 12, 14), std::nullopt},
        // A damaged record's cost: the estimate would pass the largest double.
        CasoStima{"OltreIlNumeroPiuGrande", 1.7e308, {2026, 12}, GiornoDi(2026, 12, 14), std::nullopt}),
    NomeDelCaso{});

// 62000.5 goes down and 62001.5 goes up, both to the even neighbour, so a rounding that takes
// halves upwards would fail on the first. 7568.125 is no tie and simply goes to the nearest lira.
TEST(StimaTest, InLireIntereMetaAlPari) {
    EXPECT_EQ(TestoStimaFineMese(7568.125), "Stima a fine mese: 7568 lire");
    EXPECT_EQ(TestoStimaFineMese(62000.5), "Stima a fine mese: 62000 lire");
    EXPECT_EQ(TestoStimaFineMese(62001.5), "Stima a fine mese: 62002 lire");
    EXPECT_EQ(TestoStimaFineMese(0), "Stima a fine mese: 0 lire");
}

// Beyond every whole-number type the figure is still written whole, never wrapped.
TEST(StimaTest, UnaStimaEnormeScrittaPerIntero) {
    EXPECT_EQ(TestoStimaFineMese(3e17 * 31), "Stima a fine mese: 9300000000000000000 lire");
    EXPECT_EQ(TestoStimaFineMese(1e300), "Stima a fine mese: 1" + std::string(300, '0') + " lire");
}

struct CasoScala {
    std::string nome;
    double massimo;
    ScalaAsse scala;
};

class ScalaTest : public ::testing::TestWithParam<CasoScala> {};

// The exact step and top come from the table; the two checks under the condition hold for each
// positive maximum, whatever its row says.
TEST_P(ScalaTest, PassiTondiCheArrivanoInCima) {
    const CasoScala& caso = GetParam();
    const ScalaAsse scala = ScalaDellAsse(caso.massimo);
    EXPECT_DOUBLE_EQ(scala.passo, caso.scala.passo);
    EXPECT_DOUBLE_EQ(scala.cima, caso.scala.cima);
    // A NaN compares false here as zero does, so the rows with nothing to show are held only to
    // their fixed scale of 1000 by 200.
    if (caso.massimo > 0) {
        EXPECT_GE(scala.cima, caso.massimo);
        // The quotient is rounded because a step such as 0.2 has no exact binary form, and 1 / 0.2
        // must count as five steps.
        EXPECT_LE(std::round(scala.cima / scala.passo), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, ScalaTest,
                         ::testing::Values(CasoScala{"UnoScatto", 151.13, {200, 50}},
                                           CasoScala{"GiornoDaTreScatti", 453.39, {500, 100}},
                                           CasoScala{"MilleInCinquePassi", 1000, {1000, 200}},
                                           CasoScala{"PassoDaCinque", 2418.08, {2500, 500}},
                                           CasoScala{"PassoDaDieci", 4800.5, {5000, 1000}},
                                           CasoScala{"SottoLUnoInEuro", 0.96, {1, 0.2}},
                                           CasoScala{"NienteDaMostrare", 0, {1000, 200}},
                                           CasoScala{"CostoCheNonENumero", std::nan(""), {1000, 200}},
                                           // A damaged record's cost: the round top would be infinite.
                                           CasoScala{"OltreIlNumeroPiuGrande", 1.7e308, {1.7e308, 5e307}}),
                         NomeDelCaso{});

// December 2026: two calls on the 3rd, one on the 17th, a run of the 3rd again out of order, one of a
// damaged day number, one of a negative cost on the 20th; a call of January too, which is not December's.
class GraficoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        registro.AggiungiChiamata("2026/12/03", "09.00.00", "09.10.00", "00.10.00", 3, 453.39);
        registro.AggiungiChiamata("2026/12/03", "10.00.00", "10.01.00", "00.01.00", 1, 151.13);
        registro.AggiungiChiamata("2026/12/17", "10.00.00", "10.30.00", "00.30.00", 16, 2418.08);
        registro.AggiungiChiamata("2026/12/03", "22.00.00", "22.01.00", "00.01.00", 1, 151.13);
        registro.AggiungiChiamata("2026/12/45", "22.00.00", "22.01.00", "00.01.00", 1, 151.13);
        registro.AggiungiChiamata("2026/12/20", "22.00.00", "22.01.00", "00.01.00", 1, -100);
        registro.AggiungiChiamata("2027/01/02", "10.00.00", "10.01.00", "00.01.00", 1, 151.13);
    }
    DatiGrafico Grafico(const std::optional<double>& limite, const Giorno& oggi) {
        return GraficoDelMese(RiepilogaMese(registro, dicembre), dicembre, limite, oggi);
    }
    const MeseCalendario dicembre{2026, 12};
    RegistroInMemoria registro;
};

TEST_F(GraficoTest, UnaBarraPerGiornoConTuttoIlSuoCosto) {
    const DatiGrafico dati = Grafico(std::nullopt, GiornoDi(2027, 1, 10));
    ASSERT_EQ(dati.costi.size(), 31U);
    for (std::size_t i = 0; i < dati.costi.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The 3rd's two runs together, as a day's whole cost.
        const double atteso = i + 1 == 3 ? 453.39 + 151.13 + 151.13 : i + 1 == 17 ? 2418.08 : 0;
        EXPECT_DOUBLE_EQ(dati.costi[i], atteso);
    }
    // The total is the monthly view's, the damaged day and the negative cost included.
    EXPECT_DOUBLE_EQ(dati.totale, 453.39 + 151.13 + 2418.08 + 151.13 + 151.13 - 100);
    EXPECT_EQ(dati.chiamate, 6);
    EXPECT_FALSE(dati.limite);
    EXPECT_FALSE(dati.limiteGiornaliero);
    EXPECT_FALSE(dati.ritmo) << "a past month has no pace";
    EXPECT_FALSE(dati.stima);
    EXPECT_EQ(dati.scala, (ScalaAsse{2500, 500}));
}

TEST_F(GraficoTest, NelMeseInCorsoIlLimiteAlGiornoEIlRitmoStannoNellAsse) {
    const DatiGrafico dati = Grafico(93000, GiornoDi(2026, 12, 14));
    ASSERT_TRUE(dati.limiteGiornaliero);
    EXPECT_DOUBLE_EQ(*dati.limite, 93000);
    EXPECT_DOUBLE_EQ(*dati.limiteGiornaliero, 3000);
    ASSERT_TRUE(dati.ritmo && dati.stima);
    EXPECT_DOUBLE_EQ(*dati.ritmo, dati.totale / 14);
    EXPECT_DOUBLE_EQ(*dati.stima, dati.totale / 14 * 31);
    EXPECT_EQ(dati.scala, (ScalaAsse{3000, 1000})) << "the limit's line is the highest";
}

// The days of the month up to today, which a screen reader hears even without calls.
TEST_F(GraficoTest, IGiorniPassatiFinoAOggi) {
    EXPECT_EQ(Grafico(std::nullopt, GiornoDi(2027, 1, 10)).giorniPassati, 31U) << "a month gone by";
    EXPECT_EQ(Grafico(std::nullopt, GiornoDi(2026, 12, 14)).giorniPassati, 14U) << "today counted";
    EXPECT_EQ(Grafico(std::nullopt, GiornoDi(2026, 12, 1)).giorniPassati, 1U);
    EXPECT_EQ(Grafico(std::nullopt, GiornoDi(2026, 11, 30)).giorniPassati, 0U) << "a month to come";
    const RiepilogoPeriodo periodo =
        RiepilogaPeriodo(registro, PeriodoBolletta{GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)});
    EXPECT_EQ(GraficoDelPeriodo(periodo, dicembre, std::nullopt, GiornoDi(2026, 12, 14)).giorniPassati, 30U)
        << "16 days of November, 14 of December";
}

TEST_F(GraficoTest, UnMeseSenzaChiamateEUnMeseCheNonCE) {
    const DatiGrafico novembre =
        GraficoDelMese(RiepilogaMese(registro, MeseCalendario{2026, 11}), MeseCalendario{2026, 11},
                       std::nullopt, GiornoDi(2026, 12, 14));
    EXPECT_EQ(novembre.costi, std::vector<double>(30, 0.0));
    EXPECT_EQ(novembre.chiamate, 0);
    EXPECT_EQ(novembre.scala, ScalaDellAsse(0));

    const DatiGrafico nessuno = GraficoDelMese({}, std::nullopt, 1000.0, GiornoDi(2026, 12, 14));
    EXPECT_TRUE(nessuno.costi.empty());
    EXPECT_FALSE(nessuno.limiteGiornaliero);
}

} // namespace
} // namespace veltricanto::test
