// What the print system did with a document handed over to a printer: Qt's printing ends a document without
// saying whether the print system took it, so the answer is asked of the print system itself (CUPS).
#pragma once

#include "common/Risultato.h"

#include <QString>

#include <string>

namespace veltricanto {

struct EsitoLavoro {
    Risultato preso;  // fails saying why it was not taken, in Italian
    std::string nota; // what the user must know of a job taken: a printer stopped, a job held
};

// The number of the user's latest job on `stampante`, before a document is handed over: the job the document
// makes is a later one. 0 when there is none, or no print system to ask.
int UltimoLavoro(const QString& stampante);

// Asked at once after the document named `documento` was handed over to `stampante`, before anything else
// talks to the print system: the print system's answer to the handing over, then the job it made (one later
// than `lavoroPrima`) and its state. Taken only when a job exists that is neither cancelled nor aborted.
// Where there is no print system to ask (Windows), the document is taken as Qt handed it over.
EsitoLavoro LavoroConsegnato(const QString& stampante, const QString& documento, int lavoroPrima);

} // namespace veltricanto
