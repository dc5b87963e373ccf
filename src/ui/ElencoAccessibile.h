// A drop-down list that a screen reader speaks with the item chosen in it.
#pragma once

namespace veltricanto {

// From then on every list that cannot be typed in shows the chosen item to a screen reader as its text too,
// where readers look for it (Orca among them), besides its value and, on Linux, its name: a list is then
// spoken "Giorno casella combinata 5", not "Giorno casella combinata". A list one can type in has its own
// text field already. Made once, whichever window comes first.
void RendiElenchiUdibili();

} // namespace veltricanto
