// A new file next to another, made under a name nobody else has, for replacing that other file whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace veltricanto {

// Created exclusively (never an existing file, never through a link planted under the name), with the
// permissions the system gives any new file of the user's (the umask on POSIX), not inherited by started
// programs, open for binary writing. Null and the reason when it cannot be made; `creato` then is empty.
std::FILE* CreaTemporaneoAccanto(const std::filesystem::path& destinazione, std::filesystem::path& creato,
                                 std::error_code& errore);

// Removes what CreaTemporaneoAccanto made for `destinazione` and a crash left behind: the files named as it
// names them ("<name>.<digits>.tmp") in the same folder, and nothing else.
void RimuoviTemporaneiAccanto(const std::filesystem::path& destinazione);

} // namespace veltricanto
