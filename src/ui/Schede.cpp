#include "ui/Schede.h"

#include "ui/TwipsSchermo.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QTabWidget>

namespace veltricanto {

namespace {

QRect InPixel(const RettangoloTwips& posto, double dpi) {
    return {PixelDaTwips(posto.sinistra, dpi), PixelDaTwips(posto.alto, dpi),
            PixelDaTwips(posto.larghezza, dpi), PixelDaTwips(posto.altezza, dpi)};
}

// The tab widget lays its pages out only when it is shown, and again as it likes: the panel is placed anew
// whenever its page moves, resizes or shows, always at the same place in the window.
class PaginaScheda : public QWidget {
  public:
    PaginaScheda(QWidget* finestra, const QRect& postoNellaFinestra)
        : pannello_(new QWidget(this)), finestra_(finestra), postoNellaFinestra_(postoNellaFinestra) {
        pannello_->setGeometry(postoNellaFinestra_);
    }
    QWidget* Pannello() const { return pannello_; }

  protected:
    void resizeEvent(QResizeEvent* evento) override {
        QWidget::resizeEvent(evento);
        Colloca();
    }
    void moveEvent(QMoveEvent* evento) override {
        QWidget::moveEvent(evento);
        Colloca();
    }
    void showEvent(QShowEvent* evento) override {
        QWidget::showEvent(evento);
        Colloca();
    }

  private:
    void Colloca() {
        if (finestra_->isAncestorOf(this))
            pannello_->move(mapFrom(finestra_, postoNellaFinestra_.topLeft()));
    }

    QWidget* pannello_;
    QWidget* finestra_;
    QRect postoNellaFinestra_;
};

} // namespace

StrisciaSchede CreaSchede(QWidget* finestra, const DisegnoSchede& disegno) {
    auto* striscia = new QTabWidget(finestra);
    striscia->setObjectName(QString::fromLatin1(disegno.nomeStriscia));
    const double dpi = DpiLogico(finestra);
    striscia->setGeometry(InPixel(disegno.striscia, dpi));
    std::vector<QWidget*> pannelli;
    for (int i = 0; i < static_cast<int>(disegno.schede.size()); ++i) {
        const Scheda& scheda = disegno.schede[static_cast<std::size_t>(i)];
        auto* pagina = new PaginaScheda(finestra, InPixel(disegno.pannelli, dpi));
        QWidget* pannello = pagina->Pannello();
        pannello->setObjectName(QString::fromLatin1(disegno.nomePannello).arg(i));
        pagina->setObjectName(pannello->objectName() + QStringLiteral("_pagina"));
        // The captions are the window's own texts, translated in its name.
        const char* contesto = finestra->metaObject()->className();
        const QString didascalia = QCoreApplication::translate(contesto, scheda.didascalia);
        // A screen reader names the panel's controls after their tab.
        pagina->setAccessibleName(QString(didascalia).remove(QLatin1Char('&')));
        striscia->addTab(pagina, didascalia);
        striscia->setTabToolTip(i, QCoreApplication::translate(contesto, scheda.suggerimento));
        pannelli.push_back(pannello);
    }
    // Qt turns the tabs with Ctrl+Tab from anywhere in them, with Ctrl+PgDn and Ctrl+PgUp only from the tab
    // bar: from a panel too, as the desktop's other tabbed windows do.
    for (const auto& [tasti, passo] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* scorciatoia = new QShortcut(tasti, striscia, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        QObject::connect(scorciatoia, &QShortcut::activated, striscia, [striscia, passo] {
            striscia->setCurrentIndex((striscia->currentIndex() + passo + striscia->count()) %
                                      striscia->count());
        });
    }
    return {striscia, pannelli};
}

} // namespace veltricanto
