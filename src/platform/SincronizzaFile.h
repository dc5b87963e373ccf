// Pushes what was written to a file through the system's caches onto the disk.
#pragma once

#include <cstdio>

namespace veltricanto {

// Flushes the stream and asks the system to put its data on the disk; false when either step fails.
bool SincronizzaSuDisco(std::FILE* file);

} // namespace veltricanto
