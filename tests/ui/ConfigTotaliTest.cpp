// The configuration window's totals: typed, left, saved, and the main window told.
#include "ConfigProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// One total: the box and the text typed, the key and value expected in the file, and the text
// expected in the main window. The pointer to member picks which field of TestiTotali to compare,
// so one test body serves the four boxes.
struct CasoTotale {
    const char* nome;
    int indice;
    const char* testo;
    const char* sezione;
    const char* chiave;
    const char* valoreFile;
    std::string TestiTotali::*testoCost;
    const char* testoCostAtteso;
};

class TotaleTest : public ConfigTest, public testing::WithParamInterface<CasoTotale> {};

TEST_P(TotaleTest, LasciareLaCasellaScriveIlTotaleEAggiornaLaFinestraPrincipale) {
    const CasoTotale& caso = GetParam();
    Avvia();
    Mostra();
    Scheda(2);
    QLineEdit* casella = config_->Other(caso.indice);
    Digita(casella, QString::fromUtf8(caso.testo));
    // Makes sure that typing alone has not saved the value; otherwise the check after Tab could
    // not tell when it was written.
    EXPECT_NE(Ini(caso.sezione, caso.chiave), caso.valoreFile) << "written before leaving the box";
    QTest::keyClick(casella, Qt::Key_Tab);
    EXPECT_FALSE(casella->hasFocus());
    EXPECT_EQ(Ini(caso.sezione, caso.chiave), caso.valoreFile);
    EXPECT_EQ(contatore->Somme().Testi().*caso.testoCost, caso.testoCostAtteso);
    EXPECT_EQ(casella->text(), QString::fromUtf8(caso.testo));
}

// File and main window may format a value differently. The date 15/08/96 is stored month first
// with a full year, 08-15-1996; the time keeps its colons in the file but shows points in the main
// window; a zero cost is stored as "0" and shown as empty text.
INSTANTIATE_TEST_SUITE_P(Casi, TotaleTest,
                         testing::Values(CasoTotale{"DataInizio", 0, "15/08/96", "Data", "Dal", "08-15-1996",
                                                    &TestiTotali::Label2_1, "Totale dal 15/08/96"},
                                         CasoTotale{"TempoTotale", 1, "00:45:10", "Tempo Totale", "Tempo",
                                                    "00:45:10", &TestiTotali::TempoTot, "00.45.10"},
                                         CasoTotale{"CostoTotaleZero", 2, "0", "Costo Totale", "Totale", "0",
                                                    &TestiTotali::CostoTot, ""},
                                         CasoTotale{"CostoTotale", 2, "1234,5", "Costo Totale", "Totale",
                                                    "1234,5", &TestiTotali::CostoTot, "1234,5"},
                                         CasoTotale{"NumeroChiamate", 3, "42", "Chiamate Totali", "Numero",
                                                    "42", &TestiTotali::Chiamate, "42"}),
                         NomeDelCaso());

TEST_F(ConfigTest, AncheUnTotaleNonCambiatoESalvatoQuandoSiLasciaLaCasella) {
    Avvia();
    Mostra();
    Scheda(2);
    ASSERT_EQ(Ini("Costo Totale", "Totale"), "assente");
    QTest::mouseClick(config_->Other(2), Qt::LeftButton);
    // Nothing was typed: moving the focus to the next box is enough to write the "0" already
    // shown.
    QTest::mouseClick(config_->Other(3), Qt::LeftButton);
    EXPECT_EQ(Ini("Costo Totale", "Totale"), "0");
}

TEST_F(ConfigTest, PassareAdUnAltraFinestraNonLasciaLaCasella) {
    Avvia();
    Mostra();
    Scheda(2);
    Digita(config_->Other(3), QStringLiteral("9"));
    // Activating another window takes the keyboard away, but the box remains the focus widget of
    // its own window. That must not count as leaving it, so the 9 is not saved until Tab is
    // pressed after the return.
    QWidget altra;
    altra.show();
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    EXPECT_EQ(Ini("Chiamate Totali", "Numero"), "assente");

    Mostra();
    ASSERT_TRUE(config_->Other(3)->hasFocus());
    QTest::keyClick(config_->Other(3), Qt::Key_Tab);
    EXPECT_EQ(Ini("Chiamate Totali", "Numero"), "9");
}

TEST_F(ConfigTest, ChiudereConIlFuocoInUnTotaleLoSalvaPrima) {
    Avvia();
    Mostra();
    Scheda(2);
    Digita(config_->Other(3), QStringLiteral("7"));
    // No Tab comes before this, so closing itself has to store the total being edited, in the file
    // and in the meter, as text and as number.
    config_->close();
    EXPECT_FALSE(config_->isVisible());
    EXPECT_EQ(Ini("Chiamate Totali", "Numero"), "7");
    EXPECT_EQ(contatore->Somme().Testi().Chiamate, "7");
    EXPECT_EQ(contatore->Somme().ChiamateTotali(), 7);
}

} // namespace
} // namespace veltricanto::test
