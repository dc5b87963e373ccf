// What the program picker decides without a window: the path of a chosen file, which files are programs, and
// the folder a slot's command line points to.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace veltricanto {

// How a system separates folders in a path: Windows takes '\' and '/', POSIX systems '/' alone.
enum class StileSeparatori { Posix, Windows };

#ifdef _WIN32
inline constexpr StileSeparatori StileSistema = StileSeparatori::Windows;
#else
inline constexpr StileSeparatori StileSistema = StileSeparatori::Posix;
#endif

inline constexpr std::array<std::string_view, 4> FinaliAccettati{".exe", ".com", ".bat", ".btm"};

// The folder and the file name joined by exactly one separator: none is added when the folder already ends
// with one, as a root does ("C:\" or "/").
std::string UnisciPercorso(std::string_view cartella, std::string_view nomeFile,
                           StileSeparatori stile = StileSistema);

// True when the path ends with one of the accepted endings, in any letter case.
bool FinaleAccettato(std::string_view percorso);

// A chosen file is taken as a program when its ending is accepted or, on POSIX systems, when it is a regular
// file that someone may execute (programs there seldom have an ending).
bool ProgrammaAccettato(const std::string& percorso, StileSeparatori stile = StileSistema);

// The folder to open for a slot's command line: the text before its last separator, kept with its separator
// when that is a root ("C:\x.com" gives "C:\", "/x" gives "/"). Empty when the text holds no separator (a
// bare name).
std::string CartellaDelTesto(std::string_view testoSlot, StileSeparatori stile = StileSistema);

} // namespace veltricanto
