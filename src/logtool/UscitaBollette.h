// The command-line reader's list of the bill's periods, newest first, with the bills entered beside them:
// text aligned as the statistics' Bollette tab shows it, CSV (RFC 4180, decimal point) and JSON (an array of
// objects, ISO dates, the bill null where none was entered).
#pragma once

#include "stats/VistaBollette.h"

#include <iosfwd>
#include <vector>

namespace veltricanto {

void ScriviBolletteTesto(const std::vector<RigaBollette>& periodi, char separatoreDecimale,
                         std::ostream& uscita);
void ScriviBolletteCsv(const std::vector<RigaBollette>& periodi, std::ostream& uscita);
void ScriviBolletteJson(const std::vector<RigaBollette>& periodi, std::ostream& uscita);

} // namespace veltricanto
