/*
 * Keeps the one translator of the program and fills sentences with their values. Traduci falls
 * back to the text as written when no translator is installed.
 */
#include "common/Traduzione.h"

#include <cstddef>
#include <utility>

namespace veltricanto {

namespace {

// Built at the first call, so it exists whichever of the two functions below runs first.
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

std::string Componi(std::string_view modello, std::initializer_list<std::string_view> valori) {
    std::string testo;
    testo.reserve(modello.size());
    for (std::size_t i = 0; i < modello.size(); ++i) {
        const char segno = modello[i];
        const char cifra = i + 1 < modello.size() ? modello[i + 1] : '\0';
        const auto numero = static_cast<std::size_t>(cifra - '0');
        // With two values "%2" takes the second, while "%3" is copied as written. The digit test
        // guards `numero`, which wraps to a huge number for characters below '0'.
        if (segno == '%' && cifra >= '1' && cifra <= '9' && numero <= valori.size()) {
            testo += *(valori.begin() + (numero - 1));
            ++i;
        } else {
            testo += segno;
        }
    }
    return testo;
}

} // namespace veltricanto
