// A record's texts read as what they say: the date of the call, its start and end, its duration. Nothing when
// a text does not hold one, which is how a damaged record shows.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

struct RecordChiamata;

struct DataChiamata {
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    // "yyyy-mm-dd"
    std::string Iso() const;
    void AggiungiIso(std::string& testo) const;
    auto operator<=>(const DataChiamata&) const = default;
};

struct OrarioChiamata {
    int ore = 0;
    int minuti = 0;
    int secondi = 0;
    // "hh:mm:ss"
    std::string Iso() const;
    void AggiungiIso(std::string& testo) const;
};

// "yyyy/mm/dd", a day of the calendar; blanks after it are the record's padding.
std::optional<DataChiamata> LeggiDataRecord(std::string_view testo);
// "hh.mm.ss" (or with ':'), a time of the day; "h.mm.ss" too, as the system's time text has it before 10
// o'clock.
std::optional<OrarioChiamata> LeggiOraRecord(std::string_view testo);
// "hh.mm.ss" (or with ':'), 0 to 99 hours, as seconds: the meter always writes two digits of hours.
std::optional<long> LeggiDurataRecord(std::string_view testo);

// A call's record read as what its texts say, each once: what a reader that both lists and checks the calls
// needs of them.
struct CampiChiamata {
    std::optional<DataChiamata> giorno;      // the date, when it is a day of the calendar
    std::optional<OrarioChiamata> oraInizio; // start and end, when they are times of the day; a call in
    std::optional<OrarioChiamata> oraFine;   // progress may have no end yet
    std::optional<long> secondi;             // the duration, when it reads as one
};
CampiChiamata LeggiCampi(const RecordChiamata& record);

// A stored text as it can be shown on one line: its padding gone, anything but printable ASCII as '?'.
std::string TestoLeggibile(std::string_view testo);

// A duration of ISO 8601: "PT0S", "PT1M5S", "PT2H0M3S", "-PT5S".
std::string DurataIso(long secondi);
void AggiungiDurataIso(std::string& testo, long secondi);

} // namespace veltricanto
