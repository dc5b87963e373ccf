#include "ui/CifraAccessibile.h"

#include "ui/Etichetta.h"
#include "ui/TestoSoloLettura.h"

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
class InterfacciaCifra : public QAccessibleWidget, public TestoSoloLettura, public QAccessibleValueInterface {
  public:
    explicit InterfacciaCifra(CifraAccessibile* cifra)
        : QAccessibleWidget(cifra, QAccessible::EditableText) {}

    QString text(QAccessible::Text tipo) const override {
        return tipo == QAccessible::Value ? TestoLetto() : QAccessibleWidget::text(tipo);
    }
    using TestoSoloLettura::text;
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

    QString TestoLetto() const override { return Cifra().Figura().Valore(); }

    QVariant currentValue() const override { return Cifra().ValoreConteggio(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    const CifraAccessibile& Cifra() const { return *static_cast<const CifraAccessibile*>(widget()); }
};

// A notice of the window, named after what it says.
class InterfacciaAnnuncio : public QAccessibleWidget {
  public:
    explicit InterfacciaAnnuncio(Annuncio* annuncio)
        : QAccessibleWidget(annuncio, QAccessible::Notification) {}
};

// CifraAccessibile and Annuncio have no meta-object of their own: they are asked for as a QWidget.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto) {
    if (classe != QLatin1String("QWidget"))
        return nullptr;
    if (auto* cifra = dynamic_cast<CifraAccessibile*>(oggetto))
        return new InterfacciaCifra(cifra);
    if (auto* annuncio = dynamic_cast<Annuncio*>(oggetto))
        return new InterfacciaAnnuncio(annuncio);
    return nullptr;
}

void InstallaFabbrica() {
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    static_cast<void>(installata);
}

} // namespace

CifraAccessibile::CifraAccessibile(Etichetta* etichetta, bool conteggio)
    : QWidget(etichetta->parentWidget()), etichetta_(etichetta), conteggio_(conteggio) {
    InstallaFabbrica();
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

Annuncio::Annuncio(QWidget* finestra) : QWidget(finestra) {
    InstallaFabbrica();
    setObjectName(QStringLiteral("Annuncio"));
    // Nothing to see and nothing to click: it is there for a screen reader alone.
    resize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Annuncio::Di(const QString& testo) {
    setAccessibleName(testo);
    // A reader speaks a notice as it comes on the screen, wherever the focus is.
    QAccessibleEvent evento(this, QAccessible::ObjectShow);
    Annuncia(evento);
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
