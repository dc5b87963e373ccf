// Pushes what was written to a file through the system's caches onto the disk.
#include "platform/SincronizzaFile.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace veltricanto {

bool SincronizzaSuDisco(std::FILE* file) {
    if (file == nullptr || std::fflush(file) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

} // namespace veltricanto
