// The OK / Cancel question as a message box.
#pragma once

#include "common/Servizi.h"

#include <QPointer>
#include <QWidget>

namespace veltricanto {

class ConfermaQt : public Conferma {
  public:
    explicit ConfermaQt(QWidget* genitore = nullptr) : genitore_(genitore) {}
    void ImpostaGenitore(QWidget* genitore) { genitore_ = genitore; }
    bool Chiedi(const std::string& titolo, const std::string& testo, Domanda domanda) override;

  private:
    QPointer<QWidget> genitore_;
};

} // namespace veltricanto
