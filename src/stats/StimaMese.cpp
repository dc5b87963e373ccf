#include "stats/StimaMese.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "common/Orologio.h"

#include <cmath>

namespace veltricanto {

std::optional<double> StimaFineMese(double costoFinora, const MeseCalendario& mese, const Giorno& oggi) {
    if (MeseCalendario::Di(oggi) != mese || NumeroDi(oggi) < 1 || !std::isfinite(costoFinora))
        return std::nullopt;
    // Costs near the largest double go past it when multiplied: no figure, rather than infinity.
    const double stima = costoFinora / NumeroDi(oggi) * GiorniDelMese(mese.mese, mese.anno);
    if (!std::isfinite(stima))
        return std::nullopt;
    return stima;
}

double StimaInLire(double stima) {
    return ArrotondaPari(stima);
}

std::string TestoStimaFineMese(double stima) {
    // Written whole, however large, as plain number text: no whole-number type holds every cost a damaged log
    // can sum to.
    return Componi(Traduci("Statistiche", "Stima a fine mese: %1 lire"),
                   {TestoSemplice(StimaInLire(stima), '.')});
}

std::optional<double> StimaFinePeriodo(double costoFinora, const PeriodoBolletta& periodo,
                                       const Giorno& oggi) {
    if (!periodo.Contiene(oggi) || !std::isfinite(costoFinora))
        return std::nullopt;
    return costoFinora / static_cast<double>(GiorniTra(periodo.inizio, oggi)) *
           static_cast<double>(GiorniTra(periodo.inizio, periodo.fine));
}

std::string TestoStimaFinePeriodo(double stima, const PeriodoBolletta& periodo) {
    return Componi(Traduci("Statistiche", "Stima a fine periodo (%1): %2 lire"),
                   {TestoPeriodo(periodo), TestoIntero(static_cast<long long>(StimaInLire(stima)))});
}

} // namespace veltricanto
