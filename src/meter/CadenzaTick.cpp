/*
 * Restarts the count of seconds and derives the wait from the next due instant.
 */
#include "meter/CadenzaTick.h"

namespace veltricanto {

void CadenzaTick::Inizia(long long msMonotoni) {
    inizio_ = msMonotoni;
    contati_ = 0;
}

long long CadenzaTick::MsAlProssimo(long long msMonotoni) const {
    const long long prossimo = Scadenza();
    // Started at 5000, none counted: 700 at 5300, 0 at 6200.
    return prossimo > msMonotoni ? prossimo - msMonotoni : 0;
}

} // namespace veltricanto
