// A tab strip with a stack of panels laid over it, as the configuration and statistics windows have.
#pragma once

#include <span>

class QStackedWidget;
class QTabWidget;
class QWidget;

namespace veltricanto {

struct Scheda {
    const char* didascalia;
    const char* suggerimento;
};

// Left, top, width and height in twips.
struct RettangoloTwips {
    double sinistra;
    double alto;
    double larghezza;
    double altezza;
};

struct DisegnoSchede {
    const char* nomeStriscia;
    RettangoloTwips striscia;
    const char* nomePannelli;
    RettangoloTwips pannelli;
    const char* nomePannello; // %1 stands for the tab's index, from 0
    std::span<const Scheda> schede;
};

struct StrisciaSchede {
    QTabWidget* striscia;
    QStackedWidget* pannelli;
};

// The tab strip draws the tabs and the frame; the panels lie over it, the selected tab's in front. Each tab
// gets an empty panel for the window to fill.
StrisciaSchede CreaSchede(QWidget* finestra, const DisegnoSchede& disegno);

} // namespace veltricanto
