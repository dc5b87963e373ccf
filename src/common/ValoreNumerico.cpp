#include "common/ValoreNumerico.h"

#include "common/FormeTesto.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace veltricanto {

double ValoreNumerico(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) {
        ++i;
    }
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-')) {
        negativo = testo[i] == '-';
        ++i;
    }

    // The number is copied in one fixed form ("-digits.digits") and converted by from_chars, which never
    // looks at the machine's locale, whatever separator the text had.
    std::string normale = negativo ? "-" : "";
    const std::size_t inizioCifre = i;
    while (i < testo.size() && Cifra(testo[i])) {
        normale += testo[i++];
    }
    if (i == inizioCifre) {
        return 0.0;
    }
    const bool soloZeriInteri = normale.find_first_not_of("-0") == std::string::npos;
    if (i + 1 < testo.size() && (testo[i] == ',' || testo[i] == '.') && Cifra(testo[i + 1])) {
        normale += '.';
        ++i;
        while (i < testo.size() && Cifra(testo[i])) {
            normale += testo[i++];
        }
    }

    double valore = 0.0;
    const auto esito =
        std::from_chars(normale.data(), normale.data() + normale.size(), valore, std::chars_format::fixed);
    if (esito.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: the nearest a double can hold, infinity or zero.
        const double grandezza = soloZeriInteri ? 0.0 : std::numeric_limits<double>::infinity();
        return negativo ? -grandezza : grandezza;
    }
    return valore;
}

} // namespace veltricanto
