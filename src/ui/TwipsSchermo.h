// Places and sizes in twips (1440 per inch), the unit every window position is designed and stored in, on
// the screen.
#pragma once

#include "common/Twips.h"

#include <QMargins>
#include <QRect>

class QWidget;

namespace veltricanto {

// Twips to the toolkit's pixels at the given logical DPI, to the nearest pixel.
int PixelDaTwips(double twips, double dpiLogico);
// Pixels back to twips, whole.
double TwipsDaPixel(int pixel, double dpiLogico);
// The logical DPI of the screen the widget is on (96 on a plain desktop).
double DpiLogico(const QWidget* widget);
// Sets a child's geometry from its place in twips.
void PosizionaInTwips(QWidget* widget, const RettangoloTwips& posto);
// Makes a window exactly the given width and height in twips, neither more nor less.
void DimensioneFissaInTwips(QWidget* finestra, double larghezza, double altezza);
// Moves a top-level window so its frame's top-left corner is at the given place in twips, then keeps it on
// the screen (TieniSulloSchermo).
void SpostaInTwips(QWidget* finestra, double sinistra, double alto);
// Brings a top-level window, its frame and title bar included, wholly within the free area of the screen it
// lies on most (the nearest one when it lies on none), panels and task bar left out: a place kept from
// another desk (a second screen gone, a larger resolution or scale) or a designed place under a small
// screen's task bar would leave part of it, Start even, out of reach. A place that fits is kept.
void TieniSulloSchermo(QWidget* finestra);
// The frame a window manager gives a window, reckoned before the window is first shown: its borders and title
// bar.
QMargins CorniceStimata(const QWidget* finestra);
// The top-left corner of a top-level window's frame, in twips.
QPointF PosizioneInTwips(const QWidget* finestra);

} // namespace veltricanto
