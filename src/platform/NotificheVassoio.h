// The notices in the balloon of the program's icon in the notification area (Windows): shown beside the
// clock, waiting for no one.
#pragma once

#include "platform/NotificheDesktop.h"

#include <QString>

#include <functional>

class QSystemTrayIcon;

namespace veltricanto {

class NotificheVassoio : public Notifiche {
  public:
    // Shows a notice in the balloon; false when there is no icon to show it from.
    using Fumetto = std::function<bool(const QString& titolo, const QString& testo, GenereAvviso genere)>;

    // The balloon from now on; an empty one for none (no tray, or its icon not yet made): the notices then
    // go the other way.
    void ImpostaFumetto(Fumetto fumetto);

    void Notifica(const std::string& titolo, const std::string& testo, GenereAvviso genere,
                  std::function<void()> senza) override;

    // The balloon of `icona` while it is there and on the screen, with the notice's icon; a warning stays
    // longer.
    static Fumetto FumettoDi(QSystemTrayIcon* icona);

  private:
    Fumetto fumetto_;
};

} // namespace veltricanto
