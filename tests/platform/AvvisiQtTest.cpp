// The notices as the user meets them: shown without holding the program, in the desktop's notifications where
// there are some, and what becomes of a notice when the program ends with no one to read it.
#include "platform/AvvisiQt.h"

#include "platform/NotificheDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace veltricanto::test {
namespace {

// The desktop's notifications as a test plays them: each notice kept, taken or refused.
class NotificheFinte : public Notifiche {
  public:
    bool accetta = true;
    std::vector<std::tuple<std::string, std::string, GenereAvviso>> ricevute;

    void Notifica(const std::string& titolo, const std::string& testo, GenereAvviso genere,
                  std::function<void()> senza) override {
        ricevute.emplace_back(titolo, testo, genere);
        if (!accetta)
            QTimer::singleShot(0, std::move(senza));
    }
};

class AvvisiQtTest : public ::testing::Test {
  protected:
    std::vector<std::string> scritti;
    AvvisiQt::Scrittura Scrivi() {
        return [this](const std::string& testo) { scritti.push_back(testo); };
    }

    // The notice windows on screen, in the order they came.
    static std::vector<QMessageBox*> Finestre() {
        std::vector<QMessageBox*> aperte;
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            auto* avviso = qobject_cast<QMessageBox*>(finestra);
            if (avviso && avviso->isVisible() && avviso->objectName() == QLatin1String("Avviso"))
                aperte.push_back(avviso);
        }
        return aperte;
    }
    static QMessageBox* Finestra(const QString& testo) {
        for (QMessageBox* finestra : Finestre()) {
            if (finestra->text() == testo)
                return finestra;
        }
        return nullptr;
    }
    // The queued notices shown, as the event loop shows them once the step is over.
    static void FineDelPasso() { QCoreApplication::processEvents(); }
};

// The main window works while a warning is up: its buttons answer, nothing waits for the notice.
TEST_F(AvvisiQtTest, UnAvvisoNonFermaLaFinestraPrincipale) {
    AvvisiQt avvisi(Scrivi());
    QPushButton stop(QStringLiteral("&Stop"));
    stop.show();
    QSignalSpy premuto(&stop, &QPushButton::clicked);

    avvisi.Avvisa("È stato raggiunto il 100 % del limite di spesa mensile");
    avvisi.Avvisa("Impossibile scrivere il file Cost.ini");
    avvisi.Informa("Le statistiche di Gennaio 2027 sono state salvate");
    FineDelPasso();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(Finestre().size(), 2u);
    QMessageBox* avvertimento = Finestra(QStringLiteral(
        "È stato raggiunto il 100 % del limite di spesa mensile\n\nImpossibile scrivere il file Cost.ini"));
    QMessageBox* informazione = Finestra(QStringLiteral("Le statistiche di Gennaio 2027 sono state salvate"));
    ASSERT_NE(avvertimento, nullptr);
    ASSERT_NE(informazione, nullptr);
    EXPECT_EQ(avvertimento->icon(), QMessageBox::Warning);
    EXPECT_EQ(informazione->icon(), QMessageBox::Information);
    EXPECT_EQ(avvertimento->windowTitle(), QStringLiteral("Veltricanto"));

    QTest::mouseClick(&stop, Qt::LeftButton);
    EXPECT_EQ(premuto.count(), 1);

    // Read and answered: nothing is left to write at the end.
    avvertimento->button(QMessageBox::Ok)->click();
    informazione->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(Finestre().empty());
    avvisi.NessunoRisponde();
    EXPECT_TRUE(scritti.empty());
}

// Where the desktop shows notifications, a notice goes there with its kind and opens no window; one it
// refuses, or a desktop without the service, gets its window.
TEST_F(AvvisiQtTest, LeNotificheDelDesktopPrimaDellaFinestra) {
    for (const bool accetta : {true, false}) {
        SCOPED_TRACE(accetta);
        NotificheFinte notifiche;
        notifiche.accetta = accetta;
        AvvisiQt avvisi(Scrivi(), &notifiche);
        avvisi.Avvisa("Il registro delle chiamate è pieno");
        avvisi.Informa("Stampa inviata");
        FineDelPasso();
        FineDelPasso();
        const std::vector<std::tuple<std::string, std::string, GenereAvviso>> attese{
            {"Veltricanto", "Il registro delle chiamate è pieno", GenereAvviso::Avvertimento},
            {"Veltricanto", "Stampa inviata", GenereAvviso::Informazione}};
        EXPECT_EQ(notifiche.ricevute, attese);
        EXPECT_EQ(Finestre().size(), accetta ? 0u : 2u);
        for (QMessageBox* finestra : Finestre())
            finestra->close();
    }
}

// A report saved as a file is told in a window of its own, even where the desktop has notifications, with a
// button that opens the file with the desktop's program and closes the notice; it holds nothing meanwhile. A
// file no program opens is said.
TEST_F(AvvisiQtTest, LAvvisoDiUnFileHaUnPulsanteCheLoApre) {
    for (const bool aperto : {true, false}) {
        SCOPED_TRACE(aperto);
        NotificheFinte notifiche;
        std::vector<QString> aperti;
        AvvisiQt avvisi(Scrivi(), &notifiche, [&](const QString& file) {
            aperti.push_back(file);
            return aperto;
        });
        const QString testo =
            QStringLiteral("Le statistiche sono state salvate nel file /dati/Statistiche.pdf.");
        avvisi.InformaDiUnFile(testo.toStdString(), "/dati/Statistiche.pdf");
        avvisi.Informa("Stampa inviata");
        FineDelPasso();
        EXPECT_EQ(notifiche.ricevute.size(), 1u) << "the other notice goes to the desktop as before";
        QMessageBox* finestra = Finestra(testo);
        ASSERT_NE(finestra, nullptr);
        EXPECT_EQ(finestra->icon(), QMessageBox::Information);
        EXPECT_FALSE(finestra->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        auto* apri = finestra->findChild<QPushButton*>(QStringLiteral("ApriFile"));
        ASSERT_NE(apri, nullptr);
        EXPECT_EQ(apri->text(), QStringLiteral("&Apri il file"));
        EXPECT_TRUE(aperti.empty());
        apri->click();
        EXPECT_EQ(aperti, std::vector<QString>{QStringLiteral("/dati/Statistiche.pdf")});
        FineDelPasso();
        EXPECT_EQ(Finestra(testo), nullptr);
        const auto ultime = notifiche.ricevute;
        ASSERT_EQ(ultime.size(), aperto ? 1u : 2u);
        if (!aperto) {
            EXPECT_EQ(std::get<1>(ultime.back()),
                      "Nessun programma del desktop ha aperto il file /dati/Statistiche.pdf.");
        }
        for (QMessageBox* altra : Finestre())
            altra->close();
        FineDelPasso();
    }
}

// The end on a request of the system closes the windows no one answered and writes what they said; every
// later notice is written at once.
TEST_F(AvvisiQtTest, LaFineSenzaUtenteChiudeLeFinestreEScriveCioCheDicevano) {
    AvvisiQt avvisi(Scrivi());
    avvisi.Avvisa("Impossibile scrivere il registro");
    FineDelPasso();
    avvisi.Avvisa("Impossibile scrivere il file Cost.ini");
    FineDelPasso();
    ASSERT_EQ(Finestre().size(), 2u);
    avvisi.NessunoRisponde();
    EXPECT_TRUE(Finestre().empty());
    EXPECT_EQ(scritti, (std::vector<std::string>{"Impossibile scrivere il file Cost.ini",
                                                 "Impossibile scrivere il registro"}));

    scritti.clear();
    avvisi.Avvisa("Il limite di spesa mensile non è stato salvato");
    FineDelPasso();
    EXPECT_TRUE(Finestre().empty());
    EXPECT_EQ(scritti, std::vector<std::string>{"Il limite di spesa mensile non è stato salvato"});
}

// At the end of the program the last notices wait to be read, since nothing is left to hold up: read, they
// are not written elsewhere; closed by the end without a reader, they are.
TEST_F(AvvisiQtTest, AllaFineGliUltimiAvvisiAttendonoDiEssereLetti) {
    for (const bool letto : {true, false}) {
        SCOPED_TRACE(letto);
        scritti.clear();
        AvvisiQt avvisi(Scrivi());
        avvisi.Avvisa("Impossibile scrivere il file Cost.ini");
        avvisi.Avvisa("Impossibile scrivere il registro");
        std::string testoAperto;
        QObject contesto;
        QTimer::singleShot(0, &contesto, [&] {
            auto* aperta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(aperta, nullptr);
            testoAperto = aperta->text().toStdString();
            if (letto)
                aperta->button(QMessageBox::Ok)->click();
            else
                avvisi.NessunoRisponde();
        });
        avvisi.MostraEAttendi();
        EXPECT_EQ(testoAperto, "Impossibile scrivere il file Cost.ini\n\nImpossibile scrivere il registro");
        const std::vector<std::string> attesi =
            letto ? std::vector<std::string>{}
                  : std::vector<std::string>{"Impossibile scrivere il file Cost.ini",
                                             "Impossibile scrivere il registro"};
        EXPECT_EQ(scritti, attesi);
    }
}

} // namespace
} // namespace veltricanto::test
