#include "ui/Colori.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltricanto {

namespace {

constexpr double ContrastoMinimo = 4.5;

double Luminanza(const QColor& colore) {
    const auto lineare = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(colore.redF()) + 0.7152 * lineare(colore.greenF()) +
           0.0722 * lineare(colore.blueF());
}

QColor Verso(const QColor& da, const QColor& a, double quanto) {
    return QColor::fromRgbF(static_cast<float>(da.redF() + (a.redF() - da.redF()) * quanto),
                            static_cast<float>(da.greenF() + (a.greenF() - da.greenF()) * quanto),
                            static_cast<float>(da.blueF() + (a.blueF() - da.blueF()) * quanto));
}

void Applica(QWidget* widget, const QColor& voluto, QPalette::ColorRole testo, QPalette::ColorRole sfondo) {
    // The background is the application's (no window sets its own): the widget itself takes a new palette
    // only after the application is told of it.
    const QColor colore = Leggibile(voluto, QApplication::palette(widget).color(sfondo));
    if (widget->palette().color(testo) == colore)
        return;
    QPalette colori = widget->palette();
    colori.setColor(testo, colore);
    widget->setPalette(colori);
}

// Watches the application's palette, once for all the coloured texts: a theme changed while the program runs
// gets each colour made again for it.
class OsservaTema : public QObject {
  public:
    static OsservaTema& Di() {
        static auto* osservatore = new OsservaTema; // the application's child: gone with it
        return *osservatore;
    }

    void Aggiungi(QWidget* widget, const QColor& voluto, QPalette::ColorRole testo,
                  QPalette::ColorRole sfondo) {
        std::erase_if(colorati_, [](const Colorato& c) { return !c.widget; });
        colorati_.push_back({widget, voluto, testo, sfondo});
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (oggetto == QCoreApplication::instance() && evento->type() == QEvent::ApplicationPaletteChange) {
            for (const Colorato& c : colorati_) {
                if (c.widget)
                    Applica(c.widget, c.voluto, c.testo, c.sfondo);
            }
        }
        return false;
    }

  private:
    OsservaTema() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    struct Colorato {
        QPointer<QWidget> widget;
        QColor voluto;
        QPalette::ColorRole testo;
        QPalette::ColorRole sfondo;
    };
    std::vector<Colorato> colorati_;
};

} // namespace

double Contrasto(const QColor& primo, const QColor& secondo) {
    const double a = Luminanza(primo);
    const double b = Luminanza(secondo);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Leggibile(const QColor& voluto, const QColor& sfondo) {
    if (Contrasto(voluto, sfondo) >= ContrastoMinimo)
        return voluto;
    const QColor estremo = Luminanza(sfondo) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // Twenty steps toward white or black: the first that reads is the nearest to the colour wanted.
    for (int passo = 1; passo <= 20; ++passo) {
        const QColor colore = Verso(voluto, estremo, passo / 20.0);
        if (Contrasto(colore, sfondo) >= ContrastoMinimo)
            return colore;
    }
    return estremo;
}

void ColoraTesto(QWidget* widget, const QColor& voluto, QPalette::ColorRole testo,
                 QPalette::ColorRole sfondo) {
    Applica(widget, voluto, testo, sfondo);
    OsservaTema::Di().Aggiungi(widget, voluto, testo, sfondo);
}

} // namespace veltricanto
