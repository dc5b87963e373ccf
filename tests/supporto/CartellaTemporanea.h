// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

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

  private:
    std::filesystem::path percorso_;
};

} // namespace veltricanto::test
