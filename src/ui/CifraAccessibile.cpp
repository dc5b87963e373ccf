#include "ui/CifraAccessibile.h"

#include "ui/Etichetta.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <utility>

namespace veltricanto {

namespace {

AscoltoAnnunci& Ascolto() {
    static AscoltoAnnunci ascolto;
    return ascolto;
}

// Read as a field that cannot be edited, whose text and value are the figure; a count has a number for
// value as well, so that its changes can be told.
class InterfacciaCifra : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleValueInterface {
  public:
    explicit InterfacciaCifra(CifraAccessibile* cifra)
        : QAccessibleWidget(cifra, QAccessible::EditableText) {}

    QString text(QAccessible::Text tipo) const override {
        return tipo == QAccessible::Value ? Valore() : QAccessibleWidget::text(tipo);
    }
    QAccessible::State state() const override {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.readOnly = true;
        stato.selectableText = true;
        return stato;
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (tipo == QAccessible::ValueInterface && Cifra().Conteggio())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    // The text, read only: no selection, the cursor at its start.
    void selection(int, int* inizio, int* fine) const override { *inizio = *fine = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int inizio, int fine) const override { return Valore().mid(inizio, fine - inizio); }
    int characterCount() const override { return static_cast<int>(Valore().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* inizio, int* fine) const override {
        *inizio = 0;
        *fine = characterCount();
        return {};
    }

    QVariant currentValue() const override { return Cifra().ValoreConteggio(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    const CifraAccessibile& Cifra() const { return *static_cast<const CifraAccessibile*>(widget()); }
    QString Valore() const { return Cifra().Figura().Valore(); }
};

// CifraAccessibile has no meta-object of its own: it is asked for as a QWidget.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto) {
    if (classe != QLatin1String("QWidget"))
        return nullptr;
    auto* cifra = dynamic_cast<CifraAccessibile*>(oggetto);
    return cifra ? new InterfacciaCifra(cifra) : nullptr;
}

} // namespace

CifraAccessibile::CifraAccessibile(Etichetta* etichetta, bool conteggio)
    : QWidget(etichetta->parentWidget()), etichetta_(etichetta), conteggio_(conteggio) {
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    static_cast<void>(installata);
    // Without the focus it has no size: laid over the figures, it would be painted again with every second's
    // new figure.
    move(etichetta->pos());
    resize(0, 0);
    setFocusPolicy(Qt::TabFocus);
    // The mouse reaches the label beneath, and the window's menu with it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QVariant CifraAccessibile::ValoreConteggio() const {
    return etichetta_->Valore().toInt();
}

void CifraAccessibile::AnnunciaValore() {
    if (!conteggio_)
        return;
    QAccessibleValueChangeEvent evento(this, ValoreConteggio());
    Annuncia(evento);
}

void CifraAccessibile::focusInEvent(QFocusEvent* evento) {
    setGeometry(etichetta_->geometry());
    QWidget::focusInEvent(evento);
}

void CifraAccessibile::focusOutEvent(QFocusEvent* evento) {
    resize(0, 0);
    QWidget::focusOutEvent(evento);
}

// Nothing but the mark of the focus, inside the figure's box.
void CifraAccessibile::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter pittore(this);
    pittore.setPen(QPen(etichetta_->palette().color(QPalette::WindowText), 1, Qt::DotLine));
    pittore.drawRect(rect().adjusted(2, 2, -3, -3));
}

void Annuncia(QAccessibleEvent& evento) {
    if (Ascolto())
        Ascolto()(evento);
    QAccessible::updateAccessibility(&evento);
}

AscoltoAnnunci AscoltaAnnunci(AscoltoAnnunci ascolto) {
    return std::exchange(Ascolto(), std::move(ascolto));
}

} // namespace veltricanto
