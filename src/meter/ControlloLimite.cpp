/*
 * Measures the month's spending against a limit in lire and tells the user when a threshold of it
 * is reached. Carica brings back the limit with the month and threshold last told, Salva replaces
 * the limit, and Controlla compares the cost with it. The three share the told month and
 * threshold: within a month only a higher threshold speaks, and a new month or a new limit starts
 * again from 0. With no limit in use, Controlla returns before it reads the log.
 */
#include "meter/ControlloLimite.h"

#include "common/FormeTesto.h"
#include "config/LimiteSpesa.h"
#include "settings/FileProfilo.h"
#include "stats/StimaMese.h"

#include <array>
#include <utility>

namespace veltricanto {

namespace {

struct FraseSoglia {
    int soglia;
    const char* raggiunto;
};
constexpr std::array<FraseSoglia, 3> FrasiSoglie{{
    {80, "l'80 % del limite di spesa mensile"},
    {90, "il 90 % del limite di spesa mensile"},
    {100, "il limite di spesa mensile (100 %)"},
}};

// A threshold without its own phrase still gets a text: 70 would give "70 % del limite di spesa
// mensile".
std::string Raggiunto(int soglia) {
    for (const FraseSoglia& frase : FrasiSoglie) {
        if (frase.soglia == soglia)
            return frase.raggiunto;
    }
    return TestoIntero(soglia) + " % del limite di spesa mensile";
}

// The month must be 1 to 12, since it indexes the names less one and nothing checks it here.
std::string NomeMese(const MeseCalendario& mese) {
    return std::string(NomiMesi[static_cast<std::size_t>(mese.mese - 1)]) + " " + TestoIntero(mese.anno);
}

} // namespace

ControlloLimite::ControlloLimite(FileProfilo& profilo, Avvisi& avvisi, char separatoreDecimale)
    : profilo_(profilo), avvisi_(avvisi), separatore_(separatoreDecimale) {}

std::string ControlloLimite::Carica() {
    LimiteSalvato salvato = CaricaLimite(profilo_);
    // A failed load is told but does not stop the start-up: the fields below take whatever the
    // result carries.
    if (!salvato.esito)
        avvisi_.Avvisa(salvato.esito.Motivo());
    limite_ = salvato.lire;
    testoSalvato_ = salvato.testo;
    meseAvvisato_ = std::move(salvato.meseAvvisato);
    sogliaAvvisata_ = salvato.sogliaAvvisata;
    return salvato.testo;
}

std::string ControlloLimite::Salva(std::string_view testo, const MeseCalendario& mese) {
    // An OK that changed nothing says nothing again, not even of a stored limit already told not valid.
    const LimiteLetto letto = LeggiLimite(testo);
    // The value is compared as well as the text, because after a failed write the two differ. With
    // 50000 stored and 60000 in use but not written, typing 50000 matches the stored text but not
    // the limit, so it goes on and is saved.
    if (SenzaBlanchi(testo) == SenzaBlanchi(testoSalvato_) && letto.lire == limite_)
        return testoSalvato_;
    if (!letto.esito) {
        avvisi_.Avvisa("Il limite di spesa mensile non è stato salvato: " + letto.esito.Motivo() +
                       (limite_ ? "\nResta in uso il limite di " + TestoLimite(limite_) + " lire."
                                : "\nNessun limite è in uso."));
        return std::string(testo);
    }
    // A new limit is measured afresh from its first threshold; one written again after a failed write keeps
    // what was told of it.
    if (letto.lire != limite_) {
        meseAvvisato_ = TestoRicerca(mese);
        sogliaAvvisata_ = 0;
    }
    // The new limit holds from here even if the write fails. The stored text moves only on
    // success, so another OK with the same text tries the write again.
    limite_ = letto.lire;
    const std::string salvato = TestoLimite(limite_);
    const Risultato scritto = SalvaLimite(profilo_, limite_, meseAvvisato_, sogliaAvvisata_);
    if (scritto)
        testoSalvato_ = salvato;
    else
        avvisi_.Avvisa(scritto.Motivo());
    return salvato;
}

void ControlloLimite::Controlla(VistaRegistro& registro, const MeseCalendario& mese, long inCorso,
                                double costoInCorso, const DataOra& adesso) {
    if (!limite_)
        return;
    const double spesa = CostoAltreChiamate(registro, mese, inCorso) + costoInCorso;
    const std::string testoMese = TestoRicerca(mese);
    // The reset stays in memory until a threshold is reached, when month and threshold are written
    // together.
    if (testoMese != meseAvvisato_) {
        meseAvvisato_ = testoMese;
        sogliaAvvisata_ = 0;
    }
    // With 80 already told, reaching 90 speaks once, and later checks that still give 90 stop
    // here.
    const int soglia = SogliaRaggiunta(spesa, *limite_);
    if (soglia <= sogliaAvvisata_)
        return;
    sogliaAvvisata_ = soglia;

    // Remembered in this run even when Cost.ini cannot take it, so the user is not told at every pulse.
    const Risultato scritto = SalvaSogliaAvvisata(profilo_, meseAvvisato_, soglia);
    if (scritto) {
        ultimoErrore_.clear();
    } else if (scritto.Motivo() != ultimoErrore_) {
        ultimoErrore_ = scritto.Motivo();
        avvisi_.Avvisa(scritto.Motivo());
    }

    std::string testo = "Spese di " + NomeMese(mese) + ": raggiunto " + Raggiunto(soglia) +
                        ".\nSpesa finora: " + TestoSemplice(ArrotondaDecimali(spesa, 2), separatore_) +
                        " lire su un limite di " + TestoLimite(limite_) + " lire.";
    const DataChiamata oggi{adesso.anno, adesso.mese, adesso.giorno};
    if (const std::optional<double> stima = StimaFineMese(spesa, mese, oggi))
        testo += "\n" + TestoStimaFineMese(*stima) + ".";
    avvisi_.Avvisa(testo);
}

// The sum is kept under both the month and the running record, so a change of either sums again.
// With no call running nothing is kept, and the log is read at each check.
double ControlloLimite::CostoAltreChiamate(VistaRegistro& registro, const MeseCalendario& mese,
                                           long inCorso) {
    if (inCorso != 0 && altre_ && altre_->mese == mese && altre_->inCorso == inCorso)
        return altre_->costo;
    const RiepilogoMese riepilogo = RiepilogaMese(registro, mese);
    if (inCorso == 0)
        return riepilogo.totale.costo;
    // The month's total would include what the log already holds for the running call, which
    // Controlla adds itself, so the calls are summed one by one without it.
    double costo = 0;
    for (const GiornoDelMese& giorno : riepilogo.giorni) {
        for (const ChiamataLetta& chiamata : giorno.chiamate) {
            if (chiamata.record != inCorso)
                costo += chiamata.costo;
        }
    }
    altre_ = Somma{mese, inCorso, costo};
    return costo;
}

} // namespace veltricanto
