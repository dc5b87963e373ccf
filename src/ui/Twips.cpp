#include "ui/Twips.h"

#include <QWidget>

#include <cmath>

namespace veltricanto {

int PixelDaTwips(double twips, double dpiLogico) {
    return static_cast<int>(std::lround(twips * dpiLogico / TwipsPerPollice));
}

double TwipsDaPixel(int pixel, double dpiLogico) {
    return std::round(pixel * TwipsPerPollice / dpiLogico);
}

double DpiLogico(const QWidget* widget) {
    const int dpi = widget->logicalDpiX();
    return dpi > 0 ? dpi : 96.0;
}

void PosizionaInTwips(QWidget* widget, double sinistra, double alto, double larghezza, double altezza) {
    const double dpi = DpiLogico(widget);
    widget->setGeometry(PixelDaTwips(sinistra, dpi), PixelDaTwips(alto, dpi), PixelDaTwips(larghezza, dpi),
                        PixelDaTwips(altezza, dpi));
}

void SpostaInTwips(QWidget* finestra, double sinistra, double alto) {
    const double dpi = DpiLogico(finestra);
    finestra->move(PixelDaTwips(sinistra, dpi), PixelDaTwips(alto, dpi));
}

QPointF PosizioneInTwips(const QWidget* finestra) {
    const double dpi = DpiLogico(finestra);
    const QPoint angolo = finestra->pos();
    return {TwipsDaPixel(angolo.x(), dpi), TwipsDaPixel(angolo.y(), dpi)};
}

} // namespace veltricanto
