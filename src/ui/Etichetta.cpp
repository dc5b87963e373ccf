#include "ui/Etichetta.h"

#include "ui/CifraAccessibile.h"

#include <QPainter>

namespace veltricanto {

Etichetta::Etichetta(const QString& testo, Bordo bordo, QWidget* genitore)
    : QLabel(testo, genitore), bordo_(bordo) {
    // A frame style would draw the line in the text's colour: the box is painted here instead, with the text
    // inside its line.
    if (bordo_ == Bordo::Singolo)
        setContentsMargins(1, 1, 1, 1);
}

void Etichetta::RendiCifra(bool conteggio) {
    if (!cifra_)
        cifra_ = new CifraAccessibile(this, conteggio);
}

void Etichetta::paintEvent(QPaintEvent* evento) {
    QLabel::paintEvent(evento);
    if (bordo_ != Bordo::Singolo)
        return;
    QPainter pittore(this);
    pittore.setPen(Qt::black);
    pittore.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace veltricanto
