// The network link of a call: an interface the system has only while the call is connected (ppp0, wwan0, a
// USB modem's usb0), which the meter may follow to start and stop with the connection.
#pragma once

#include "common/Osservatori.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltricanto {

enum class StatoCollegamento {
    Assente, // the system has no interface of that name
    Spento,  // it has one, but it is not up and running
    Attivo,  // up and running: the call is connected
};

// An interface as the system knows it (`nome`, what identifies it and is kept in the settings) and as it
// shows it to the user (Windows' "Connessione remota" for its "ppp_32768"; elsewhere the name itself).
struct InterfacciaDiRete {
    std::string nome;
    std::string nomeMostrato;
    bool operator==(const InterfacciaDiRete&) const = default;
};

// Passed in like the clock, so tests bring a link up, down or away in milliseconds.
class Collegamento {
  public:
    virtual ~Collegamento() = default;

    // Follows the interface named `nome` from now on; an empty name follows none and watches nothing. The
    // new interface's state is read at once, so Stato() tells it on return.
    virtual void Segui(const std::string& nome) = 0;
    // The state of the interface followed, as last seen.
    virtual StatoCollegamento Stato() const = 0;
    // When that state was first seen, on the clock the meter measures calls with
    // (Orologio::MillisecondiMonotoni); nothing when it is not known. A link may be seen down while the meter
    // is held (a frozen desktop, a long step): the call ends when it was seen down, not when the meter hears
    // of it.
    virtual std::optional<long long> VistoAlle() const { return std::nullopt; }
    // Called on the thread of the meter after every change of Stato(), never from within Segui.
    [[nodiscard]] virtual Iscrizione Osserva(std::function<void()> osservatore) = 0;
    // The interfaces the system has now, for the user to choose from.
    virtual std::vector<InterfacciaDiRete> Interfacce() const = 0;
};

} // namespace veltricanto
