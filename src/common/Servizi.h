// The services the cores ask of the system, seen through interfaces so tests can play them.
#pragma once

#include <string>
#include <vector>

namespace veltricanto {

// Starts a program from its command line in a normal window that takes the focus; false when it cannot start.
class AvvioProgrammi {
  public:
    virtual ~AvvioProgrammi() = default;
    virtual bool Avvia(const std::string& rigaComando) = 0;
};

// What OK does: a destructive question's OK loses what the user cannot get back, so Cancel is its default
// answer and Enter cancels.
enum class Domanda { Normale, Distruttiva };

// Asks the user a question with OK and Cancel; true for OK.
class Conferma {
  public:
    virtual ~Conferma() = default;
    virtual bool Chiedi(const std::string& titolo, const std::string& testo, Domanda domanda) = 0;
};

// Tells the user of a failure they must know about (a file that cannot be written), in Italian, UTF-8.
class Avvisi {
  public:
    virtual ~Avvisi() = default;
    virtual void Avvisa(const std::string& testo) = 0;
};

// Notices waiting to be shown, in order and each once: one failure often fails several writes of the same
// file in one step, and the user is told once. The real sink shows them when the step is over; tests read
// them.
class CodaAvvisi : public Avvisi {
  public:
    void Avvisa(const std::string& testo) override;
    // The notices waiting, now taken.
    std::vector<std::string> Prendi();

  private:
    std::vector<std::string> inAttesa_;
};

} // namespace veltricanto
