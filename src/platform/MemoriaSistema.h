// The machine's physical memory as the About window shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veltricanto {

struct StatoMemoria {
    std::uint64_t totaleByte = 0; // total physical memory
    int caricoPercento = 0;       // share in use, 0 to 100
};

// The present memory status of this machine, or nothing when the system does not tell.
std::optional<StatoMemoria> LeggiStatoMemoria();

// The status from the text of Linux's /proc/meminfo: MemTotal and MemAvailable in kB, the load being the
// share not available, made whole. Nothing when either line is missing or unreadable, or the total is 0.
std::optional<StatoMemoria> StatoMemoriaDaMeminfo(std::string_view testo);

} // namespace veltricanto
