// The bill's period and the bills the user entered, as Cost.ini keeps them beside the calls' data:
// [Periodo Bolletta] with Mesi=1 or 2 and Inizio=1..28 or "ultimo"; [Bollette] with one key a period, its
// first day, "2026/11/15=1234;187000" (pulses; amount in lire, VAT included).
#pragma once

#include "common/Risultato.h"
#include "stats/PeriodoBolletta.h"

#include <optional>
#include <string>

namespace veltricanto {

class FileProfilo;

// Without the section (or with its keys empty) the calendar month, as before bills had periods.
struct PeriodoSalvato {
    std::optional<RegolaPeriodo> regola;
    Risultato esito; // fails naming the file when the stored period is no period: the calendar month holds
};
PeriodoSalvato CaricaPeriodo(const FileProfilo& profilo);
// Nothing writes the keys empty.
Risultato SalvaPeriodo(FileProfilo& profilo, const std::optional<RegolaPeriodo>& regola);

// "ultimo" or the day's number, as Inizio keeps it.
std::string TestoInizio(int inizio);

// The bill entered for the period that starts on `inizio`; nothing when none was, or the stored text is no
// bill.
std::optional<BollettaInserita> CaricaBolletta(const FileProfilo& profilo, const Giorno& inizio);
Risultato SalvaBolletta(FileProfilo& profilo, const Giorno& inizio,
                        const std::optional<BollettaInserita>& bolletta);

} // namespace veltricanto
