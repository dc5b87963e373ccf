/*
 * TickDovuti alone advances the count of delivered seconds; both const queries derive their
 * instants from that count and the start.
 */
#include "meter/CadenzaTick.h"

namespace veltricanto {

void CadenzaTick::Inizia(long long msMonotoni) {
    inizio_ = msMonotoni;
    contati_ = 0;
}

int CadenzaTick::TickDovuti(long long msMonotoni) {
    const long long trascorsi = msMonotoni > inizio_ ? (msMonotoni - inizio_) / 1000 : 0;
    // An earlier reading leaves the count alone, so no second is delivered twice.
    if (trascorsi <= contati_)
        return 0;
    const long long dovuti = trascorsi - contati_;
    contati_ = trascorsi;
    return static_cast<int>(dovuti);
}

long long CadenzaTick::MsAlProssimo(long long msMonotoni) const {
    const long long prossimo = inizio_ + (contati_ + 1) * 1000;
    return prossimo > msMonotoni ? prossimo - msMonotoni : 0;
}

long long CadenzaTick::RitardoMs(long long msMonotoni) const {
    // Start 5000 with 2 counted gives 7000, so at 7300 the delay is 300.
    const long long scaduto = inizio_ + contati_ * 1000;
    return msMonotoni > scaduto ? msMonotoni - scaduto : 0;
}

} // namespace veltricanto
