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
    // The seconds due since the last call, now counted as delivered.
    int TickDovuti(long long msMonotoni);
    // Milliseconds until the next second falls due (0 when one is due already).
    long long MsAlProssimo(long long msMonotoni) const;
    // How long ago the last counted second fell due.
    long long RitardoMs(long long msMonotoni) const;

  private:
    long long inizio_ = 0;
    long long contati_ = 0;
};

} // namespace veltricanto
