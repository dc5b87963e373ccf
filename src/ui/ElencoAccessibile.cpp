/*
 * Replaces Qt's accessible interface for combo boxes that cannot be edited. RendiElenchiUdibili
 * registers Fabbrica with Qt, which then asks it for an interface when an object is queried;
 * Fabbrica answers with an InterfacciaElenco or declines with null. The interface reads from the
 * live combo box and keeps no copy of the chosen item, so it has nothing to refresh.
 */
#include "ui/ElencoAccessibile.h"

#include "ui/TestoSoloLettura.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeySequence>

namespace veltricanto {

namespace {

// What Qt's own list gives (its popup as its one child, its actions, its name and value), and the item
// chosen as a text that cannot be edited.
class InterfacciaElenco : public QAccessibleWidget, public TestoSoloLettura {
  public:
    explicit InterfacciaElenco(QComboBox* elenco) : QAccessibleWidget(elenco, QAccessible::ComboBox) {}

    QString text(QAccessible::Text tipo) const override {
        // On Linux a list's label is told by its relation, and its name is what it shows, as Qt does.
#ifdef Q_OS_UNIX
        if (tipo == QAccessible::Name && Elenco()->accessibleName().isEmpty() && !TestoLetto().isEmpty())
            return TestoLetto();
#endif
        if (tipo == QAccessible::Value)
            return TestoLetto();
        if (tipo == QAccessible::Accelerator)
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(tipo);
    }
    using TestoSoloLettura::text;

    QAccessible::State state() const override {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.expandable = true;
        // The view can be asked even while the popup is closed, so its visibility tells the two
        // states apart; doAction relies on the same test.
        stato.expanded = Elenco()->view()->isVisible();
        return stato;
    }
    int childCount() const override {
        return 1;
    }
    QAccessibleInterface* child(int indice) const override {
        return indice == 0 ? QAccessible::queryAccessibleInterface(Elenco()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override {
        // Has to agree with child(): the view is child 0, and anything else, null included, is no
        // child.
        return figlio && figlio->object() == Elenco()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override {
        return nullptr;
    }

    QStringList actionNames() const override {
        return {showMenuAction(), pressAction()};
    }
    void doAction(const QString& azione) override {
        // Both names do the same thing, opening a closed list and closing an open one.
        if (azione != showMenuAction() && azione != pressAction())
            return;
        if (Elenco()->view()->isVisible())
            Elenco()->hidePopup();
        else
            Elenco()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return {};
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        // The cast comes before the conversion to void*: with two base classes the text part need
        // not lie at the address of `this`, and Qt casts the pointer straight back.
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString TestoLetto() const override {
        return Elenco()->currentText();
    }

  private:
    QComboBox* Elenco() const {
        return static_cast<QComboBox*>(widget());
    }
};

QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto) {
    // Qt tries an object's class name and then those of its base classes, so a class derived from
    // QComboBox arrives here too.
    if (classe != QLatin1String("QComboBox"))
        return nullptr;
    auto* elenco = static_cast<QComboBox*>(oggetto);
    return elenco->isEditable() ? nullptr : new InterfacciaElenco(elenco);
}

} // namespace

void RendiElenchiUdibili() {
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    static_cast<void>(installata);
}

} // namespace veltricanto
