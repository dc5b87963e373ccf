// The desktop's own notifications: a notice shown beside the other programs' ones, which waits for no one.
#pragma once

#include "common/Servizi.h"

#include <functional>
#include <memory>
#include <string>

#ifdef VELTRICANTO_DBUS
#include <QDBusConnection>
#endif

namespace veltricanto {

class Notifiche {
  public:
    virtual ~Notifiche() = default;
    // Hands the notice to the desktop. `senza` is called, from the event loop, when the desktop has no
    // notification service or it refused the notice: the caller then shows it another way.
    virtual void Notifica(const std::string& titolo, const std::string& testo, GenereAvviso genere,
                          std::function<void()> senza) = 0;
};

// org.freedesktop.Notifications on the session bus (Linux desktops). Asked without waiting: a service that is
// slow to answer never holds the meter. Where Qt has no D-Bus (Windows) there is no service.
class NotificheDesktop : public Notifiche {
  public:
#ifdef VELTRICANTO_DBUS
    // The session bus, or another one (a test's own).
    explicit NotificheDesktop(QDBusConnection bus = QDBusConnection::sessionBus());
#else
    NotificheDesktop();
#endif
    ~NotificheDesktop() override;

    void Notifica(const std::string& titolo, const std::string& testo, GenereAvviso genere,
                  std::function<void()> senza) override;

  private:
    struct Dati;
    std::unique_ptr<Dati> dati_;
};

} // namespace veltricanto
