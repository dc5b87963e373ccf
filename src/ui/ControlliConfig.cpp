/*
 * Builds the captioned boxes and notes of the configuration window's panels and shows their state.
 * A captioned box is made in steps: label and field are created and placed, then the label is
 * widened towards the field, then the two are tied for the keyboard and screen readers. The
 * functions keep no state of their own: those called at every refresh compare with what the widget
 * already shows.
 */
#include "ui/ControlliConfig.h"

#include "ui/Colori.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>

namespace veltricanto {

// Only the horizontal padding of tabs is capped, at 8 pixels: a style's 24 becomes 8, while 6
// stays 6.
int StileSchedeCompatte::pixelMetric(PixelMetric metrica, const QStyleOption* opzione,
                                     const QWidget* widget) const {
    const int valore = QProxyStyle::pixelMetric(metrica, opzione, widget);
    return metrica == PM_TabBarTabHSpace ? std::min(valore, 8) : valore;
}

// The test must measure the widget afresh at each call, since every trial font is set on it first.
// From 9 points the trials run 9, 9 semi-condensed, 8.5 and so on down to 6.5; if none fits, the
// last one tried stays.
void AdattaCarattere(QWidget* widget, const std::function<bool()>& entra) {
    const QFont carattereSistema = widget->font();
    for (double punti = carattereSistema.pointSizeF(); !entra() && punti >= 6.5; punti -= 0.5) {
        for (const QFont::Stretch larghezza : {QFont::Unstretched, QFont::SemiCondensed}) {
            QFont carattere = carattereSistema;
            carattere.setPointSizeF(punti);
            carattere.setStretch(larghezza);
            widget->setFont(carattere);
            if (entra())
                return;
        }
    }
}

QLabel* EtichettaBordata(const QString& testo, QWidget* genitore) {
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    etichetta->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return etichetta;
}

// Both widgets must already be placed, as the room is worked out from their positions. With the
// label at 8, the field at 128 and characters averaging 6 pixels, the label can reach 114 wide,
// one character short of the field. It is never widened for a text that already fits.
void AllargaPerIlTesto(QLabel* etichetta, const QWidget* campo) {
    const int spazio = etichetta->fontMetrics().averageCharWidth();
    const int voluta = etichetta->sizeHint().width() + spazio / 2;
    const int massima = campo->x() - spazio - etichetta->x();
    if (voluta > etichetta->width())
        etichetta->resize(std::min(voluta, massima), etichetta->height());
}

QLineEdit* Casella(const QString& nome, QWidget* genitore) {
    auto* casella = new QLineEdit(genitore);
    casella->setObjectName(nome);
    return casella;
}

void ImpostaTesto(QLineEdit* casella, const QString& testo) {
    // Setting even the same text would move the cursor to the end and drop the selection while the
    // user types.
    if (casella->text() != testo)
        casella->setText(testo);
}

void MostraErrore(QLineEdit* casella, bool errato, const QString& suggerimento) {
    if (casella->toolTip() == suggerimento && casella->accessibleDescription().isEmpty() != errato)
        return;
    casella->setToolTip(suggerimento);
    // Qt has no state of a value in error to give a screen reader: its description says so first.
    const QString nonValido = QCoreApplication::translate("veltricanto::Config", "Valore non valido");
    casella->setAccessibleDescription(!errato || suggerimento.startsWith(nonValido)
                                          ? suggerimento
                                          : nonValido + QStringLiteral(". ") + suggerimento);
    // Starting from the parent's palette, not the box's own, removes the error colour once the
    // value is valid.
    QPalette colori = casella->parentWidget()->palette();
    if (errato)
        colori.setColor(QPalette::Text, Leggibile(RossoLeggibile(), colori.color(QPalette::Base)));
    casella->setPalette(colori);
}

void MostraSolaLettura(QLineEdit* casella, bool solaLettura) {
    if (casella->isReadOnly() == solaLettura && !casella->toolTip().isEmpty() == solaLettura)
        return;
    casella->setReadOnly(solaLettura);
    casella->setToolTip(solaLettura
                            ? QCoreApplication::translate("veltricanto::Config",
                                                          "Durante una chiamata i totali seguono il "
                                                          "contatore: si possono modificare a chiamata "
                                                          "ferma.")
                            : QString());
    QPalette colori = casella->parentWidget()->palette();
    // A locked box takes the window's background, so it doesn't look open to typing.
    if (solaLettura)
        colori.setColor(QPalette::Base, colori.color(QPalette::Window));
    casella->setPalette(colori);
}

void Lega(QLabel* etichetta, QWidget* campo) {
    etichetta->setBuddy(campo);
    // The spoken name drops the shortcut mark and outer spaces, so " Festivi" is read as
    // "Festivi"; the label's own text is unchanged.
    campo->setAccessibleName(etichetta->text().remove(QLatin1Char('&')).trimmed());
}

QLineEdit* CasellaConDidascalia(const QString& didascalia, const QString& nome, QWidget* pannello,
                                const RettangoloTwips& postoDidascalia, const RettangoloTwips& postoCasella) {
    QLabel* etichetta = EtichettaBordata(didascalia, pannello);
    PosizionaInTwips(etichetta, postoDidascalia);
    QLineEdit* casella = Casella(nome, pannello);
    PosizionaInTwips(casella, postoCasella);
    AllargaPerIlTesto(etichetta, casella);
    Lega(etichetta, casella);
    return casella;
}

QLabel* Nota(const QString& testo, const QString& nome, QWidget* pannello, const RettangoloTwips& posto) {
    auto* nota = new QLabel(testo, pannello);
    nota->setObjectName(nome);
    nota->setWordWrap(true);
    nota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PosizionaInTwips(nota, posto);
    return nota;
}

} // namespace veltricanto
