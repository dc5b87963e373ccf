// Which tariff band applies at a moment: time of day, Saturdays, Sundays and the fixed holidays.
#pragma once

#include "common/Orologio.h"

#include <string_view>

namespace veltricanto {

enum class TipoGiorno { Feriale, Sabato, Festivo };

// The eight fixed holidays, the same every year: 1/1, 6/1, 8/4, 25/4, 1/5, 15/8, 25/12, 26/12.
bool GiornoFestivo(int giorno, int mese);

// A holiday that falls on a Saturday counts as a holiday.
TipoGiorno TipoDelGiorno(const DataOra& momento);

// The band (0 to 4) for an "hh.mm" text on that kind of day, or -1 when the text is in no span.
int FasciaPerOra(std::string_view oraFascia, TipoGiorno giorno);

// The band of the moment.
int FasciaOraria(const DataOra& momento);

} // namespace veltricanto
