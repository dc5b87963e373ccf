// The chart of a month as numbers: the cost of each of its days, the monthly limit spread over them, the pace
// of the days so far, and an axis of round steps that holds them all. The window draws them.
#pragma once

#include "calllog/CampiRegistro.h"
#include "stats/PeriodoBolletta.h"
#include "stats/Riepiloghi.h"

#include <optional>
#include <vector>

namespace veltricanto {

// An axis from 0 to `cima` in marks `passo` apart: 1, 2 or 5 times a power of ten, at most five steps.
struct ScalaAsse {
    double cima = 0;
    double passo = 0;
    bool operator==(const ScalaAsse&) const = default;
};
// The axis for values up to `massimo`; a month without costs still gets one, from 0 to 1000 lire.
ScalaAsse ScalaDellAsse(double massimo);

struct DatiGrafico {
    std::optional<MeseCalendario> mese;     // nothing when the selectors name no month
    std::optional<PeriodoBolletta> periodo; // the bill's period, drawn instead of the month when one is set
    std::vector<double> costi;              // the cost of each day of the month, day 1 first; 0 without calls
    std::vector<int> numeriGiorni;          // each bar's day of the month
    std::size_t giorniPassati = 0;          // the bars up to today: all of a month gone, none of one to come
    double totale = 0;                      // the month's cost, as the monthly view's "Totale"
    long long chiamate = 0;                 // the month's calls
    std::optional<double> limite;           // the monthly limit, when one is set
    std::optional<double> limiteGiornaliero; // the limit spread evenly over the month's days
    std::optional<double> ritmo;             // current month only: the cost per day so far, today counted
    std::optional<double> stima;             // current month only: the month-end estimate at that pace
    ScalaAsse scala;
};

// From the month as the monthly view computed it. A day met in two runs of the log (a log out of order) is
// drawn with both runs' cost; a cost that is no number or below 0 (a damaged record) is drawn as 0; a call of
// a damaged day number has no bar, as it has no row.
DatiGrafico GraficoDelMese(const RiepilogoMese& riepilogo, const std::optional<MeseCalendario>& mese,
                           const std::optional<double>& limite, const Giorno& oggi);
// The bill's period day by day, the limit spread over its days, the pace and the estimate at its end when it
// holds `oggi`. `mese` is the month chosen, which the chart's selectors keep.
DatiGrafico GraficoDelPeriodo(const RiepilogoPeriodo& riepilogo, const MeseCalendario& mese,
                              const std::optional<double>& limite, const Giorno& oggi);

} // namespace veltricanto
