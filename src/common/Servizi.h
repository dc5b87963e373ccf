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

// What a notice is: a warning of something the user must see to or act on (a file that cannot be written, a
// spending limit reached), or information on what went as asked (a report printed).
enum class GenereAvviso { Avvertimento, Informazione };

// Tells the user what they must know, in Italian, UTF-8. Never waits for the user: the meter goes on.
class Avvisi {
  public:
    virtual ~Avvisi() = default;
    virtual void Avvisa(const std::string& testo) = 0;
    // Information, told as a warning is, with its own icon; a sink that has no kinds takes it as a warning.
    virtual void Informa(const std::string& testo) { Avvisa(testo); }
    // Information about a file the program made (a report saved as PDF), told with a way to open it where
    // the notice can offer one; a sink that cannot takes it as information.
    virtual void InformaDiUnFile(const std::string& testo, const std::string& /*file*/) { Informa(testo); }
};

// A notice as it waits to be shown.
struct Avviso {
    std::string testo;
    GenereAvviso genere = GenereAvviso::Avvertimento;
    std::string file = {}; // the file the notice offers to open (UTF-8 path), empty for none
    bool operator==(const Avviso&) const = default;
};

// Notices waiting to be shown, in order and each once: one failure often fails several writes of the same
// file in one step, and the user is told once. The real sink shows them when the step is over; tests read
// them.
class CodaAvvisi : public Avvisi {
  public:
    void Avvisa(const std::string& testo) override;
    void Informa(const std::string& testo) override;
    void InformaDiUnFile(const std::string& testo, const std::string& file) override;
    // The notices waiting, now taken: their texts, or the texts with their kinds.
    std::vector<std::string> Prendi();
    std::vector<Avviso> PrendiAvvisi();

  private:
    void Accoda(Avviso avviso);
    std::vector<Avviso> inAttesa_;
};

} // namespace veltricanto
