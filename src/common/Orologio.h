// The wall clock as the program sees it, and the date and time texts made from it.
#pragma once

#include "common/Calendario.h"

#include <string>
#include <string_view>

namespace veltricanto {

// A moment of the wall clock: its day and its time, with the weekday the clock gives.
struct DataOra {
    int anno = 1996;
    int mese = 1;            // 1 to 12
    int giorno = 1;          // 1 to 31
    int giornoSettimana = 1; // 0 Sunday, 1 Monday ... 6 Saturday
    int ore = 0;
    int minuti = 0;
    int secondi = 0;
    int millisecondi = 0;

    Giorno Data() const { return GiornoDi(anno, mese, giorno); }
    OraDelGiorno Ora() const { return OraDi(ore, minuti, secondi); }
};

// The system clock is passed in, so tests can run a day-long call in milliseconds.
class Orologio {
  public:
    virtual ~Orologio() = default;
    virtual DataOra Adesso() const = 0;
    // A count of milliseconds that only ever grows, whatever is done to the wall clock, and goes on while
    // the machine sleeps; it measures calls.
    virtual long long MillisecondiMonotoni() const = 0;
    // The wall clock as it read `millisecondi` ago: the moment a second fell due that the meter counts late.
    // By the calendar alone; a real clock knows the daylight saving changes in between too.
    virtual DataOra Indietro(long long millisecondi) const { return Sposta(Adesso(), -millisecondi); }

    // `momento` moved by `millisecondi`, forward or back, across days, months and years.
    static DataOra Sposta(const DataOra& momento, long long millisecondi);
};

// "HH.MM.SS", the time text of call starts and stops.
std::string TestoOra(const DataOra& momento);
// "HH.MM", the text compared with the limits of the tariff bands.
std::string TestoOraFascia(const DataOra& momento);
// "yyyy/mm/dd", the date of a call in the call log.
std::string DataRegistro(const Giorno& giorno);
// "mm-dd-yyyy", the date of the totals as stored in the settings file.
std::string DataSalvata(const Giorno& giorno);
// "dd/mm/yy", a date on screen.
std::string DataSchermo(const Giorno& giorno);
// The same of the moment's day.
inline std::string DataRegistro(const DataOra& momento) {
    return DataRegistro(momento.Data());
}
inline std::string DataSalvata(const DataOra& momento) {
    return DataSalvata(momento.Data());
}
inline std::string DataSchermo(const DataOra& momento) {
    return DataSchermo(momento.Data());
}
// "dd/mm/yy" from a stored "mm-dd-yyyy", by position.
std::string DataSchermoDaSalvata(std::string_view salvata);

} // namespace veltricanto
