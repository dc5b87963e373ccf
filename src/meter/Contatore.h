// The meter: start-up and Quit, a call's life from Start to Stop with its pulses and their charges, Reset,
// and the live settings of the configuration window. The main window forwards its events here and shows the
// texts kept in Testi(), Somme().Testi() and Tempi().
#pragma once

#include "calllog/RegistroChiamate.h"
#include "common/Collegamento.h"
#include "common/Orologio.h"
#include "common/Osservatori.h"
#include "common/Servizi.h"
#include "common/Traduzione.h"
#include "config/Festivi.h"
#include "config/ImpostazioniInUso.h"
#include "meter/ControlloLimite.h"
#include "meter/OrologioChiamata.h"
#include "meter/Totali.h"
#include "settings/FileProfilo.h"
#include "settings/Impostazioni.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

inline constexpr std::string_view NomeProgramma = "Veltricanto";
inline constexpr std::string_view StringaVersione = "Veltricanto V. 1.2 Build 110";
inline constexpr std::string_view CaptionStart = "&Start";
inline constexpr std::string_view CaptionStop = "&Stop";
inline constexpr std::string_view TitoloReset = TESTO_TRADUCIBILE("Contatore", "Reset Contatori");
inline constexpr std::string_view DomandaReset =
    TESTO_TRADUCIBILE("Contatore", "Sei Sicuro di Voler Resettare i Contatori ?");

// The per cent of VAT charged on every pulse.
inline constexpr double AliquotaIva = 19;

// The texts of the main window that belong to the call. CostoL holds the call's cost sum.
struct TestiCost {
    std::string Titolo{StringaVersione};
    std::string TempoConn = "00.00.00";
    std::string Durata;
    std::string Scatti;
    std::string CostoL;
    std::string CaptionStart{veltricanto::CaptionStart};
};

// The longest time a record's duration field holds: hh.mm.ss.
inline constexpr long SecondiMassimiDelRecord = 99 * 3600L + 59 * 60 + 59;

// The values of the call under way, or of the last one.
struct ValoriChiamata {
    double NumeroScatti = 0;
    double CostoScattoIva = 0; // the price of the next pulse, VAT included
    long NumeroRecord = 0;     // its record in the call log
    std::string DataChiamata;
    std::string OraInizio;
    std::string OraFine;
    // A call longer than a record holds goes on in the next record, as a call that begins where the last
    // one ended: what the earlier records of the call hold, and the cost of the record being written.
    long SecondiNeiRecordPrecedenti = 0;
    double ScattiNeiRecordPrecedenti = 0;
    std::string CostoDelRecord;
    bool RegistroPienoDetto = false; // no record was left to go on in, and the user was told
};

struct ServiziContatore {
    const Orologio& orologio;
    AvvioProgrammi& avvio;
    Conferma& conferma;
    Avvisi& avvisi;
    // The network link that calls start and stop with, when the settings ask for it.
    Collegamento& collegamento;
    // Lets the window system handle the events that are waiting, between program launches. May be empty.
    std::function<void()> gestisciEventi;
};

class Contatore : public ImpostazioniInUso {
  public:
    // `profilo` is Cost.ini and `registro` the call log, not yet open. `separatoreDecimale` is the system's,
    // for plain number texts.
    Contatore(FileProfilo& profilo, RegistroChiamate& registro, ServiziContatore servizi,
              char separatoreDecimale);
    Contatore(const Contatore&) = delete;
    Contatore& operator=(const Contatore&) = delete;

    // Start-up, after the windows have read their own places: creates Cost.ini if missing, loads the totals,
    // reads the holidays, chooses the stored call type, reads the program slots and the link to follow,
    // selects the band and opens the call log. False when the call log cannot be opened; the user has then
    // been told why.
    bool Avvia();

    // Quit: a running call's record is written with the time of Quit as its end, then the header, the log is
    // closed and the totals are saved. Runs once; later calls do nothing.
    void Termina();
    bool Terminato() const { return terminato_; }
    // What Quit saves, without ending anything: a running call's record with its state so far, the log's
    // header and the totals. For a session manager that may end the program next.
    void SalvaStato();

    // Buttons.
    void PremiStart(); // starts a call, or stops the running one
    void PremiReset(); // asks, then clears the totals

    // The timer fired: counts every second that has fallen due since the last time. The window re-arms its
    // timer for MsAlProssimoBattito() while TimerAttivo().
    void Battito();
    long long MsAlProssimoBattito() const { return orologio_.MsAlProssimoBattito(); }
    // One counted second of the running call, whatever the monotonic clock says; does nothing when no call
    // runs.
    void Tick();
    bool TimerAttivo() const { return timerAttivo_; }
    bool ChiamataInCorso() const { return chiamataInCorso_; }

    // The live settings, for the configuration window.
    const Impostazioni& Campi() const override { return impostazioni_; }
    [[nodiscard]] Iscrizione Osserva(std::function<void()> osservatore) override;
    void ScegliTipoChiamata(int tipo) override;
    void ImpostaCosto(int indice, std::string testo) override;
    void Salva() override;
    void ImpostaOther(int indice, std::string testo) override;
    void UscitaOther(int indice) override;
    void ImpostaProgramma(int indice, std::string testo) override;
    void SalvaProgrammi() override;
    void ImpostaFestivi(std::string testo) override;
    void ImpostaPasquetta(bool pasquetta) override;
    void SalvaFestivi() override;
    void ImpostaConnessioneAutomatica(bool automatica) override;
    void ImpostaInterfaccia(std::string nome) override;
    void SalvaConnessione() override;
    std::vector<InterfacciaDiRete> InterfacceDiRete() const override;
    void ImpostaLimiteSpesa(std::string testo) override;
    void SalvaLimiteSpesa() override;
    void ImpostaPeriodoBolletta(int mesi, int inizio) override;
    void SalvaPeriodoBolletta() override;
    void IniziaAzione() override;
    void FineAzione() override;

    const TestiCost& Testi() const { return testi_; }
    const Totali& Somme() const { return totali_; }
    const OrologioChiamata& Tempi() const { return orologio_; }
    const ValoriChiamata& Chiamata() const { return chiamata_; }
    // The holidays the band selection uses.
    const Festivi& FestiviInUso() const { return festivi_; }
    // The monthly spending limit in use, in lire: the one saved.
    const std::optional<double>& LimiteSpesa() const { return limite_.Limite(); }
    // The bill's period in use: the one saved; nothing for the calendar month.
    const std::optional<RegolaPeriodo>& PeriodoBolletta() const { return limite_.Periodo(); }
    // The bill entered for the period that starts on `inizio`, as Cost.ini keeps it beside the calls' data.
    std::optional<BollettaInserita> Bolletta(const DataChiamata& inizio) const;
    // Enters that bill, or with nothing takes it away, in one replacement of Cost.ini; a failure is told.
    // Neither the log nor the totals change.
    void RegistraBolletta(const DataChiamata& inizio, const std::optional<BollettaInserita>& bolletta);

  private:
    void AvviaChiamata();
    // `fine`: when the call ended, on the monotonic clock, when that was before now.
    void FermaChiamata(std::optional<long long> fine = std::nullopt);
    void ImpostaChiamataInCorso(bool inCorso);
    void SeguiCollegamento();
    void CollegamentoCambiato();
    // Counts the seconds due since the last, up to `fine` when given; true when there were any.
    bool ContaSecondiDovuti(std::optional<long long> fine = std::nullopt);
    // The wall clock at `istante` on the monotonic clock, now when none is given.
    DataOra MomentoDi(std::optional<long long> istante) const;
    // `ritardoMs`: how long ago the second fell due.
    void DopoSecondo(bool scattoFinito, long long ritardoMs);
    void FineScatto(const DataOra& momento);
    void ContinuaInUnNuovoRecord(const DataOra& momento);
    void Verifica(bool scrivere);
    void LeggiFestivi();
    PeriodoSpesa PeriodoDelLimite() const;
    void MostraPeriodoBolletta();
    void ControllaLimite();
    std::optional<double> DurataDellaFascia(const DataOra& momento) const;
    void ScriviChiamataInterrotta();
    void ScriviRecordChiamata(const std::optional<std::string>& oraFine = std::nullopt);
    void ScriviIntestazione();
    void ScriviRecordInSospeso();
    std::map<long, RecordChiamata> SalvaRegistroETotali(bool chiudiRegistro);
    void RegistroAlPasso(const SegnoRegistro& ultimo);
    SegnoRegistro FineDelRegistro();
    std::string DescriviChiamata() const;
    void ScriviImpostazione(std::string_view sezione, std::string_view chiave, std::string_view valore);
    void Avvisa(const std::string& testo);
    // Tells why the step failed; nothing when it was done.
    void Avvisa(const Risultato& risultato);
    void AvvisaUnaVolta(const Risultato& risultato, std::string& ultimo);
    void Notifica();

    FileProfilo& profilo_;
    RegistroChiamate& registro_;
    ServiziContatore servizi_;
    char separatore_;
    Impostazioni impostazioni_;
    Festivi festivi_ = FestiviPredefiniti();
    ControlloLimite limite_;
    TestiCost testi_;
    ValoriChiamata chiamata_;
    Totali totali_;
    OrologioChiamata orologio_;
    bool chiamataInCorso_ = false;
    bool timerAttivo_ = false;
    bool terminato_ = false;
    bool inRecupero_ = false; // seconds are being counted late, many at once
    bool recordDaScrivere_ =
        false; // a pulse ended meanwhile: the record is written once they are all counted
    unsigned generazioneChiamata_ =
        0;                    // tells a call start whether its call was stopped while programs started
    std::string nonAnnotata_; // the call the user was told is not (wholly) in the log yet
    std::string ultimoAvvisoTotali_;
    Osservatori osservatori_;
    std::string seguito_;             // the interface followed; empty while calls do not follow the link
    bool collegamentoAttivo_ = false; // it was up and running when last seen
    Iscrizione iscrizioneCollegamento_;
};

} // namespace veltricanto
