// Callbacks run after every change of a core's state, so the windows can show it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace veltricanto {

// Ends one observer's subscription when it goes, so a window that is destroyed leaves no dead callback
// behind. It may outlive the subject: then there is nothing left to end.
class Iscrizione {
  public:
    Iscrizione() = default;
    explicit Iscrizione(std::function<void()> annulla) : annulla_(std::move(annulla)) {}
    Iscrizione(Iscrizione&& altra) noexcept : annulla_(std::exchange(altra.annulla_, {})) {}
    Iscrizione& operator=(Iscrizione&& altra) noexcept;
    Iscrizione(const Iscrizione&) = delete;
    Iscrizione& operator=(const Iscrizione&) = delete;
    ~Iscrizione() { Annulla(); }

    void Annulla();

  private:
    std::function<void()> annulla_;
};

class Osservatori {
  public:
    Osservatori();
    [[nodiscard]] Iscrizione Aggiungi(std::function<void()> osservatore);
    // Runs every observer; one may end its own or another's subscription meanwhile.
    void Notifica();

  private:
    struct Voce {
        unsigned id;
        std::function<void()> osservatore;
    };
    struct Elenco {
        std::vector<Voce> voci;
        unsigned prossimo = 0;
    };
    std::shared_ptr<Elenco> elenco_;
};

} // namespace veltricanto
