// The OK / Cancel question as the user meets it: which answer Enter gives and what Escape does.
#include "platform/ConfermaQt.h"

#include "supporto/NomeCaso.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

struct CasoTasto {
    const char* nome;
    Domanda domanda;
    Qt::Key tasto;
    bool atteso; // true for OK
};

class ConfermaQtTest : public ::testing::TestWithParam<CasoTasto> {};

// A destructive question is cancelled by Enter, so a hurried key never wipes what the user cannot get back.
TEST_P(ConfermaQtTest, UnTastoDaLaRispostaAttesa) {
    const CasoTasto& caso = GetParam();
    ConfermaQt conferma;
    QString predefinito;
    QTimer::singleShot(0, [&] {
        auto* domanda = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(domanda, nullptr);
        if (QPushButton* bottone = domanda->defaultButton())
            predefinito = bottone->text();
        QTest::keyClick(domanda, caso.tasto);
        // A box left open would hold the test; bound to this box, so it dies with it and never reaches
        // another.
        QTimer::singleShot(0, domanda, [domanda] {
            if (domanda->isVisible())
                domanda->done(QMessageBox::Cancel);
        });
    });
    EXPECT_EQ(conferma.Chiedi("Titolo", "Domanda?", caso.domanda), caso.atteso);
    EXPECT_FALSE(predefinito.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tasti, ConfermaQtTest,
    ::testing::Values(CasoTasto{"InvioSuDistruttivaAnnulla", Domanda::Distruttiva, Qt::Key_Return, false},
                      CasoTasto{"InvioSuNormaleConferma", Domanda::Normale, Qt::Key_Return, true},
                      CasoTasto{"EscSuDistruttivaAnnulla", Domanda::Distruttiva, Qt::Key_Escape, false},
                      CasoTasto{"EscSuNormaleAnnulla", Domanda::Normale, Qt::Key_Escape, false}),
    NomeDelCaso());

} // namespace
} // namespace veltricanto::test
