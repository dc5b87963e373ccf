// The colours the windows' texts share, kept readable on the background the desktop's theme gives.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace veltricanto {

// The blue of the live figures, as drawn on the windows' light grey.
inline QColor BluCifre() {
    return {0x00, 0x00, 0xff};
}

// The red of the pulse count, the version line and a value in error: dark enough to read on the windows'
// grey (5.6:1), where pure red is not.
inline QColor RossoLeggibile() {
    return {0xC0, 0x00, 0x00};
}

// How far apart two colours read (the WCAG contrast ratio, from 1 to 21).
double Contrasto(const QColor& primo, const QColor& secondo);

// The colour wanted where it reads on the background (4.5:1 or more); otherwise the same hue made lighter on
// a dark background (a dark theme) or darker on a light one, just as far as it must go.
QColor Leggibile(const QColor& voluto, const QColor& sfondo);

// Gives a widget's text the colour wanted, readable on its background, now and whenever the theme changes.
void ColoraTesto(QWidget* widget, const QColor& voluto, QPalette::ColorRole testo = QPalette::WindowText,
                 QPalette::ColorRole sfondo = QPalette::Window);

} // namespace veltricanto
