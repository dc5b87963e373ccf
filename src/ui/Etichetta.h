// The main window's labels: captions and live figures, some in a box whose line is black whatever the
// figure's colour.
#pragma once

#include <QLabel>

namespace veltricanto {

class CifraAccessibile;

class Etichetta : public QLabel {
  public:
    enum class Bordo { Nessuno, Singolo };

    Etichetta(const QString& testo, Bordo bordo, QWidget* genitore);

    // A live figure: Tab reaches it, and a screen reader reads it as a read-only field, named after its
    // caption, whose value is the figure. A count's value is also a number, whose changes can be told.
    // The label itself takes no focus: Qt would then draw its text through a text document, and the second's
    // new figure would repaint the whole box with what lies in it.
    void RendiCifra(bool conteggio = false);
    // The field that takes the focus for the figure, over it; none for a caption.
    CifraAccessibile* Cifra() const { return cifra_; }
    // The figure without the blank the meter's number texts begin with.
    QString Valore() const { return text().trimmed(); }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    Bordo bordo_;
    CifraAccessibile* cifra_ = nullptr;
};

} // namespace veltricanto
