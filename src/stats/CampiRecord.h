// How the statistics sum a record's duration, pulses and cost, and the average duration of a day.
#pragma once

#include "calllog/RecordChiamata.h"
#include "common/FormeTesto.h"

#include <string_view>

namespace veltricanto {

// Adds a duration text: hours in characters 1-2, minutes in 4-5, seconds in 7-8.
void AggiungiDurata(DurataSommata& somma, std::string_view durata);

// The total's seconds divided by the days, made whole (halves to even), as hours, minutes and seconds.
DurataSommata DurataMedia(const DurataSommata& totale, long giorni);

// The sums of a run of calls: one day's, or the month's days closed so far.
struct SommeChiamate {
    DurataSommata durata;
    long long chiamate = 0;
    long long scatti = 0;
    double costo = 0;

    // One call, its duration read from the record's text.
    void Aggiungi(const RecordChiamata& record);
    // A closed day, its duration as the day's total shows it.
    void Aggiungi(const SommeChiamate& giorno);
};

} // namespace veltricanto
