// The command-line reader's JSON: the calls of a period as an array, one object a line, and a month's days,
// totals and averages as one indented object. Written as Qt's QJsonDocument writes the same values (keys in
// order, integral numbers up to 2^53 as integers, the shortest digits that read back as the number,
// non-finite numbers as null), one call at a time, so the output streams.
#pragma once

#include "stats/Riepiloghi.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

class VistaRegistro;

// A number as JSON: "12", "302.26", "1e-07", "null".
void AggiungiNumeroJson(std::string& json, double numero);
// A text of UTF-8 as a JSON string, quoted, with quotes, backslashes and control characters escaped.
void AggiungiTestoJson(std::string& json, std::string_view testo);

// An array of the calls of `periodo` ("" the whole log, "yyyy/mm" a month, "yyyy/mm/dd" a day): ISO 8601
// dates, times and durations, numbers as numbers, null for what a record does not hold. `letto`, when given,
// sees each record listed and what was read of it.
void ScriviElencoJson(VistaRegistro& registro, std::string_view periodo, std::ostream& uscita,
                      const OgniRecordLetto& letto = {});
// The days of the month that have calls, the month's totals and averages ("media" null without a day), and
// the month-end estimate in lire ("stima" null but for the current month).
void ScriviMeseJson(const MeseCalendario& mese, const RiepilogoMese& riepilogo,
                    const std::optional<double>& stima, std::ostream& uscita);

} // namespace veltricanto
