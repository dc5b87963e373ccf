// What the configuration window may do with the live settings: show them, edit them, save them.
#pragma once

#include "common/Collegamento.h"
#include "common/Osservatori.h"
#include "settings/GruppoScritture.h"
#include "settings/Impostazioni.h"

#include <functional>
#include <string>
#include <vector>

namespace veltricanto {

class ImpostazioniInUso {
  public:
    virtual ~ImpostazioniInUso() = default;

    virtual const Impostazioni& Campi() const = 0;
    // Called after every change of the fields, whoever made it.
    [[nodiscard]] virtual Iscrizione Osserva(std::function<void()> osservatore) = 0;

    virtual void ScegliTipoChiamata(int tipo) = 0;
    virtual void ImpostaCosto(int indice, std::string testo) = 0;
    virtual void Salva() = 0; // the pulse lengths and cost of the selected type
    // A total typed in; refused while the totals are locked by a call.
    virtual void ImpostaOther(int indice, std::string testo) = 0;
    virtual void UscitaOther(int indice) = 0; // a totals box was left: write it and show it
    virtual void ImpostaProgramma(int indice, std::string testo) = 0;
    virtual void SalvaProgrammi() = 0; // the six slots
    // The holidays as typed. They count for the bands only once saved.
    virtual void ImpostaFestivi(std::string testo) = 0;
    virtual void ImpostaPasquetta(bool pasquetta) = 0;
    // Writes the holidays when they differ from those saved, and the band selection takes them from the next
    // pulse on. What does not count is told.
    virtual void SalvaFestivi() = 0;
    // Whether calls start and stop with the link, and the interface it is.
    virtual void ImpostaConnessioneAutomatica(bool automatica) = 0;
    virtual void ImpostaInterfaccia(std::string nome) = 0;
    // The link's choice is written, and followed from now on: a name half typed is never followed.
    virtual void SalvaConnessione() = 0;
    // The network interfaces the system has now, to choose from.
    virtual std::vector<InterfacciaDiRete> InterfacceDiRete() const = 0;
    // The monthly spending limit as typed. It counts only once saved.
    virtual void ImpostaLimiteSpesa(std::string testo) = 0;
    // Writes a changed limit, whose thresholds start afresh, and measures the month against it at once; a
    // text that is not a limit is told, and the limit in use stays.
    virtual void SalvaLimiteSpesa() = 0;
    // The bill's period as chosen: `mesi` 1 or 2 from day `inizio` (0 the month's last), or `mesi` 0 for the
    // calendar month. It counts only once saved; a change is written and measured against at once.
    virtual void ImpostaPeriodoBolletta(int mesi, int inizio) = 0;
    virtual void SalvaPeriodoBolletta() = 0;

    // What one user action writes (the window's OK: a totals box, the window places, the six slots, the
    // holidays, the limit) reaches Cost.ini together when the group given goes, so a crash never leaves half
    // of it. A failure is told at the end.
    virtual GruppoScritture Azione() = 0;
};

} // namespace veltricanto
