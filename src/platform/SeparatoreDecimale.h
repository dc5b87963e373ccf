// The decimal separator of the user's settings, as the cores take it: one character.
#pragma once

namespace veltricanto {

// '.' when the system's separator is not one plain character.
char SeparatoreDecimaleDiSistema();

} // namespace veltricanto
