// The call clock on its own: the comparison with the wall clock, the carries and the pulse countdown.
#include "meter/OrologioChiamata.h"

#include "supporto/NomeCaso.h"
#include "supporto/OrologioFinto.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace veltricanto::test {
namespace {

class OrologioChiamataTest : public ::testing::Test {
  protected:
    // A call started at 10.15.ss with a pulse of 170 s.
    void Inizia(int secondo) {
        orologio.Imposta(1996, 6, 3, 10, 15, secondo);
        chiamata.IniziaScatto(170);
        chiamata.Inizia();
    }

    // Counted seconds while the wall clock stands still: the call clock runs ahead of it.
    void TickFermi(int quanti) {
        for (int i = 0; i < quanti; ++i)
            EXPECT_FALSE(chiamata.Tick(totale));
    }

    OrologioFinto orologio{1996, 6, 3, 10, 15, 0};
    OrologioChiamata chiamata{orologio};
    TempoContato totale;
};

struct CasoRisincronizzazione {
    const char* nome;
    int secondoInizio;      // wall clock's second at the start: the reference
    int secondiAlControllo; // how far the wall clock has gone at the 30th counted second
    int aggiunti;           // seconds added to catch the wall clock up
    int riferimentoDopo;
};

class Risincronizzazione : public OrologioChiamataTest,
                           public ::testing::WithParamInterface<CasoRisincronizzazione> {};

TEST_P(Risincronizzazione, AlTrentesimoSecondoRiportaIlContoAllOrologio) {
    const auto& caso = GetParam();
    Inizia(caso.secondoInizio);
    TickFermi(29);
    orologio.Avanza(caso.secondiAlControllo);
    EXPECT_FALSE(chiamata.Tick(totale));

    EXPECT_EQ(chiamata.Conn().Secondi, 30 + caso.aggiunti);
    EXPECT_EQ(totale.Secondi, 30 + caso.aggiunti);
    EXPECT_DOUBLE_EQ(chiamata.RimanenzaScatto(), 170 - 30 - caso.aggiunti);
    EXPECT_DOUBLE_EQ(chiamata.ProgressValore(), 30 + caso.aggiunti);
    EXPECT_EQ(chiamata.SecondoRiferimento(), caso.riferimentoDopo);
}

INSTANTIATE_TEST_SUITE_P(Casi, Risincronizzazione,
                         ::testing::Values(CasoRisincronizzazione{"Indietro3", 10, 33, 3, 40},
                                           CasoRisincronizzazione{"Avanti2", 10, 28, 0, 38},
                                           CasoRisincronizzazione{"AttraversoIlMinuto", 50, 32, 2, 20},
                                           CasoRisincronizzazione{"RitardoDiTrentaNonCorretto", 10, 60, 0,
                                                                  10},
                                           CasoRisincronizzazione{"InPasso", 10, 30, 0, 40}),
                         NomeDelCaso());

TEST_F(OrologioChiamataTest, AlSessantesimoSecondoLaRisincronizzazioneVienePrimaDelRiporto) {
    Inizia(10);
    for (int i = 0; i < 30; ++i) { // in step: the reference moves to 40
        orologio.Avanza(1);
        chiamata.Tick(totale);
    }
    TickFermi(29);
    orologio.Avanza(32); // two seconds more than counted
    chiamata.Tick(totale);
    EXPECT_EQ(chiamata.Conn().Minuti, 1);
    EXPECT_EQ(chiamata.Conn().Secondi, 2);
    EXPECT_EQ(totale.Minuti, 1);
    EXPECT_EQ(totale.Secondi, 2);
}

TEST_F(OrologioChiamataTest, UnoScattoFinitoLoDiceEIlSuccessivoPerdeIlSupero) {
    Inizia(0);
    chiamata.IniziaScatto(2.5);
    orologio.Avanza(1);
    EXPECT_FALSE(chiamata.Tick(totale));
    orologio.Avanza(1);
    EXPECT_FALSE(chiamata.Tick(totale)); // 0.5 left
    orologio.Avanza(1);
    ASSERT_TRUE(chiamata.Tick(totale)); // -0.5, rounded to 0: nothing to take off
    chiamata.ScattoSuccessivo(10);
    EXPECT_DOUBLE_EQ(chiamata.RimanenzaScatto(), 10);
    EXPECT_DOUBLE_EQ(chiamata.ProgressMassimo(), 10);
    EXPECT_DOUBLE_EQ(chiamata.ProgressValore(), 0);

    chiamata.IniziaScatto(1);
    orologio.Avanza(3);
    chiamata.Tick(totale);
    chiamata.Tick(totale);
    ASSERT_TRUE(chiamata.Tick(totale));      // -2: two seconds over
    chiamata.ScattoSuccessivo(std::nullopt); // no band: the length stays, less the overrun
    EXPECT_DOUBLE_EQ(chiamata.RimanenzaScatto(), -4);
}

TEST_F(OrologioChiamataTest, UnaPausaSiContaSecondoPerSecondoCiascunoColSuoRitardo) {
    Inizia(20);
    orologio.AvanzaMs(125'400);
    std::vector<std::pair<bool, long long>> secondi;
    const auto registra = [&](bool finito, long long ritardo) { secondi.emplace_back(finito, ritardo); };
    EXPECT_TRUE(chiamata.Battito(totale, registra));
    ASSERT_EQ(secondi.size(), 125u);
    EXPECT_EQ(secondi.front().second, 124'400); // the first second fell due just after the start
    EXPECT_EQ(secondi.back().second, 400);
    EXPECT_EQ(chiamata.Conn().Minuti, 2);
    EXPECT_EQ(chiamata.Conn().Secondi, 5);
    EXPECT_EQ(totale.Minuti, 2);
    EXPECT_DOUBLE_EQ(chiamata.RimanenzaScatto(), 45);
    EXPECT_EQ(chiamata.MsAlProssimoBattito(), 600);
    EXPECT_FALSE(chiamata.Battito(totale, registra));

    secondi.clear();
    orologio.Avanza(45);
    EXPECT_TRUE(chiamata.Battito(totale, registra));
    ASSERT_EQ(secondi.size(), 45u);
    EXPECT_TRUE(secondi.back().first); // the 170th second ends the pulse
    EXPECT_FALSE(secondi[43].first);
    chiamata.Azzera();
    EXPECT_EQ(chiamata.Conn().Minuti, 0);
    EXPECT_EQ(totale.Minuti, 2); // the total keeps its time
}

struct CasoSalto {
    const char* nome;
    int salto; // seconds the wall clock is set forward (or back) at the call's 10th second
};

class SaltoDellOrologio : public OrologioChiamataTest, public ::testing::WithParamInterface<CasoSalto> {};

// The wall clock names the times of day; it does not measure the call.
TEST_P(SaltoDellOrologio, NonCambiaISecondiContati) {
    Inizia(10);
    const auto nulla = [](bool, long long) {};
    for (int i = 0; i < 10; ++i) {
        orologio.Avanza(1);
        chiamata.Battito(totale, nulla);
    }
    orologio.Salta(GetParam().salto);
    for (int i = 0; i < 80; ++i) {
        orologio.Avanza(1);
        chiamata.Battito(totale, nulla);
    }
    EXPECT_EQ(chiamata.Conn().Minuti, 1);
    EXPECT_EQ(chiamata.Conn().Secondi, 30);
    EXPECT_DOUBLE_EQ(chiamata.RimanenzaScatto(), 80);
    // A timer that ticks short of a second is still brought back to the time that passed.
    TickFermi(29);
    orologio.Avanza(33);
    chiamata.Tick(totale);
    EXPECT_EQ(chiamata.Conn().Minuti, 2);
    EXPECT_EQ(chiamata.Conn().Secondi, 3);
}

INSTANTIATE_TEST_SUITE_P(Casi, SaltoDellOrologio,
                         ::testing::Values(CasoSalto{"Avanti15", 15}, CasoSalto{"Avanti29", 29},
                                           CasoSalto{"Avanti75", 75}, CasoSalto{"Indietro15", -15},
                                           CasoSalto{"AvantiUnOra", 3600}, CasoSalto{"IndietroUnOra", -3600}),
                         NomeDelCaso());

} // namespace
} // namespace veltricanto::test
