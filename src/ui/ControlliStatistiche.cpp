#include "ui/ControlliStatistiche.h"

#include "ui/Caratteri.h"
#include "ui/TestoQt.h"
#include "ui/TwipsSchermo.h"

#include <QComboBox>
#include <QLabel>
#include <QPoint>

#include <algorithm>

namespace veltricanto {

QComboBox* Selettore(const QString& nome, QWidget* genitore, const RettangoloTwips& posto,
                     const std::vector<std::string>& voci) {
    auto* selettore = new QComboBox(genitore);
    selettore->setObjectName(nome);
    selettore->setFont(FontSansSerif(8.25));
    PosizionaInTwips(selettore, posto);
    for (const std::string& voce : voci)
        selettore->addItem(DaUtf8(voce));
    // The lists were laid out for a narrower font and a smaller arrow: a list that cannot show its longest
    // item ("Settembre") grows to the right, into the room left before the next control.
    selettore->resize(std::max(selettore->width(), selettore->sizeHint().width()), selettore->height());
    return selettore;
}

QLabel* DidascaliaDiSelettore(const QString& nome, const QString& testo, QWidget* genitore, double l,
                              double t, QComboBox* campo) {
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(nome);
    etichetta->setFont(FontSansSerif(9.75));
    etichetta->setBuddy(campo);
    PosizionaInTwips(etichetta, {l, t, 615, 255});
    // Today's fonts draw "Giorno" wider than the label was made for; a caption that would reach its list
    // keeps a little room before it.
    etichetta->resize(std::max(etichetta->width(), etichetta->sizeHint().width()), etichetta->height());
    const int spazio = etichetta->fontMetrics().averageCharWidth();
    if (etichetta->geometry().right() + spazio >= campo->x())
        etichetta->move(campo->x() - spazio - etichetta->width(), etichetta->y());
    return etichetta;
}

void FaiSpazioNellaRiga(std::initializer_list<std::pair<QLabel*, QComboBox*>> riga) {
    const QWidget* precedente = nullptr;
    for (const auto& [didascalia, lista] : riga) {
        const int spazio = didascalia->fontMetrics().averageCharWidth();
        if (const int manca = precedente ? precedente->geometry().right() + spazio - didascalia->x() : 0;
            manca > 0) {
            didascalia->move(didascalia->pos() + QPoint(manca, 0));
            lista->move(lista->pos() + QPoint(manca, 0));
        }
        precedente = lista;
    }
}

} // namespace veltricanto
