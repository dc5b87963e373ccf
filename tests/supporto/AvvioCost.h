// The start-up as the program runs it, for the suites that build the main window.
#pragma once

#include "meter/Contatore.h"
#include "ui/Cost.h"

namespace veltricanto::test {

// The main window is built, then the meter starts, then the window takes its place and the meter's texts.
// False when the call log could not be opened, where the program stops.
[[nodiscard]] inline bool AvvioCompleto(Contatore& contatore, Cost& finestra) {
    const bool avviato = contatore.Avvia();
    finestra.DopoAvvio();
    return avviato;
}

} // namespace veltricanto::test
