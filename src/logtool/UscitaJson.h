// The JSON outputs, written with Qt's JSON classes one object at a time, so a whole log never sits in memory.
#pragma once

#include <iosfwd>
#include <string_view>

namespace veltricanto {

class VistaRegistro;

// An array of the calls of `periodo`: ISO 8601 dates, times and durations, numbers as numbers, null for
// what a damaged record does not hold.
void ScriviElencoJson(VistaRegistro& registro, std::string_view periodo, std::ostream& uscita);
// The days of `mese` ("yyyy/mm") that have calls, the month's totals and averages.
void ScriviMeseJson(VistaRegistro& registro, std::string_view mese, std::ostream& uscita);

} // namespace veltricanto
