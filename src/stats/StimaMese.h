// The month-end estimate: what the month will have cost at the pace of its days so far.
#pragma once

#include "calllog/CampiRegistro.h"
#include "stats/PeriodoBolletta.h"
#include "stats/Riepiloghi.h"

#include <optional>
#include <string>

namespace veltricanto {

// For the month that holds `oggi` only: the cost so far divided by the days gone by, today counted, times the
// days of the month. Nothing for another month (a past one has its total, a later one nothing to go by), for
// a cost that is no number (a damaged record) and for an estimate beyond the largest number.
std::optional<double> StimaFineMese(double costoFinora, const MeseCalendario& mese, const Giorno& oggi);

// The estimate in whole lire, halves to even: a forecast has no decimals worth showing.
double StimaInLire(double stima);

// "Stima a fine mese: 62000 lire", as the statistics window and the reader show it.
std::string TestoStimaFineMese(double stima);

// The same pace over the bill's period that holds `oggi`, and nothing for another period.
std::optional<double> StimaFinePeriodo(double costoFinora, const PeriodoBolletta& periodo,
                                       const Giorno& oggi);
// "Stima a fine periodo (dal 15/11 al 14/01): 62000 lire".
std::string TestoStimaFinePeriodo(double stima, const PeriodoBolletta& periodo);

} // namespace veltricanto
