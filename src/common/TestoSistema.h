// The two encodings a text of the program is in, said by the name of its type. TestoSistema is the system's
// 8-bit text (Windows' ANSI code page; UTF-8 elsewhere, as Qt takes it): what the user typed into the
// settings, held and stored in Cost.ini as the Windows profile functions keep it, byte for byte. Every other
// text, a plain std::string, is UTF-8: the program's messages, the call log's fields, the grids, the report.
#pragma once

#include <string>
#include <string_view>

namespace veltricanto {

using TestoSistema = std::string;
using VistaTestoSistema = std::string_view;

} // namespace veltricanto
