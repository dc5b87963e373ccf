// The grand totals since a start date: time, cost and number of calls, with the texts that hold them.
#pragma once

#include "common/Orologio.h"
#include "meter/TempoContato.h"
#include "settings/Impostazioni.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veltricanto {

class FileProfilo;

// The cost total lives in its text, as the meter shows it, and is saved as that text; so are the time and the
// number of calls.
struct TestiTotali {
    std::string TempoTot = "000.00.00";
    std::string Label2_1 = "Totale dal";
    std::string CostoTot;
    std::string Chiamate;
};

// Each operation that writes Cost.ini returns the reasons of the writes that failed; the others are made all
// the same.
class Totali {
  public:
    // Start-up: creates Cost.ini with today as the start date when it is missing, then loads the totals and
    // fills the configuration window's fields. `separatoreDecimale` is the system's, for the cost's plain
    // text.
    std::vector<std::string> Carica(FileProfilo& profilo, const DataOra& adesso, char separatoreDecimale,
                                    CampiTotali& campi);
    // Quit: the time, cost and number of calls, as their texts.
    std::vector<std::string> Salva(FileProfilo& profilo) const;
    // Reset: everything to zero from today, shown and saved.
    std::vector<std::string> Azzera(FileProfilo& profilo, const DataOra& adesso, CampiTotali& campi);
    // A field of the configuration window was left: written as typed and shown.
    std::vector<std::string> ScriviCampo(int indice, const std::string& testo, FileProfilo& profilo);

    void ContaChiamata();
    void Addebita(double importo);
    // The time text after seconds were counted.
    void AggiornaTempo();
    // At a stop the window's fields show the totals again.
    void CopiaNeiCampi(CampiTotali& campi) const;

    const TestiTotali& Testi() const { return testi_; }
    std::int16_t ChiamateTotali() const { return chiamateTotali_; }
    const TempoContato& Tempo() const { return tempo_; }
    TempoContato& Tempo() { return tempo_; }

  private:
    void CaricaTempo(const std::string& testo);

    TestiTotali testi_;
    TempoContato tempo_;
    std::int16_t chiamateTotali_ = 0;
};

} // namespace veltricanto
