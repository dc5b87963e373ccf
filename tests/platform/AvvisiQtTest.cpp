// The notices' message box, and what becomes of a notice when the program ends with no one to answer it.
#include "platform/AvvisiQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

class AvvisiQtTest : public ::testing::Test {
  protected:
    std::vector<std::string> scritti;
    AvvisiQt avvisi{[this](const std::string& testo) { scritti.push_back(testo); }};

    // The message box shown now, if any.
    static QMessageBox* Aperto() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

    // Runs `durante` once the box is up; a box still open after it is closed and counted, so a box that would
    // wait for someone fails the test instead of holding it.
    void MostraE(const std::function<void()>& durante) {
        QTimer::singleShot(0, &contesto, [this, durante] {
            testoAperto = Aperto() ? Aperto()->text().toStdString() : std::string();
            durante();
            QTimer::singleShot(0, &contesto, [this] {
                if (QMessageBox* box = Aperto()) {
                    ++rimastiAperti;
                    box->done(QMessageBox::Ok);
                }
            });
        });
        avvisi.Mostra();
    }

    std::string testoAperto;
    std::string testoSopra;
    int rimastiAperti = 0;
    QObject contesto; // the test's timers go with it, never into the next test
};

TEST_F(AvvisiQtTest, UnAvvisoLettoNonVieneScrittoAltrove) {
    avvisi.Avvisa("Impossibile scrivere il file Cost.ini");
    avvisi.Avvisa("Impossibile scrivere il registro");
    MostraE([] { Aperto()->button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(testoAperto, "Impossibile scrivere il file Cost.ini\n\nImpossibile scrivere il registro");
    EXPECT_EQ(rimastiAperti, 0);
    EXPECT_TRUE(scritti.empty());
}

TEST_F(AvvisiQtTest, LaFineSenzaUtenteChiudeIlMessaggioEScriveCioCheDiceva) {
    avvisi.Avvisa("Impossibile scrivere il file Cost.ini");
    MostraE([this] { avvisi.NessunoRisponde(); });
    EXPECT_EQ(testoAperto, "Impossibile scrivere il file Cost.ini");
    EXPECT_EQ(rimastiAperti, 0);
    EXPECT_EQ(scritti, std::vector<std::string>{"Impossibile scrivere il file Cost.ini"});
}

// A notice that came while another was shown has its own box over the first: the end closes both.
TEST_F(AvvisiQtTest, LaFineSenzaUtenteChiudeAncheIlMessaggioSottoUnAltro) {
    avvisi.Avvisa("Impossibile scrivere il registro");
    MostraE([this] {
        avvisi.Avvisa("Impossibile scrivere il file Cost.ini");
        QTimer::singleShot(0, &contesto, [this] {
            testoSopra = Aperto() ? Aperto()->text().toStdString() : std::string();
            avvisi.NessunoRisponde();
        });
    });
    EXPECT_EQ(testoSopra, "Impossibile scrivere il file Cost.ini");
    EXPECT_EQ(rimastiAperti, 0);
    EXPECT_EQ(scritti, (std::vector<std::string>{"Impossibile scrivere il file Cost.ini",
                                                 "Impossibile scrivere il registro"}));
}

TEST_F(AvvisiQtTest, DopoLaFineSenzaUtenteGliAvvisiSonoScrittiSenzaMessaggio) {
    avvisi.NessunoRisponde();
    avvisi.Avvisa("Impossibile scrivere il file Cost.ini");
    avvisi.Avvisa("Impossibile scrivere il registro");
    MostraE([] {});
    EXPECT_EQ(testoAperto, "");
    EXPECT_EQ(rimastiAperti, 0);
    EXPECT_EQ(scritti, (std::vector<std::string>{"Impossibile scrivere il file Cost.ini",
                                                 "Impossibile scrivere il registro"}));
}

} // namespace
} // namespace veltricanto::test
