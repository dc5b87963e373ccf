// The user is told of failures in a message box, once the step that met them is over.
#pragma once

#include "common/Servizi.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QMessageBox;

namespace veltricanto {

class AvvisiQt : public QObject, public Avvisi {
    Q_OBJECT
  public:
    using Scrittura = std::function<void(const std::string&)>;

    // `senzaUtente` takes the notices that no one will read in a box; by default the error output.
    explicit AvvisiQt(Scrittura senzaUtente = {});

    void ImpostaGenitore(QWidget* genitore) { genitore_ = genitore; }
    // Kept until the event loop is free again, so a message never interrupts the meter in the middle of a
    // step.
    void Avvisa(const std::string& testo) override;
    // Shows at once what is waiting, as when the program ends; written instead once no one is there.
    void Mostra();
    // The program ends on a request of the system: no one will answer a box, and the end must not wait for
    // one. The box on screen is closed, and what it said and every later notice are written instead, so
    // nothing is lost.
    void NessunoRisponde();

  private:
    CodaAvvisi coda_;
    bool inCoda_ = false;
    bool presente_ = true; // someone may answer a box
    QPointer<QWidget> genitore_;
    std::vector<QMessageBox*> aperti_; // a notice may come while another one is shown
    Scrittura senzaUtente_;
};

} // namespace veltricanto
