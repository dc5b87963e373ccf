// The grand totals since a start date: time, cost and number of calls, as figures, and the texts they came
// with until the meter counts them on.
#pragma once

#include "common/Orologio.h"
#include "common/Risultato.h"
#include "meter/TempoContato.h"
#include "meter/TestiContatore.h"
#include "settings/Impostazioni.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltricanto {

class FileProfilo;
class VistaRegistro;
struct RecordChiamata;

// The point of the call log the totals have reached: record `Record`, the call it holds, and how much of that
// call they include. Record 0 when it is not known (a Cost.ini of an earlier version).
struct SegnoRegistro {
    long Record = 0;
    std::string Data;   // the record's date and start time, without padding: the same call, not another
    std::string Inizio; // that took its number in another log
    long Secondi = 0;
    double Costo = 0;
};

// What record `numero` holds, as a point the totals can reach; a missing or blank record holds nothing.
SegnoRegistro SegnoDi(long numero, const std::optional<RecordChiamata>& record);

// Each operation that writes Cost.ini writes its keys with one replacement of the file, and says whether it
// could.
class Totali {
  public:
    // Start-up: creates Cost.ini with today as the start date when it is missing, then loads the totals and
    // fills the configuration window's fields. `separatoreDecimale` is the system's, for the cost's plain
    // text.
    Risultato Carica(FileProfilo& profilo, const DataOra& adesso, char separatoreDecimale,
                     CampiTotali& campi);
    // The time, cost and number of calls, as their texts, and the point of the log they have reached.
    Risultato Salva(FileProfilo& profilo) const;
    // Only the point of the log they have reached.
    Risultato SalvaSegno(FileProfilo& profilo) const;
    // Reset: everything to zero from today, shown and saved; the totals start after `fine`, the log's end.
    Risultato Azzera(FileProfilo& profilo, const DataOra& adesso, CampiTotali& campi,
                     const SegnoRegistro& fine);
    // A field of the configuration window was left: written as typed and shown. The user's figure stands
    // for everything up to `fine`, the log's end.
    Risultato ScriviCampo(int indice, const std::string& testo, FileProfilo& profilo,
                          const SegnoRegistro& fine);

    // Start-up, with the log open: adds what the log holds beyond the point the totals reached (the rest of
    // that call, then every later call), as a crash between a record's write and the totals' leaves it.
    // Totals that do not say how far they reached (an earlier version) follow the log from its end
    // (NuovoSegno). So do totals whose point the log does not hold as it is written (another log, a point
    // edited by hand or damaged: a call, seconds or cost that record never had): nothing is added, and the
    // user is to be told (SegnoRifiutato).
    enum class Raggiunto { Gia, NuovoSegno, SegnoRifiutato, Cambiati };
    Raggiunto Raggiungi(VistaRegistro& registro);
    // A call's record reached the log: the totals include it as written.
    void Segna(const SegnoRegistro& segno) { segno_ = segno; }
    const SegnoRegistro& Segno() const { return segno_; }

    void ContaChiamata();
    void Addebita(double importo);
    // Seconds were counted: the time shows as the meter writes it.
    void AggiornaTempo();
    // At a stop the window's fields show the totals again.
    void CopiaNeiCampi(CampiTotali& campi) const;

    // As the window shows them and Cost.ini keeps them.
    TestiTotali Testi() const;
    std::int16_t ChiamateTotali() const { return chiamateTotali_; }
    double Costo() const { return costo_; }
    const TempoContato& Tempo() const { return tempo_; }
    TempoContato& Tempo() { return tempo_; }

  private:
    void CaricaTempo(const std::string& testo);
    void AggiungiSecondi(long secondi);

    SegnoRegistro segno_;
    bool segnoIllegibile_ = false; // Cost.ini's point is not as the program writes it
    TempoContato tempo_;
    double costo_ = 0;
    std::int16_t chiamateTotali_ = 0;
    std::optional<std::string> dal_; // the start date as shown, "dd/mm/yy", as Cost.ini or the user gave it
    // A figure taken from Cost.ini, typed by the user or cleared by Reset shows and is saved with that text
    // until the meter counts it on; then with the meter's own.
    std::optional<std::string> testoTempo_ = "000.00.00";
    std::optional<std::string> testoCosto_ = "";
    std::optional<std::string> testoChiamate_ = "";
};

} // namespace veltricanto
