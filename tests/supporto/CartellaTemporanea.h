// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace veltricanto::test {

class CartellaTemporanea {
  public:
    CartellaTemporanea();
    ~CartellaTemporanea();
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    const std::filesystem::path& Percorso() const { return percorso_; }
    std::filesystem::path operator/(const std::string& nome) const { return percorso_ / nome; }

    // Whole file as bytes in a string; empty when missing.
    std::string Leggi(const std::string& nome) const;
    void Scrivi(const std::string& nome, const std::string& contenuto) const;

    // A shell script that only its owner may run, for tests of program start; its full path.
    std::string Script(const std::string& nome, const std::string& corpo) const;
    // Waits up to ten seconds for a file that a started program writes. The program must write it elsewhere
    // and rename it into place, so a file that is there is whole. Empty when it never came.
    std::string Attendi(const std::string& nome) const;

  private:
    std::filesystem::path percorso_;
};

// The names of the entries of a folder, sorted: what a test expects to find there, and nothing else.
std::vector<std::string> NomiNellaCartella(const std::filesystem::path& cartella);

} // namespace veltricanto::test
