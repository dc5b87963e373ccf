// The call under way, or the last one, as figures and moments, and what the main window shows of it.
#pragma once

#include "common/Orologio.h"
#include "meter/TempoContato.h"

#include <chrono>
#include <optional>

namespace veltricanto {

// The longest time a record's duration field holds: hh.mm.ss.
inline constexpr long SecondiMassimiDelRecord = 99 * 3600L + 59 * 60 + 59;

struct ValoriChiamata {
    double NumeroScatti = 0;
    double Costo = 0;          // what the call has cost so far, VAT included
    double CostoScattoIva = 0; // the price of the next pulse, VAT included
    long NumeroRecord = 0;     // its record in the call log
    Giorno DataChiamata{};
    OraDelGiorno OraInizio{};
    // The end of the last call that ended in this run: a record written while a call runs keeps it, as the
    // program has always written them. Nothing before the first.
    std::optional<OraDelGiorno> OraFine;
    // A call longer than a record holds goes on in the next record, as a call that begins where the last
    // one ended: what the earlier records of the call hold, and the cost of the record being written.
    long SecondiNeiRecordPrecedenti = 0;
    double ScattiNeiRecordPrecedenti = 0;
    double CostoDelRecord = 0;
    bool RegistroPienoDetto = false; // no record was left to go on in, and the user was told
};

// The figures of the main window's call texts; nothing where the window shows a blank.
struct MostraChiamata {
    TempoContato TempoConn;
    std::optional<double> Durata; // the countdown of the pulse
    std::optional<double> Scatti;
    std::optional<double> CostoL; // the call's cost
    // The call's time and countdown as of the last second counted, which the title shows until the call
    // stops, Reset included; nothing for the program's version.
    struct Titolo {
        TempoContato conn;
        double rimanenza = 0;
    };
    std::optional<Titolo> NelTitolo;
    bool InCorso = false; // the button says Stop
};

// A cost sum is kept to the 15 significant digits its text shows, so the figure and the text are always the
// same number, as when the sums lived in their texts.
double SommaCosto(double base, double importo);
// The figure a sum the meter made counts as from then on: itself, or 0 for one no double holds (never a
// real cost), as its text "inf" always read.
double CostoLetto(double costo);

} // namespace veltricanto
