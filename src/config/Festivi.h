// The holidays that count as Sundays for the tariff bands: a list of day/month dates, the same every year,
// and Easter Monday of each year when the user asks for it.
#pragma once

#include "common/Calendario.h"
#include "common/Risultato.h"
#include "common/TestoSistema.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltricanto {

class FileProfilo;

struct GiornoMese {
    int giorno = 1; // 1 to 31
    int mese = 1;   // 1 to 12
    friend bool operator==(const GiornoMese&, const GiornoMese&) = default;
};

struct Festivi {
    std::vector<GiornoMese> date;
    bool pasquetta = false; // Easter Monday of each year is a holiday too

    // Whether the day is one of the holidays.
    bool Festivo(const Giorno& giorno) const;
    // The same by the day's numbers, as the meter's band selection still asks.
    friend bool operator==(const Festivi&, const Festivi&) = default;
};

// The eight dates the tariff always had, without Easter Monday: what holds when Cost.ini sets no list.
const Festivi& FestiviPredefiniti();

// Easter Monday of a year of the Gregorian calendar.
GiornoMese LunediDiPasqua(int anno);

// A list as Cost.ini holds it: "dd/mm" items joined by commas ("01/01,06/01").
std::string TestoDate(const std::vector<GiornoMese>& date);

// A typed or stored list, in the system's 8-bit text: "g/m" items of one or two digits each, separated by
// commas, with blanks around them. Empty items are skipped, and an empty text is a list without dates. 29/02
// is a date: it counts in leap years.
struct DateLette {
    std::vector<GiornoMese> date; // the valid items, in order
    Risultato esito;              // fails naming every item that is not a date, one a line
};
DateLette LeggiDate(VistaTestoSistema testo);

// What the user may type in the list (as much as a Qt line edit holds): a longer list, written by hand, is
// read up to its last whole item before that length.
inline constexpr std::size_t LunghezzaMassimaDate = 32767;

// The [Festivi] section of Cost.ini as the configuration window shows it and the band selection uses it. A
// missing key takes its default: the eight dates, no Easter Monday.
struct FestiviLetti {
    std::string testoDate; // as stored (up to what is read of a list too long), or the default list's text
    bool pasquetta = false;
    Festivi festivi; // the valid part
    Risultato esito; // fails naming the file and every value that does not count
};
FestiviLetti CaricaFestivi(const FileProfilo& profilo);

// Writes the list as typed and the Easter Monday flag. Stops at the first failed write.
Risultato SalvaFestivi(std::string_view testoDate, bool pasquetta, FileProfilo& profilo);

} // namespace veltricanto
