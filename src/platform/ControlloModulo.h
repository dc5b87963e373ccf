// A module checked before it is loaded: a file cut short (a broken copy, a disk that filled during an update)
// would be mapped past its end, and the first touch of the missing part kills the program with SIGBUS, in
// the middle of a call. Refused too is a module that another user could have changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace veltricanto {

// Why the file is not whole by its own headers (ELF, or PE on Windows): the size they give its parts against
// the file's, in Italian; nothing when every part is there, or the file is neither format (the loader then
// says what it is not).
std::optional<std::string> ModuloIncompleto(const std::filesystem::path& file);

// Why a module cannot be trusted with the program's calls, in Italian: a file that a user other than its
// owner may write (by the others' bits, or the group's when the group is not the user's own), or that
// belongs to a user other than `utente` and root. Nothing on Windows, whose folders' rights decide.
std::optional<std::string> ModuloNonFidato(const std::filesystem::path& file, std::uint32_t utente,
                                           std::uint32_t gruppo);
// The same for the user running the program.
std::optional<std::string> ModuloNonFidato(const std::filesystem::path& file);

} // namespace veltricanto
