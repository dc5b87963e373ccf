// The search of the call log by date: the first call on or after a day, or in or after a month.
#pragma once

#include <functional>
#include <string_view>

namespace veltricanto {

class VistaRegistro;
struct RecordChiamata;

// The number of the first record among 2 and the last record in use whose date ("yyyy/mm/dd"), or its first 7
// characters when `soloMese`, is not below `dataDaCercare` as text; 0 when there is none. Reads records one
// at a time, in the order of the probes and the walk back. A record that cannot be read is the call in
// progress, not yet written: it counts as dated after every date.
long Ricerca(VistaRegistro& registro, std::string_view dataDaCercare, bool soloMese);

// Every call of `periodo` in the log's order, with its record number: a day ("yyyy/mm/dd") or a month
// ("yyyy/mm") from the record Ricerca finds up to the first one dated later, as the views read them; the
// whole log for an empty `periodo`, blank records left out (they hold no call). Ends at a record that
// cannot be read. Gives the record the walk began
// at, the one Ricerca found (2 for the whole log), or 0 when the log holds nothing from `periodo` on.
long PerOgniChiamata(VistaRegistro& registro, std::string_view periodo,
                     const std::function<void(long numero, const RecordChiamata& record)>& funzione);

} // namespace veltricanto
