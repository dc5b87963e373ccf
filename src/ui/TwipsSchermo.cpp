#include "ui/TwipsSchermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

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

void PosizionaInTwips(QWidget* widget, const RettangoloTwips& posto) {
    const double dpi = DpiLogico(widget);
    widget->setGeometry(PixelDaTwips(posto.sinistra, dpi), PixelDaTwips(posto.alto, dpi),
                        PixelDaTwips(posto.larghezza, dpi), PixelDaTwips(posto.altezza, dpi));
}

void DimensioneFissaInTwips(QWidget* finestra, double larghezza, double altezza) {
    const double dpi = DpiLogico(finestra);
    finestra->setFixedSize(PixelDaTwips(larghezza, dpi), PixelDaTwips(altezza, dpi));
}

void SpostaInTwips(QWidget* finestra, double sinistra, double alto) {
    const double dpi = DpiLogico(finestra);
    finestra->move(PixelDaTwips(sinistra, dpi), PixelDaTwips(alto, dpi));
    TieniSulloSchermo(finestra);
}

QMargins CorniceStimata(const QWidget* finestra) {
    const int bordo = 4;
    const int titolo = finestra->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, finestra);
    return {bordo, titolo + bordo, bordo, bordo};
}

void TieniSulloSchermo(QWidget* finestra) {
    const QList<QScreen*> schermi = QGuiApplication::screens();
    if (schermi.isEmpty())
        return;
    // A window's place is its frame's top-left corner. Before its first showing it has no frame yet: the one
    // a window manager will give it is reckoned, so the title bar too comes within the screen.
    QRect area = finestra->frameGeometry();
    if (area == finestra->geometry()) {
        const QMargins cornice = CorniceStimata(finestra);
        area = QRect(finestra->pos(), finestra->size().grownBy(cornice));
    }
    // The screen it lies on most; for a place off every screen (a second screen gone), the nearest.
    const auto comune = [&](const QScreen* s) {
        const QRect parte = s->geometry().intersected(area);
        return parte.isEmpty() ? 0LL : static_cast<long long>(parte.width()) * parte.height();
    };
    const auto distanza = [&](const QScreen* s) {
        const QPoint d = s->geometry().center() - area.center();
        return static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
    };
    const QScreen* schermo =
        *std::max_element(schermi.begin(), schermi.end(), [&](const QScreen* a, const QScreen* b) {
            return comune(a) != comune(b) ? comune(a) < comune(b) : distanza(a) > distanza(b);
        });
    // The free area: panels and the task bar left out. A place that fits is kept as it is.
    const QRect libera = schermo->availableGeometry();
    if (libera.contains(area))
        return;
    const int x =
        std::clamp(area.left(), libera.left(), std::max(libera.left(), libera.right() + 1 - area.width()));
    const int y =
        std::clamp(area.top(), libera.top(), std::max(libera.top(), libera.bottom() + 1 - area.height()));
    finestra->move(finestra->pos() + QPoint(x - area.left(), y - area.top()));
}

QPointF PosizioneInTwips(const QWidget* finestra) {
    const double dpi = DpiLogico(finestra);
    const QPoint angolo = finestra->pos();
    return {TwipsDaPixel(angolo.x(), dpi), TwipsDaPixel(angolo.y(), dpi)};
}

} // namespace veltricanto
