/*
 * Watches the spending limit: the cost of the month or bill's period is summed from the log, the
 * running call's cost is added, and the user is told when a higher threshold is reached. Carica
 * comes first and fills the limit, the period and the mark of what was told; Salva and
 * SalvaPeriodo change them from the settings, and Controlla measures against them. The mark is a
 * pair, the key of a month or period and the highest threshold told in it. New values stay in use
 * in memory even when the profile cannot be written, and the failure goes out through avvisi_.
 */
#include "meter/ControlloLimite.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "config/Bollette.h"
#include "config/LimiteSpesa.h"
#include "settings/FileProfilo.h"
#include "stats/StimaMese.h"

#include <array>
#include <utility>

namespace veltricanto {

namespace {

// "Spese di Novembre 2026: raggiunto l'80 % del limite di spesa mensile.", or of the bill's period: one whole
// sentence for each threshold, so a translation words each as its language does.
std::string Raggiunto(int soglia, const PeriodoSpesa& periodo) {
    if (periodo.bolletta) {
        const std::string giorni = TestoPeriodo(periodo.giorni);
        switch (soglia) {
        case 80:
            return Componi(Traduci("Contatore",
                                   "Spese del periodo %1: raggiunto l'80 % del limite di spesa del "
                                   "periodo."),
                           {giorni});
        case 90:
            return Componi(Traduci("Contatore",
                                   "Spese del periodo %1: raggiunto il 90 % del limite di spesa del "
                                   "periodo."),
                           {giorni});
        case 100:
            return Componi(Traduci("Contatore",
                                   "Spese del periodo %1: raggiunto il limite di spesa del periodo "
                                   "(100 %)."),
                           {giorni});
        // A threshold without a sentence of its own still gets a message, with its number put in
        // as %2.
        default:
            return Componi(Traduci("Contatore",
                                   "Spese del periodo %1: raggiunto %2 % del limite di spesa del "
                                   "periodo."),
                           {giorni, TestoIntero(soglia)});
        }
    }
    const MeseCalendario mese = periodo.Mese();
    // The month indexes the names directly, so it must be 1 to 12: November, 11, takes element 10.
    const std::string nome = Traduci("Mesi", NomiMesi[static_cast<std::size_t>(mese.mese - 1)].data()) + " " +
                             TestoIntero(mese.anno);
    switch (soglia) {
    case 80:
        return Componi(Traduci("Contatore", "Spese di %1: raggiunto l'80 % del limite di spesa mensile."),
                       {nome});
    case 90:
        return Componi(Traduci("Contatore", "Spese di %1: raggiunto il 90 % del limite di spesa mensile."),
                       {nome});
    case 100:
        return Componi(Traduci("Contatore", "Spese di %1: raggiunto il limite di spesa mensile (100 %)."),
                       {nome});
    default:
        return Componi(Traduci("Contatore", "Spese di %1: raggiunto %2 % del limite di spesa mensile."),
                       {nome, TestoIntero(soglia)});
    }
}

} // namespace

ControlloLimite::ControlloLimite(FileProfilo& profilo, Avvisi& avvisi, char separatoreDecimale)
    : profilo_(profilo), avvisi_(avvisi), separatore_(separatoreDecimale) {}

std::string ControlloLimite::Carica() {
    LimiteSalvato salvato = CaricaLimite(profilo_);
    // A failed read is told, but start-up goes on with the values that came with it.
    if (!salvato.esito)
        avvisi_.Avvisa(salvato.esito.Motivo());
    limite_ = salvato.lire;
    // Copied, not moved, because the same text is returned at the end.
    testoSalvato_ = salvato.testo;
    // The key and its threshold come back together: with "2026/11" and 80 stored, a restart in
    // November stays silent until a threshold above 80 is reached.
    meseAvvisato_ = std::move(salvato.meseAvvisato);
    sogliaAvvisata_ = salvato.sogliaAvvisata;
    PeriodoSalvato periodo = CaricaPeriodo(profilo_);
    if (!periodo.esito)
        avvisi_.Avvisa(periodo.esito.Motivo());
    periodo_ = periodo.regola;
    return salvato.testo;
}

void ControlloLimite::SalvaPeriodo(const std::optional<RegolaPeriodo>& periodo) {
    if (periodo == periodo_)
        return;
    // The mark is left alone here: the new period's key differs from the one stored, so the next
    // Controlla starts again from threshold 0.
    periodo_ = periodo;
    // The sum kept for the running call was made over the old period's days.
    altre_.reset();
    // The namespace is spelled out because this method's own name hides the free function. A
    // failed write leaves the new period in use.
    if (const Risultato scritto = veltricanto::SalvaPeriodo(profilo_, periodo_); !scritto)
        avvisi_.Avvisa(scritto.Motivo());
}

std::string ControlloLimite::Salva(std::string_view testo, const PeriodoSpesa& periodo) {
    // An OK that changed nothing says nothing again, not even of a stored limit already told not valid.
    const LimiteLetto letto = LeggiLimite(testo);
    // Text and value must both match. After a failed write testoSalvato_ still holds the older
    // text, so confirming the same limit again gets past this test and is written again.
    if (SenzaBlanchi(testo) == SenzaBlanchi(testoSalvato_) && letto.lire == limite_)
        return testoSalvato_;
    if (!letto.esito) {
        avvisi_.Avvisa(limite_
                           ? Componi(Traduci("Contatore", "Il limite di spesa mensile non è stato salvato: "
                                                          "%1\nResta in uso il limite di %2 lire."),
                                     {letto.esito.Motivo(), TestoLimite(limite_)})
                           : Componi(Traduci("Contatore", "Il limite di spesa mensile non è stato salvato: "
                                                          "%1\nNessun limite è in uso."),
                                     {letto.esito.Motivo()}));
        // The limit, the mark and the stored text are all untouched, and the typed text goes back
        // to the window.
        return std::string(testo);
    }
    // A new limit is measured afresh from its first threshold; one written again after a failed write keeps
    // what was told of it.
    if (letto.lire != limite_) {
        // If 90 was told and the limit is then doubled, the mark at 0 lets 80 be told again under
        // the new limit.
        meseAvvisato_ = periodo.Chiave();
        sogliaAvvisata_ = 0;
    }
    limite_ = letto.lire;
    const std::string salvato = TestoLimite(limite_);
    const Risultato scritto = SalvaLimite(profilo_, limite_, meseAvvisato_, sogliaAvvisata_);
    // testoSalvato_ follows the file, so it moves on only when the write succeeded, while limite_
    // has already changed.
    if (scritto)
        testoSalvato_ = salvato;
    else
        avvisi_.Avvisa(scritto.Motivo());
    return salvato;
}

void ControlloLimite::Controlla(VistaRegistro& registro, const PeriodoSpesa& periodo, long inCorso,
                                double costoInCorso, const DataOra& adesso) {
    if (!limite_)
        return;
    // The running call's record is left out of the log's sum and its cost so far added here,
    // otherwise it could count twice.
    const double spesa = CostoAltreChiamate(registro, periodo, inCorso) + costoInCorso;
    const std::string testoMese = periodo.Chiave();
    // A new month or period resets the mark in memory only; it reaches the profile when a
    // threshold is told.
    if (testoMese != meseAvvisato_) {
        meseAvvisato_ = testoMese;
        sogliaAvvisata_ = 0;
    }
    const int soglia = SogliaRaggiunta(spesa, *limite_);
    // The mark only rises within a period: after 80 was told, a spending of 85 % stops here, and
    // so does one that has fallen back below 80 %.
    if (soglia <= sogliaAvvisata_)
        return;
    sogliaAvvisata_ = soglia;

    // Remembered in this run even when Cost.ini cannot take it, so the user is not told at every pulse.
    const Risultato scritto = SalvaSogliaAvvisata(profilo_, meseAvvisato_, soglia);
    if (scritto) {
        ultimoErrore_.clear();
    } else if (scritto.Motivo() != ultimoErrore_) {
        // Only the same reason is kept quiet; a different one is told at once.
        ultimoErrore_ = scritto.Motivo();
        avvisi_.Avvisa(scritto.Motivo());
    }

    std::string testo =
        Raggiunto(soglia, periodo) + "\n" +
        Componi(Traduci("Contatore", "Spesa finora: %1 lire su un limite di %2 lire."),
                {TestoSemplice(ArrotondaDecimali(spesa, 2), separatore_), TestoLimite(limite_)});
    // The estimate is made as of today, which can lie past the period's end when a call begun
    // before midnight is still running.
    const Giorno oggi = adesso.Data();
    if (periodo.bolletta) {
        if (const std::optional<double> stima = StimaFinePeriodo(spesa, periodo.giorni, oggi))
            testo += "\n" + TestoStimaFinePeriodo(*stima, periodo.giorni) + ".";
    } else if (const std::optional<double> stima = StimaFineMese(spesa, periodo.Mese(), oggi)) {
        testo += "\n" + TestoStimaFineMese(*stima) + ".";
    }
    avvisi_.Avvisa(testo);
}

double ControlloLimite::CostoAltreChiamate(VistaRegistro& registro, const PeriodoSpesa& periodo,
                                           long inCorso) {
    // The kept sum serves only a running call, for the same period and record. When a long call
    // goes on in a new record, inCorso changes and the log is summed again, now with the earlier
    // record in it.
    if (inCorso != 0 && altre_ && altre_->periodo == periodo && altre_->inCorso == inCorso)
        return altre_->costo;
    double costo = 0;
    if (periodo.bolletta) {
        PerOgniChiamataDelPeriodo(registro, periodo.giorni, [&](const ChiamataLetta& chiamata) {
            if (chiamata.record != inCorso)
                costo += chiamata.costo;
        });
    } else {
        const RiepilogoMese riepilogo = RiepilogaMese(registro, periodo.Mese());
        // With no record to leave out, the month's own total is enough.
        if (inCorso == 0)
            return riepilogo.totale.costo;
        for (const GiornoDelMese& giorno : riepilogo.giorni) {
            for (const ChiamataLetta& chiamata : giorno.chiamate) {
                if (chiamata.record != inCorso)
                    costo += chiamata.costo;
            }
        }
    }
    // Between calls nothing is kept, so each check then reads the log afresh.
    if (inCorso != 0)
        altre_ = Somma{periodo, inCorso, costo};
    return costo;
}

} // namespace veltricanto
