// Gives a finished file its name, never taking the place of a file that is already there.
#pragma once

#include <filesystem>
#include <system_error>

namespace veltricanto {

// Renames `da` to `a` in the same folder in one step, only when nothing stands under `a` (a file, a folder or
// a link, even one that leads nowhere): then false, with std::errc::file_exists. Any other failure gives the
// system's reason.
bool RinominaSenzaSostituire(const std::filesystem::path& da, const std::filesystem::path& a,
                             std::error_code& errore);

} // namespace veltricanto
