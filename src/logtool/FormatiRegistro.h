// The command-line reader's outputs as text and CSV (RFC 4180, decimal point), made from the calls and the
// month as the statistics compute them: the calls of a period, and the days of a month.
#pragma once

#include "stats/Riepiloghi.h"

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

class VistaRegistro;

// A field of CSV: quoted, its quotes doubled, when it holds a comma, a quote or a line break.
std::string CampoCsv(std::string_view testo);

// The calls of `periodo` ("" the whole log, "yyyy/mm" a month, "yyyy/mm/dd" a day), written as they are read,
// one line at a time: a header, one aligned line a call and the "Totale" line, numbers with the given
// separator. `letto`, when given, sees each record listed and what was read of it.
void ScriviElencoTesto(VistaRegistro& registro, std::string_view periodo, char separatoreDecimale,
                       std::ostream& uscita, const OgniRecordLetto& letto = {});
// The same calls as CSV with a header row.
void ScriviElencoCsv(VistaRegistro& registro, std::string_view periodo, std::ostream& uscita,
                     const OgniRecordLetto& letto = {});

// The row of each day number 1 to 31, as the monthly view fills it: nothing for a day without calls, the
// last run of calls for a day met twice in a log out of order; a damaged day number has no row.
std::array<const GiornoDelMese*, 32> RigheDeiGiorni(const RiepilogoMese& mese);

// The month as the monthly view shows it, every row, aligned, and under it the month-end estimate when there
// is one (the current month's).
void ScriviMeseTesto(const RiepilogoMese& mese, const std::optional<double>& stima, char separatoreDecimale,
                     std::ostream& uscita);
// The days that have calls, "Totale", "Media" when there is a day, and "Stima", its cost alone, when there is
// an estimate.
void ScriviMeseCsv(const RiepilogoMese& mese, const std::optional<double>& stima, std::ostream& uscita);

} // namespace veltricanto
