// The main window's labels: captions and live figures, some in a box whose line is black whatever the
// figure's colour.
#pragma once

#include <QLabel>

namespace veltricanto {

class Etichetta : public QLabel {
  public:
    enum class Bordo { Nessuno, Singolo };

    Etichetta(const QString& testo, Bordo bordo, QWidget* genitore);

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    Bordo bordo_;
};

} // namespace veltricanto
