// Program starts and confirmations played by tests.
#pragma once

#include "common/Servizi.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace veltricanto::test {

// Records every command line; `azione` (when set) runs in place of the start, e.g. to advance a clock.
class AvvioRegistrato : public AvvioProgrammi {
  public:
    bool Avvia(const std::string& rigaComando) override {
        righe.push_back(rigaComando);
        return azione ? azione(rigaComando) : true;
    }
    std::vector<std::string> righe;
    std::function<bool(const std::string&)> azione;
};

// Answers every question with `risposta` and remembers what was asked.
class ConfermaFinta : public Conferma {
  public:
    bool Chiedi(const std::string& titolo, const std::string& testo, Domanda tipo) override {
        domande.emplace_back(titolo, testo);
        tipi.push_back(tipo);
        if (allaDomanda)
            allaDomanda();
        return risposta;
    }
    bool risposta = true;
    std::function<void()> allaDomanda; // what happens while the question waits for its answer
    std::vector<std::pair<std::string, std::string>> domande;
    std::vector<Domanda> tipi; // of each question, in order
};

} // namespace veltricanto::test
