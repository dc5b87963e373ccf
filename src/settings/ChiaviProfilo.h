// Every section and key of Cost.ini, with the capacity each value is read with.
#pragma once

#include <cstddef>
#include <string_view>

namespace veltricanto::chiavi {

struct Chiave {
    std::string_view sezione;
    std::string_view nome;
    std::size_t capacita;
};

inline constexpr Chiave Numero{"Chiamate Totali", "Numero", 6};
inline constexpr Chiave Tipo{"Tipo Chiamata", "Tipo", 2};
// The totals are read whole, whatever they have grown to: a cost past ten million lire, or hours past 999,
// would otherwise lose digits at every start. Room for the longest text the meter writes: 15 significant
// digits of the largest double written out, and 32767 hours.
inline constexpr Chiave Tempo{"Tempo Totale", "Tempo", 32};
inline constexpr Chiave Dal{"Data", "Dal", 11};
inline constexpr Chiave Totale{"Costo Totale", "Totale", 400};
inline constexpr Chiave Scatto{"Costo Scatto", "Scatto", 5};

// How far the totals have followed the call log: the last record they took in, which call it holds (its date
// and start) and how much of it (seconds and cost), so a start-up after a crash adds what the log holds
// beyond that.
inline constexpr std::string_view SezioneRegistro = "Registro";
inline constexpr Chiave RecordSeguito{SezioneRegistro, "Record", 7};
inline constexpr Chiave DataSeguita{SezioneRegistro, "Data", 11};
inline constexpr Chiave InizioSeguito{SezioneRegistro, "Inizio", 9};
inline constexpr Chiave SecondiSeguiti{SezioneRegistro, "Secondi", 12};
inline constexpr Chiave CostoSeguito{SezioneRegistro, "Costo", 32};

// The holidays: a list of day/month dates and whether Easter Monday counts too. Absent, the eight historical
// dates hold. The list is read one byte beyond what the configuration window lets the user type, so a longer
// list, written by hand, is seen to be cut.
inline constexpr std::string_view SezioneFestivi = "Festivi";
inline constexpr Chiave DateFestivi{SezioneFestivi, "Date", 32769};
inline constexpr Chiave Pasquetta{SezioneFestivi, "Pasquetta", 16};
// The link the meter starts and stops with, when the user asks for it; without these keys it does not.
inline constexpr std::string_view SezioneConnessione = "Connessione";
inline constexpr Chiave Automatico{SezioneConnessione, "Automatico", 2};
inline constexpr Chiave Interfaccia{SezioneConnessione, "Interfaccia", 257};

// The monthly spending limit in lire, and the highest of its thresholds the user was told of in which month
// ("yyyy/mm") or bill's period (its first day, "yyyy/mm/dd");
// without the limit there is none, so every older file behaves as before.
inline constexpr std::string_view SezioneLimite = "Limite Spesa";
inline constexpr Chiave LimiteSpesa{SezioneLimite, "Mensile", 32};
inline constexpr Chiave MeseAvvisato{SezioneLimite, "Mese", 11};
inline constexpr Chiave SogliaAvvisata{SezioneLimite, "Avvisato", 4};

// The bill's period, and the bills the user entered, one key a period's first day ("2026/11/15"); without
// the period the limit and its estimate count the calendar month, as every older file expects.
inline constexpr std::string_view SezionePeriodo = "Periodo Bolletta";
inline constexpr Chiave MesiBolletta{SezionePeriodo, "Mesi", 8};
inline constexpr Chiave InizioBolletta{SezionePeriodo, "Inizio", 8};
inline constexpr std::string_view SezioneBollette = "Bollette";

inline constexpr std::string_view SezioneProgrammi = "Programs";
inline constexpr std::string_view PrefissoProgramma = "Text"; // Text0 to Text5
inline constexpr std::size_t CapacitaProgramma = 200;
inline constexpr std::size_t CapacitaDurataFascia = 5;
inline constexpr std::size_t CapacitaPosizione = 6;

inline constexpr std::string_view TempoPredefinito = "00.00.00";

// Each window that remembers its place keeps it in a section named after the window.
inline constexpr std::string_view SezioneCost = "Cost";
inline constexpr std::string_view SezioneConfig = "Config";
inline constexpr std::string_view SezioneSceltaFile = "SceltaFile";
inline constexpr std::string_view SezioneAbout = "About";
inline constexpr std::string_view SezioneStatColl = "StatColl";
inline constexpr std::string_view Sinistra = "Left";
inline constexpr std::string_view Alto = "Top";

} // namespace veltricanto::chiavi
