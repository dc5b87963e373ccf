// The memory figures of the About window.
#pragma once

#include "platform/MemoriaSistema.h"

#include <string>

namespace veltricanto {

struct FigureMemoria {
    std::string totale;      // "16384 Kb"
    std::string disponibile; // "7045 Kb"
};

// Total: bytes / 1024 made whole (halves to even). Available: T - load x T / 100 with T the unrounded total
// in Kb, then made whole. Computed in 64 bits and doubles, so machines beyond 4 GiB show their real figures.
FigureMemoria CalcolaFigureMemoria(const StatoMemoria& stato);

} // namespace veltricanto
