#include "meter/Contatore.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"
#include "config/Bollette.h"
#include "config/TipiChiamata.h"
#include "meter/FasceOrarie.h"
#include "settings/ChiaviProfilo.h"

#include <algorithm>
#include <utility>

namespace veltricanto {

namespace {

double ConIva(double prezzo) {
    return prezzo / 100 * AliquotaIva + prezzo;
}

// The elapsed text of TempoConn: hh.mm.ss.
std::string TestoDurata(const TempoContato& tempo) {
    return AlmenoDueCifre(tempo.Ore) + "." + AlmenoDueCifre(tempo.Minuti) + "." +
           AlmenoDueCifre(tempo.Secondi);
}

long InSecondi(const TempoContato& tempo) {
    return tempo.Ore * 3600L + tempo.Minuti * 60L + tempo.Secondi;
}

TempoContato DaSecondi(long secondi) {
    TempoContato tempo;
    tempo.Ore = A16(static_cast<double>(secondi / 3600));
    tempo.Minuti = static_cast<std::int16_t>(secondi / 60 % 60);
    tempo.Secondi = static_cast<std::int16_t>(secondi % 60);
    return tempo;
}

// A log date "yyyy/mm/dd" as a message shows it: "dd/mm/yyyy".
std::string DataDelMessaggio(const std::string& dataRegistro) {
    if (dataRegistro.size() < 10 || dataRegistro[4] != '/' || dataRegistro[7] != '/')
        return dataRegistro;
    return dataRegistro.substr(8, 2) + "/" + dataRegistro.substr(5, 2) + "/" + dataRegistro.substr(0, 4);
}

} // namespace

Contatore::Contatore(FileProfilo& profilo, RegistroChiamate& registro, ServiziContatore servizi,
                     char separatoreDecimale)
    : profilo_(profilo), registro_(registro), servizi_(std::move(servizi)), separatore_(separatoreDecimale),
      limite_(profilo_, servizi_.avvisi, separatoreDecimale), orologio_(servizi_.orologio) {
    iscrizioneCollegamento_ = servizi_.collegamento.Osserva([this] { CollegamentoCambiato(); });
}

bool Contatore::Avvia() {
    // This program owns the folder now: what a crash left of a replacement of Cost.ini goes.
    profilo_.RimuoviTemporanei();
    Avvisa(totali_.Carica(profilo_, servizi_.orologio.Adesso(), separatore_, impostazioni_.Other));
    // Before the first band selection, so none is made with a list the user replaced.
    LeggiFestivi();
    impostazioni_.LimiteSpesa = limite_.Carica();
    MostraPeriodoBolletta();

    ScegliTipoChiamata(TipoChiamataValido(
        profilo_.Leggi(chiavi::Tipo.sezione, chiavi::Tipo.nome, "0", chiavi::Tipo.capacita)));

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
    SeguiCollegamento();

    Verifica(false);
    testi_.Durata = TestoContatore(orologio_.RimanenzaScatto());

    const Risultato aperto = registro_.Apri();
    Avvisa(aperto);
    // A crash between a record's write and the totals' left the log ahead of them.
    if (aperto) {
        switch (totali_.Raggiungi(registro_)) {
        case Totali::Raggiunto::Cambiati:
            totali_.CopiaNeiCampi(impostazioni_.Other);
            Avvisa(totali_.Salva(profilo_));
            break;
        case Totali::Raggiunto::SegnoRifiutato:
            Avvisa(
                Traduci("Contatore", "I totali di ") + TestoPercorso(profilo_.Percorso()) +
                Traduci("Contatore",
                        " indicano, nella sezione [Registro], un punto che il registro delle chiamate ") +
                TestoPercorso(registro_.Percorso()) +
                Traduci(
                    "Contatore",
                    " non contiene così (Cost.ini modificato o danneggiato, o un altro registro): i totali "
                    "restano come sono e da ora contano le chiamate che seguono l'ultimo record."));
            Avvisa(totali_.SalvaSegno(profilo_));
            break;
        case Totali::Raggiunto::NuovoSegno:
            Avvisa(totali_.SalvaSegno(profilo_));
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
            Traduci("Contatore",
                    "Veltricanto si chiude senza aver potuto annotare nel registro delle chiamate ") +
            TestoPercorso(registro_.Percorso()) +
            Traduci("Contatore", " queste chiamate, che i totali non contano:");
        for (const auto& [numero, record] : inSospeso) {
            testo += "\n" + DataDelMessaggio(record.DataRec) + Traduci("Contatore", " dalle ") +
                     record.OraInizioRec + Traduci("Contatore", " alle ") + record.OraFineRec +
                     Traduci("Contatore", ", durata ") + record.DurataRec + ", " +
                     TestoIntero(record.ScattiRec) + Traduci("Contatore", " scatti, costo") +
                     TestoContatore(record.CostoRec) + ".";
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
        Avvisa(totali_.Salva(profilo_));
    return inSospeso;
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
    IniziaAzione();

    // A call ended by Reset is recorded as ended then, so its record always exists and tells when it ended.
    if (chiamataInCorso_)
        ScriviChiamataInterrotta();
    timerAttivo_ = false;
    ++generazioneChiamata_;
    ImpostaChiamataInCorso(false);

    testi_.TempoConn = "00.00.00";
    testi_.Scatti.clear();
    testi_.Durata.clear();
    testi_.CostoL.clear();
    orologio_.Azzera();
    Avvisa(totali_.Azzera(profilo_, servizi_.orologio.Adesso(), impostazioni_.Other, FineDelRegistro()));
    FineAzione();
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
        const std::string quando = Traduci("Contatore", "dopo aver chiuso Veltricanto");
#else
        const std::string quando = Traduci("Contatore", "mentre Veltricanto è aperto o dopo averlo chiuso");
#endif
        Avvisa(Traduci("Contatore", "Il registro delle chiamate ") + TestoPercorso(registro_.Percorso()) +
               Traduci("Contatore",
                       " è pieno: non può annotare altre chiamate. Spostate il file in un'altra cartella, ") +
               quando + Traduci("Contatore", ": la chiamata seguente inizia un registro nuovo."));
        return;
    }

    ImpostaChiamataInCorso(true);
    impostazioni_.OtherSolaLettura = true;
    totali_.ContaChiamata();
    testi_.TempoConn = "00.00.00";
    testi_.CostoL.clear();

    Verifica(false);

    chiamata_.NumeroScatti = 1;
    const double addebito =
        ConIva(chiamata_.NumeroScatti * ValoreNumerico(impostazioni_.Costo[IndiceCostoScatto]));
    testi_.CostoL = TestoContatore(addebito + ValoreNumerico(testi_.CostoL));
    chiamata_.SecondiNeiRecordPrecedenti = 0;
    chiamata_.ScattiNeiRecordPrecedenti = 0;
    chiamata_.CostoDelRecord = testi_.CostoL;
    chiamata_.RegistroPienoDetto = false;
    totali_.Addebita(addebito);
    testi_.Scatti = TestoIntero(static_cast<long long>(chiamata_.NumeroScatti));

    const DataOra adesso = servizi_.orologio.Adesso();
    orologio_.Inizia();
    chiamata_.DataChiamata = DataRegistro(adesso);
    chiamata_.OraInizio = TestoOra(adesso);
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
        const std::string riga = impostazioni_.Programs[i];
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
    chiamata_.OraFine = TestoOra(MomentoDi(fine));
    timerAttivo_ = false;
    ++generazioneChiamata_;
    testi_.Titolo = StringaVersione;
    ImpostaChiamataInCorso(false);
    totali_.CopiaNeiCampi(impostazioni_.Other);
    impostazioni_.OtherSolaLettura = false;
    Verifica(true);
    testi_.Durata = TestoContatore(orologio_.RimanenzaScatto());
    orologio_.Azzera();
}

void Contatore::ImpostaChiamataInCorso(bool inCorso) {
    chiamataInCorso_ = inCorso;
    testi_.CaptionStart = inCorso ? CaptionStop : CaptionStart;
}

// A link found up when the watch begins (at start-up, or when the option is turned on) starts nothing: its
// call began at a moment the meter did not see, and the user who wants it counted presses Start. Its going
// down still stops the call.
void Contatore::SeguiCollegamento() {
    const std::string nome =
        impostazioni_.ConnessioneAutomatica ? std::string(SenzaBlanchi(impostazioni_.Interfaccia)) : "";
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
    chiamata_.OraFine = TestoOra(servizi_.orologio.Adesso());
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
    const bool contati = orologio_.Battito(
        totali_.Tempo(),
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

void Contatore::Tick() {
    if (timerAttivo_)
        DopoSecondo(orologio_.Tick(totali_.Tempo()), 0);
}

void Contatore::DopoSecondo(bool scattoFinito, long long ritardoMs) {
    testi_.TempoConn = TestoDurata(orologio_.Conn());
    totali_.AggiornaTempo();
    testi_.Durata = TestoContatore(orologio_.RimanenzaScatto());
    // The figures the window shows, and whose they are: a list of windows or a screen reader reads the title
    // without the window.
    testi_.Titolo = testi_.TempoConn + " - " + std::string(SenzaBlanchi(testi_.Durata)) + " - " +
                    std::string(NomeProgramma);
    const bool oltreIlRecord =
        InSecondi(orologio_.Conn()) - chiamata_.SecondiNeiRecordPrecedenti >= SecondiMassimiDelRecord;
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
            Avvisa(Traduci("Contatore", "Il registro delle chiamate ") + TestoPercorso(registro_.Percorso()) +
                   Traduci("Contatore", " è pieno: ") + DescriviChiamata() +
                   Traduci("Contatore",
                           " dura più di 99 ore e il tempo oltre le 99.59.59 non vi può essere annotato."));
        }
        return;
    }
    recordDaScrivere_ = false;
    const std::string fine = TestoOra(momento);
    ScriviRecordChiamata(fine);

    chiamata_.SecondiNeiRecordPrecedenti = InSecondi(orologio_.Conn());
    chiamata_.ScattiNeiRecordPrecedenti = chiamata_.NumeroScatti;
    chiamata_.CostoDelRecord.clear();
    chiamata_.DataChiamata = DataRegistro(momento);
    chiamata_.OraInizio = fine;
    chiamata_.OraFine = fine;
    chiamata_.NumeroRecord = registro_.NuovoRecord();
    // A record of its own, so counted as a call by the totals as by every reader of the log.
    totali_.ContaChiamata();
    ScriviRecordChiamata(fine);
}

// `momento` is when the pulse ran out, which is later than now only for a second counted late: the next
// pulse takes the band, the holidays and the call type of that moment, as if the timer had come on time.
void Contatore::FineScatto(const DataOra& momento) {
    testi_.Durata.clear();
    chiamata_.NumeroScatti += 1;
    testi_.Scatti = TestoIntero(static_cast<long long>(chiamata_.NumeroScatti));
    testi_.CostoL = TestoContatore(chiamata_.CostoScattoIva + ValoreNumerico(testi_.CostoL));
    chiamata_.CostoDelRecord =
        TestoContatore(chiamata_.CostoScattoIva + ValoreNumerico(chiamata_.CostoDelRecord));
    totali_.Addebita(chiamata_.CostoScattoIva);
    orologio_.ScattoSuccessivo(DurataDellaFascia(momento));
    chiamata_.CostoScattoIva = ConIva(ValoreNumerico(impostazioni_.Costo[IndiceCostoScatto]));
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
    orologio_.IniziaScatto(DurataDellaFascia(servizi_.orologio.Adesso()));
    chiamata_.CostoScattoIva = ConIva(ValoreNumerico(impostazioni_.Costo[IndiceCostoScatto]));
    if (scrivere)
        ScriviRecordChiamata();
}

std::optional<double> Contatore::DurataDellaFascia(const DataOra& momento) const {
    const int fascia = FasciaOraria(momento, festivi_);
    if (fascia < 0)
        return std::nullopt;
    return DurataScatto(impostazioni_, fascia);
}

void Contatore::ScriviRecordChiamata(const std::optional<std::string>& oraFine) {
    RecordChiamata record;
    record.DataRec = chiamata_.DataChiamata;
    record.OraInizioRec = chiamata_.OraInizio;
    record.OraFineRec = oraFine.value_or(chiamata_.OraFine);
    // Past 99.59.59 only when no record was left to go on in.
    const long secondiDelRecord = InSecondi(orologio_.Conn()) - chiamata_.SecondiNeiRecordPrecedenti;
    record.DurataRec = TestoDurata(DaSecondi(std::min(secondiDelRecord, SecondiMassimiDelRecord)));
    record.ScattiRec = A16(chiamata_.NumeroScatti - chiamata_.ScattiNeiRecordPrecedenti);
    record.CostoRec = ValoreNumerico(chiamata_.CostoDelRecord);

    const auto esito = registro_.ScriviChiamata(chiamata_.NumeroRecord, record);
    if (!esito.avviso.empty())
        Avvisa(esito.avviso);
    if (!esito.scritto) {
        // Said once: the call stays in memory and every later pulse end or Stop tries again.
        if (nonAnnotata_ != DescriviChiamata()) {
            nonAnnotata_ = DescriviChiamata();
            Avvisa(esito.scritto.Motivo() + ".\n" + nonAnnotata_ +
                   Traduci("Contatore", " non è ancora annotata per intero nel registro: Veltricanto la "
                                        "tiene in memoria e la annota "
                                        "appena il file si può scrivere."));
        }
        return;
    }
    RegistroAlPasso(SegnoDi(chiamata_.NumeroRecord, record));
}

// Every call is in the log up to `ultimo`, its last record: a call that waited for space is said to be there,
// and the totals, which include every call, are saved as reaching it. The totals follow the log this way, so
// a crash loses neither and they agree up to the last record written.
void Contatore::RegistroAlPasso(const SegnoRegistro& ultimo) {
    if (!nonAnnotata_.empty())
        Avvisa(nonAnnotata_ + Traduci("Contatore", " è ora annotata nel registro delle chiamate."));
    nonAnnotata_.clear();
    totali_.Segna(ultimo);
    AvvisaUnaVolta(totali_.Salva(profilo_), ultimoAvvisoTotali_);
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
    return Traduci("Contatore", "La chiamata del ") + DataDelMessaggio(chiamata_.DataChiamata) +
           Traduci("Contatore", " iniziata alle ") + chiamata_.OraInizio;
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

Iscrizione Contatore::Osserva(std::function<void()> osservatore) {
    return osservatori_.Aggiungi(std::move(osservatore));
}

void Contatore::ScegliTipoChiamata(int tipo) {
    if (tipo < 0 || tipo >= NumeroTipiChiamata)
        tipo = 0;
    Avvisa(CaricaTipoChiamata(tipo, profilo_, impostazioni_));
    // The new type's length, counted from an empty countdown.
    orologio_.IniziaScatto(0.0);
    Verifica(false);
    // Between calls Durata shows the length of the next pulse, so it follows the new type at once.
    if (!chiamataInCorso_)
        testi_.Durata = TestoContatore(orologio_.RimanenzaScatto());
    Notifica();
}

void Contatore::ImpostaCosto(int indice, std::string testo) {
    if (indice < 0 || indice > IndiceCostoScatto)
        return;
    // As much of the price as Cost.ini keeps, so the price charged now is the one the next start reads.
    if (indice == IndiceCostoScatto && testo.size() > LunghezzaMassimaCostoScatto)
        testo.resize(LunghezzaMassimaCostoScatto);
    impostazioni_.Costo[indice] = std::move(testo);
    Notifica();
}

void Contatore::Salva() {
    IniziaAzione();
    Avvisa(SalvaCostiScatto(impostazioni_, profilo_));
    FineAzione();
    Notifica();
}

void Contatore::ImpostaOther(int indice, std::string testo) {
    if (indice < 0 || indice > OtherChiamate || impostazioni_.OtherSolaLettura)
        return;
    impostazioni_.Other[indice] = std::move(testo);
    Notifica();
}

void Contatore::UscitaOther(int indice) {
    // While a call runs the boxes hold the totals of the last stop: writing them back would undo the running
    // call.
    if (indice < 0 || indice > OtherChiamate || impostazioni_.OtherSolaLettura)
        return;
    Avvisa(totali_.ScriviCampo(indice, impostazioni_.Other[static_cast<std::size_t>(indice)], profilo_,
                               FineDelRegistro()));
    Notifica();
}

void Contatore::ImpostaProgramma(int indice, std::string testo) {
    if (indice < 0 || indice >= NumeroProgrammi)
        return;
    impostazioni_.Programs[indice] = std::move(testo);
    Notifica();
}

void Contatore::SalvaProgrammi() {
    IniziaAzione();
    for (int i = 0; i < NumeroProgrammi; ++i) {
        const std::string chiave = std::string(chiavi::PrefissoProgramma) + std::to_string(i);
        ScriviImpostazione(chiavi::SezioneProgrammi, chiave, impostazioni_.Programs[i]);
    }
    FineAzione();
    Notifica();
}

void Contatore::ImpostaFestivi(std::string testo) {
    impostazioni_.Festivi = std::move(testo);
    Notifica();
}

void Contatore::ImpostaPasquetta(bool pasquetta) {
    impostazioni_.Pasquetta = pasquetta;
    Notifica();
}

// Compared with the file rather than with what was last saved, so a save that failed is tried again. Only the
// list in use changes: a running pulse keeps its length, and the next pulse's band is chosen with the new
// list, as after a change of the pulse lengths.
void Contatore::SalvaFestivi() {
    const FestiviLetti salvati = CaricaFestivi(profilo_);
    if (impostazioni_.Festivi == salvati.testoDate && impostazioni_.Pasquetta == salvati.pasquetta)
        return;
    IniziaAzione();
    Avvisa(veltricanto::SalvaFestivi(impostazioni_.Festivi, impostazioni_.Pasquetta, profilo_));
    LeggiFestivi();
    FineAzione();
    Notifica();
}

// The section as stored gives what the window shows and what the bands use; what does not count is told once
// for each reading.
void Contatore::LeggiFestivi() {
    FestiviLetti letti = CaricaFestivi(profilo_);
    Avvisa(letti.esito);
    festivi_ = std::move(letti.festivi);
    impostazioni_.Festivi = std::move(letti.testoDate);
    impostazioni_.Pasquetta = letti.pasquetta;
}

void Contatore::ImpostaConnessioneAutomatica(bool automatica) {
    impostazioni_.ConnessioneAutomatica = automatica;
    Notifica();
}

void Contatore::ImpostaInterfaccia(std::string nome) {
    impostazioni_.Interfaccia = std::move(nome);
    Notifica();
}

void Contatore::SalvaConnessione() {
    IniziaAzione();
    ScriviImpostazione(chiavi::Automatico.sezione, chiavi::Automatico.nome,
                       impostazioni_.ConnessioneAutomatica ? "1" : "0");
    ScriviImpostazione(chiavi::Interfaccia.sezione, chiavi::Interfaccia.nome,
                       SenzaBlanchi(impostazioni_.Interfaccia));
    FineAzione();
    SeguiCollegamento();
    Notifica();
}

std::vector<InterfacciaDiRete> Contatore::InterfacceDiRete() const {
    return servizi_.collegamento.Interfacce();
}

void Contatore::ImpostaLimiteSpesa(std::string testo) {
    impostazioni_.LimiteSpesa = std::move(testo);
    Notifica();
}

void Contatore::SalvaLimiteSpesa() {
    IniziaAzione();
    impostazioni_.LimiteSpesa = limite_.Salva(impostazioni_.LimiteSpesa, PeriodoDelLimite());
    ControllaLimite();
    FineAzione();
    Notifica();
}

void Contatore::ImpostaPeriodoBolletta(int mesi, int inizio) {
    impostazioni_.MesiBolletta = mesi;
    impostazioni_.InizioBolletta = inizio;
    Notifica();
}

void Contatore::SalvaPeriodoBolletta() {
    IniziaAzione();
    const int mesi = impostazioni_.MesiBolletta;
    const int inizio = impostazioni_.InizioBolletta;
    const bool valido = (mesi == 1 || mesi == 2) && inizio >= RegolaPeriodo::UltimoGiorno && inizio <= 28;
    limite_.SalvaPeriodo(valido ? std::optional<RegolaPeriodo>(RegolaPeriodo{mesi, inizio}) : std::nullopt);
    MostraPeriodoBolletta();
    ControllaLimite();
    FineAzione();
    Notifica();
}

std::optional<BollettaInserita> Contatore::Bolletta(const DataChiamata& inizio) const {
    return CaricaBolletta(profilo_, inizio);
}

void Contatore::RegistraBolletta(const DataChiamata& inizio,
                                 const std::optional<BollettaInserita>& bolletta) {
    IniziaAzione();
    Avvisa(SalvaBolletta(profilo_, inizio, bolletta));
    FineAzione();
}

void Contatore::MostraPeriodoBolletta() {
    const std::optional<RegolaPeriodo>& periodo = limite_.Periodo();
    impostazioni_.MesiBolletta = periodo ? periodo->mesi : 0;
    impostazioni_.InizioBolletta = periodo ? periodo->inizio : 1;
}

// The month or period a running call's cost falls in is its record's date's, as the views count it, even
// after midnight at its end; between calls it is today's.
PeriodoSpesa Contatore::PeriodoDelLimite() const {
    if (chiamataInCorso_) {
        if (const std::optional<DataChiamata> giorno = LeggiDataRecord(chiamata_.DataChiamata))
            return PeriodoDiSpesa(limite_.Periodo(), *giorno);
    }
    const DataOra adesso = servizi_.orologio.Adesso();
    return PeriodoDiSpesa(limite_.Periodo(), {adesso.anno, adesso.mese, adesso.giorno});
}

void Contatore::ControllaLimite() {
    if (!registro_.Aperto())
        return;
    const long inCorso = chiamataInCorso_ ? chiamata_.NumeroRecord : 0;
    // The earlier records of a call longer than one record are in the log, and counted from there.
    const double costo = chiamataInCorso_ ? ValoreNumerico(chiamata_.CostoDelRecord) : 0;
    limite_.Controlla(registro_, PeriodoDelLimite(), inCorso, costo, servizi_.orologio.Adesso());
}

void Contatore::IniziaAzione() {
    profilo_.ApriGruppo();
}

void Contatore::FineAzione() {
    Avvisa(profilo_.ChiudiGruppo());
}

void Contatore::ScriviImpostazione(std::string_view sezione, std::string_view chiave,
                                   std::string_view valore) {
    Avvisa(profilo_.Scrivi(sezione, chiave, valore));
}

void Contatore::Avvisa(const std::string& testo) {
    servizi_.avvisi.Avvisa(testo);
}

void Contatore::Avvisa(const Risultato& risultato) {
    if (!risultato)
        Avvisa(risultato.Motivo());
}

void Contatore::Notifica() {
    osservatori_.Notifica();
}

} // namespace veltricanto
