// Sections, keys and read capacities of Cost.ini.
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
inline constexpr Chiave Tempo{"Tempo Totale", "Tempo", 10};
inline constexpr Chiave Dal{"Data", "Dal", 11};
inline constexpr Chiave Totale{"Costo Totale", "Totale", 11};
inline constexpr Chiave Scatto{"Costo Scatto", "Scatto", 5};

inline constexpr std::string_view SezioneProgrammi = "Programs";
inline constexpr std::string_view PrefissoProgramma = "Text"; // Text0 to Text5
inline constexpr std::size_t CapacitaProgramma = 200;
inline constexpr std::size_t CapacitaDurataFascia = 5;
inline constexpr std::size_t CapacitaPosizione = 6;

inline constexpr std::string_view TempoPredefinito = "00.00.00";

} // namespace veltricanto::chiavi
