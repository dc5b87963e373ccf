// The user's guide: its contents, its search, and F1 in every window opening it at that window's part.
#include "ui/Guida.h"

#include "FinestreDelProgramma.h"
#include "ui/Traduzioni.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <ostream>

namespace veltricanto::test {
namespace {

// Searches the application's top-level windows instead of keeping a pointer, so it finds a guide
// whichever way it was opened. A closed guide that still exists is passed over, so null means that
// none is showing.
Guida* GuidaAperta() {
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (auto* guida = qobject_cast<Guida*>(finestra); guida && guida->isVisible())
            return guida;
    }
    return nullptr;
}

// The heading of `parte` within the visible text (never true of a part the guide has not).
bool ParteInVista(Guida& guida, const QString& parte) {
    auto* testo = guida.findChild<QTextBrowser*>(QStringLiteral("Testo"));
    for (QTextBlock blocco = testo->document()->begin(); blocco.isValid(); blocco = blocco.next()) {
        // The part's key is looked for among the anchor names of the text fragments, and the first
        // fragment carrying it settles the answer.
        for (auto frammento = blocco.begin(); !frammento.atEnd(); ++frammento) {
            if (!frammento.fragment().charFormat().anchorNames().contains(parte))
                continue;
            const QRectF posto = testo->document()->documentLayout()->blockBoundingRect(blocco);
            // The layout gives the block's place in the whole document, so the scroll value is
            // taken off to get its place in the viewport: a heading at 1000, 30 high, with the
            // text scrolled to 900, stands from 100 to 130. The whole block must fit, so one cut
            // at either edge does not count as in view.
            const double alto = posto.top() - testo->verticalScrollBar()->value();
            return alto >= 0 && alto + posto.height() <= testo->viewport()->height();
        }
    }
    return false;
}

// The windows are made on demand by Principale and Apri, so a test that opens the guide by itself
// never makes the main window, and Chiudi then finds nothing to close.
class GuidaTest : public testing::Test, protected FinestreDelProgramma {
  protected:
    void SetUp() override { InstallaAiutoF1(*QCoreApplication::instance()); }
    void TearDown() override {
        // The guide goes before the windows, since one opened by F1 has the window it was asked
        // from as its parent. If the test has already closed it, this deletes null, which does
        // nothing.
        delete GuidaAperta();
        Chiudi();
        // The language is set for the whole program, not for one window, so it is put back here
        // even when a test stops at a failed ASSERT; the other tests compare Italian texts.
        ImpostaLingua(Lingua::Italiano);
    }
};

TEST_F(GuidaTest, LIndiceHaUnaVoceAParteEPortaOgnunaInVista) {
    Guida* guida = ApriGuida(nullptr, QString());
    auto* indice = guida->findChild<QListWidget*>(QStringLiteral("Indice"));
    ASSERT_NE(indice, nullptr);
    QStringList parti;
    for (int i = 0; i < indice->count(); ++i)
        parti << indice->item(i)->data(Qt::UserRole).toString();
    // Checks presence only: a part missing from the index fails by name, while an additional one
    // passes.
    for (const char* attesa :
         {"principale", "chiamata", "reset", "cifre", "tipi", "configurazione", "festivi", "limite",
          "programmi", "connessione", "statistiche", "stampa", "file", "messaggi", "informazioni"})
        EXPECT_TRUE(parti.contains(QLatin1String(attesa))) << attesa;
    EXPECT_EQ(indice->item(0)->text(), QStringLiteral("La finestra principale"));

    // Two parts in a row, so the second click has to move the text from where the first left it
    // and not from the beginning.
    for (const QString& parte : {QStringLiteral("messaggi"), QStringLiteral("tipi")}) {
        const int riga = static_cast<int>(parti.indexOf(parte));
        // The item's rectangle is in the viewport's coordinates, and the viewport is what receives
        // the mouse in a Qt item view.
        QTest::mouseClick(indice->viewport(), Qt::LeftButton, {},
                          indice->visualItemRect(indice->item(riga)).center());
        EXPECT_TRUE(ParteInVista(*guida, parte)) << parte.toStdString();
        EXPECT_EQ(indice->currentRow(), riga);
    }
}

TEST_F(GuidaTest, LaRicercaTrovaLaParolaSeguenteEDiceQuandoNonCE) {
    Guida* guida = ApriGuida(nullptr, QString());
    auto* cerca = guida->findChild<QLineEdit*>(QStringLiteral("Cerca"));
    auto* testo = guida->findChild<QTextBrowser*>(QStringLiteral("Testo"));
    auto* esito = guida->findChild<QLabel*>(QStringLiteral("EsitoRicerca"));
    cerca->setText(QStringLiteral("lunedì di Pasqua")); // twice in the guide
    QTest::keyClick(cerca, Qt::Key_Return);
    EXPECT_EQ(testo->textCursor().selectedText(), QStringLiteral("lunedì di Pasqua"));
    const int prima = testo->textCursor().position();
    QTest::keyClick(cerca, Qt::Key_Return);
    EXPECT_GT(testo->textCursor().position(), prima) << "Enter goes on to the next place";
    QTest::keyClick(cerca, Qt::Key_Return);
    EXPECT_EQ(testo->textCursor().selectedText(), QStringLiteral("lunedì di Pasqua"))
        << "past the last place, the search goes round from the beginning";
    // The phrase occurs twice, so the third Enter must be back at the first place: if the matches
    // end at 500 and 900, the positions run 500, 900, 500, and 500 is below 501.
    EXPECT_LT(testo->textCursor().position(), prima + 1);
    EXPECT_TRUE(esito->text().isEmpty());

    cerca->setText(QStringLiteral("zxqwv"));
    QTest::keyClick(cerca, Qt::Key_Return);
    EXPECT_EQ(esito->text(), QStringLiteral("Non trovato"));
}

TEST_F(GuidaTest, LaVoceGuidaDelMenuLaApreDallInizio) {
    Cost& cost = Principale();
    cost.show();
    // Found by its object name, which is separate from the caption checked below.
    QAction* voce = cost.Menu().findChild<QAction*>(QStringLiteral("Guida"));
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->text(), QStringLiteral("&Guida"));
    voce->trigger();
    Guida* guida = GuidaAperta();
    ASSERT_NE(guida, nullptr);
    EXPECT_EQ(guida->windowTitle(), QStringLiteral("Guida di Veltricanto"));
    EXPECT_EQ(guida->findChild<QTextBrowser*>(QStringLiteral("Testo"))->verticalScrollBar()->value(), 0);
}

TEST_F(GuidaTest, InIngleseF1ApreLaGuidaInglese) {
    // Set before any window is made, so both the configuration and the guide are built in English.
    ASSERT_TRUE(ImpostaLingua(Lingua::Inglese));
    QWidget* finestra = Apri("Config");
    QTest::keyClick(finestra->focusWidget() ? finestra->focusWidget() : finestra, Qt::Key_F1);
    Guida* guida = GuidaAperta();
    ASSERT_NE(guida, nullptr);
    EXPECT_EQ(guida->windowTitle(), QStringLiteral("Veltricanto's guide"));
    auto* indice = guida->findChild<QListWidget*>(QStringLiteral("Indice"));
    EXPECT_EQ(indice->item(0)->text(), QStringLiteral("The main window"));
    EXPECT_EQ(indice->currentItem()->text(), QStringLiteral("The configuration window"));
    // The parts keep the same keys in both languages; only the captions and the text change.
    EXPECT_TRUE(ParteInVista(*guida, QStringLiteral("configurazione")));
}

struct CasoF1 {
    const char* finestra;
    const char* parte;
};

// GoogleTest uses this to show a case by its window's name instead of the bytes of the struct.
void PrintTo(const CasoF1& caso, std::ostream* uscita) {
    *uscita << caso.finestra;
}

// GuidaTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class F1Test : public GuidaTest, public testing::WithParamInterface<CasoF1> {};

TEST_P(F1Test, ApreLaGuidaAllaParteDellaFinestra) {
    QWidget* finestra = Apri(GetParam().finestra);
    // Makes sure that the guide found after the key was opened by the key.
    ASSERT_EQ(GuidaAperta(), nullptr);
    QWidget* fuoco = finestra->focusWidget() ? finestra->focusWidget() : finestra;
    QTest::keyClick(fuoco, Qt::Key_F1);
    Guida* guida = GuidaAperta();
    ASSERT_NE(guida, nullptr);
    // Over the window it was asked from: a window shown modally does not block it.
    EXPECT_EQ(guida->parentWidget(), finestra);
    EXPECT_TRUE(ParteInVista(*guida, QLatin1String(GetParam().parte)));
    EXPECT_EQ(guida->findChild<QListWidget*>(QStringLiteral("Indice"))->currentItem()->data(Qt::UserRole),
              QLatin1String(GetParam().parte));

    // A second F1 in the guide itself opens no other; Esc closes it.
    QTest::keyClick(guida, Qt::Key_F1);
    EXPECT_EQ(GuidaAperta(), guida);
    // Sent to the search field, so Esc must close the guide even while the user is typing there.
    QTest::keyClick(guida->findChild<QLineEdit*>(QStringLiteral("Cerca")), Qt::Key_Escape);
    EXPECT_EQ(GuidaAperta(), nullptr);
}

// The first name must be one that Apri knows, because it returns the main window for any other;
// the second is the part's key in the guide.
const CasoF1 CasiF1[] = {
    {"Cost", "principale"},      {"Config", "configurazione"},  {"SceltaFile", "programmi"},
    {"StatColl", "statistiche"}, {"AboutForm", "informazioni"},
};

INSTANTIATE_TEST_SUITE_P(Finestre, F1Test, testing::ValuesIn(CasiF1),
                         [](const testing::TestParamInfo<CasoF1>& riga) { return riga.param.finestra; });

} // namespace
} // namespace veltricanto::test
