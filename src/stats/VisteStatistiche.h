// The two views of the statistics window, written on plain tables: the calls of a day, and the days of a
// month.
#pragma once

#include "stats/Griglia.h"
#include "stats/Riepiloghi.h"

#include <optional>
#include <string>
#include <vector>

namespace veltricanto {

inline constexpr int PrimoAnnoStatistiche = 1995;

// The items of the selectors: "1" to "31"; the years from 1995 to the later of 2020 and the current year.
std::vector<std::string> ElencoGiorni();
std::vector<std::string> ElencoAnni(int annoCorrente);

// The tables as the window creates them: columns, widths, alignments, headers and the monthly view's row
// labels.
Griglia NuovaGrigliaGiornaliera();
Griglia NuovaGrigliaMensile();

// The items chosen in the selectors, by their index, -1 for none: a day of ElencoGiorni, a month of NomiMesi
// and a year of ElencoAnni.
struct GiornoScelto {
    int giorno = -1;
    int mese = -1;
    int anno = -1;
};

struct MeseScelto {
    int mese = -1;
    int anno = -1;
};

// The chosen day or month, or nothing when the selectors do not name a day of the calendar (31 April) or
// one of them has no item chosen.
std::optional<Giorno> GiornoDaiSelettori(const GiornoScelto& scelto);
std::optional<MeseCalendario> MeseDaiSelettori(const MeseScelto& scelto);

// The daily view: rewrites `griglia` (made by NuovaGrigliaGiornaliera) with the calls of the day, an empty
// row and the "Totale" row. Numbers are written as plain number text with the given decimal separator.
void ScriviVistaGiornaliera(Griglia& griglia, const RiepilogoGiorno& giorno, char separatoreDecimale);

// The monthly view: rewrites columns 1 to 4 of `griglia` (made by NuovaGrigliaMensile) with the days of the
// month, the "Totale" row and the "Media" row.
void ScriviVistaMensile(Griglia& griglia, const RiepilogoMese& mese, char separatoreDecimale);

} // namespace veltricanto
