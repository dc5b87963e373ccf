// The system's 8-bit text (TestoSistema) as UTF-8, for a message that quotes what the user typed into the
// settings.
#pragma once

#include "common/TestoSistema.h"

#include <string>

namespace veltricanto {

// Windows' ANSI code page (1252 on an Italian desktop) to UTF-8, but a text that reads as UTF-8 already
// (ASCII, or a Cost.ini written in UTF-8) comes back as it is; elsewhere the system's 8-bit text is UTF-8 and
// every text comes back as it is.
std::string Utf8DaTestoSistema(VistaTestoSistema testo);

} // namespace veltricanto
