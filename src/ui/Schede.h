// A tab widget whose pages hold the window's panels at the places the window was drawn with, as the
// configuration and statistics windows have.
#pragma once

#include "ui/TwipsSchermo.h"

#include <span>
#include <vector>

class QTabWidget;
class QWidget;

namespace veltricanto {

struct Scheda {
    const char* didascalia;
    const char* suggerimento;
};

struct DisegnoSchede {
    const char* nomeStriscia;
    RettangoloTwips striscia;
    RettangoloTwips pannelli; // in the window
    const char* nomePannello; // %1 stands for the tab's index, from 0
    std::span<const Scheda> schede;
};

struct StrisciaSchede {
    QTabWidget* striscia;
    std::vector<QWidget*> pannelli;
};

// Each tab's page holds an empty panel for the window to fill, so that a screen reader finds a panel's
// controls under its tab and Ctrl+Tab works from inside it. The panel stays where the window was drawn to
// have it, whatever room the tab bar takes.
StrisciaSchede CreaSchede(QWidget* finestra, const DisegnoSchede& disegno);

} // namespace veltricanto
