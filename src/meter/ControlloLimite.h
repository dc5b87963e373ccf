// The watch over the spending limit: the cost of the month, or of the bill's period when one is set (its
// calls in the log and the call that runs), measured against the limit, and the user told once of each
// threshold it reaches in that month or period, also across restarts.
#pragma once

#include "common/Orologio.h"
#include "common/Risultato.h"
#include "common/Servizi.h"
#include "stats/PeriodoBolletta.h"
#include "stats/Riepiloghi.h"

#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

class FileProfilo;
class VistaRegistro;

class ControlloLimite {
  public:
    ControlloLimite(FileProfilo& profilo, Avvisi& avvisi, char separatoreDecimale);

    // Start-up: the limit, the thresholds told and the bill's period, from Cost.ini. Gives the limit as
    // stored, for the window; a stored limit that is not valid is told, and no limit is in use; a stored
    // period that is not valid is told, and the calendar month is.
    std::string Carica();
    const std::optional<double>& Limite() const { return limite_; }
    const std::optional<RegolaPeriodo>& Periodo() const { return periodo_; }

    // The configuration window's OK: the bill's period as chosen, nothing for the calendar month. A changed
    // one is written; the caller checks the period again.
    void SalvaPeriodo(const std::optional<RegolaPeriodo>& periodo);

    // The configuration window's OK: the limit as typed. A new limit is written and its thresholds start
    // afresh in `mese`; the caller checks the month again. A text that is not a limit is told, and the limit
    // in use stays. Gives the text the window shows from now on: the limit as saved, or the text as typed.
    std::string Salva(std::string_view testo, const PeriodoSpesa& periodo);

    // The cost of `periodo`: its calls in `registro`, but record `inCorso` (the call that runs, 0 for none),
    // whose cost so far is `costoInCorso`. A threshold reached and not yet told in that month or period is
    // told now, the highest one only when several are reached at once, and remembered in Cost.ini.
    void Controlla(VistaRegistro& registro, const PeriodoSpesa& periodo, long inCorso, double costoInCorso,
                   const DataOra& adesso);

  private:
    double CostoAltreChiamate(VistaRegistro& registro, const PeriodoSpesa& periodo, long inCorso);

    FileProfilo& profilo_;
    Avvisi& avvisi_;
    char separatore_;
    std::optional<double> limite_;
    std::string testoSalvato_; // the limit as Cost.ini holds it
    std::optional<RegolaPeriodo> periodo_;
    std::string meseAvvisato_; // "yyyy/mm", or a period's first day "yyyy/mm/dd"
    int sogliaAvvisata_ = 0;
    std::string ultimoErrore_; // a failed write of what was told is said once, until one succeeds
    // The month's other calls do not change while a call runs: summed once for it.
    struct Somma {
        PeriodoSpesa periodo;
        long inCorso = 0;
        double costo = 0;
    };
    std::optional<Somma> altre_;
};

} // namespace veltricanto
