#include "ui/Schede.h"

#include "ui/Twips.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace veltricanto {

namespace {

void Posiziona(QWidget* widget, const RettangoloTwips& posto) {
    PosizionaInTwips(widget, posto.sinistra, posto.alto, posto.larghezza, posto.altezza);
}

} // namespace

StrisciaSchede CreaSchede(QWidget* finestra, const DisegnoSchede& disegno) {
    auto* striscia = new QTabWidget(finestra);
    striscia->setObjectName(QString::fromLatin1(disegno.nomeStriscia));
    Posiziona(striscia, disegno.striscia);
    auto* pannelli = new QStackedWidget(finestra);
    pannelli->setObjectName(QString::fromLatin1(disegno.nomePannelli));
    Posiziona(pannelli, disegno.pannelli);
    for (int i = 0; i < static_cast<int>(disegno.schede.size()); ++i) {
        const Scheda& scheda = disegno.schede[static_cast<std::size_t>(i)];
        striscia->addTab(new QWidget, QString::fromUtf8(scheda.didascalia));
        striscia->setTabToolTip(i, QString::fromUtf8(scheda.suggerimento));
        auto* pannello = new QWidget;
        pannello->setObjectName(QString::fromLatin1(disegno.nomePannello).arg(i));
        pannelli->addWidget(pannello);
    }
    QObject::connect(striscia, &QTabWidget::currentChanged, pannelli, &QStackedWidget::setCurrentIndex);
    return {striscia, pannelli};
}

} // namespace veltricanto
