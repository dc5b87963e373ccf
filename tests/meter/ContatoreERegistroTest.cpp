// The log as the meter leaves it at every moment of its calls, read by the log's check: whatever the meter
// writes is a sound log, so a kill at any moment leaves nothing that the reader calls damaged.
#include "ContatoreTest.h"

#include "calllog/ControlloRegistro.h"
#include "calllog/LetturaRegistro.h"

#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

class ContatoreERegistroTest : public ContatoreTest {
  protected:
    std::vector<Rilievo> Rilievi() {
        LetturaRegistro lettura(cartella / "costi.rec");
        EXPECT_TRUE(lettura.Apri());
        return ControllaRegistro(lettura);
    }
};

TEST_F(ContatoreERegistroTest, OgniScritturaDelContatoreEUnRegistroIntegro) {
    Avvia();
    for (int chiamata = 0; chiamata < 2; ++chiamata) {
        SCOPED_TRACE(chiamata == 0 ? "the run's first call, whose end stays blank until the stop"
                                   : "a later call, written with the previous call's end");
        contatore->PremiStart();
        EXPECT_EQ(Rilievi(), std::vector<Rilievo>{}) << "at the start";
        Secondi(170);
        EXPECT_EQ(Rilievi(), std::vector<Rilievo>{}) << "at the end of the first pulse";
        Secondi(200);
        EXPECT_EQ(Rilievi(), std::vector<Rilievo>{}) << "at the end of the second pulse";
        contatore->PremiStart();
        EXPECT_EQ(Rilievi(), std::vector<Rilievo>{}) << "at the stop";
    }
    contatore->PremiStart();
    Secondi(175);
    contatore->Termina();
    EXPECT_EQ(Rilievi(), std::vector<Rilievo>{}) << "after a Quit during a call";
    LetturaRegistro lettura(cartella / "costi.rec");
    ASSERT_TRUE(lettura.Apri());
    EXPECT_EQ(lettura.UltimoRecord(), 4);
}

} // namespace
} // namespace veltricanto::test
