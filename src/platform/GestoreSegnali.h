// Turns the system's requests to end the program (SIGTERM, SIGINT, SIGHUP) into a call on the event loop.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace veltricanto {

// Only one may exist. The handler runs on the user-interface thread, never inside the signal.
class GestoreSegnali : public QObject {
    Q_OBJECT
  public:
    explicit GestoreSegnali(std::function<void()> gestore, QObject* parent = nullptr);
    ~GestoreSegnali() override;

  private:
    std::function<void()> gestore_;
    QSocketNotifier* notificatore_ = nullptr;
};

} // namespace veltricanto
