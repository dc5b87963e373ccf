// The printing module's entry points, shared by the module and the program that loads it: the printer is in a
// module of its own so that Qt's printing library is loaded at the first print, not at every start.
#pragma once

#include "common/SuperficieStampa.h"

#include <QString>

namespace veltricanto {

// The version of the program the module belongs to: a module of another version is not used, since the
// objects it returns are laid out as its own version lays them.
inline constexpr char SimboloVersioneModuloStampa[] = "veltricanto_versione_modulo_stampa";
using VersioneModuloStampa = const char* (*)();

// Makes the printer for the data folder `cartellaDati`: the system's default printer, or a PDF file in that
// folder. `soloFile` leaves the system's printers aside, for tests. The caller owns the printer.
inline constexpr char SimboloNuovaStampante[] = "veltricanto_nuova_stampante";
using NuovaStampante = Stampante* (*)(const QString& cartellaDati, bool soloFile);

} // namespace veltricanto
