// The machine's physical memory as the About window shows it.
#pragma once

#include <cstdint>
#include <optional>

namespace veltricanto {

struct StatoMemoria {
    std::uint64_t totaleByte = 0; // total physical memory
    int caricoPercento = 0;       // share in use, 0 to 100
};

// The present memory status of this machine, or nothing when the system does not tell.
std::optional<StatoMemoria> LeggiStatoMemoria();

} // namespace veltricanto
