// How every number held as text is read.
#pragma once

#include <string_view>

namespace veltricanto {

// Leading blanks skipped, then an optional sign, digits, and optionally a comma or a period followed by more
// digits; reading stops at the first character that does not fit. No digits there reads as 0.
// "52,5" and "52.5" are 52.5, "12abc" is 12, "" is 0.
double ValoreNumerico(std::string_view testo);

} // namespace veltricanto
