/*
 * Checks a call log for damage and gathers the findings in reading order, each tied to a record
 * number. The constructor compares the header's count with the whole records in the file,
 * Controlla examines one record at a time in ascending order, and Concludi reads whatever was not
 * handed over, then looks for a cut-off tail. A reader that already goes through the calls can so
 * pass them on and spare a second reading. The dates' order is carried from one record to the
 * next.
 */
#include "calllog/ControlloRegistro.h"

#include "calllog/CampiRegistro.h"
#include "calllog/LetturaRegistro.h"
#include "common/FormeTesto.h"
#include "common/Traduzione.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace veltricanto {

namespace {

// The quotes keep a field that holds only padding visible, as "".
std::string Leggibile(std::string_view testo) {
    return "\"" + TestoLeggibile(testo) + "\"";
}

// The end of a call in progress, as the meter writes it until the stop when the call is the first of its
// run: blanks.
bool FineNonAncoraScritta(const std::string& fine) {
    // An empty text counts as blank too, but zero bytes do not: an end made of them is reported.
    return fine.find_first_not_of(' ') == std::string::npos;
}

// The call's findings.
void ControllaChiamata(long numero, const RecordChiamata& record, const CampiChiamata& campi,
                       std::vector<Rilievo>& rilievi) {
    const auto rileva = [&](std::string descrizione) { rilievi.push_back({numero, std::move(descrizione)}); };
    // A date that reads is no blank record: the blanks are looked for only when it does not.
    if (!campi.giorno && RecordVuoto(record)) {
        rileva(Traduci("ControlloRegistro", "record vuoto: data, ore e durata in bianco"));
        // One finding stands for the whole record; going on would repeat it for the date, the
        // start and the duration.
        return;
    }
    if (!campi.giorno)
        rileva(Traduci("ControlloRegistro", "data non valida: ") + Leggibile(record.DataRec));
    if (!campi.oraInizio)
        rileva(Traduci("ControlloRegistro", "ora di inizio non valida: ") + Leggibile(record.OraInizioRec));
    if (!campi.oraFine && !FineNonAncoraScritta(record.OraFineRec))
        rileva(Traduci("ControlloRegistro", "ora di fine non valida: ") + Leggibile(record.OraFineRec));
    if (!campi.secondi)
        rileva(Traduci("ControlloRegistro", "durata non valida: ") + Leggibile(record.DurataRec));
    if (record.ScattiRec < 0)
        rileva(Traduci("ControlloRegistro", "numero di scatti negativo: ") + TestoIntero(record.ScattiRec));
    // A NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(record.CostoRec) || record.CostoRec < 0)
        rileva(Traduci("ControlloRegistro", "costo non valido: ") + TestoContatore(record.CostoRec));
    else if (!CostoPossibile(record.ScattiRec, record.CostoRec))
        rileva(Traduci("ControlloRegistro", "costo impossibile:") + TestoContatore(record.CostoRec) +
               Traduci("ControlloRegistro", " lire per ") + TestoIntero(record.ScattiRec) +
               Traduci("ControlloRegistro",
                       " scatti, più di quanto costino al prezzo più alto che Veltricanto addebita (") +
               TestoIntero(static_cast<long long>(PrezzoScattoMassimo)) +
               Traduci("ControlloRegistro", " lire a scatto più l'IVA)"));
}

} // namespace

// No record is handed over first, so Concludi reads them all.
std::vector<Rilievo> ControllaRegistro(LetturaRegistro& registro) {
    return ControlloRegistro(registro).Concludi();
}

ControlloRegistro::ControlloRegistro(LetturaRegistro& registro)
    : registro_(registro), intestazione_(registro.Intestazione()) {
    if (!intestazione_)
        return;
    const long conteggio = *intestazione_;
    const long interi = registro.RecordInteri();
    const std::string detta = Traduci("ControlloRegistro", "l'intestazione indica ") +
                              TestoIntero(conteggio) +
                              Traduci("ControlloRegistro", " come ultimo record in uso");
    // Tested first, because a count of 0 would otherwise be reported as merely lower than the
    // records present.
    if (conteggio < 1)
        rilievi_.push_back({1, detta + Traduci("ControlloRegistro", ", che non è un numero di record")});
    else if (conteggio < interi)
        rilievi_.push_back({1, detta + Traduci("ControlloRegistro", ", ma il file ne contiene ") +
                                   TestoIntero(interi) + Traduci("ControlloRegistro", " interi")});
    else if (conteggio > interi)
        rilievi_.push_back({1, detta + Traduci("ControlloRegistro", ", ma il file contiene solo ") +
                                   TestoIntero(interi) + Traduci("ControlloRegistro", " record interi")});
}

void ControlloRegistro::Controlla(long numero, const RecordChiamata& record, const CampiChiamata& campi) {
    // A repeated or skipped-ahead number is ignored, not an error: after 2 and then 4, record 3 is
    // still awaited and Concludi reads from there.
    if (numero != prossimo_ || numero > registro_.RecordInteri())
        return;
    ++prossimo_;
    // With a header of 5 and 7 whole records, 6 and 7 are each reported. A count below 1 is left
    // out, or every record would be.
    if (intestazione_ && *intestazione_ >= 1 && numero > *intestazione_)
        rilievi_.push_back(
            {numero, Traduci("ControlloRegistro", "oltre l'ultimo record indicato dall'intestazione (") +
                         TestoIntero(*intestazione_) + ")"});
    ControllaChiamata(numero, record, campi, rilievi_);
    // An unreadable date leaves the previous one in place, so the next readable date is compared
    // across the gap.
    if (!campi.giorno)
        return;
    if (precedente_ && *campi.giorno < *precedente_)
        rilievi_.push_back({numero, Traduci("ControlloRegistro", "data ") + TestoIso(*campi.giorno) +
                                        Traduci("ControlloRegistro", " precedente a quella del record ") +
                                        TestoIntero(numeroPrecedente_) + " (" + TestoIso(*precedente_) +
                                        Traduci("ControlloRegistro",
                                                "): la ricerca per data può non trovare queste chiamate")});
    // Kept even when out of order: after days 10, 3 and 5 only the 3 is reported.
    precedente_ = campi.giorno;
    numeroPrecedente_ = numero;
}

// To be called once, last, since it gives the findings away.
std::vector<Rilievo> ControlloRegistro::Concludi() {
    const long interi = registro_.RecordInteri();
    // Controlla advances prossimo_, which ends the loop.
    while (prossimo_ <= interi) {
        const RecordChiamata record = *registro_.Leggi(prossimo_);
        Controlla(prossimo_, record, LeggiCampi(record));
    }
    // A file of 100 bytes has 2 whole records and 12 bytes over, reported as record 3.
    if (registro_.ByteAvanzati() > 0)
        rilievi_.push_back(
            {interi + 1, Traduci("ControlloRegistro", "incompleto: il file termina con ") +
                             TestoIntero(static_cast<long long>(registro_.ByteAvanzati())) +
                             Traduci("ControlloRegistro", " byte dopo l'ultimo record intero (la sua "
                                                          "lunghezza non è un multiplo di 44)")});
    return std::move(rilievi_);
}

} // namespace veltricanto
