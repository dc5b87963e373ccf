// A record's texts read as what they say: the date of the call, its start and end, its duration. Nothing when
// a text does not hold one, which is how a damaged record shows.
#pragma once

#include "common/Calendario.h"

#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

struct RecordChiamata;

// "yyyy/mm/dd", a day of the calendar; blanks after it are the record's padding.
std::optional<Giorno> LeggiDataRecord(std::string_view testo);
// "hh.mm.ss" (or with ':'), a time of the day; "h.mm.ss" too, as the system's time text has it before 10
// o'clock.
std::optional<OraDelGiorno> LeggiOraRecord(std::string_view testo);
// "hh.mm.ss" (or with ':'), 0 to 99 hours, as seconds: the meter always writes two digits of hours.
std::optional<long> LeggiDurataRecord(std::string_view testo);

// A call's record read as what its texts say, each once: what a reader that both lists and checks the calls
// needs of them.
struct CampiChiamata {
    std::optional<Giorno> giorno;          // the date, when it is a day of the calendar
    std::optional<OraDelGiorno> oraInizio; // start and end, when they are times of the day; a call in
    std::optional<OraDelGiorno> oraFine;   // progress may have no end yet
    std::optional<long> secondi;           // the duration, when it reads as one
};
CampiChiamata LeggiCampi(const RecordChiamata& record);

// A stored text as it can be shown on one line: its padding gone, anything but printable ASCII as '?'.
std::string TestoLeggibile(std::string_view testo);

// A duration of ISO 8601: "PT0S", "PT1M5S", "PT2H0M3S", "-PT5S".
std::string DurataIso(long secondi);
void AggiungiDurataIso(std::string& testo, long secondi);

} // namespace veltricanto
