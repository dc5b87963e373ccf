/*
 * Adds up durations, calls, pulses and costs at two levels: records go into a day's sums, and
 * closed days into a wider total through the other Aggiungi.
 */
#include "stats/CampiRecord.h"

namespace veltricanto {

void AggiungiDurata(DurataSommata& somma, std::string_view durata) {
    somma.Aggiungi(NumeroIn(durata, 0, 2), NumeroIn(durata, 3, 2), NumeroIn(durata, 6, 2));
}

// The days must not be 0. 10:00:05 over 2 days is 36005 / 2 = 18002.5 seconds, rounded to 18002,
// which gives 5:00:02.
DurataSommata DurataMedia(const DurataSommata& totale, long giorni) {
    const long secondi = totale.Ore() * 3600 + totale.Minuti() * 60 + totale.Secondi();
    const auto media = static_cast<long>(ArrotondaPari(static_cast<double>(secondi) / giorni));
    DurataSommata durata;
    durata.Aggiungi(media / 3600, media % 3600 / 60, media % 60);
    return durata;
}

void SommeChiamate::Aggiungi(const RecordChiamata& record) {
    AggiungiDurata(durata, record.DurataRec);
    chiamate += 1;
    scatti += record.ScattiRec;
    costo += record.CostoRec;
}

void SommeChiamate::Aggiungi(const SommeChiamate& giorno) {
    durata.Aggiungi(giorno.durata.Ore(), giorno.durata.Minuti(), giorno.durata.Secondi());
    chiamate += giorno.chiamate;
    scatti += giorno.scatti;
    costo += giorno.costo;
}

} // namespace veltricanto
