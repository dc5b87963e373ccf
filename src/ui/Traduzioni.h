// The language of the windows: the program's texts are Italian, and English is a translation loaded over
// them.
#pragma once

#include "platform/Lingua.h"

#include <string>

namespace veltricanto {

// Installs the texts of `lingua`, the program's and Qt's own (the question boxes' buttons, the file dialog),
// in place of those installed before. False when a translation was not found: its texts stay as written.
bool ImpostaLingua(Lingua lingua);

// Windows' language of its interface ("en-GB"), where the environment names none; empty elsewhere, where the
// environment is the user's choice.
std::string LinguaInterfacciaSistema();

// The language last installed; Italian until one is.
Lingua LinguaInUso();

} // namespace veltricanto
