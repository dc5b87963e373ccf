#include "platform/UscitaStandard.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace veltricanto {

void UscitaStandardBinaria() {
#ifdef _WIN32
    // Text mode would turn every "\n" into "\r\n", and CSV's "\r\n" into "\r\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

} // namespace veltricanto
