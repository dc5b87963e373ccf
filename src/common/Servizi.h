// The services the meter asks of the system, passed in so tests can play them.
#pragma once

#include "common/Orologio.h"

#include <functional>
#include <string>

namespace veltricanto {

// Starts a program from its command line in a normal window that takes the focus; false when it cannot start.
class AvvioProgrammi {
  public:
    virtual ~AvvioProgrammi() = default;
    virtual bool Avvia(const std::string& rigaComando) = 0;
};

// Asks the user a question with OK and Cancel; true for OK.
class Conferma {
  public:
    virtual ~Conferma() = default;
    virtual bool Chiedi(const std::string& titolo, const std::string& testo) = 0;
};

struct ServiziContatore {
    const Orologio* orologio = nullptr;
    AvvioProgrammi* avvio = nullptr;
    Conferma* conferma = nullptr;
    // Lets the window system handle the events that are waiting, between program launches. May be empty.
    std::function<void()> gestisciEventi;
};

} // namespace veltricanto
