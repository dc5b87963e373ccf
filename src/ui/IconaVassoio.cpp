/*
 * Keeps the program's icon in the system tray, with a menu and a tooltip that follow the call. The
 * constructor ties the menu entries and clicks to the functions it is given; afterwards Aggiorna
 * is fed the current state and compares it with the last one, so a new picture is made only when
 * something in it changes. IconaInChiamata paints that picture from the program's icon.
 */
#include "ui/IconaVassoio.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include <algorithm>
#include <utility>

namespace veltricanto {

// The tray icon is built from programma_, not from the parameter, whose content has been moved
// away; programma_ must therefore be initialised before icona_.
IconaVassoio::IconaVassoio(QIcon programma, Azioni azioni, QObject* genitore)
    : QObject(genitore), programma_(std::move(programma)), menu_(new QMenu),
      icona_(new QSystemTrayIcon(programma_, this)) {
    menu_->setObjectName(QStringLiteral("MenuVassoio"));
    // Has to stay the first entry, because Aggiorna changes the text of whichever action comes
    // first.
    QAction* start = menu_->addAction(tr("&Start"));
    start->setObjectName(QStringLiteral("VassoioStart"));
    connect(start, &QAction::triggered, this, azioni.startStop);
    menu_->addAction(tr("&Statistiche"), this, azioni.statistiche)
        ->setObjectName(QStringLiteral("VassoioStatistiche"));
    menu_->addAction(tr("&Configurazione"), this, azioni.configurazione)
        ->setObjectName(QStringLiteral("VassoioConfigurazione"));
    menu_->addSeparator();
    menu_->addAction(tr("&Quit"), this, azioni.quit)->setObjectName(QStringLiteral("VassoioQuit"));
    icona_->setContextMenu(menu_);
    connect(icona_, &QSystemTrayIcon::activated, this,
            [mostra = std::move(azioni.mostra)](QSystemTrayIcon::ActivationReason motivo) {
                // Other reasons, such as the request for the context menu, do not show the window.
                if (motivo == QSystemTrayIcon::Trigger || motivo == QSystemTrayIcon::DoubleClick)
                    mostra();
            });
    // Sets the tooltip before the icon appears.
    Aggiorna(false, {}, {}, tr("&Start"));
    icona_->show();
}

IconaVassoio::~IconaVassoio() {
    delete menu_; // a menu with no parent widget: the tray does not own it
}

void IconaVassoio::Aggiorna(bool inCorso, const QString& tempo, const QString& costo, const QString& start) {
    // Blanks around the figure are dropped, so they neither count as a change nor take room in the
    // picture.
    const QString cifra = costo.trimmed();
    if (inCorso) {
        icona_->setToolTip(tr("Veltricanto: chiamata in corso da %1, %2 lire").arg(tempo, cifra));
        // Redrawn at a pulse end only, when the cost changes: the tray is told of every new picture.
        if (!inCorso_ || cifra != costoDisegnato_)
            icona_->setIcon(IconaInChiamata(programma_, cifra));
    } else {
        icona_->setToolTip(tr("Veltricanto: nessuna chiamata in corso"));
        if (inCorso_)
            icona_->setIcon(programma_);
    }
    // Stored only after the comparisons above, which need the previous state. If the time moves on
    // while the cost stays at 127, only the tooltip changes; at 254 the icon is redrawn.
    inCorso_ = inCorso;
    costoDisegnato_ = inCorso ? cifra : QString();
    menu_->actions().constFirst()->setText(start);
}

QIcon IconaVassoio::IconaInChiamata(const QIcon& programma, const QString& costo) {
    QIcon icona;
    // One picture for each common size, so the tray can pick a drawn one rather than scale
    // another.
    for (const int lato : {16, 22, 24, 32, 48, 64}) {
        QPixmap immagine(lato, lato);
        immagine.fill(Qt::transparent);
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        programma.paint(&pittore, immagine.rect());
        // The mark of a call under way, in a corner, bordered so it reads on any panel.
        const int segno = std::max(6, lato / 3);
        pittore.setPen(QPen(Qt::white, std::max(1, lato / 24)));
        pittore.setBrush(QColor(0x00, 0xA0, 0x00));
        pittore.drawEllipse(QRect(lato - segno - 1, 1, segno, segno));
        // The cost across the bottom where there is room for it to be read.
        if (lato >= 32 && !costo.isEmpty()) {
            QFont carattere;
            carattere.setBold(true);
            int dimensione = lato * 3 / 8;
            carattere.setPixelSize(dimensione);
            // Starts at three eighths of the side, 12 pixels for 32, and shrinks until the cost
            // fits with a pixel to spare on either side, but stops at 6 pixels.
            while (dimensione > 6 && QFontMetrics(carattere).horizontalAdvance(costo) > lato - 2)
                carattere.setPixelSize(--dimensione);
            pittore.setFont(carattere);
            const int altezza = QFontMetrics(carattere).height();
            const QRect fascia(0, lato - altezza - 1, lato, altezza + 1);
            // Partly transparent, so the program's icon still shows through behind the white
            // figure.
            pittore.fillRect(fascia, QColor(0, 0, 0, 190));
            pittore.setPen(Qt::white);
            pittore.drawText(fascia, Qt::AlignCenter, costo);
        }
        // The painter has to release the pixmap before it is copied into the icon.
        pittore.end();
        icona.addPixmap(immagine);
    }
    return icona;
}

} // namespace veltricanto
