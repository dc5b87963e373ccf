// When the meter's seconds fall due: one at every whole second after the call's start, on the monotonic
// clock.
#pragma once

namespace veltricanto {

// Counting whole seconds from the start instant (rather than trusting one timer event per second) means a
// late or stalled timer loses no second and an early one adds none, and a wall clock set forward or back
// changes nothing.
class CadenzaTick {
  public:
    void Inizia(long long msMonotoni);
    // Seconds counted, by whatever way: the next one falls due a second after the last.
    void Conta(long long secondi) { contati_ += secondi; }
    // The instant, on the monotonic clock, at which the next second falls due.
    long long Scadenza() const { return inizio_ + (contati_ + 1) * 1000; }
    // Milliseconds until the next second falls due (0 when one is due already).
    long long MsAlProssimo(long long msMonotoni) const;
    // Milliseconds since the call's start on the monotonic clock.
    long long Trascorsi(long long msMonotoni) const { return msMonotoni - inizio_; }

  private:
    long long inizio_ = 0;
    long long contati_ = 0;
};

} // namespace veltricanto
