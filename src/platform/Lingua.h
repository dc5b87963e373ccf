// The language of the program's texts: English for a user whose language is English, Italian for every other.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

enum class Lingua { Italiano, Inglese };

// The value of an environment variable, none when it is not set.
using LetturaAmbiente = std::function<std::optional<std::string>(const char*)>;

// As gettext reads the user's choice: LANGUAGE's list first, taken in its order, then the first set of
// LC_ALL, LC_MESSAGES and LANG. `linguaSistema` stands in where none is set (Windows' language of its
// interface, as "en-GB"). Italian unless the first of them that names Italian or English names English: "C",
// "POSIX" and any other language keep the program's own texts.
Lingua LinguaDallAmbiente(const LetturaAmbiente& ambiente, std::string_view linguaSistema = {});

// The environment of this process.
Lingua LinguaDelSistema(std::string_view linguaSistema = {});

} // namespace veltricanto
