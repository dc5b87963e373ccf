/*
 * Keeps call times in 16-bit counters that stop at the edge instead of wrapping, and carries full
 * sixties upwards.
 */
#include "meter/TempoContato.h"

#include "common/FormeTesto.h"

#include <limits>

namespace veltricanto {

namespace {

void Riporta(std::int16_t& unita, std::int16_t& successiva) {
    if (unita >= 60) {
        unita = static_cast<std::int16_t>(unita - 60);
        successiva = Somma16(successiva, 1);
    }
}

} // namespace

std::int16_t A16(double valore) {
    const double arrotondato = ArrotondaPari(valore);
    // Written as a negation so that NaN, which fails every comparison, also ends here and gives
    // the minimum.
    if (!(arrotondato >= std::numeric_limits<std::int16_t>::min()))
        return arrotondato > 0 ? std::numeric_limits<std::int16_t>::max()
                               : std::numeric_limits<std::int16_t>::min();
    if (arrotondato > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(arrotondato);
}

std::int16_t Somma16(std::int16_t a, long long b) {
    return A16(static_cast<double>(a) + static_cast<double>(b));
}

void TempoContato::Riporta() {
    // Seconds go first: 0.59.60 becomes 0.60.00, which the second carry turns into 1.00.00.
    veltricanto::Riporta(Secondi, Minuti);
    veltricanto::Riporta(Minuti, Ore);
}

} // namespace veltricanto
