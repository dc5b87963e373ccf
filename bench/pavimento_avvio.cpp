// The floor of the program's start-up: a bare Qt Widgets window with what the main window shows at its first
// paint in an empty folder, the same texts in the same fonts, colours and places, the two buttons, the
// progress bar and the frames, and nothing else: no files, no meter, no menu, no icon. Reports at its first
// paint as the program does when asked, so avvio_finestra can time the two in turn.
#include "platform/PrimoDisegno.h"
#include "ui/Caratteri.h"
#include "ui/Colori.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <cmath>
#include <utility>

namespace {

using veltricanto::FontTimes;

// Twips at the screen's logical dots per inch, as the main window lays itself out.
int Pixel(const QWidget& finestra, double twips) {
    const int dpi = finestra.logicalDpiX() > 0 ? finestra.logicalDpiX() : 96;
    return static_cast<int>(std::lround(twips * dpi / 1440));
}

void Posiziona(QWidget* widget, const QWidget& finestra, double l, double t, double w, double h) {
    widget->setGeometry(Pixel(finestra, l), Pixel(finestra, t), Pixel(finestra, w), Pixel(finestra, h));
}

// A label in a black box, whatever its text's colour, as the main window's figures have.
class InScatola : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* evento) override {
        QLabel::paintEvent(evento);
        QPainter pittore(this);
        pittore.setPen(Qt::black);
        pittore.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Veltricanto V. 1.2 Build 110"));
    finestra.setFont(FontTimes(9));
    finestra.setFixedSize(Pixel(finestra, 4695), Pixel(finestra, 2895));

    const auto destra = Qt::AlignRight | Qt::AlignVCenter;
    const auto sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    const QColor blu(0x00, 0x00, 0xff);
    const QColor nessuno;
    const struct {
        const char* testo;
        double l, t, w, h;
        QFont font;
        bool scatola;
        Qt::Alignment allineamento;
        QColor colore;
    } etichette[] = {
        {"", 120, 120, 4455, 1095, FontTimes(9), true, sinistra, nessuno},
        {"Durata Connessione", 240, 240, 2295, 375, FontTimes(14.25), false, sinistra, nessuno},
        {"00.00.00", 2520, 120, 1935, 600, FontTimes(24, true), false, destra, blu},
        {"Totale dal 04/01/27", 240, 840, 2415, 375, FontTimes(14.25), false, sinistra, nessuno},
        {"00.00.00", 2400, 720, 2055, 495, FontTimes(21.75, true), false, destra, blu},
        {"", 120, 1320, 1695, 1455, FontTimes(9), true, sinistra, nessuno},
        {"Rimanenza Scatto", 240, 1440, 1455, 255, FontTimes(9), false, sinistra, nessuno},
        {"300", 1800, 1320, 1575, 375, FontTimes(14.25), true, destra, blu},
        {"", 3720, 1320, 735, 375, FontTimes(14.25), true, Qt::AlignCenter, veltricanto::RossoLeggibile()},
        {"Costo Connessione", 240, 1800, 1455, 255, FontTimes(9), false, sinistra, nessuno},
        {"", 1800, 1680, 1575, 375, FontTimes(14.25), true, destra, blu},
        {"Costo Totale", 240, 2160, 1455, 255, FontTimes(9), false, sinistra, nessuno},
        {"", 1800, 2040, 1575, 375, FontTimes(14.25), true, destra, blu},
        {"Chiamate Totali", 240, 2520, 1455, 255, FontTimes(9), false, sinistra, nessuno},
        {"", 1800, 2400, 1575, 375, FontTimes(14.25), true, destra, blu},
    };
    for (const auto& e : etichette) {
        QLabel* etichetta = e.scatola ? new InScatola(QString::fromUtf8(e.testo), &finestra)
                                      : new QLabel(QString::fromUtf8(e.testo), &finestra);
        Posiziona(etichetta, finestra, e.l, e.t, e.w, e.h);
        etichetta->setFont(e.font);
        etichetta->setAlignment(e.allineamento);
        if (e.scatola) {
            etichetta->setContentsMargins(1, 1, 1, 1);
            etichetta->setIndent(etichetta->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
        }
        if (e.colore.isValid()) {
            QPalette colori = etichetta->palette();
            colori.setColor(QPalette::WindowText, e.colore);
            etichetta->setPalette(colori);
        }
    }

    auto* cornice = new QFrame(&finestra);
    cornice->setFrameShape(QFrame::Box);
    cornice->setFrameShadow(QFrame::Sunken);
    Posiziona(cornice, finestra, 240, 600, 4215, 135);

    auto* barra = new QProgressBar(&finestra);
    Posiziona(barra, finestra, 1845, 1380, 810, 255);
    barra->setTextVisible(false);
    barra->setRange(0, 1);
    barra->setValue(0);

    for (const auto& [testo, alto] : {std::pair{"&Reset", 1920.0}, std::pair{"&Start", 2400.0}}) {
        auto* pulsante = new QPushButton(QString::fromUtf8(testo), &finestra);
        Posiziona(pulsante, finestra, 3600, alto, 975, 375);
    }

    veltricanto::MisuraAvvioSeRichiesta(&finestra);
    finestra.show();
    return QApplication::exec();
}
