#include "meter/Contatore.h"

#include "calllog/RegistroChiamate.h"
#include "common/FormeTesto.h"
#include "common/Traduzione.h"
#include "meter/ConfigurazioneInUso.h"
#include "meter/ControlloLimite.h"
#include "meter/FasceOrarie.h"
#include "meter/OrologioChiamata.h"
#include "meter/TestiContatore.h"
#include "meter/Totali.h"
#include "settings/FileProfilo.h"
#include "settings/GruppoScritture.h"

#include <algorithm>
#include <utility>

namespace veltricanto {

namespace {

double ConIva(double prezzo) {
    return prezzo / 100 * AliquotaIva + prezzo;
}

long InSecondi(const TempoContato& tempo) {
    return tempo.Ore * 3600L + tempo.Minuti * 60L + tempo.Secondi;
}

} // namespace

Contatore::Contatore(FileProfilo& profilo, RegistroChiamate& registro, ServiziContatore servizi,
                     char separatoreDecimale)
    : profilo_(profilo), registro_(registro), servizi_(std::move(servizi)), separatore_(separatoreDecimale),
      configurazione_(
          std::make_unique<ConfigurazioneInUso>(profilo_, servizi_.avvisi, servizi_.collegamento,
                                                [this](CambiamentoConfigurazione cambiamento, int indice) {
                                                    ConfigurazioneCambiata(cambiamento, indice);
                                                })),
      limite_(std::make_unique<ControlloLimite>(profilo_, servizi_.avvisi, separatoreDecimale)),
      totali_(std::make_unique<Totali>()), orologio_(std::make_unique<OrologioChiamata>(servizi_.orologio)) {
    iscrizioneCollegamento_ = servizi_.collegamento.Osserva([this] { CollegamentoCambiato(); });
}

Contatore::~Contatore() = default;

long long Contatore::MsAlProssimoBattito() const {
    return orologio_->MsAlProssimoBattito();
}

Iscrizione Contatore::Osserva(std::function<void()> osservatore) {
    return configurazione_->Osserva(std::move(osservatore));
}

TestiCost Contatore::Testi() const {
    return TestiDellaChiamata(mostra_);
}

void Contatore::PremiStart() {
    if (terminato_)
        return;
    if (chiamataInCorso_)
        FermaChiamata();
    else
        AvviaChiamata();
    Notifica();
}

void Contatore::PremiReset() {
    if (terminato_)
        return;
    // The question waits for an answer, and the program may be ended meanwhile.
    if (!servizi_.conferma.Chiedi(Traduci("Contatore", TitoloReset.data()),
                                  Traduci("Contatore", DomandaReset.data()), Domanda::Distruttiva) ||
        terminato_)
        return;
    {
        const GruppoScritture gruppo = Azione();
        // A call ended by Reset is recorded as ended then, so its record always exists and tells when it
        // ended.
        if (chiamataInCorso_)
            ScriviChiamataInterrotta();
        timerAttivo_ = false;
        ++generazioneChiamata_;
        ImpostaChiamataInCorso(false);

        mostra_.TempoConn = {};
        mostra_.Scatti.reset();
        mostra_.Durata.reset();
        mostra_.CostoL.reset();
        orologio_->Azzera();
        Avvisa(totali_->Azzera(profilo_, servizi_.orologio.Adesso(), configurazione_->Totali(),
                               FineDelRegistro()));
    }
    Notifica();
}

void Contatore::AvviaChiamata() {
    if (registro_.Pieno()) {
        // The file moved away, as the notice below asks, is followed at once: a new log takes the call.
        const auto ritrovato = registro_.Ritrova();
        if (!ritrovato.avviso.empty())
            Avvisa(ritrovato.avviso);
        Avvisa(ritrovato.scritto);
    }
    if (registro_.Pieno()) {
        // Windows does not let a file that is open be moved: there, only once the program has quit.
#ifdef _WIN32
        const char* const pieno = TESTO_TRADUCIBILE(
            "Contatore",
            "Il registro delle chiamate %1 è pieno: non può annotare altre chiamate. Spostate il file "
            "in un'altra cartella, dopo aver chiuso Veltricanto: la chiamata seguente inizia un "
            "registro nuovo.");
#else
        const char* const pieno = TESTO_TRADUCIBILE(
            "Contatore",
            "Il registro delle chiamate %1 è pieno: non può annotare altre chiamate. Spostate il file "
            "in un'altra cartella, mentre Veltricanto è aperto o dopo averlo chiuso: la chiamata "
            "seguente inizia un registro nuovo.");
#endif
        Avvisa(Componi(Traduci("Contatore", pieno), {TestoPercorso(registro_.Percorso())}));
        return;
    }

    ImpostaChiamataInCorso(true);
    configurazione_->BloccaTotali(true);
    totali_->ContaChiamata();
    mostra_.TempoConn = {};

    Verifica(false);

    chiamata_.NumeroScatti = 1;
    const double addebito = ConIva(chiamata_.NumeroScatti * configurazione_->PrezzoScatto());
    chiamata_.Costo = SommaCosto(0, addebito);
    chiamata_.SecondiNeiRecordPrecedenti = 0;
    chiamata_.ScattiNeiRecordPrecedenti = 0;
    chiamata_.CostoDelRecord = chiamata_.Costo;
    chiamata_.RegistroPienoDetto = false;
    totali_->Addebita(addebito);
    mostra_.CostoL = chiamata_.Costo;
    mostra_.Scatti = chiamata_.NumeroScatti;

    const DataOra adesso = servizi_.orologio.Adesso();
    orologio_->Inizia();
    chiamata_.DataChiamata = adesso.Data();
    chiamata_.OraInizio = adesso.Ora();
    chiamata_.NumeroRecord = registro_.NuovoRecord();
    // The first pulse is charged now: the call's record goes to the log at once, with its start as its end
    // until the next write, so a crash before the first pulse ends loses nothing charged.
    ScriviRecordChiamata(chiamata_.OraInizio);
    ControllaLimite();
    Notifica();

    // Events run between launches: a Stop, Reset or Quit pressed meanwhile ends this call, and then the start
    // goes no further and never turns the timer on.
    const unsigned generazione = ++generazioneChiamata_;
    const auto interrotta = [&] { return generazione != generazioneChiamata_ || terminato_; };
    const auto gestisciEventi = [&] {
        if (servizi_.gestisciEventi)
            servizi_.gestisciEventi();
    };
    for (int i = 0; i < NumeroProgrammi; ++i) {
        const std::string riga = configurazione_->Campi().Programs[i];
        if (riga.empty())
            continue;
        gestisciEventi();
        if (interrotta())
            return;
        servizi_.avvio.Avvia(riga);
        gestisciEventi();
        if (interrotta())
            return;
        // Every second the launch took, counted as the timer would have.
        if (!ContaSecondiDovuti())
            DopoSecondo(false, 0);
        Notifica();
    }
    timerAttivo_ = true;
}

void Contatore::FermaChiamata(std::optional<long long> fine) {
    ContaSecondiDovuti(fine);
    chiamata_.OraFine = MomentoDi(fine).Ora();
    timerAttivo_ = false;
    ++generazioneChiamata_;
    mostra_.NelTitolo.reset();
    ImpostaChiamataInCorso(false);
    totali_->CopiaNeiCampi(configurazione_->Totali());
    configurazione_->BloccaTotali(false);
    Verifica(true);
    mostra_.Durata = orologio_->RimanenzaScatto();
    orologio_->Azzera();
}

void Contatore::ImpostaChiamataInCorso(bool inCorso) {
    chiamataInCorso_ = inCorso;
    mostra_.InCorso = inCorso;
}

// A link found up when the watch begins (at start-up, or when the option is turned on) starts nothing: its
// call began at a moment the meter did not see, and the user who wants it counted presses Start. Its going
// down still stops the call.
void Contatore::SeguiCollegamento() {
    const std::string nome = configurazione_->InterfacciaSeguita();
    if (nome == seguito_)
        return;
    seguito_ = nome;
    servizi_.collegamento.Segui(seguito_);
    collegamentoAttivo_ = !seguito_.empty() && servizi_.collegamento.Stato() == StatoCollegamento::Attivo;
}

// Only the link's changes count: a call starts when it comes up and stops when it goes down or away, as Start
// and Stop would. A Stop pressed while it is up therefore lasts until it goes down and comes up again, and a
// call the user started by hand is stopped by the link going down all the same. A link up for a moment is a
// call like any other: its first pulse is charged, as the tariff charges an answered call.
void Contatore::CollegamentoCambiato() {
    if (seguito_.empty() || terminato_)
        return;
    const bool attivo = servizi_.collegamento.Stato() == StatoCollegamento::Attivo;
    if (attivo == collegamentoAttivo_)
        return;
    collegamentoAttivo_ = attivo;
    if (attivo == chiamataInCorso_)
        return;
    if (attivo)
        AvviaChiamata();
    else
        FermaChiamata(servizi_.collegamento.VistoAlle());
    Notifica();
}

void Contatore::ScriviChiamataInterrotta() {
    ContaSecondiDovuti();
    chiamata_.OraFine = servizi_.orologio.Adesso().Ora();
    ScriviRecordChiamata();
}

void Contatore::Battito() {
    if (!timerAttivo_ || terminato_)
        return;
    if (ContaSecondiDovuti())
        Notifica();
}

bool Contatore::ContaSecondiDovuti(std::optional<long long> fine) {
    if (!chiamataInCorso_)
        return false;
    inRecupero_ = true;
    const bool contati = orologio_->Battito(
        totali_->Tempo(),
        [this](bool scattoFinito, long long ritardoMs) { DopoSecondo(scattoFinito, ritardoMs); }, fine);
    inRecupero_ = false;
    if (recordDaScrivere_) {
        recordDaScrivere_ = false;
        ScriviRecordChiamata();
        ControllaLimite();
    }
    return contati;
}

DataOra Contatore::MomentoDi(std::optional<long long> istante) const {
    const long long prima = istante ? servizi_.orologio.MillisecondiMonotoni() - *istante : 0;
    return prima > 0 ? servizi_.orologio.Indietro(prima) : servizi_.orologio.Adesso();
}

void Contatore::ContaUnSecondo() {
    if (timerAttivo_)
        DopoSecondo(orologio_->Tick(totali_->Tempo()), 0);
}

void Contatore::DopoSecondo(bool scattoFinito, long long ritardoMs) {
    mostra_.TempoConn = orologio_->Conn();
    totali_->AggiornaTempo();
    mostra_.Durata = orologio_->RimanenzaScatto();
    mostra_.NelTitolo = MostraChiamata::Titolo{orologio_->Conn(), orologio_->RimanenzaScatto()};
    const bool oltreIlRecord =
        InSecondi(orologio_->Conn()) - chiamata_.SecondiNeiRecordPrecedenti >= SecondiMassimiDelRecord;
    if (!scattoFinito && !oltreIlRecord)
        return;
    const DataOra momento =
        ritardoMs > 0 ? servizi_.orologio.Indietro(ritardoMs) : servizi_.orologio.Adesso();
    if (scattoFinito)
        FineScatto(momento);
    if (oltreIlRecord)
        ContinuaInUnNuovoRecord(momento);
}

// A record's duration holds 99.59.59 at most: the call goes on in a new record, as a call that begins at this
// second, where the last one ended, with the pulse under way and no first pulse of its own. Every record
// stays one the log's readers (and the checker) read as it is, and the call's time is the sum of its
// records'. The main window goes on showing the whole call.
void Contatore::ContinuaInUnNuovoRecord(const DataOra& momento) {
    if (registro_.Pieno()) {
        // No record is left for the rest: the last one stays at 99.59.59, with the pulses and cost that
        // follow; the window and the totals count the whole time.
        if (!chiamata_.RegistroPienoDetto) {
            chiamata_.RegistroPienoDetto = true;
            Avvisa(
                Componi(Traduci("Contatore", "Il registro delle chiamate %1 è pieno: %2 dura più di 99 ore e "
                                             "il tempo oltre le 99.59.59 non vi può essere annotato."),
                        {TestoPercorso(registro_.Percorso()), DescriviChiamata()}));
        }
        return;
    }
    recordDaScrivere_ = false;
    const OraDelGiorno fine = momento.Ora();
    ScriviRecordChiamata(fine);

    chiamata_.SecondiNeiRecordPrecedenti = InSecondi(orologio_->Conn());
    chiamata_.ScattiNeiRecordPrecedenti = chiamata_.NumeroScatti;
    chiamata_.CostoDelRecord = 0;
    chiamata_.DataChiamata = momento.Data();
    chiamata_.OraInizio = fine;
    chiamata_.OraFine = fine;
    chiamata_.NumeroRecord = registro_.NuovoRecord();
    // A record of its own, so counted as a call by the totals as by every reader of the log.
    totali_->ContaChiamata();
    ScriviRecordChiamata(fine);
}

// `momento` is when the pulse ran out, which is later than now only for a second counted late: the next
// pulse takes the band, the holidays and the call type of that moment, as if the timer had come on time.
void Contatore::FineScatto(const DataOra& momento) {
    mostra_.Durata.reset();
    chiamata_.NumeroScatti += 1;
    chiamata_.Costo = SommaCosto(CostoLetto(chiamata_.Costo), chiamata_.CostoScattoIva);
    chiamata_.CostoDelRecord = SommaCosto(CostoLetto(chiamata_.CostoDelRecord), chiamata_.CostoScattoIva);
    mostra_.Scatti = chiamata_.NumeroScatti;
    mostra_.CostoL = chiamata_.Costo;
    totali_->Addebita(chiamata_.CostoScattoIva);
    orologio_->ScattoSuccessivo(DurataDellaFascia(momento));
    chiamata_.CostoScattoIva = ConIva(configurazione_->PrezzoScatto());
    // Seconds counted late are written once they are all counted: the record's state is the same, without
    // a write (and a sync) for every pulse a long pause held back.
    if (inRecupero_) {
        recordDaScrivere_ = true;
        return;
    }
    ScriviRecordChiamata();
    ControllaLimite();
}

// The band of this moment gives the length of the pulse that begins now; the price of the next pulse is taken
// from the settings as they stand.
void Contatore::Verifica(bool scrivere) {
    orologio_->IniziaScatto(DurataDellaFascia(servizi_.orologio.Adesso()));
    chiamata_.CostoScattoIva = ConIva(configurazione_->PrezzoScatto());
    if (scrivere)
        ScriviRecordChiamata();
}

std::optional<double> Contatore::DurataDellaFascia(const DataOra& momento) const {
    const int fascia = FasciaOraria(momento, configurazione_->FestiviInUso());
    if (fascia < 0)
        return std::nullopt;
    return configurazione_->DurataScattoDellaFascia(fascia);
}

void Contatore::ScriviRecordChiamata(const std::optional<OraDelGiorno>& oraFine) {
    const long secondiChiamata = InSecondi(orologio_->Conn());
    const RecordChiamata record = RecordDellaChiamata(chiamata_, secondiChiamata, oraFine);

    const auto esito = registro_.ScriviChiamata(chiamata_.NumeroRecord, record);
    if (!esito.avviso.empty())
        Avvisa(esito.avviso);
    if (!esito.scritto) {
        // Said once: the call stays in memory and every later pulse end or Stop tries again.
        if (nonAnnotata_ != DescriviChiamata()) {
            nonAnnotata_ = DescriviChiamata();
            Avvisa(
                Componi(Traduci("Contatore", "%1.\n%2 non è ancora annotata per intero nel registro: "
                                             "Veltricanto la tiene in memoria e la annota appena il file si "
                                             "può scrivere."),
                        {esito.scritto.Motivo(), nonAnnotata_}));
        }
        return;
    }
    // The point the totals reach, from the figures the record was written from.
    SegnoRegistro segno;
    segno.Record = chiamata_.NumeroRecord;
    segno.Data = record.DataRec;
    segno.Inizio = record.OraInizioRec;
    segno.Secondi = std::min(SecondiDelRecord(chiamata_, secondiChiamata), SecondiMassimiDelRecord);
    segno.Costo = record.CostoRec;
    RegistroAlPasso(segno);
}

// Every call is in the log up to `ultimo`, its last record: a call that waited for space is said to be there,
// and the totals, which include every call, are saved as reaching it. The totals follow the log this way, so
// a crash loses neither and they agree up to the last record written.
void Contatore::RegistroAlPasso(const SegnoRegistro& ultimo) {
    if (!nonAnnotata_.empty())
        Avvisa(
            Componi(Traduci("Contatore", "%1 è ora annotata nel registro delle chiamate."), {nonAnnotata_}));
    nonAnnotata_.clear();
    totali_->Segna(ultimo);
    AvvisaUnaVolta(totali_->Salva(profilo_), ultimoAvvisoTotali_);
}

// A call stopped or ended while its record could not be written is written once the log can take it.
void Contatore::ScriviRecordInSospeso() {
    if (registro_.InSospeso().empty())
        return;
    const auto esito = registro_.ScriviInSospeso();
    if (!esito.avviso.empty())
        Avvisa(esito.avviso);
    if (esito.scritto)
        RegistroAlPasso(FineDelRegistro());
}

std::string Contatore::DescriviChiamata() const {
    return Componi(Traduci("Contatore", "La chiamata del %1 iniziata alle %2"),
                   {TestoDataMessaggio(chiamata_.DataChiamata), TestoOraRecord(chiamata_.OraInizio)});
}

// A failure repeated at every pulse is said once, until the write succeeds again.
void Contatore::AvvisaUnaVolta(const Risultato& risultato, std::string& ultimo) {
    if (risultato) {
        ultimo.clear();
    } else if (risultato.Motivo() != ultimo) {
        ultimo = risultato.Motivo();
        Avvisa(risultato);
    }
}

void Contatore::ScriviIntestazione() {
    if (registro_.Aperto())
        Avvisa(registro_.ScriviIntestazione());
}

SegnoRegistro Contatore::FineDelRegistro() {
    if (!registro_.Aperto())
        return {};
    const long ultimo = registro_.UltimoRecord();
    return SegnoDi(ultimo, registro_.Leggi(ultimo));
}

GruppoScritture Contatore::Azione() {
    return {profilo_, servizi_.avvisi};
}

void Contatore::Avvisa(const std::string& testo) {
    servizi_.avvisi.Avvisa(testo);
}

void Contatore::Avvisa(const Risultato& risultato) {
    if (!risultato)
        Avvisa(risultato.Motivo());
}

void Contatore::Notifica() {
    configurazione_->Notifica();
}

} // namespace veltricanto
