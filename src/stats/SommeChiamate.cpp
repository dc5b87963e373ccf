/*
 * Adds calls into a day and closed days into a month, and divides a total duration by a number of
 * days. Both forms of Aggiungi update the same four sums, so a field added to the struct needs a
 * line in each.
 */
#include "stats/SommeChiamate.h"

namespace veltricanto {

TempoLetto DurataPerPosizione(std::string_view durata) {
    return {NumeroIn(durata, 0, 2), static_cast<int>(NumeroIn(durata, 3, 2)),
            static_cast<int>(NumeroIn(durata, 6, 2))};
}

DurataSommata DurataMedia(const DurataSommata& totale, long giorni) {
    // `giorni` must not be 0. Over 2 days, 7205 seconds are 3602.5, made 3602: 1 hour, 0 minutes,
    // 2 seconds.
    const auto media = static_cast<long>(ArrotondaPari(static_cast<double>(totale.InSecondi()) / giorni));
    DurataSommata durata;
    durata.Aggiungi(media / 3600, media % 3600 / 60, media % 60);
    return durata;
}

void SommeChiamate::Aggiungi(const TempoLetto& durataChiamata, long long scattiChiamata,
                             double costoChiamata) {
    durata.Aggiungi(static_cast<long>(durataChiamata.ore), durataChiamata.minuti, durataChiamata.secondi);
    chiamate += 1;
    scatti += scattiChiamata;
    costo += costoChiamata;
}

void SommeChiamate::Aggiungi(const SommeChiamate& giorno) {
    durata.Aggiungi(giorno.durata.Ore(), giorno.durata.Minuti(), giorno.durata.Secondi());
    chiamate += giorno.chiamate;
    scatti += giorno.scatti;
    costo += giorno.costo;
}

} // namespace veltricanto
