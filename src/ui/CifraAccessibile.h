// A live figure of the main window as a screen reader finds it: a read-only field over the figure's label,
// reached with Tab, named after the caption tied to it (or its own accessible name), whose value is the
// figure.
#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>

class QAccessibleEvent;

namespace veltricanto {

class Etichetta;

class CifraAccessibile : public QWidget {
  public:
    // Lies over `etichetta`, a sibling of it, while it has the focus, and paints only the mark of the focus.
    // A count's value is also a number.
    CifraAccessibile(Etichetta* etichetta, bool conteggio);

    const Etichetta& Figura() const { return *etichetta_; }
    bool Conteggio() const { return conteggio_; }
    // A count's value as a number: 0 while it is blank.
    QVariant ValoreConteggio() const;
    // Tells a screen reader that a count's value changed.
    void AnnunciaValore();

  protected:
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

  private:
    Etichetta* etichetta_;
    bool conteggio_;
};

// Tells a screen reader something it did not ask for, wherever the focus is: a notice of the window, without
// a size of its own, that says each new text as a notice just come on the screen.
class Annuncio : public QWidget {
  public:
    explicit Annuncio(QWidget* finestra);
    void Di(const QString& testo);
};

// Tells a screen reader through Qt, which passes it on only while a reader listens; and whoever listens
// here. Tests listen here: Qt's own listener hears nothing on a platform with no reader, as theirs is.
void Annuncia(QAccessibleEvent& evento);
using AscoltoAnnunci = std::function<void(QAccessibleEvent&)>;
// Returns the listener it replaces.
AscoltoAnnunci AscoltaAnnunci(AscoltoAnnunci ascolto);

} // namespace veltricanto
