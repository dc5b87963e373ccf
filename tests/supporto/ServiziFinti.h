// Program starts, confirmations and the network link played by tests.
#pragma once

#include "common/Collegamento.h"
#include "common/Osservatori.h"
#include "common/Servizi.h"

#include <functional>
#include <map>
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

// One network interface, `nome`, that the test brings up, down or away; the system's other interfaces are
// `altre`. Whoever follows it is told of a change at once, as the real link tells at its next look.
class CollegamentoFinto : public Collegamento {
  public:
    void Segui(const std::string& nome) override {
        seguito = nome;
        seguiti.push_back(nome);
    }
    StatoCollegamento Stato() const override {
        return !seguito.empty() && seguito == nome ? stato_ : StatoCollegamento::Assente;
    }
    [[nodiscard]] Iscrizione Osserva(std::function<void()> osservatore) override {
        return osservatori_.Aggiungi(std::move(osservatore));
    }
    std::vector<InterfacciaDiRete> Interfacce() const override {
        std::vector<InterfacciaDiRete> elenco;
        for (const std::string& altra : altre)
            elenco.push_back({altra, mostrati.contains(altra) ? mostrati.at(altra) : altra});
        if (stato_ != StatoCollegamento::Assente)
            elenco.push_back({nome, nome});
        return elenco;
    }

    std::optional<long long> VistoAlle() const override { return visto; }

    void Su() { Imposta(StatoCollegamento::Attivo); }
    void Giu() { Imposta(StatoCollegamento::Spento); }
    void Sparisci() { Imposta(StatoCollegamento::Assente); }
    void Imposta(StatoCollegamento nuovo) {
        const StatoCollegamento prima = Stato();
        stato_ = nuovo;
        if (Stato() != prima)
            osservatori_.Notifica();
    }

    std::string nome = "ppp0";
    std::vector<std::string> altre{"lo", "eth0"};
    std::map<std::string, std::string> mostrati; // the name the system shows for one of `altre`, when another
    std::string seguito;
    std::vector<std::string> seguiti; // every name it was told to follow, in order
    std::optional<long long> visto;   // when the watch saw the state it tells

  private:
    StatoCollegamento stato_ = StatoCollegamento::Assente;
    Osservatori osservatori_;
};

} // namespace veltricanto::test
