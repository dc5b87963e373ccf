// A window's place between runs: read from its section of Cost.ini when the window is made, kept when it
// closes.
#pragma once

#include "settings/PostiFinestre.h"

#include <string_view>

class QWidget;

namespace veltricanto {

// What stands in for a key missing from the window's section.
enum class ChiaveMancante {
    // The designed place as it is; the place read is then brought onto a screen only if off every one.
    PostoDisegnato,
    // The designed place once brought onto a screen.
    PostoDisegnatoSulloSchermo,
};

// Moves a top-level window to the place kept in `sezione`, `disegnato` where a key is missing; a place off
// every screen comes back onto the nearest one.
void RipristinaPosto(QWidget* finestra, const PostiFinestre& posti, std::string_view sezione,
                     Posizione disegnato, ChiaveMancante mancante = ChiaveMancante::PostoDisegnato);

// Keeps where the window is in `sezione`; a failed write is told by `posti`.
void RicordaPosto(const QWidget* finestra, PostiFinestre& posti, std::string_view sezione);

} // namespace veltricanto
