// The bills' view of the statistics window, written on a plain table: one row a period, newest first, with
// the log's figures and, where the user entered the bill, the bill's and the difference.
#pragma once

#include "stats/Griglia.h"
#include "stats/PeriodoBolletta.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltricanto {

// A period as listed: the log's sums and, when entered, its bill beside them.
struct RigaBollette {
    RiepilogoPeriodo periodo;
    std::optional<ConfrontoBolletta> confronto;
    std::optional<double> stima; // the period of today only: the estimate at its end
};

// The periods of `regola` from the log, newest first (from today's), each with the bill `bolletta` gives for
// its first day.
std::vector<RigaBollette>
PeriodiConBollette(VistaRegistro& registro, const RegolaPeriodo& regola, const Giorno& oggi,
                   const std::function<std::optional<BollettaInserita>(const Giorno&)>& bolletta);

Griglia NuovaGrigliaBollette();
// Rewrites `griglia` (made by NuovaGrigliaBollette) with one row a period.
void LeggiBollette(Griglia& griglia, const std::vector<RigaBollette>& righe, char separatoreDecimale);

// What the tab says under the list of the period chosen: its figures, its bill and the difference, and,
// when they differ by more than a pulse, what can cause it.
struct TestiConfronto {
    std::string periodo;
    std::string bolletta;
    std::string spiegazione; // empty when the bill agrees with the log to a pulse
};
TestiConfronto DescriviConfronto(const RigaBollette& riga, char separatoreDecimale);

// "Bolletta bimestrale dal giorno 15", or the calendar month's periods when no bill's period is set.
std::string TestoRegola(const std::optional<RegolaPeriodo>& regola);

} // namespace veltricanto
