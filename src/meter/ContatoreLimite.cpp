// What the meter does when the settings change, and the watch over the spending limit and the bills.
#include "meter/Contatore.h"

#include "calllog/RegistroChiamate.h"
#include "config/Bollette.h"
#include "meter/ConfigurazioneInUso.h"
#include "meter/ControlloLimite.h"
#include "meter/OrologioChiamata.h"
#include "meter/TestiContatore.h"
#include "meter/Totali.h"
#include "settings/FileProfilo.h"

namespace veltricanto {

const std::optional<double>& Contatore::LimiteSpesa() const {
    return limite_->Limite();
}

const std::optional<RegolaPeriodo>& Contatore::PeriodoBolletta() const {
    return limite_->Periodo();
}

std::optional<BollettaInserita> Contatore::Bolletta(const Giorno& inizio) const {
    return CaricaBolletta(profilo_, inizio);
}

void Contatore::RegistraBolletta(const Giorno& inizio, const std::optional<BollettaInserita>& bolletta) {
    const GruppoScritture gruppo = Azione();
    Avvisa(SalvaBolletta(profilo_, inizio, bolletta));
}

void Contatore::MostraPeriodoBolletta() {
    const std::optional<RegolaPeriodo>& periodo = limite_->Periodo();
    configurazione_->MostraPeriodoBolletta(periodo ? periodo->mesi : 0, periodo ? periodo->inizio : 1);
}

// What the meter does when the settings changed: the call and the limit's watch are its own.
void Contatore::ConfigurazioneCambiata(CambiamentoConfigurazione cambiamento, int indice) {
    switch (cambiamento) {
    case CambiamentoConfigurazione::TipoChiamata:
        // The new type's length, counted from an empty countdown.
        orologio_->IniziaScatto(0.0);
        Verifica(false);
        // Between calls Durata shows the length of the next pulse, so it follows the new type at once.
        if (!chiamataInCorso_)
            mostra_.Durata = orologio_->RimanenzaScatto();
        break;
    case CambiamentoConfigurazione::Collegamento:
        SeguiCollegamento();
        break;
    case CambiamentoConfigurazione::LimiteSpesa:
        configurazione_->MostraLimiteSpesa(
            limite_->Salva(configurazione_->Campi().LimiteSpesa, PeriodoDelLimite()));
        ControllaLimite();
        break;
    case CambiamentoConfigurazione::PeriodoBolletta: {
        const int mesi = configurazione_->Campi().MesiBolletta;
        const int inizio = configurazione_->Campi().InizioBolletta;
        const bool valido = (mesi == 1 || mesi == 2) && inizio >= RegolaPeriodo::UltimoGiorno && inizio <= 28;
        limite_->SalvaPeriodo(valido ? std::optional<RegolaPeriodo>(RegolaPeriodo{mesi, inizio})
                                     : std::nullopt);
        MostraPeriodoBolletta();
        ControllaLimite();
        break;
    }
    case CambiamentoConfigurazione::TotaleLasciato:
        Avvisa(totali_->ScriviCampo(indice,
                                    configurazione_->Campi().Other.at(static_cast<std::size_t>(indice)),
                                    profilo_, FineDelRegistro()));
        break;
    }
}

// The month or period a running call's cost falls in is its record's date's, as the views count it, even
// after midnight at its end; between calls it is today's.
PeriodoSpesa Contatore::PeriodoDelLimite() const {
    const Giorno giorno = chiamataInCorso_ ? chiamata_.DataChiamata : servizi_.orologio.Adesso().Data();
    return PeriodoDiSpesa(limite_->Periodo(), giorno);
}

void Contatore::ControllaLimite() {
    if (!registro_.Aperto())
        return;
    const long inCorso = chiamataInCorso_ ? chiamata_.NumeroRecord : 0;
    // The earlier records of a call longer than one record are in the log, and counted from there.
    const double costo = chiamataInCorso_ ? CostoLetto(chiamata_.CostoDelRecord) : 0;
    limite_->Controlla(registro_, PeriodoDelLimite(), inCorso, costo, servizi_.orologio.Adesso());
}

} // namespace veltricanto
