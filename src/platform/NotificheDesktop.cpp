/*
 * Sends notices to the desktop's notification service over D-Bus without blocking. Notifica builds
 * the call, sends it and returns; a watcher later receives the answer and calls senza if it is an
 * error. With no bus connection, or in a build without D-Bus, senza is queued on the event loop at
 * once, so it does not run inside Notifica.
 */
#include "platform/NotificheDesktop.h"

#include <QTimer>

#ifdef VELTRICANTO_DBUS
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>
#endif

#include <utility>

namespace veltricanto {

#ifdef VELTRICANTO_DBUS

struct NotificheDesktop::Dati {
    QDBusConnection bus;
};

NotificheDesktop::NotificheDesktop(QDBusConnection bus) : dati_(new Dati{std::move(bus)}) {}

// Defined here because the unique_ptr needs the complete Dati to destroy it, and the header only
// declares it.
NotificheDesktop::~NotificheDesktop() = default;

void NotificheDesktop::Notifica(const std::string& titolo, const std::string& testo, GenereAvviso genere,
                                std::function<void()> senza) {
    if (!dati_->bus.isConnected()) {
        QTimer::singleShot(0, std::move(senza));
        return;
    }
    QDBusMessage chiamata = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const bool informazione = genere == GenereAvviso::Informazione;
    // The service expects urgency as a D-Bus byte, hence the uchar below: 1 is normal, 2 critical.
    QVariantMap suggerimenti;
    // A warning stays until the user has seen it; information goes as the desktop's own do.
    suggerimenti.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(informazione ? 1 : 2));
    suggerimenti.insert(QStringLiteral("desktop-entry"), QStringLiteral("it.veltricanto.Veltricanto"));
    // Notify takes its arguments by position and type. The 0u is the unsigned number of a notice
    // to replace, here none; the empty list means no buttons; the last value is the duration, -1
    // for the service's own choice and 0 for no expiry.
    chiamata << QStringLiteral("Veltricanto") << 0u
             << (informazione ? QStringLiteral("dialog-information") : QStringLiteral("dialog-warning"))
             << QString::fromStdString(titolo) << QString::fromStdString(testo) << QStringList()
             << suggerimenti << (informazione ? -1 : 0);
    // A service that does not answer within the timeout is no service: the notice is shown another way.
    auto* attesa = new QDBusPendingCallWatcher(dati_->bus.asyncCall(chiamata, 5000));
    // The watcher has no parent and deletes itself after the answer. The lambda holds senza but
    // not this object, so the answer can arrive after the object is gone.
    QObject::connect(attesa, &QDBusPendingCallWatcher::finished, attesa,
                     [senza = std::move(senza)](QDBusPendingCallWatcher* risposta) {
                         if (QDBusPendingReply<uint>(*risposta).isError())
                             senza();
                         risposta->deleteLater();
                     });
}

#else

struct NotificheDesktop::Dati {};

NotificheDesktop::NotificheDesktop() = default;

NotificheDesktop::~NotificheDesktop() = default;

void NotificheDesktop::Notifica(const std::string&, const std::string&, GenereAvviso,
                                std::function<void()> senza) {
    QTimer::singleShot(0, std::move(senza));
}

#endif

} // namespace veltricanto
