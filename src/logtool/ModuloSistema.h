// The reader's module: what only the window program's own code with Qt Core knows, the data folder, the
// user's decimal separator and today's date, in plain types. The reader loads it at the first question, so a
// command that asks none never starts Qt.
#pragma once

#include <cstddef>

namespace veltricanto {

// The version the module was built as: a module of another one is not used.
using VersioneModuloSistema = const char* (*)();
// The data folder the reader reads by default, in UTF-8 and ended by a zero, into `cartella`, which holds
// `dimensione` bytes; its length (0 for the current folder, and when it does not fit). `argc` and `argv` are
// the program's, for Qt to find its folder.
using CartellaDatiDelModulo = std::size_t (*)(int argc, char** argv, char* cartella, std::size_t dimensione);
// The decimal separator of the user's settings, as the windows show numbers.
using SeparatoreDelModulo = char (*)();
// Today's date on the system's clock.
using OggiDelModulo = void (*)(int* anno, int* mese, int* giorno);

inline constexpr char SimboloVersioneModuloSistema[] = "veltricanto_versione_modulo_sistema";
inline constexpr char SimboloCartellaDati[] = "veltricanto_cartella_dati";
inline constexpr char SimboloSeparatoreDecimale[] = "veltricanto_separatore_decimale";
inline constexpr char SimboloOggi[] = "veltricanto_oggi";

} // namespace veltricanto
