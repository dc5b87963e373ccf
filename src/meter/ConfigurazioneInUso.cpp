#include "meter/ConfigurazioneInUso.h"

#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"
#include "config/TipiChiamata.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <utility>

namespace veltricanto {

ConfigurazioneInUso::ConfigurazioneInUso(FileProfilo& profilo, Avvisi& avvisi,
                                         const Collegamento& collegamento, Cambiato cambiato)
    : profilo_(profilo), avvisi_(avvisi), collegamento_(collegamento), cambiato_(std::move(cambiato)) {}

// The section as stored gives what the window shows and what the bands use; what does not count is told once
// for each reading.
void ConfigurazioneInUso::CaricaFestivi() {
    FestiviLetti letti = veltricanto::CaricaFestivi(profilo_);
    Avvisa(letti.esito);
    festivi_ = std::move(letti.festivi);
    impostazioni_.Festivi = std::move(letti.testoDate);
    impostazioni_.Pasquetta = letti.pasquetta;
}

void ConfigurazioneInUso::CaricaProgrammiECollegamento() {
    for (int i = 0; i < NumeroProgrammi; ++i) {
        const std::string chiave = std::string(chiavi::PrefissoProgramma) + std::to_string(i);
        impostazioni_.Programs[i] =
            SenzaBlanchi(profilo_.Leggi(chiavi::SezioneProgrammi, chiave, "", chiavi::CapacitaProgramma));
    }
    impostazioni_.ConnessioneAutomatica =
        ValoreNumerico(profilo_.Leggi(chiavi::Automatico.sezione, chiavi::Automatico.nome, "0",
                                      chiavi::Automatico.capacita)) != 0;
    impostazioni_.Interfaccia = SenzaBlanchi(profilo_.Leggi(
        chiavi::Interfaccia.sezione, chiavi::Interfaccia.nome, "", chiavi::Interfaccia.capacita));
}

std::string ConfigurazioneInUso::InterfacciaSeguita() const {
    return impostazioni_.ConnessioneAutomatica ? std::string(SenzaBlanchi(impostazioni_.Interfaccia)) : "";
}

void ConfigurazioneInUso::MostraPeriodoBolletta(int mesi, int inizio) {
    impostazioni_.MesiBolletta = mesi;
    impostazioni_.InizioBolletta = inizio;
}

void ConfigurazioneInUso::Notifica() {
    osservatori_.Notifica();
}

Iscrizione ConfigurazioneInUso::Osserva(std::function<void()> osservatore) {
    return osservatori_.Aggiungi(std::move(osservatore));
}

void ConfigurazioneInUso::LeggiTariffa() {
    for (int fascia = 0; fascia < NumeroFasce; ++fascia)
        durate_[static_cast<std::size_t>(fascia)] = DurataScatto(impostazioni_, fascia);
    prezzoScatto_ = ValoreNumerico(impostazioni_.Costo[IndiceCostoScatto]);
}

void ConfigurazioneInUso::ScegliTipoChiamata(int tipo) {
    if (tipo < 0 || tipo >= NumeroTipiChiamata)
        tipo = 0;
    Avvisa(CaricaTipoChiamata(tipo, profilo_, impostazioni_));
    LeggiTariffa();
    cambiato_(Cambiamento::TipoChiamata, tipo);
    Notifica();
}

void ConfigurazioneInUso::ImpostaCosto(int indice, std::string testo) {
    if (indice < 0 || indice > IndiceCostoScatto)
        return;
    // As much of the price as Cost.ini keeps, so the price charged now is the one the next start reads.
    if (indice == IndiceCostoScatto && testo.size() > LunghezzaMassimaCostoScatto)
        testo.resize(LunghezzaMassimaCostoScatto);
    impostazioni_.Costo[indice] = std::move(testo);
    LeggiTariffa();
    Notifica();
}

void ConfigurazioneInUso::Salva() {
    {
        const GruppoScritture gruppo = Azione();
        Avvisa(SalvaCostiScatto(impostazioni_, profilo_));
    }
    Notifica();
}

void ConfigurazioneInUso::ImpostaOther(int indice, std::string testo) {
    if (indice < 0 || indice > OtherChiamate || impostazioni_.OtherSolaLettura)
        return;
    impostazioni_.Other[indice] = std::move(testo);
    Notifica();
}

void ConfigurazioneInUso::UscitaOther(int indice) {
    // While a call runs the boxes hold the totals of the last stop: writing them back would undo the running
    // call.
    if (indice < 0 || indice > OtherChiamate || impostazioni_.OtherSolaLettura)
        return;
    cambiato_(Cambiamento::TotaleLasciato, indice);
    Notifica();
}

void ConfigurazioneInUso::ImpostaProgramma(int indice, std::string testo) {
    if (indice < 0 || indice >= NumeroProgrammi)
        return;
    impostazioni_.Programs[indice] = std::move(testo);
    Notifica();
}

void ConfigurazioneInUso::SalvaProgrammi() {
    {
        const GruppoScritture gruppo = Azione();
        for (int i = 0; i < NumeroProgrammi; ++i) {
            const std::string chiave = std::string(chiavi::PrefissoProgramma) + std::to_string(i);
            Avvisa(profilo_.Scrivi(chiavi::SezioneProgrammi, chiave, impostazioni_.Programs[i]));
        }
    }
    Notifica();
}

void ConfigurazioneInUso::ImpostaFestivi(std::string testo) {
    impostazioni_.Festivi = std::move(testo);
    Notifica();
}

void ConfigurazioneInUso::ImpostaPasquetta(bool pasquetta) {
    impostazioni_.Pasquetta = pasquetta;
    Notifica();
}

// Compared with the file rather than with what was last saved, so a save that failed is tried again. Only the
// list in use changes: a running pulse keeps its length, and the next pulse's band is chosen with the new
// list, as after a change of the pulse lengths.
void ConfigurazioneInUso::SalvaFestivi() {
    const FestiviLetti salvati = veltricanto::CaricaFestivi(profilo_);
    if (impostazioni_.Festivi == salvati.testoDate && impostazioni_.Pasquetta == salvati.pasquetta)
        return;
    {
        const GruppoScritture gruppo = Azione();
        Avvisa(veltricanto::SalvaFestivi(impostazioni_.Festivi, impostazioni_.Pasquetta, profilo_));
        CaricaFestivi();
    }
    Notifica();
}

void ConfigurazioneInUso::ImpostaConnessioneAutomatica(bool automatica) {
    impostazioni_.ConnessioneAutomatica = automatica;
    Notifica();
}

void ConfigurazioneInUso::ImpostaInterfaccia(std::string nome) {
    impostazioni_.Interfaccia = std::move(nome);
    Notifica();
}

void ConfigurazioneInUso::SalvaConnessione() {
    {
        const GruppoScritture gruppo = Azione();
        Avvisa(profilo_.Scrivi(chiavi::Automatico.sezione, chiavi::Automatico.nome,
                               impostazioni_.ConnessioneAutomatica ? "1" : "0"));
        Avvisa(profilo_.Scrivi(chiavi::Interfaccia.sezione, chiavi::Interfaccia.nome,
                               SenzaBlanchi(impostazioni_.Interfaccia)));
    }
    cambiato_(Cambiamento::Collegamento, 0);
    Notifica();
}

std::vector<InterfacciaDiRete> ConfigurazioneInUso::InterfacceDiRete() const {
    return collegamento_.Interfacce();
}

void ConfigurazioneInUso::ImpostaLimiteSpesa(std::string testo) {
    impostazioni_.LimiteSpesa = std::move(testo);
    Notifica();
}

// The limit's thresholds are the watch's, and start afresh in the month or period of the call: the meter
// saves it.
void ConfigurazioneInUso::SalvaLimiteSpesa() {
    {
        const GruppoScritture gruppo = Azione();
        cambiato_(Cambiamento::LimiteSpesa, 0);
    }
    Notifica();
}

void ConfigurazioneInUso::ImpostaPeriodoBolletta(int mesi, int inizio) {
    MostraPeriodoBolletta(mesi, inizio);
    Notifica();
}

void ConfigurazioneInUso::SalvaPeriodoBolletta() {
    {
        const GruppoScritture gruppo = Azione();
        cambiato_(Cambiamento::PeriodoBolletta, 0);
    }
    Notifica();
}

GruppoScritture ConfigurazioneInUso::Azione() {
    return {profilo_, avvisi_};
}

void ConfigurazioneInUso::Avvisa(const Risultato& risultato) {
    if (!risultato)
        avvisi_.Avvisa(risultato.Motivo());
}

} // namespace veltricanto
