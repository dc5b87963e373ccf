// A full call log of 32767 records for the benchmarks: 32766 calls from 1 January 1995 on, one to six a day,
// with March 2005 holding 500 calls and 15 June 2010 60; or its first `chiamate` calls, a log that is not
// full.
#pragma once

#include <filesystem>

namespace veltricanto {

void ScriviRegistroPieno(const std::filesystem::path& percorso, long chiamate = 32766);

} // namespace veltricanto
