// A meter over a temporary folder with a clock, program starts and answers played by the test, for the window
// suites; and how GoogleTest prints a QString.
#pragma once

#include "meter/Contatore.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/OrologioFinto.h"
#include "supporto/ServiziFinti.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString& testo, std::ostream* uscita) {
    *uscita << '"' << testo.toStdString() << '"';
}

namespace veltricanto::test {

class ContatoreDiProva {
  protected:
    CartellaTemporanea cartella_;
    OrologioFinto orologio_{2024, 3, 12, 10, 0, 0};
    AvvioRegistrato avvio_;
    ConfermaFinta conferma_;
    Contatore contatore_{cartella_.Percorso(), ServiziContatore{&orologio_, &avvio_, &conferma_, {}}, ','};
};

} // namespace veltricanto::test
