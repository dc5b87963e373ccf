// Why a file could not be made or written, told in Italian.
#pragma once

#include <string>
#include <system_error>

namespace veltricanto {

// The usual reasons a user can act on (a full disk, no permission, a folder that is not there) in Italian;
// any other as the system words it.
std::string MotivoErrore(const std::error_code& errore);

} // namespace veltricanto
