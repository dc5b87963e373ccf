// The meter: start-up and Quit, the call clock and its pulses, call start, stop and Reset, and the live
// settings. The main window forwards its events here and shows the texts kept in Testi().
#pragma once

#include "common/Orologio.h"
#include "meter/CadenzaTick.h"
#include "calllog/RegistroChiamate.h"
#include "common/Servizi.h"
#include "settings/FileProfilo.h"
#include "settings/Impostazioni.h"
#include "settings/PosizioneFinestra.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace veltricanto {

inline constexpr std::string_view StringaVersione = "Veltricanto V. 1.2 Build 110";
inline constexpr std::string_view CaptionStart = "&Start";
inline constexpr std::string_view CaptionStop = "&Stop";
inline constexpr std::string_view TitoloReset = "Reset Contatori";
inline constexpr std::string_view DomandaReset = "Sei Sicuro di Voler Resettare i Contatori ?";
inline constexpr std::array<std::string_view, 12> NomiMesi = {
    "Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
    "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// The texts of the main window. Some are state: CostoL and CostoTot hold the cost sums, and Quit saves
// TempoTot, CostoTot and Chiamate.
struct TestiCost {
    std::string Titolo{StringaVersione};
    std::string TempoConn = "00.00.00";
    std::string TempoTot = "000.00.00";
    std::string Label2_1 = "Totale dal";
    std::string Durata;
    std::string Scatti;
    std::string CostoL;
    std::string CostoTot;
    std::string Chiamate;
    std::string CaptionStart{veltricanto::CaptionStart};
    double ProgressValore = 0;  // seconds elapsed of the current pulse
    double ProgressMassimo = 0; // the pulse length
};

// The counters of the call clock and of the call.
struct ValoriContatore {
    std::int16_t SecondiConn = 0, MinutiConn = 0, OreConn = 0;
    std::int16_t SecondiTot = 0, MinutiTot = 0, OreTot = 0;
    double RimanenzaScatto = 0;
    double NumeroScatti = 0;
    double CostoScattoIva = 0;
    std::int16_t SecondoRiferimento = 0;
    std::int16_t ChiamateTotali = 0;
    std::int16_t NumeroRecord = 1;
    std::string DataChiamata;
    std::string OraInizio;
    std::string OraFine;
};

class Contatore {
  public:
    // `cartellaDati` holds Cost.ini and costi.rec. `separatoreDecimale` is the system's, for plain number
    // texts.
    Contatore(std::filesystem::path cartellaDati, ServiziContatore servizi, char separatoreDecimale);
    Contatore(const Contatore&) = delete;
    Contatore& operator=(const Contatore&) = delete;

    // Start-up, after the windows have read their own places: creates Cost.ini if missing, loads the totals,
    // chooses the stored call type, reads the program slots, selects the band and opens the call log.
    // `posizioneAttuale` is the main window's place, the default of its stored one. False when the call log
    // cannot be opened; the reason is then among the notices.
    bool Avvia(Posizione posizioneAttuale);
    // The main window's stored place, read by Avvia.
    Posizione PosizioneIniziale() const { return posizioneIniziale_; }

    // Quit: a running call's record is written with the time of Quit as its end, then the header, the log is
    // closed and the totals and the window's place are saved. Runs once; later calls do nothing.
    void Termina(Posizione posizioneFinestra);
    bool Terminato() const { return terminato_; }
    // What Quit saves, without ending anything: a running call's record with its state so far, the log's
    // header, the totals and the window's place. For a session manager that may end the program next.
    void SalvaStato(Posizione posizioneFinestra);

    // Buttons.
    void PremiStart(); // starts a call, or stops the running one
    void PremiReset(); // asks, then clears the totals

    // The timer fired: counts every second that has fallen due since the last time. The window re-arms its
    // timer for MsAlProssimoBattito() while TimerAttivo().
    void Battito();
    long long MsAlProssimoBattito() const;
    // One counted second of the running call; does nothing when no call runs.
    void Tick();
    bool TimerAttivo() const { return timerAttivo_; }
    bool ChiamataInCorso() const { return testi_.CaptionStart == CaptionStop; }

    // Configuration window.
    void ScegliTipoChiamata(int tipo);
    void Salva(); // Save of the second tab
    void ImpostaCosto(int indice, std::string testo);
    void ImpostaOther(int indice, std::string testo);
    void ImpostaProgramma(int indice, std::string testo);
    void UscitaOther(int indice); // a totals box lost the focus: write it and update the main window
    void SalvaProgrammi();        // the six slots, at the configuration window's OK

    const TestiCost& Testi() const { return testi_; }
    const ValoriContatore& Valori() const { return valori_; }
    const Impostazioni& Campi() const { return impostazioni_; }
    FileProfilo& Profilo() { return profilo_; }
    RegistroChiamate& Registro() { return registro_; }
    const Orologio& OrologioSistema() const { return *servizi_.orologio; }

    // Called after every change of the texts or of the settings, so the windows can show them.
    void Osserva(std::function<void()> osservatore) { osservatori_.push_back(std::move(osservatore)); }

    // Failures the user must know about (a file that cannot be written), in Italian, taken once each.
    std::vector<std::string> PrendiAvvisi();

    // Exposed for tests of the exact sequences; the buttons and the tick call them.
    void Verifica(bool scrivere);
    void ControllaTimer();

  private:
    void AvviaChiamata();
    void FermaChiamata();
    void RecuperaDopoAvvio();
    void ScriviChiamataInterrotta();
    void ScriviIntestazione();
    void ScriviTotali(Posizione posizioneFinestra);
    void AggiungiSecondi(int secondi);
    int SecondoDelMinuto() const;
    void CaricaTempoTotale(const std::string& testo);
    void ScriviRecordChiamata();
    void ScriviImpostazione(std::string_view sezione, std::string_view chiave, std::string_view valore);
    void Avvisa(std::string testo);
    void Notifica();

    std::filesystem::path cartellaDati_;
    ServiziContatore servizi_;
    char separatore_;
    FileProfilo profilo_;
    RegistroChiamate registro_;
    Impostazioni impostazioni_;
    TestiCost testi_;
    ValoriContatore valori_;
    Posizione posizioneIniziale_;
    bool timerAttivo_ = false;
    CadenzaTick cadenza_;
    bool risincronizzazioneSospesa_ = false;
    int faseMs_ = 0;               // the wall clock's milliseconds at the call's start
    long long ritardoLettura_ = 0; // how late the second being checked is handled, taken off the wall clock
    bool terminato_ = false;
    unsigned generazioneChiamata_ =
        0; // tells a call start whether its call was stopped while programs started
    std::vector<std::string> avvisi_;
    std::string ultimoAvvisoRegistro_;
    std::vector<std::function<void()>> osservatori_;
};

} // namespace veltricanto
