// The command-line reader's outputs, written from the same reading of the log as the statistics window: the
// calls of a period and the days of a month, as aligned text or as CSV (RFC 4180, decimal point).
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace veltricanto {

class VistaRegistro;
struct RecordChiamata;

// A field of CSV: quoted, its quotes doubled, when it holds a comma, a quote or a line break.
std::string CampoCsv(std::string_view testo);

// One call as the outputs give it. Texts a damaged record does not hold are empty (`data`, `inizio`, `fine`)
// or -1 (`secondi`); `testoData` and the times' texts are what the statistics window shows.
struct ChiamataElencata {
    long record = 0;
    std::string data;      // "yyyy-mm-dd"
    std::string testoData; // as stored, printable
    std::string inizio;    // "hh:mm:ss"
    std::string fine;
    std::string testoInizio; // "hh:mm:ss", read as the window reads it
    std::string testoFine;
    std::string testoDurata;
    long secondi = -1;
    long scatti = 0;
    double costo = 0;
};
ChiamataElencata Elencata(long numero, const RecordChiamata& record);

// The calls of `periodo` ("" the whole log, "yyyy/mm" a month, "yyyy/mm/dd" a day): a header, one aligned
// line a call and the "Totale" line, numbers with the given separator.
void ScriviElencoTesto(VistaRegistro& registro, std::string_view periodo, char separatoreDecimale,
                       std::ostream& uscita);
// The same calls as CSV with a header row.
void ScriviElencoCsv(VistaRegistro& registro, std::string_view periodo, std::ostream& uscita);

// One row of the monthly view: a day ("1" to "31"), "Totale" or "Media", with the numbers the grid shows.
struct RigaMese {
    std::string etichetta;
    std::string tempo; // "hh:mm:ss", hours may be more than two digits
    long long secondi = 0;
    double chiamate = 0; // averages are rounded to two decimals, as shown
    double scatti = 0;
    double costo = 0;
};
// The days of `mese` ("yyyy/mm") that have calls, then "Totale", then "Media" when there is a day.
std::vector<RigaMese> RigheMese(VistaRegistro& registro, std::string_view mese);

// The monthly view's grid as the window shows it, every row, aligned.
void ScriviMeseTesto(VistaRegistro& registro, std::string_view mese, char separatoreDecimale,
                     std::ostream& uscita);
void ScriviMeseCsv(VistaRegistro& registro, std::string_view mese, std::ostream& uscita);

} // namespace veltricanto
