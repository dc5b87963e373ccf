// The desktop's notifications over D-Bus, against a notification service of the test's own on a bus of its
// own.
#include "platform/NotificheDesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace veltricanto::test {
namespace {

// org.freedesktop.Notifications as a desktop offers it: keeps what it is asked to show, or refuses it.
class ServizioNotifiche : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

  public:
    // What one Notify call carried, for the tests to compare. The id of a notice to replace and
    // the list of actions are not kept.
    struct Ricevuta {
        QString programma, icona, titolo, testo;
        QVariantMap suggerimenti;
        int scadenza;
    };
    // In order of arrival. SenzaServizio watches its size to learn that a notice got here, so only
    // accepted calls may add to it.
    std::vector<Ricevuta> ricevute;
    bool rifiuta = false;

  public Q_SLOTS:
    // The parameter types make up the D-Bus signature that callers address, so the two unused
    // arguments must stay in their places.
    uint Notify(const QString& programma, uint, const QString& icona, const QString& titolo,
                const QString& testo, const QStringList&, const QVariantMap& suggerimenti, int scadenza) {
        if (rifiuta) {
            // The error goes out as the reply to this call, and the value returned below is then
            // not sent. Nothing is stored, so a refused notice leaves no trace in ricevute.
            sendErrorReply(QDBusError::Failed, QStringLiteral("rifiutata"));
            return 0;
        }
        ricevute.push_back({programma, icona, titolo, testo, suggerimenti, scadenza});
        // The new size serves as the notice's id: 1 for the first, 2 for the second, never 0.
        return static_cast<uint>(ricevute.size());
    }
};

class NotificheDesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString programma = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        ASSERT_FALSE(programma.isEmpty()) << "dbus-daemon (scripts/dipendenze.sh lo installa)";
        // Without forking, the daemon stays the process that QProcess started, so TearDown can
        // kill it. It prints its address on standard output, where the loop below reads it.
        demone.start(programma, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                 QStringLiteral("--print-address=1")});
        ASSERT_TRUE(demone.waitForStarted(10000));
        // Output may come in pieces, so this waits for a whole line. It gives up when the daemon
        // ends or is silent for ten seconds, and an empty address then fails the test.
        while (!demone.canReadLine() && demone.waitForReadyRead(10000)) {
        }
        indirizzo = QString::fromUtf8(demone.readLine()).trimmed();
        ASSERT_FALSE(indirizzo.isEmpty());
        // Two names give two separate connections, so a notice really crosses the bus from client
        // to service.
        servizio.emplace(QDBusConnection::connectToBus(indirizzo, QStringLiteral("servizio")));
        cliente.emplace(QDBusConnection::connectToBus(indirizzo, QStringLiteral("cliente")));
        ASSERT_TRUE(servizio->isConnected());
        ASSERT_TRUE(cliente->isConnected());
    }

    void TearDown() override {
        // The connection objects go before their names are disconnected, since a connection stays
        // open while an object still refers to it. The daemon is stopped last.
        servizio.reset();
        cliente.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("servizio"));
        QDBusConnection::disconnectFromBus(QStringLiteral("cliente"));
        demone.kill();
        demone.waitForFinished();
    }

    // Kept out of SetUp so that a test can run on a bus without the service. The object is
    // registered before the name, so whoever finds the name finds something that answers.
    void Offri() {
        ASSERT_TRUE(servizio->registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifiche,
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(servizio->registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // Notifies, and says whether the notice had to be shown another way, once the answer has come.
    bool SenzaServizio(NotificheDesktop& desktop, GenereAvviso genere) {
        bool senza = false;
        const std::size_t prima = notifiche.ricevute.size();
        desktop.Notifica("Veltricanto", "Il limite di spesa mensile è stato raggiunto", genere,
                         [&senza] { senza = true; });
        // Waiting runs the event loop, which also delivers the call to notifiche in this same
        // thread. Either outcome ends the wait; if neither comes, the expectation fails and false
        // is returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return senza || notifiche.ricevute.size() > prima; }, 10000));
        return senza;
    }

    QProcess demone;
    QString indirizzo;
    // Optional because the connections can be made only once the daemon's address is known.
    std::optional<QDBusConnection> servizio;
    std::optional<QDBusConnection> cliente;
    ServizioNotifiche notifiche;
};

TEST_F(NotificheDesktopTest, UnAvvisoVaAlServizioConIlSuoGenere) {
    Offri();
    NotificheDesktop desktop(*cliente);
    EXPECT_FALSE(SenzaServizio(desktop, GenereAvviso::Avvertimento));
    EXPECT_FALSE(SenzaServizio(desktop, GenereAvviso::Informazione));
    ASSERT_EQ(notifiche.ricevute.size(), 2u);
    const auto& avvertimento = notifiche.ricevute[0];
    EXPECT_EQ(avvertimento.programma, QStringLiteral("Veltricanto"));
    EXPECT_EQ(avvertimento.titolo, QStringLiteral("Veltricanto"));
    EXPECT_EQ(avvertimento.testo, QStringLiteral("Il limite di spesa mensile è stato raggiunto"));
    EXPECT_EQ(avvertimento.icona, QStringLiteral("dialog-warning"));
    // Urgency 2 is critical and 1 is normal in the notification specification.
    EXPECT_EQ(avvertimento.suggerimenti.value(QStringLiteral("urgency")).toInt(), 2);
    EXPECT_EQ(avvertimento.scadenza, 0); // stays until seen
    const auto& informazione = notifiche.ricevute[1];
    EXPECT_EQ(informazione.icona, QStringLiteral("dialog-information"));
    EXPECT_EQ(informazione.suggerimenti.value(QStringLiteral("urgency")).toInt(), 1);
    // With -1 the service chooses how long the notice stays.
    EXPECT_EQ(informazione.scadenza, -1);
}

// A bus without the service, a service that refuses, no bus at all: the notice is shown another way.
TEST_F(NotificheDesktopTest, SenzaServizioOConUnRifiutoLAvvisoTornaIndietro) {
    {
        NotificheDesktop desktop(*cliente);
        EXPECT_TRUE(SenzaServizio(desktop, GenereAvviso::Avvertimento));
    }
    Offri();
    notifiche.rifiuta = true;
    {
        NotificheDesktop desktop(*cliente);
        EXPECT_TRUE(SenzaServizio(desktop, GenereAvviso::Avvertimento));
    }
    {
        // No connection was ever opened under this name, so the object is a disconnected one.
        NotificheDesktop desktop(QDBusConnection(QStringLiteral("nessun-bus")));
        EXPECT_TRUE(SenzaServizio(desktop, GenereAvviso::Informazione));
    }
    EXPECT_TRUE(notifiche.ricevute.empty());
}

} // namespace
} // namespace veltricanto::test

#include "NotificheDesktopTest.moc"
