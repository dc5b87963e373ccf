// Which tariff band applies at a moment: time of day, Saturdays, Sundays and the holidays.
#pragma once

#include "common/Orologio.h"
#include "config/Festivi.h"

#include <string_view>

namespace veltricanto {

enum class TipoGiorno { Feriale, Sabato, Festivo };

// One of the eight holidays that hold when the user sets none: 1/1, 6/1, 8/4, 25/4, 1/5, 15/8, 25/12, 26/12.
bool GiornoFestivo(int giorno, int mese);

// A holiday that falls on a Saturday counts as a holiday. Without a list, the eight of GiornoFestivo.
TipoGiorno TipoDelGiorno(const DataOra& momento, const Festivi& festivi);
TipoGiorno TipoDelGiorno(const DataOra& momento);

// The band (0 to 4) for an "hh.mm" text on that kind of day, or -1 when the text is in no span.
int FasciaPerOra(std::string_view oraFascia, TipoGiorno giorno);

// The band of the moment. Without a list, the eight holidays of GiornoFestivo.
int FasciaOraria(const DataOra& momento, const Festivi& festivi);
int FasciaOraria(const DataOra& momento);

} // namespace veltricanto
