// Every text the meter makes from its figures: the main window's and its title, the totals', a call's record
// and the moments its messages name. The windows copy them; nothing reads a figure back from them.
#pragma once

#include "calllog/RecordChiamata.h"
#include "meter/Chiamata.h"
#include "meter/TempoContato.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

inline constexpr std::string_view NomeProgramma = "Veltricanto";
inline constexpr std::string_view StringaVersione = "Veltricanto V. 1.2 Build 110";
inline constexpr std::string_view CaptionStart = "&Start";
inline constexpr std::string_view CaptionStop = "&Stop";

// The texts of the main window that belong to the call.
struct TestiCost {
    std::string Titolo{StringaVersione};
    std::string TempoConn = "00.00.00";
    std::string Durata;
    std::string Scatti;
    std::string CostoL;
    std::string CaptionStart{veltricanto::CaptionStart};
};

// The texts of the totals, as the main window shows them and Cost.ini keeps them.
struct TestiTotali {
    std::string TempoTot = "000.00.00";
    std::string Label2_1 = "Totale dal";
    std::string CostoTot;
    std::string Chiamate;
};

TestiCost TestiDellaChiamata(const MostraChiamata& mostra);

// A call's time, as TempoConn and a record's duration show it: hh.mm.ss.
std::string TestoTempoChiamata(const TempoContato& tempo);
// The total time as TempoTot shows it and Cost.ini keeps it: a blank and two digits of hours below 100,
// otherwise all their digits, so a thousand hours are written whole.
std::string TestoTempoTotale(const TempoContato& tempo);
// The label of the totals' start date, "dd/mm/yy" as shown.
std::string TestoTotaleDal(std::string_view dal);

// "yyyy/mm/dd" and "HH.MM.SS", as a record holds a call's date and times.
std::string TestoDataRecord(const std::chrono::year_month_day& data);
std::string TestoOraRecord(const OraDelGiorno& ora);
// "dd/mm/yyyy", a call's date as a message names it.
std::string TestoDataMessaggio(const std::chrono::year_month_day& data);
// The same of a record's date text, as a record waiting to be written holds it.
std::string TestoDataMessaggio(std::string_view dataRegistro);

// The seconds of the record being written when the call has lasted `secondiChiamata`: past 99.59.59 only
// when no record was left to go on in.
long SecondiDelRecord(const ValoriChiamata& chiamata, long secondiChiamata);
// The record being written, with `oraFine` as its end, the call's own when nothing is given.
RecordChiamata RecordDellaChiamata(const ValoriChiamata& chiamata, long secondiChiamata,
                                   const std::optional<OraDelGiorno>& oraFine = std::nullopt);

} // namespace veltricanto
