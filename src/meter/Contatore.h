// The meter: start-up and Quit, a call's life from Start to Stop with its pulses and their charges, Reset,
// and the totals with their edits; the live settings it counts with are Configurazione(). The main window
// forwards its events here and shows the texts of Testi(), Somme().Testi() and Tempi().
#pragma once

#include "common/Osservatori.h"
#include "common/Traduzione.h"
#include "meter/Chiamata.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

inline constexpr std::string_view TitoloReset = TESTO_TRADUCIBILE("Contatore", "Reset Contatori");
inline constexpr std::string_view DomandaReset =
    TESTO_TRADUCIBILE("Contatore", "Sei Sicuro di Voler Resettare i Contatori ?");

// The per cent of VAT charged on every pulse.
inline constexpr double AliquotaIva = 19;

class AvvioProgrammi;
class Avvisi;
class Collegamento;
class Conferma;
class ConfigurazioneInUso;
class ControlloLimite;
class FileProfilo;
class GruppoScritture;
class OrologioChiamata;
class RegistroChiamate;
class Risultato;
class Totali;
struct BollettaInserita;
struct PeriodoSpesa;
struct RecordChiamata;
struct RegolaPeriodo;
struct SegnoRegistro;
struct TestiCost;
enum class CambiamentoConfigurazione : int;

struct ServiziContatore {
    const Orologio& orologio;
    AvvioProgrammi& avvio;
    Conferma& conferma;
    Avvisi& avvisi;
    // The network link that calls start and stop with, when the settings ask for it.
    Collegamento& collegamento;
    // Lets the window system handle the events that are waiting, between program launches. May be empty.
    std::function<void()> gestisciEventi = {};
};

class Contatore {
  public:
    // `profilo` is Cost.ini and `registro` the call log, not yet open. `separatoreDecimale` is the system's,
    // for plain number texts.
    Contatore(FileProfilo& profilo, RegistroChiamate& registro, ServiziContatore servizi,
              char separatoreDecimale);
    Contatore(const Contatore&) = delete;
    Contatore& operator=(const Contatore&) = delete;
    ~Contatore();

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
    long long MsAlProssimoBattito() const;
    // One counted second of the running call, whatever the monotonic clock says, as a timer of a fixed
    // interval counted them, so the count can fall behind the time: only the clock simulation, the benchmarks
    // and the test of the check that brings such a count back call it; the program's timer enters through
    // Battito. Does nothing when no call runs.
    void ContaUnSecondo();
    bool TimerAttivo() const { return timerAttivo_; }
    bool ChiamataInCorso() const { return chiamataInCorso_; }

    // The live settings, which the configuration window edits.
    ConfigurazioneInUso& Configurazione() { return *configurazione_; }
    const ConfigurazioneInUso& Configurazione() const { return *configurazione_; }
    // Called after every change of what the meter or the settings show.
    [[nodiscard]] Iscrizione Osserva(std::function<void()> osservatore);
    // What one user action writes (Quit, a session's save) reaches Cost.ini together when the group goes.
    GruppoScritture Azione();

    // The texts of the main window that belong to the call (meter/TestiContatore.h).
    TestiCost Testi() const;
    const Totali& Somme() const { return *totali_; }
    const OrologioChiamata& Tempi() const { return *orologio_; }
    const ValoriChiamata& Chiamata() const { return chiamata_; }
    // The monthly spending limit in use, in lire: the one saved.
    const std::optional<double>& LimiteSpesa() const;
    // The bill's period in use: the one saved; nothing for the calendar month.
    const std::optional<RegolaPeriodo>& PeriodoBolletta() const;
    // The bill entered for the period that starts on `inizio`, as Cost.ini keeps it beside the calls' data.
    std::optional<BollettaInserita> Bolletta(const Giorno& inizio) const;
    // Enters that bill, or with nothing takes it away, in one replacement of Cost.ini; a failure is told.
    // Neither the log nor the totals change.
    void RegistraBolletta(const Giorno& inizio, const std::optional<BollettaInserita>& bolletta);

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
    void ConfigurazioneCambiata(CambiamentoConfigurazione cambiamento, int indice);
    PeriodoSpesa PeriodoDelLimite() const;
    void MostraPeriodoBolletta();
    void ControllaLimite();
    std::optional<double> DurataDellaFascia(const DataOra& momento) const;
    void ScriviChiamataInterrotta();
    void ScriviRecordChiamata(const std::optional<OraDelGiorno>& oraFine = std::nullopt);
    void ScriviIntestazione();
    void ScriviRecordInSospeso();
    std::map<long, RecordChiamata> SalvaRegistroETotali(bool chiudiRegistro);
    void RegistroAlPasso(const SegnoRegistro& ultimo);
    SegnoRegistro FineDelRegistro();
    std::string DescriviChiamata() const;
    void Avvisa(const std::string& testo);
    // Tells why the step failed; nothing when it was done.
    void Avvisa(const Risultato& risultato);
    void AvvisaUnaVolta(const Risultato& risultato, std::string& ultimo);
    void Notifica();

    FileProfilo& profilo_;
    RegistroChiamate& registro_;
    ServiziContatore servizi_;
    char separatore_;
    // Held apart, so the windows that include this header need not know them.
    std::unique_ptr<ConfigurazioneInUso> configurazione_;
    std::unique_ptr<ControlloLimite> limite_;
    std::unique_ptr<Totali> totali_;
    std::unique_ptr<OrologioChiamata> orologio_;
    MostraChiamata mostra_;
    ValoriChiamata chiamata_;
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
    std::string seguito_;             // the interface followed; empty while calls do not follow the link
    bool collegamentoAttivo_ = false; // it was up and running when last seen
    Iscrizione iscrizioneCollegamento_;
};

} // namespace veltricanto
