// The user is told of failures in a message box, once the step that met them is over.
#pragma once

#include "common/Servizi.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace veltricanto {

class AvvisiQt : public QObject, public Avvisi {
    Q_OBJECT
  public:
    void ImpostaGenitore(QWidget* genitore) { genitore_ = genitore; }
    // Kept until the event loop is free again, so a message never interrupts the meter in the middle of a
    // step.
    void Avvisa(const std::string& testo) override;
    // Shows at once what is waiting, as when the program ends.
    void Mostra();

  private:
    CodaAvvisi coda_;
    bool inCoda_ = false;
    QPointer<QWidget> genitore_;
};

} // namespace veltricanto
