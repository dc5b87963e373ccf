// Hours, minutes and seconds of a call or of the running total, in the 16-bit counters the files expect.
#pragma once

#include <cstdint>

namespace veltricanto {

// A value out of the 16-bit range is held at the edge; a fraction is rounded, halves to even.
std::int16_t A16(double valore);
std::int16_t Somma16(std::int16_t a, long long b);

struct TempoContato {
    std::int16_t Ore = 0;
    std::int16_t Minuti = 0;
    std::int16_t Secondi = 0;

    void AggiungiSecondi(long long secondi) { Secondi = Somma16(Secondi, secondi); }
    // One carry of 60 seconds into the minutes, then one of 60 minutes into the hours, as at every tick.
    void Riporta();
};

} // namespace veltricanto
