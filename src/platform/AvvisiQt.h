// The user is told what they must know once the step that met it is over, without ever waiting for them: in
// the desktop's notifications where there are some, otherwise in a window that leaves the others working.
#pragma once

#include "common/Servizi.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QMessageBox;

namespace veltricanto {

class Notifiche;

class AvvisiQt : public QObject, public Avvisi {
    Q_OBJECT
  public:
    using Scrittura = std::function<void(const std::string&)>;
    // Opens a file with the desktop's program for it; false when none opened it.
    using Apertura = std::function<bool(const QString& file)>;

    // `senzaUtente` takes the notices that no one will read; by default the error output. Without `notifiche`
    // every notice has a window of its own. `apri` opens the file a notice tells of; by default the desktop
    // opens it (QDesktopServices).
    explicit AvvisiQt(Scrittura senzaUtente = {}, Notifiche* notifiche = nullptr, Apertura apri = {});

    // Kept until the event loop is free again, so a notice never interrupts the meter in the middle of a
    // step; then shown without waiting for anyone: Stop stops while a warning is on screen.
    void Avvisa(const std::string& testo) override;
    void Informa(const std::string& testo) override;
    // In a window of its own with a button that opens the file: the desktops' notifications do not all
    // offer one.
    void InformaDiUnFile(const std::string& testo, const std::string& file) override;
    // Shows what is waiting now, without waiting for anyone.
    void Mostra();
    // Shows what is waiting and waits until it is read: at the end of the program, when nothing is left to
    // hold up. Written instead once no one is there.
    void MostraEAttendi();
    // The program ends on a request of the system: no one will answer a box, and the end must not wait for
    // one. The windows on screen are closed, and what they said and every later notice are written instead,
    // so nothing is lost.
    void NessunoRisponde();

  private:
    void Accoda();
    void Apri(const QString& testo, GenereAvviso genere, const QString& file = {});

    CodaAvvisi coda_;
    bool inCoda_ = false;
    bool presente_ = true; // someone may read a window
    Notifiche* notifiche_;
    std::vector<QPointer<QMessageBox>> aperti_; // the windows shown and not yet answered
    Scrittura senzaUtente_;
    Apertura apri_;
};

} // namespace veltricanto
