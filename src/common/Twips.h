// The twip, a 1440th of an inch: the unit the windows' places and sizes and the printed page's lengths are
// given in.
#pragma once

namespace veltricanto {

inline constexpr double TwipsPerPollice = 1440.0;

// Left, top, width and height in twips.
struct RettangoloTwips {
    double sinistra;
    double alto;
    double larghezza;
    double altezza;
};

} // namespace veltricanto
