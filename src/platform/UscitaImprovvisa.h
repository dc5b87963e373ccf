// What to save when the program is ended by exit() from inside the event loop: Qt's X11 platform ends it so
// when the display is gone (the X server stopped, a remote session dropped), without returning to main.
#pragma once

#include <functional>

namespace veltricanto {

// While one lives, an exit() runs its function first, once, before the program ends; a normal end, which
// destroys it, runs nothing. Only one may exist.
class UscitaImprovvisa {
  public:
    explicit UscitaImprovvisa(std::function<void()> salva);
    ~UscitaImprovvisa();
    UscitaImprovvisa(const UscitaImprovvisa&) = delete;
    UscitaImprovvisa& operator=(const UscitaImprovvisa&) = delete;
};

} // namespace veltricanto
