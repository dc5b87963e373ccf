// A module checked before it is loaded: a file cut short (a broken copy, a disk that filled during an update)
// would be mapped past its end, and the first touch of the missing part kills the program with SIGBUS, in
// the middle of a call. Refused too is a module that another user could have changed.
#pragma once

#include "common/Risultato.h"

#include <cstdint>
#include <filesystem>

namespace veltricanto {

// Whether the file is whole by its own headers (ELF, or PE on Windows); when not, the size they give its
// parts against the file's, in Italian. Done too for a file of neither format (the loader then says what it
// is not).
Risultato ModuloIntero(const std::filesystem::path& file);

// Whether a module can be trusted with the program's calls; when not why, in Italian: a file that a user
// other than its owner may write (by the others' bits, or the group's when the group is not the user's own),
// or that belongs to a user other than `utente` and root. Always on Windows, whose folders' rights decide.
Risultato ModuloFidato(const std::filesystem::path& file, std::uint32_t utente, std::uint32_t gruppo);
// The same for the user running the program.
Risultato ModuloFidato(const std::filesystem::path& file);

} // namespace veltricanto
