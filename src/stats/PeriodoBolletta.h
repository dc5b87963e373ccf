// The bill's period: the run of days a telephone bill charges, one or two months long from the day the
// contract set, and the calls of the log that fall in it by their record's date.
#pragma once

#include "calllog/CampiRegistro.h"
#include "common/Risultato.h"
#include "stats/Riepiloghi.h"
#include "stats/SommeChiamate.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltricanto {

class VistaRegistro;

// How the bills come: every `mesi` months (1 or 2) from day `inizio` (1 to 28) of a month, or from the
// month's last day, the first period of a year starting in January (a bimonthly bill: January, March, May
// ...).
struct RegolaPeriodo {
    static constexpr int UltimoGiorno = 0;
    int mesi = 1;
    int inizio = 1; // 1 to 28, or UltimoGiorno
    bool operator==(const RegolaPeriodo&) const = default;
};

// A run of days, both ends included.
struct PeriodoBolletta {
    Giorno inizio;
    Giorno fine;
    bool operator==(const PeriodoBolletta&) const = default;
    bool Contiene(const Giorno& giorno) const { return inizio <= giorno && giorno <= fine; }
};

// The period of `regola` that holds `giorno`, a day of the calendar.
PeriodoBolletta PeriodoDelGiorno(const RegolaPeriodo& regola, const Giorno& giorno);
PeriodoBolletta PeriodoPrecedente(const RegolaPeriodo& regola, const PeriodoBolletta& periodo);

// The period the monthly tab and the chart show for `mese`: the one that holds that month's day of today's
// number (its last day in a shorter month), so today's month shows today's period and month after month
// shows period after period.
PeriodoBolletta PeriodoDelMese(const RegolaPeriodo& regola, const MeseCalendario& mese, const Giorno& oggi);

// "dal 15/11 al 14/01", as every text that names a period says it.
std::string TestoPeriodo(const PeriodoBolletta& periodo);
// "dal 15/11/2026 al 14/01/2027", where the years are wanted too.
std::string TestoPeriodoIntero(const PeriodoBolletta& periodo);
// "Dal 15/11/2026 al 14/01/2027", where it begins a sentence.
std::string TestoPeriodoInteroAInizioFrase(const PeriodoBolletta& periodo);

// What the limit, the estimate and the chart measure: the calendar month when no bill's period is set, as
// it has always been, or the bill's period.
struct PeriodoSpesa {
    PeriodoBolletta giorni;
    bool bolletta = false;
    MeseCalendario Mese() const { return MeseCalendario::Di(giorni.inizio); }
    // What the thresholds told are remembered by: "yyyy/mm" for a month, "yyyy/mm/dd" (the first day) for a
    // period.
    std::string Chiave() const;
    bool operator==(const PeriodoSpesa&) const = default;
};
PeriodoSpesa PeriodoDiSpesa(const std::optional<RegolaPeriodo>& regola, const Giorno& giorno);
PeriodoSpesa MeseDiSpesa(const MeseCalendario& mese);

// A bill as the user entered it from the bill's own figures.
struct BollettaInserita {
    long long scatti = 0;
    long long importo = 0; // lire, VAT included
    bool operator==(const BollettaInserita&) const = default;
};

// Every call dated in `periodo`, in the log's order: a call across the period's end belongs to the period of
// its record's date. A record whose date is no day of the calendar belongs to no period.
void PerOgniChiamataDelPeriodo(VistaRegistro& registro, const PeriodoBolletta& periodo,
                               const std::function<void(const ChiamataLetta&)>& funzione);

// A period as the bills tab and the reader list it: its sums and the cost of each of its days.
struct RiepilogoPeriodo {
    PeriodoBolletta periodo;
    SommeChiamate totale;      // each duration added as it reads
    std::vector<double> costi; // one for each day of the period, the first day first
};
RiepilogoPeriodo RiepilogaPeriodo(VistaRegistro& registro, const PeriodoBolletta& periodo);

// The bill beside the log's figures: the bill's less the log's, in pulses, lire and per cent of the log's
// cost (nothing when the log has none).
struct ConfrontoBolletta {
    BollettaInserita bolletta;
    long long differenzaScatti = 0;
    double differenzaCosto = 0;
    std::optional<double> percento;
    // Beyond one pulse: more than the rounding of a call in progress at the period's end.
    bool Discorde() const { return differenzaScatti > 1 || differenzaScatti < -1; }
};
ConfrontoBolletta Confronta(const RiepilogoPeriodo& periodo, const BollettaInserita& bolletta);

// The pulses and the amount as the user types them from the bill: whole numbers, the amount in lire written
// as lire are ("187000", "187.000"). Both empty is no bill (one entered is taken away).
struct BollettaLetta {
    std::optional<BollettaInserita> bolletta;
    Risultato esito; // fails saying why the texts are not a bill; done when they are, or are both empty
};
BollettaLetta LeggiBollettaInserita(std::string_view scatti, std::string_view importo);

// The days of `periodo` as the monthly report walks a month's: a run of calls of one date a day, with the
// period's total and daily average.
RiepilogoMese RiepilogaGiorniDelPeriodo(VistaRegistro& registro, const PeriodoBolletta& periodo);

// The periods from the one of the log's first call (or of `primoGiorno`, when earlier) to the one of
// `oggi` (or of the log's last call, when later), newest first, each with its sums, in one walk of the log.
std::vector<RiepilogoPeriodo> ElencoPeriodi(VistaRegistro& registro, const RegolaPeriodo& regola,
                                            const Giorno& oggi,
                                            const std::optional<Giorno>& primoGiorno = std::nullopt);

} // namespace veltricanto
