// The statistics window's chart of a month: its days as bars of their cost, the monthly limit spread over the
// days as a line, the pace of the current month as a dashed line, the axis in lire and the day numbers under
// the bars. Drawn with QPainter from the numbers of the monthly view; a screen reader gets them as text.
#pragma once

#include "stats/DatiGrafico.h"

#include <QRectF>
#include <QWidget>

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace veltricanto {

// No Q_OBJECT: it has no signals or slots, and the meta-object compiler cannot read the core's C++20
// headers.
class GraficoMese : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(veltricanto::GraficoMese)

  public:
    explicit GraficoMese(char separatoreDecimale, QWidget* parent = nullptr);

    // The month to draw; its figures become the accessible description.
    void Imposta(DatiGrafico dati);
    const DatiGrafico& Dati() const { return dati_; }

    // Where each thing goes at the widget's present size and font.
    struct Tacca {
        double y;
        double valore;
    };
    struct Geometria {
        QRectF area;               // the bars' room: 0 lire at its bottom, the axis's top at its top
        std::vector<QRectF> barre; // one a day, day 1 first; of no height for a day without cost
        std::optional<double> yLimite;
        std::optional<double> yRitmo;
        std::vector<Tacca> tacche;             // the axis's marks, from 0 up
        std::vector<int> giorniScritti;        // the day numbers written under their bars
        std::vector<std::size_t> barreScritte; // and the bars they are written under
    };
    Geometria CalcolaGeometria() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;
    // Over a bar, its day and cost.
    bool event(QEvent* evento) override;

  private:
    // The lines of text over the chart: the month's total, then the lines' legend.
    std::vector<QString> RigheTitolo() const;
    QString Lire(double valore) const;
    QString NomeMese() const;
    // "Spese di Novembre 2026", or "Spese dal 15/11 al 14/01" for the bill's period.
    QString Spese() const;
    // The day of bar `i`: "15 Novembre 2026", or "15/11" in a period.
    QString NomeGiorno(std::size_t i) const;
    void AggiornaDescrizione();

    char separatore_;
    DatiGrafico dati_;
};

} // namespace veltricanto
