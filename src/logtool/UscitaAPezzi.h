// The lines of a long list gathered and written to the output in large pieces: a full log lists megabytes,
// which the standard output would otherwise take a few kilobytes per system call.
#pragma once

#include <ostream>
#include <string>

namespace veltricanto {

class UscitaAPezzi {
  public:
    explicit UscitaAPezzi(std::ostream& uscita) : uscita_(uscita) { testo_.reserve(Pezzo + 1024); }
    UscitaAPezzi(const UscitaAPezzi&) = delete;
    UscitaAPezzi& operator=(const UscitaAPezzi&) = delete;
    ~UscitaAPezzi() { Scrivi(); }

    // The text to add to; Riga() after each line.
    std::string& Testo() { return testo_; }
    void Riga() {
        if (testo_.size() >= Pezzo)
            Scrivi();
    }

  private:
    static constexpr std::size_t Pezzo = 64 * 1024;

    void Scrivi() {
        uscita_.write(testo_.data(), static_cast<std::streamsize>(testo_.size()));
        testo_.clear();
    }

    std::ostream& uscita_;
    std::string testo_;
};

} // namespace veltricanto
