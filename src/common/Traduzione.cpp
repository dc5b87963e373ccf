#include "common/Traduzione.h"

#include <utility>

namespace veltricanto {

namespace {

Traduttore& Installato() {
    static Traduttore traduttore;
    return traduttore;
}

} // namespace

void ImpostaTraduttore(Traduttore traduttore) {
    Installato() = std::move(traduttore);
}

std::string Traduci(const char* contesto, const char* testo) {
    const Traduttore& traduttore = Installato();
    return traduttore ? traduttore(contesto, testo) : std::string(testo);
}

} // namespace veltricanto
