// A full call log of 32767 records for the benchmarks: 32766 calls from 1 January 1995 on, one to six a day,
// with March 2005 holding 500 calls and 15 June 2010 60.
#pragma once

#include <filesystem>

namespace veltricanto {

void ScriviRegistroPieno(const std::filesystem::path& percorso);

} // namespace veltricanto
