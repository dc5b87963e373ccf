// The search of the call log by date: the first call on or after a day, or in or after a month.
#pragma once

#include <string_view>

namespace veltricanto {

class VistaRegistro;

// The number of the first record among 2 and the last record in use whose date ("yyyy/mm/dd"), or its first 7
// characters when `soloMese`, is not below `dataDaCercare` as text; 0 when there is none. Reads records one
// at a time, in the order of the probes and the walk back. A record that cannot be read is the call in
// progress, not yet written: it counts as dated after every date.
long Ricerca(VistaRegistro& registro, std::string_view dataDaCercare, bool soloMese);

} // namespace veltricanto
