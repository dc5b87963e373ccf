/*
 * Turns the figures of a month, or of a billing period, into a painted bar chart, a tooltip for
 * the day under the mouse and a spoken description. Imposta replaces the figures, rebuilds the
 * description and asks for a repaint. CalcolaGeometria derives the positions from the figures, the
 * widget's size and its font; painting and the tooltip both call it afresh, so they agree on where
 * a day lies and no cached layout can go stale.
 */
#include "ui/GraficoMese.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "stats/StimaMese.h"
#include "ui/TestoQt.h"

#include <QColor>
#include <QHelpEvent>
#include <QPainter>
#include <QPen>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace veltricanto {

namespace {

const QColor ColoreBarre(58, 110, 165);
const QColor ColoreLimite(200, 30, 30);
const QColor ColoreRitmo(20, 120, 40);
const QColor ColoreGriglia(215, 215, 215);

constexpr double Spazio = 4;       // between texts and what they name, in pixels
constexpr double Campione = 22;    // a legend's piece of line
constexpr double PienoBarra = 0.7; // of its day's room a bar fills

// The legend's sample and the line across the chart take the same pen, so they match. This one is
// solid and the other dashed, so the two can be told apart without their colours.
QPen PennaLimite() {
    return QPen(ColoreLimite, 2, Qt::SolidLine);
}

QPen PennaRitmo() {
    return QPen(ColoreRitmo, 2, Qt::DashLine);
}

} // namespace

GraficoMese::GraficoMese(char separatoreDecimale, QWidget* parent)
    : QWidget(parent), separatore_(separatoreDecimale) {
    setAccessibleName(tr("Grafico delle spese del mese"));
    // Qt no longer clears the background before painting, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches it, so a screen reader reads its description as it would a grid's cells.
    setFocusPolicy(Qt::TabFocus);
    // Gives a screen reader a description even before the first Imposta.
    AggiornaDescrizione();
}

void GraficoMese::Imposta(DatiGrafico dati) {
    // The new figures go in first, because the description is built from dati_.
    dati_ = std::move(dati);
    AggiornaDescrizione();
    update();
}

QString GraficoMese::Lire(double valore) const {
    // The title, the axis, the tooltip and the description all write their amounts through here,
    // so they share one rounding and one decimal separator.
    return DaUtf8(TestoSemplice(ArrotondaDecimali(valore, 2), separatore_));
}

QString GraficoMese::NomeMese() const {
    if (!dati_.mese)
        return {};
    // Months count from 1 and the table from 0, so month 11 reads entry 10.
    return DaUtf8(Traduci("Mesi", NomiMesi[static_cast<std::size_t>(dati_.mese->mese - 1)].data())) +
           QLatin1Char(' ') + QString::number(dati_.mese->anno);
}

QString GraficoMese::Spese() const {
    return dati_.periodo ? tr("Spese %1").arg(DaUtf8(TestoPeriodo(*dati_.periodo)))
                         : tr("Spese di %1").arg(NomeMese());
}

// Without a written day number for the bar, its position counts: bar 0 is day 1. In a period the
// month is not stored for a day but found by walking the day numbers from the start.
QString GraficoMese::NomeGiorno(std::size_t i) const {
    const int giorno = i < dati_.numeriGiorni.size() ? dati_.numeriGiorni[i] : static_cast<int>(i) + 1;
    if (!dati_.periodo)
        return QString::number(giorno) + QLatin1Char(' ') + NomeMese();
    // The month of a day of the period: the months of its start, then each one after a 1st.
    int mese = MeseDi(dati_.periodo->inizio);
    // Starts at 1 so that a period beginning on a 1st does not skip its own first month. For 15/11
    // to 14/01, bars 0 to 15 are November; bar 16 is a 1st and makes the month 12, and bar 47 is
    // the next 1st, where 12 % 12 + 1 gives January.
    for (std::size_t j = 1; j <= i && j < dati_.numeriGiorni.size(); ++j) {
        if (dati_.numeriGiorni[j] == 1)
            mese = mese % 12 + 1;
    }
    return QStringLiteral("%1/%2").arg(giorno, 2, 10, QLatin1Char('0')).arg(mese, 2, 10, QLatin1Char('0'));
}

// Returns at least one line, which paintEvent relies on. A legend line needs both of its figures;
// with one of them absent it is left out.
std::vector<QString> GraficoMese::RigheTitolo() const {
    if (!dati_.mese)
        return {tr("Nessun mese scelto")};
    std::vector<QString> righe{tr("%1: %2 lire").arg(Spese(), Lire(dati_.totale))};
    if (dati_.limite && dati_.limiteGiornaliero)
        righe.push_back((dati_.periodo ? tr("Limite: %1 lire nel periodo, %2 al giorno")
                                       : tr("Limite: %1 lire al mese, %2 al giorno"))
                            .arg(Lire(*dati_.limite), Lire(*dati_.limiteGiornaliero)));
    if (dati_.ritmo && dati_.stima)
        righe.push_back((dati_.periodo ? tr("Ritmo: %1 lire al giorno, stima a fine periodo %2 lire")
                                       : tr("Ritmo: %1 lire al giorno, stima a fine mese %2 lire"))
                            .arg(Lire(*dati_.ritmo), QString::number(StimaInLire(*dati_.stima), 'f', 0)));
    return righe;
}

GraficoMese::Geometria GraficoMese::CalcolaGeometria() const {
    const QFontMetricsF misure(font());
    const double riga = misure.height();
    double etichette = 0;
    const ScalaAsse& scala = dati_.scala;
    // Rounded to the nearest whole number, because a division of doubles can fall just short: 0.3
    // / 0.1 gives slightly less than 3 and would lose the top mark if cut. A step of zero leaves
    // the single mark at 0.
    const int passi = scala.passo > 0 ? static_cast<int>(scala.cima / scala.passo + 0.5) : 0;
    for (int i = 0; i <= passi; ++i)
        etichette = std::max(etichette, misure.horizontalAdvance(Lire(i * scala.passo)));
    // The title's lines, then the axis's unit over the top mark's value, which stands half a line above the
    // top.
    const double alto = static_cast<double>(RigheTitolo().size()) * riga + 1.5 * riga + 3 * Spazio;
    // The widest axis value sets the left margin, with a gap on either side. With values 40 pixels
    // wide the axis stands at 48, and the text, right-aligned to end at 44, starts at 4.
    const double sinistra = etichette + 2 * Spazio;
    const double basso = riga + Spazio;
    const double destra = 3 * Spazio;

    Geometria geometria;
    // A widget smaller than its margins gets an empty area instead of a negative size.
    geometria.area = QRectF(sinistra, alto, std::max(0.0, width() - sinistra - destra),
                            std::max(0.0, height() - alto - basso));
    const QRectF& area = geometria.area;
    // Lire to pixels, upside down because y grows downwards. With a top of 200 lire and an area
    // from y 50 to 250, 50 lire gives 250 - 0.25 * 200 = 200. Values beyond the axis stay on its
    // edge, and an axis without height puts everything at the bottom.
    const auto y = [&](double valore) {
        return scala.cima > 0 ? area.bottom() - std::clamp(valore / scala.cima, 0.0, 1.0) * area.height()
                              : area.bottom();
    };
    for (int i = 0; i <= passi; ++i)
        geometria.tacche.push_back({y(i * scala.passo), i * scala.passo});

    const auto giorni = static_cast<double>(dati_.costi.size());
    const double posto = giorni > 0 ? area.width() / giorni : 0;
    // In 310 pixels, 31 days have 10 each: the bar takes 7 and starts 1.5 into its room. The
    // minimum of 1 keeps bars visible in a very narrow chart.
    const double larghezza = std::max(1.0, posto * PienoBarra);
    // Every day number when they fit under their bars; otherwise the 1st and every fifth.
    const bool tutti = misure.horizontalAdvance(QStringLiteral("31")) + 2 <= posto;
    for (std::size_t i = 0; i < dati_.costi.size(); ++i) {
        const double sinistraBarra = area.left() + posto * static_cast<double>(i) + (posto - larghezza) / 2;
        const double cima = y(dati_.costi[i]);
        geometria.barre.emplace_back(sinistraBarra, cima, larghezza, area.bottom() - cima);
        const int giorno = i < dati_.numeriGiorni.size() ? dati_.numeriGiorni[i] : static_cast<int>(i) + 1;
        // The test is on the calendar day, not on the bar's position: a period starting on the
        // 13th writes 15, 20, 25 and so on. The two lists grow together, so an entry of one
        // belongs to the same entry of the other.
        if (tutti || giorno == 1 || giorno % 5 == 0) {
            geometria.giorniScritti.push_back(giorno);
            geometria.barreScritte.push_back(i);
        }
    }
    // Passes through the same clamping as the bars, so a limit above the axis's top is drawn along
    // the top.
    if (dati_.limiteGiornaliero)
        geometria.yLimite = y(*dati_.limiteGiornaliero);
    if (dati_.ritmo)
        geometria.yRitmo = y(*dati_.ritmo);
    return geometria;
}

void GraficoMese::paintEvent(QPaintEvent* /*evento*/) {
    QPainter pittore(this);
    // Has to come first and cover the whole widget, since Qt leaves the old pixels there. What
    // follows is painted from back to front: marks, bars, axes, then the limit and pace lines over
    // them.
    pittore.fillRect(rect(), palette().color(QPalette::Base));
    const Geometria geometria = CalcolaGeometria();
    const QRectF& area = geometria.area;
    const QFontMetricsF misure(font());
    const double riga = misure.height();
    const QColor testo = palette().color(QPalette::Text);

    // The title and the legend of the lines, each line's sample before its words.
    double yTesto = Spazio;
    const std::vector<QString> righe = RigheTitolo();
    for (std::size_t i = 0; i < righe.size(); ++i) {
        double xTesto = Spazio;
        const bool legenda = i > 0;
        if (legenda) {
            const bool limite = i == 1 && dati_.limite.has_value();
            pittore.setPen(limite ? PennaLimite() : PennaRitmo());
            pittore.drawLine(QPointF(xTesto, yTesto + riga / 2),
                             QPointF(xTesto + Campione, yTesto + riga / 2));
            xTesto += Campione + Spazio;
        }
        pittore.setPen(testo);
        pittore.drawText(QRectF(xTesto, yTesto, width() - xTesto, riga), Qt::AlignLeft | Qt::AlignVCenter,
                         righe[i]);
        yTesto += riga;
    }
    // Uses the text pen left by the loop above, which runs at least once. The unit ends one gap
    // above the top mark's value, which itself reaches half a line over the area.
    pittore.drawText(QRectF(0, area.top() - 1.5 * riga - Spazio, area.left() - Spazio, riga),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("lire"));

    // The axis's marks across the chart, their values beside the axis.
    for (const Tacca& tacca : geometria.tacche) {
        pittore.setPen(ColoreGriglia);
        pittore.drawLine(QPointF(area.left(), tacca.y), QPointF(area.right(), tacca.y));
        pittore.setPen(testo);
        pittore.drawText(QRectF(0, tacca.y - riga / 2, area.left() - Spazio, riga),
                         Qt::AlignRight | Qt::AlignVCenter, Lire(tacca.valore));
    }

    // Each day has its notch under the axis, so a day can be counted where its number is not written.
    pittore.setPen(testo);
    for (const QRectF& barra : geometria.barre) {
        // A day without cost keeps just its notch.
        if (barra.height() > 0)
            pittore.fillRect(barra, ColoreBarre);
        pittore.drawLine(QPointF(barra.center().x(), area.bottom()),
                         QPointF(barra.center().x(), area.bottom() + Spazio / 2));
    }
    const double posto =
        geometria.barre.empty() ? 0 : area.width() / static_cast<double>(geometria.barre.size());
    for (std::size_t i = 0; i < geometria.giorniScritti.size(); ++i) {
        const QRectF& barra = geometria.barre[geometria.barreScritte[i]];
        // The number gets two days' room centred on its bar, so it may spread over its neighbours:
        // with 10 pixels a day the box is 20 wide.
        pittore.drawText(QRectF(barra.center().x() - posto, area.bottom() + Spazio / 2, 2 * posto, riga),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(geometria.giorniScritti[i]));
    }
    pittore.drawLine(area.bottomLeft(), area.bottomRight());
    pittore.drawLine(area.bottomLeft(), area.topLeft());

    // Switched on only now, so the marks, notches and axes above are drawn without smoothing.
    pittore.setRenderHint(QPainter::Antialiasing);
    if (geometria.yLimite) {
        pittore.setPen(PennaLimite());
        pittore.drawLine(QPointF(area.left(), *geometria.yLimite), QPointF(area.right(), *geometria.yLimite));
    }
    if (geometria.yRitmo) {
        pittore.setPen(PennaRitmo());
        pittore.drawLine(QPointF(area.left(), *geometria.yRitmo), QPointF(area.right(), *geometria.yRitmo));
    }
    // A thin frame, rather than the style's focus rectangle, which some styles fill over the whole chart.
    if (hasFocus()) {
        pittore.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        pittore.setBrush(Qt::NoBrush);
        // Moved in by half a pixel so the one-pixel pen falls on whole pixels; with smoothing on,
        // it would otherwise blur over two.
        pittore.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Depends on the number of calls, not on the total, so a month whose calls cost nothing does
    // not claim to have had none.
    if (dati_.mese && dati_.chiamate == 0) {
        pittore.setPen(testo);
        pittore.drawText(area, Qt::AlignCenter,
                         dati_.periodo ? tr("Nessuna chiamata %1").arg(DaUtf8(TestoPeriodo(*dati_.periodo)))
                                       : tr("Nessuna chiamata in %1").arg(NomeMese()));
    }
}

bool GraficoMese::event(QEvent* evento) {
    // Other events have to reach the base class, which passes them on to handlers such as
    // paintEvent.
    if (evento->type() != QEvent::ToolTip)
        return QWidget::event(evento);
    const auto* aiuto = static_cast<QHelpEvent*>(evento);
    const Geometria geometria = CalcolaGeometria();
    const double posto =
        geometria.barre.empty() ? 0 : geometria.area.width() / static_cast<double>(geometria.barre.size());
    const QPointF punto = aiuto->pos();
    if (posto > 0 && geometria.area.contains(punto)) {
        // The whole column of a day answers, not just its bar: with 10 pixels a day, a point 57
        // pixels from the axis gives index 5, the sixth day.
        const auto i = static_cast<std::size_t>((punto.x() - geometria.area.left()) / posto);
        // The area's right edge counts as inside it, and there the division can give one past the
        // last day: 310 / 10 is 31, while 31 bars end at index 30.
        if (i < dati_.costi.size()) {
            QToolTip::showText(aiuto->globalPos(),
                               tr("%1: %2 lire").arg(NomeGiorno(i), Lire(dati_.costi[i])));
            return true;
        }
    }
    QToolTip::hideText();
    // Ignored though handled, so Qt can offer the request to the parent widget.
    evento->ignore();
    return true;
}

// The cost of every day gone by and of any day to come that has calls, then the month's figures: what the
// bars and the lines show, for a screen reader, without a run of noughts for the days still to come.
void GraficoMese::AggiornaDescrizione() {
    if (!dati_.mese) {
        setAccessibleDescription(tr("Nessun mese scelto."));
        return;
    }
    QStringList giorni;
    for (std::size_t i = 0; i < dati_.costi.size(); ++i) {
        // With 10 days gone by, index 9 is listed even at no cost, index 10 only if it has a cost.
        if (i >= dati_.giorniPassati && dati_.costi[i] <= 0)
            continue;
        // Within one month the number is enough, as the sentence opens with the month's name; a
        // period spans months, so its days carry theirs.
        const QString giorno = dati_.periodo ? NomeGiorno(i) : QString::number(i + 1);
        giorni << QStringLiteral("%1: %2").arg(giorno, Lire(dati_.costi[i]));
    }
    // Keeps the sentence whole when no day qualifies.
    if (giorni.isEmpty())
        giorni << tr("Nessun giorno passato");
    QString descrizione = tr("%1 per giorno, in lire. %2. Totale: %3.")
                              .arg(Spese(), giorni.join(QStringLiteral("; ")), Lire(dati_.totale));
    // Same conditions as in RigheTitolo, so the limit and the pace are spoken when they are
    // written above the chart; the pace's test below matches too.
    if (dati_.limite && dati_.limiteGiornaliero)
        descrizione += (dati_.periodo ? tr(" Limite: %1 nel periodo, %2 al giorno.")
                                      : tr(" Limite: %1 al mese, %2 al giorno."))
                           .arg(Lire(*dati_.limite), Lire(*dati_.limiteGiornaliero));
    if (dati_.ritmo && dati_.stima)
        descrizione += (dati_.periodo ? tr(" Ritmo: %1 al giorno; stima a fine periodo: %2.")
                                      : tr(" Ritmo: %1 al giorno; stima a fine mese: %2."))
                           .arg(Lire(*dati_.ritmo), QString::number(StimaInLire(*dati_.stima), 'f', 0));
    setAccessibleDescription(descrizione);
}

} // namespace veltricanto
