// The monthly spending limit: the user's figure in lire, its thresholds, and which of them the user has been
// told of in which month, all kept in Cost.ini's [Limite Spesa].
#pragma once

#include "common/Risultato.h"
#include "common/TestoSistema.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

class FileProfilo;

// The per cent of the limit at which the user is told, each once a month.
inline constexpr std::array<int, 3> SoglieLimite{80, 90, 100};

// A typed or stored limit, in the system's 8-bit text: empty (or blanks) for none; otherwise a whole number
// of lire greater than zero, its digits alone or in groups of three parted by dots or blanks, as lire are
// written ("50000", "50.000", "1 000 000"). A lira has no decimals, so "50.000" can only be fifty thousand;
// "12,5" is no limit.
struct LimiteLetto {
    std::optional<double> lire; // nothing for none, and for a text that is not a limit
    Risultato esito;            // fails saying why the text is not a limit and what is
};
LimiteLetto LeggiLimite(VistaTestoSistema testo);

// As Cost.ini keeps it and the window shows it once saved: the digits alone, or empty for none.
std::string TestoLimite(const std::optional<double>& lire);

// The highest threshold that `spesa` has reached, 0 before the first.
int SogliaRaggiunta(double spesa, double limite);

// The [Limite Spesa] section as stored. A missing key takes its default: no limit, nothing told.
struct LimiteSalvato {
    std::string testo;          // the limit as stored, for the window
    std::optional<double> lire; // the limit in use: nothing when none is set or the stored one is not valid
    std::string meseAvvisato;   // "yyyy/mm", the month the told thresholds belong to
    int sogliaAvvisata = 0;     // the highest threshold told in that month
    Risultato esito;            // fails naming the file when the stored limit is not valid
};
LimiteSalvato CaricaLimite(const FileProfilo& profilo);

// The limit with the highest threshold told in `mese` ("yyyy/mm"), with one write.
Risultato SalvaLimite(FileProfilo& profilo, const std::optional<double>& lire, std::string_view mese,
                      int soglia);
// The highest threshold told in `mese`.
Risultato SalvaSogliaAvvisata(FileProfilo& profilo, std::string_view mese, int soglia);

} // namespace veltricanto
