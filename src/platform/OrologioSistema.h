// The system's local clock, and a monotonic count for measuring calls.
#pragma once

#include "common/Orologio.h"

namespace veltricanto {

// Milliseconds since the system started, sleep included: CLOCK_BOOTTIME on Linux, GetTickCount64 on Windows
// (both go on while the machine is suspended, unlike CLOCK_MONOTONIC and QElapsedTimer). A telephone line
// is not the computer's: a call goes on, and is charged, while the computer sleeps.
long long MillisecondiDallAvvio();

class OrologioSistema : public Orologio {
  public:
    DataOra Adesso() const override;
    long long MillisecondiMonotoni() const override { return MillisecondiDallAvvio(); }
    // Through the time zone's rules, so a pause across a change of daylight saving names its seconds right.
    DataOra Indietro(long long millisecondi) const override;
};

} // namespace veltricanto
