// One window for one data folder however the program is started: a second start asks the running copy to show
// its window, and ends.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace veltricanto {

class IstanzaUnica : public QObject {
  public:
    // `cartella` is the data folder the lock is held in: the running copy of that folder is the one asked.
    explicit IstanzaUnica(const QString& cartella);
    ~IstanzaUnica() override;

    // The copy that holds the lock: `mostra` is called, from the event loop, when a second start asks for
    // the window. False, with nothing else changed, where no one can be listened to (the program still works;
    // a second start then says another copy is running).
    bool Ascolta(std::function<void()> mostra);
    // The second start: asks the copy that holds the lock to show its window; true once it has been asked.
    bool ChiediDiMostrarsi() const;

  private:
    struct Dati;
    std::unique_ptr<Dati> dati_;
};

} // namespace veltricanto
