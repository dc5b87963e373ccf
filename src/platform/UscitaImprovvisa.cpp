#include "platform/UscitaImprovvisa.h"

#include <cstdlib>
#include <utility>

namespace veltricanto {

namespace {

std::function<void()> daSalvare;
bool registrata = false;

void AllUscita() {
    // Taken first: it runs once.
    std::function<void()> salva = std::move(daSalvare);
    daSalvare = nullptr;
    if (salva)
        salva();
}

} // namespace

UscitaImprovvisa::UscitaImprovvisa(std::function<void()> salva) {
    daSalvare = std::move(salva);
    // Registered when the program already runs, so it comes before the libraries' own end: what was built
    // before it is still there when it runs.
    if (!registrata)
        registrata = std::atexit(AllUscita) == 0;
}

UscitaImprovvisa::~UscitaImprovvisa() {
    daSalvare = nullptr;
}

} // namespace veltricanto
