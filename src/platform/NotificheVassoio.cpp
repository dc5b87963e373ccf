/*
 * Shows notices through a replaceable balloon function. Notifica calls the one set by
 * ImpostaFumetto, and queues senza when there is none or it returns false; FumettoDi makes such a
 * function for a tray icon.
 */
#include "platform/NotificheVassoio.h"

#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <utility>

namespace veltricanto {

void NotificheVassoio::ImpostaFumetto(Fumetto fumetto) {
    fumetto_ = std::move(fumetto);
}

void NotificheVassoio::Notifica(const std::string& titolo, const std::string& testo, GenereAvviso genere,
                                std::function<void()> senza) {
    // The first test also keeps an empty function from being called, which would throw.
    if (!fumetto_ || !fumetto_(QString::fromStdString(titolo), QString::fromStdString(testo), genere))
        QTimer::singleShot(0, std::move(senza));
}

NotificheVassoio::Fumetto NotificheVassoio::FumettoDi(QSystemTrayIcon* icona) {
    // QPointer becomes null when the icon is deleted, so the function may outlive it and then
    // returns false.
    return [icona = QPointer<QSystemTrayIcon>(icona)](const QString& titolo, const QString& testo,
                                                      GenereAvviso genere) {
        if (!icona || !icona->isVisible() || !QSystemTrayIcon::supportsMessages())
            return false;
        const bool informazione = genere == GenereAvviso::Informazione;
        // The durations are milliseconds: 10 seconds for information, 30 for a warning.
        icona->showMessage(titolo, testo,
                           informazione ? QSystemTrayIcon::Information : QSystemTrayIcon::Warning,
                           informazione ? 10'000 : 30'000);
        return true;
    };
}

} // namespace veltricanto
