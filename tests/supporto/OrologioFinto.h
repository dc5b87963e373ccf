// A clock for tests: set to a moment, then advanced second by second.
#pragma once

#include "common/Orologio.h"

namespace veltricanto::test {

class OrologioFinto : public Orologio {
  public:
    // The weekday is worked out from the date.
    OrologioFinto(int anno, int mese, int giorno, int ore, int minuti, int secondi);
    DataOra Adesso() const override { return adesso_; }
    long long MillisecondiMonotoni() const override { return monotoni_; }
    // Sets the wall clock only: the monotonic count goes on, as when the user sets the system clock.
    void Imposta(int anno, int mese, int giorno, int ore, int minuti, int secondi, int millisecondi = 0);
    void Avanza(long long secondi) { AvanzaMs(secondi * 1000); } // across midnight, months and years
    void AvanzaMs(long long millisecondi);
    // The wall clock set forward or back by that much, the monotonic count untouched: a time server's step.
    void Salta(long long secondi) { adesso_ = Sposta(adesso_, secondi * 1000); }

  private:
    DataOra adesso_;
    long long monotoni_ = 1'000'000;
};

} // namespace veltricanto::test
