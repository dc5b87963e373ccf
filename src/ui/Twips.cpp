/*
 * Converts between twips and Qt pixels and places widgets by twips. The placing functions first
 * take the widget's own logical DPI from DpiLogico and hand it to the conversions, so the same
 * twips scale with the display. Reading a window's place with PosizioneInTwips and giving it back
 * to SpostaInTwips returns to the same pixel.
 */
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include <cmath>

namespace veltricanto {

int PixelDaTwips(double twips, double dpiLogico) {
    // At 96 DPI a pixel is 15 twips, so 100 twips are 6.67 pixels and give 7.
    return static_cast<int>(std::lround(twips * dpiLogico / TwipsPerPollice));
}

double TwipsDaPixel(int pixel, double dpiLogico) {
    return std::round(pixel * TwipsPerPollice / dpiLogico);
}

double DpiLogico(const QWidget* widget) {
    // The horizontal figure serves both axes. It must stay above zero, because TwipsDaPixel
    // divides by it.
    const int dpi = widget->logicalDpiX();
    return dpi > 0 ? dpi : 96.0;
}

void PosizionaInTwips(QWidget* widget, double sinistra, double alto, double larghezza, double altezza) {
    const double dpi = DpiLogico(widget);
    widget->setGeometry(PixelDaTwips(sinistra, dpi), PixelDaTwips(alto, dpi), PixelDaTwips(larghezza, dpi),
                        PixelDaTwips(altezza, dpi));
}

void DimensioneFissaInTwips(QWidget* finestra, double larghezza, double altezza) {
    const double dpi = DpiLogico(finestra);
    finestra->setFixedSize(PixelDaTwips(larghezza, dpi), PixelDaTwips(altezza, dpi));
}

void SpostaInTwips(QWidget* finestra, double sinistra, double alto) {
    const double dpi = DpiLogico(finestra);
    finestra->move(PixelDaTwips(sinistra, dpi), PixelDaTwips(alto, dpi));
    // A place kept from another desk (a second screen gone, a larger resolution) may be off every screen: the
    // window then comes back onto the nearest one, whole where it fits.
    const QRect area = finestra->frameGeometry();
    const QList<QScreen*> schermi = QGuiApplication::screens();
    // Overlapping a screen by a single pixel is enough to leave the window where it was put.
    if (schermi.isEmpty() || std::any_of(schermi.begin(), schermi.end(),
                                         [&](const QScreen* s) { return s->geometry().intersects(area); }))
        return;
    const auto distanza = [&](const QScreen* s) {
        const QPoint d = s->geometry().center() - area.center();
        // Squared in 64 bits: 50000 pixels squared is already beyond an int.
        return static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
    };
    const QScreen* vicino =
        *std::min_element(schermi.begin(), schermi.end(),
                          [&](const QScreen* a, const QScreen* b) { return distanza(a) < distanza(b); });
    const QRect disponibile = vicino->availableGeometry();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires; a window wider than the screen then sits at its left edge.
    finestra->move(std::clamp(area.left(), disponibile.left(),
                              std::max(disponibile.left(), disponibile.right() - area.width())),
                   std::clamp(area.top(), disponibile.top(),
                              std::max(disponibile.top(), disponibile.bottom() - area.height())));
}

QPointF PosizioneInTwips(const QWidget* finestra) {
    const double dpi = DpiLogico(finestra);
    const QPoint angolo = finestra->pos();
    return {TwipsDaPixel(angolo.x(), dpi), TwipsDaPixel(angolo.y(), dpi)};
}

} // namespace veltricanto
