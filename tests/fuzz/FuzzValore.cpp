// Any bytes as a number held as text.
#include "common/ValoreNumerico.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const double valore =
        veltricanto::ValoreNumerico(std::string_view(reinterpret_cast<const char*>(dati), dimensione));
    if (std::isnan(valore))
        std::abort(); // a text without a number reads as 0, never as NaN
    return 0;
}
