// The meter's start-up, Quit and the save of a session: what the program finds and leaves in its files.
#include "meter/Contatore.h"

#include "calllog/RegistroChiamate.h"
#include "common/FormeTesto.h"
#include "common/Traduzione.h"
#include "config/TipiChiamata.h"
#include "meter/ConfigurazioneInUso.h"
#include "meter/ControlloLimite.h"
#include "meter/OrologioChiamata.h"
#include "meter/TestiContatore.h"
#include "meter/Totali.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

namespace veltricanto {

bool Contatore::Avvia() {
    // This program owns the folder now: what a crash left of a replacement of Cost.ini goes.
    profilo_.RimuoviTemporanei();
    Avvisa(totali_->Carica(profilo_, servizi_.orologio.Adesso(), separatore_, configurazione_->Totali()));
    // Before the first band selection, so none is made with a list the user replaced.
    configurazione_->CaricaFestivi();
    configurazione_->MostraLimiteSpesa(limite_->Carica());
    MostraPeriodoBolletta();

    configurazione_->ScegliTipoChiamata(TipoChiamataValido(
        profilo_.Leggi(chiavi::Tipo.sezione, chiavi::Tipo.nome, "0", chiavi::Tipo.capacita)));
    configurazione_->CaricaProgrammiECollegamento();
    SeguiCollegamento();

    Verifica(false);
    mostra_.Durata = orologio_->RimanenzaScatto();

    const Risultato aperto = registro_.Apri();
    Avvisa(aperto);
    // A crash between a record's write and the totals' left the log ahead of them.
    if (aperto) {
        switch (totali_->Raggiungi(registro_)) {
        case Totali::Raggiunto::Cambiati:
            totali_->CopiaNeiCampi(configurazione_->Totali());
            Avvisa(totali_->Salva(profilo_));
            break;
        case Totali::Raggiunto::SegnoRifiutato:
            Avvisa(Componi(
                Traduci("Contatore",
                        "I totali di %1 indicano, nella sezione [Registro], un punto che il registro "
                        "delle chiamate %2 non contiene così (Cost.ini modificato o danneggiato, o un "
                        "altro registro): i totali restano come sono e da ora contano le chiamate che "
                        "seguono l'ultimo record."),
                {TestoPercorso(profilo_.Percorso()), TestoPercorso(registro_.Percorso())}));
            Avvisa(totali_->SalvaSegno(profilo_));
            break;
        case Totali::Raggiunto::NuovoSegno:
            Avvisa(totali_->SalvaSegno(profilo_));
            break;
        case Totali::Raggiunto::Gia:
            break;
        }
        // A threshold the month reached while the program was closed is told now.
        ControllaLimite();
    }
    Notifica();
    return aperto.Riuscito();
}

void Contatore::Termina() {
    if (terminato_)
        return;
    terminato_ = true;
    if (chiamataInCorso_)
        ScriviChiamataInterrotta();
    timerAttivo_ = false;
    ++generazioneChiamata_;
    const auto inSospeso = SalvaRegistroETotali(true);
    if (!inSospeso.empty()) {
        // The totals stay those of the last call in the log, and what could not be written is shown whole,
        // so the user can note it.
        std::string testo =
            Componi(Traduci("Contatore", "Veltricanto si chiude senza aver potuto annotare nel "
                                         "registro delle chiamate %1 queste chiamate, che i totali "
                                         "non contano:"),
                    {TestoPercorso(registro_.Percorso())});
        for (const auto& [numero, record] : inSospeso) {
            testo +=
                "\n" +
                Componi(Traduci("Contatore", "%1 dalle %2 alle %3, durata %4, %5 scatti, costo%6."),
                        {TestoDataMessaggio(record.DataRec), record.OraInizioRec, record.OraFineRec,
                         record.DurataRec, TestoIntero(record.ScattiRec), TestoContatore(record.CostoRec)});
        }
        Avvisa(testo);
    }
    Notifica();
}

void Contatore::SalvaStato() {
    if (terminato_)
        return;
    if (chiamataInCorso_)
        ScriviRecordChiamata();
    SalvaRegistroETotali(false);
    Notifica();
}

// What Quit and a session's save both keep: the records still waiting, the header, and the totals when the
// log holds every call they count. Gives the records that are still waiting.
std::map<long, RecordChiamata> Contatore::SalvaRegistroETotali(bool chiudiRegistro) {
    ScriviRecordInSospeso();
    ScriviIntestazione();
    auto inSospeso = registro_.InSospeso();
    if (chiudiRegistro)
        registro_.Chiudi();
    if (inSospeso.empty())
        Avvisa(totali_->Salva(profilo_));
    return inSospeso;
}

} // namespace veltricanto
