// The sums of a run of calls (a day's, or a month's days closed so far) and the average duration of a day.
#pragma once

#include "common/FormeTesto.h"

#include <string_view>

namespace veltricanto {

// A stored duration read by position, as the days of a month have always been summed: hours in characters
// 1-2, minutes in 4-5, seconds in 7-8, each read as a number held as text. On every duration the meter writes
// ("hh.mm.ss") it is what LeggiTempo reads.
TempoLetto DurataPerPosizione(std::string_view durata);

// The total's seconds divided by the days, made whole (halves to even), as hours, minutes and seconds.
DurataSommata DurataMedia(const DurataSommata& totale, long giorni);

struct SommeChiamate {
    DurataSommata durata;
    long long chiamate = 0;
    long long scatti = 0;
    double costo = 0;

    // One call.
    void Aggiungi(const TempoLetto& durataChiamata, long long scattiChiamata, double costoChiamata);
    // A closed day, its duration as the day's total shows it.
    void Aggiungi(const SommeChiamate& giorno);
};

} // namespace veltricanto
