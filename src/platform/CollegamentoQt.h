// The network link as the system shows it.
#pragma once

#include "common/Collegamento.h"
#include "common/Osservatori.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>

namespace veltricanto {

// The state of the interface named `nome` now: there or not, up and running or not. The name may also be the
// one the system shows the user (Windows' "Connessione remota" beside its own "ppp_32768").
StatoCollegamento StatoInterfaccia(const QString& nome);

// Looks at the interface followed once a second on a thread of its own, so that a slow look (Windows' list of
// adapters can take long) never delays the meter's second; what it saw reaches the meter on the thread that
// made this object, as an event. A state that lasts less than a look apart may go unseen.
class CollegamentoQt : public QObject, public Collegamento {
  public:
    using Guarda = std::function<StatoCollegamento(const QString& nome)>;
    // `guarda` is how one look is made, `intervalloMs` the time between two.
    explicit CollegamentoQt(Guarda guarda = StatoInterfaccia, int intervalloMs = 1000,
                            QObject* parent = nullptr);
    ~CollegamentoQt() override;

    void Segui(const std::string& nome) override;
    StatoCollegamento Stato() const override { return stato_; }
    std::optional<long long> VistoAlle() const override { return visto_; }
    [[nodiscard]] Iscrizione Osserva(std::function<void()> osservatore) override;
    std::vector<InterfacciaDiRete> Interfacce() const override;

  private:
    class Sentinella;
    void Visto(unsigned generazione, StatoCollegamento stato, long long momento);

    Guarda guarda_;
    QThread filo_;
    Sentinella* sentinella_;
    QString nome_;
    unsigned generazione_ = 0; // which Segui a look was made for: one made for an earlier name is dropped
    StatoCollegamento stato_ = StatoCollegamento::Assente;
    std::optional<long long> visto_;
    Osservatori osservatori_;
};

} // namespace veltricanto
