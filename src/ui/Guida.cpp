/*
 * Shows the HTML guide in a window with an index and a search, and opens it on F1. An
 * application-wide event filter catches the key, ParteDellaGuida turns the window's class into an
 * anchor, and ApriGuida shows the one guide there. The index is built from the page's headings,
 * with the anchor stored in the entry as the key. It works both ways: choosing an entry scrolls
 * the text, and scrolling the text moves the chosen entry.
 */
#include "ui/Guida.h"

#include "ui/Traduzioni.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The guide lives in the ui library's resources; a static library's resources are registered by hand.
static void InizializzaGuida() {
    // Stands outside the namespace because Q_INIT_RESOURCE declares a global function and cannot
    // be used within one.
    Q_INIT_RESOURCE(guida);
}

namespace veltricanto {

namespace {

QString PaginaGuida() {
    // Languages other than English get the Italian page.
    return LinguaInUso() == Lingua::Inglese ? QStringLiteral(":/guida/guida-en.html")
                                            : QStringLiteral(":/guida/guida-it.html");
}

// The anchor a heading of the guide opens with (the guide writes each heading as <a name="...">).
QString AncoraDelTitolo(const QTextBlock& blocco) {
    // The first anchor found in the block wins; a block without one gives an empty string, which
    // callers take as no entry.
    for (auto frammento = blocco.begin(); !frammento.atEnd(); ++frammento) {
        const QStringList nomi = frammento.fragment().charFormat().anchorNames();
        if (!nomi.isEmpty())
            return nomi.constFirst();
    }
    return {};
}

// The QPointer turns null by itself when the guide is destroyed, as happens on closing, so
// ApriGuida can test it. It is returned by reference because ApriGuida also stores the new guide
// in it.
QPointer<Guida>& GuidaAperta() {
    static QPointer<Guida> guida;
    return guida;
}

// The parts about each window, by the window's class: the guide knows the windows, not they the guide.
struct ParteFinestra {
    // Compared with the meta-object's class name, so it needs the namespace; a class renamed
    // without this table falls back to the main part.
    const char* classe;
    const char* parte;
};
constexpr ParteFinestra PartiFinestre[] = {
    {"veltricanto::Cost", "principale"},        {"veltricanto::Config", "configurazione"},
    {"veltricanto::SceltaFile", "programmi"},   {"veltricanto::StatColl", "statistiche"},
    {"veltricanto::AboutForm", "informazioni"}, {"QMessageBox", "messaggi"},
};

class AiutoF1 : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        // Installed on the application, the filter sees events of objects that are not widgets
        // too; this test is what makes the cast to QWidget below valid.
        if (evento->type() != QEvent::KeyPress || !oggetto->isWidgetType())
            return false;
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Only the bare key: Shift+F1, for one, goes on to the widget.
        if (tasto->key() != Qt::Key_F1 || tasto->modifiers() != Qt::NoModifier)
            return false;
        QWidget* finestra = static_cast<QWidget*>(oggetto)->window();
        // A menu open over a window is that window's.
        if (qobject_cast<QMenu*>(finestra) && finestra->parentWidget())
            finestra = finestra->parentWidget()->window();
        if (qobject_cast<Guida*>(finestra))
            return true; // the guide is already there
        ApriGuida(finestra, ParteDellaGuida(finestra));
        // Ends the key press here; passed on, an unused key would travel up to the parent widgets
        // and meet this filter again at each.
        return true;
    }
};

} // namespace

Guida::Guida(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Has to run before the page is looked for, or the resource would not be found.
    InizializzaGuida();
    setObjectName(QStringLiteral("Guida"));
    // Closing destroys the window, which also empties the pointer kept by GuidaAperta.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Guida di Veltricanto"));

    indice_ = new QListWidget;
    indice_->setObjectName(QStringLiteral("Indice"));
    indice_->setAccessibleName(tr("Indice della guida"));

    auto* etichettaCerca = new QLabel(tr("&Cerca:"));
    cerca_ = new QLineEdit;
    cerca_->setObjectName(QStringLiteral("Cerca"));
    cerca_->setAccessibleName(tr("Cerca nella guida"));
    cerca_->setClearButtonEnabled(true);
    etichettaCerca->setBuddy(cerca_);
    auto* successivo = new QPushButton(tr("&Trova"));
    successivo->setObjectName(QStringLiteral("Trova"));
    successivo->setAutoDefault(false);
    esitoRicerca_ = new QLabel;
    esitoRicerca_->setObjectName(QStringLiteral("EsitoRicerca"));

    testo_ = new QTextBrowser;
    testo_->setObjectName(QStringLiteral("Testo"));
    testo_->setAccessibleName(tr("Testo della guida"));
    testo_->setOpenLinks(true);
    testo_->setOpenExternalLinks(false);
    // As a source, so the page finds its style sheet beside it.
    const QString pagina = PaginaGuida();
    if (QFile::exists(pagina))
        testo_->setSource(QUrl(QStringLiteral("qrc") + pagina));
    else
        testo_->setPlainText(tr("La guida non è stata trovata nel programma: %1.").arg(pagina));

    auto* riga = new QHBoxLayout;
    riga->addWidget(etichettaCerca);
    riga->addWidget(cerca_, 1);
    riga->addWidget(successivo);
    riga->addWidget(esitoRicerca_);
    auto* destra = new QWidget;
    auto* colonna = new QVBoxLayout(destra);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addLayout(riga);
    colonna->addWidget(testo_, 1);
    auto* divisore = new QSplitter;
    divisore->addWidget(indice_);
    divisore->addWidget(destra);
    divisore->setStretchFactor(1, 1);
    divisore->setSizes({300, 560});
    auto* tutto = new QVBoxLayout(this);
    tutto->addWidget(divisore);
    resize(900, 620);

    // Needs the page already loaded, since it reads the headings from the document.
    CreaIndice();
    // Activation covers the keyboard and the connection below a single click. Where the platform
    // activates on one click both may fire, and the second call just goes to the same place.
    connect(indice_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* voce) { MostraParte(voce->data(Qt::UserRole).toString()); });
    connect(indice_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* voce) { MostraParte(voce->data(Qt::UserRole).toString()); });
    connect(cerca_, &QLineEdit::returnPressed, this, &Guida::Cerca);
    connect(successivo, &QPushButton::clicked, this, &Guida::Cerca);
    // An earlier "not found" no longer holds once the word changes.
    connect(cerca_, &QLineEdit::textChanged, esitoRicerca_, &QLabel::clear);
    // Follows any movement of the text, whether from the wheel, a search or a link.
    connect(testo_->verticalScrollBar(), &QScrollBar::valueChanged, this, &Guida::SegnaParteInVista);
}

// Esc closes it, as it closes the program's other windows.
void Guida::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void Guida::CreaIndice() {
    for (QTextBlock blocco = testo_->document()->begin(); blocco.isValid(); blocco = blocco.next()) {
        const int livello = blocco.blockFormat().headingLevel();
        const QString ancora = AncoraDelTitolo(blocco);
        // Headings of the second and third level that have an anchor make the index; others could
        // not be reached from it. With the plain fallback text there are no headings, and the
        // index stays empty.
        if ((livello != 2 && livello != 3) || ancora.isEmpty())
            continue;
        auto* voce =
            new QListWidgetItem(livello == 3 ? QStringLiteral("    ") + blocco.text() : blocco.text());
        voce->setData(Qt::UserRole, ancora);
        indice_->addItem(voce);
    }
}

void Guida::MostraParte(const QString& parte) {
    if (parte.isEmpty()) {
        testo_->verticalScrollBar()->setValue(0);
        return;
    }
    testo_->scrollToAnchor(parte);
    // Scrolling has already made SegnaParteInVista choose a row, but near the end of the guide a
    // heading cannot reach the top, and that row would be an earlier part. The requested one is
    // therefore set last. An anchor that is not in the index leaves the row as it was.
    for (int i = 0; i < indice_->count(); ++i) {
        if (indice_->item(i)->data(Qt::UserRole).toString() == parte) {
            indice_->setCurrentRow(i);
            break;
        }
    }
}

// The contents follow the reading: the part at the top of the text is the one chosen.
void Guida::SegnaParteInVista() {
    const int alto = testo_->verticalScrollBar()->value();
    QAbstractTextDocumentLayout* disposizione = testo_->document()->documentLayout();
    QString inVista;
    for (QTextBlock blocco = testo_->document()->begin(); blocco.isValid(); blocco = blocco.next()) {
        if (blocco.blockFormat().headingLevel() == 0)
            continue;
        // Blocks come from top to bottom, so the first heading below the top edge ends the search
        // and the last one kept is the part being read. One pixel of slack is allowed: with the
        // text scrolled to 500, a heading at 501 counts and one at 502 does not.
        if (disposizione->blockBoundingRect(blocco).top() > alto + 1)
            break;
        if (const QString ancora = AncoraDelTitolo(blocco); !ancora.isEmpty())
            inVista = ancora;
    }
    for (int i = 0; i < indice_->count(); ++i) {
        if (indice_->item(i)->data(Qt::UserRole).toString() == inVista) {
            // The row follows the text here, so the list's signals are held back and cannot pass
            // for a choice by the user.
            const QSignalBlocker blocco(indice_);
            indice_->setCurrentRow(i);
            break;
        }
    }
}

// From the cursor on, and round from the beginning: a search always finds the next place, if there is one.
void Guida::Cerca() {
    const QString parola = cerca_->text();
    if (parola.isEmpty())
        return;
    // A hit is selected and moves the cursor, so the next search goes on after it. Only when
    // nothing follows does the search start over from the top, and only a second miss means the
    // word is absent.
    if (!testo_->find(parola)) {
        testo_->moveCursor(QTextCursor::Start);
        if (!testo_->find(parola)) {
            esitoRicerca_->setText(tr("Non trovato"));
            return;
        }
    }
    esitoRicerca_->clear();
}

Guida* ApriGuida(QWidget* finestra, const QString& parte) {
    QPointer<Guida>& aperta = GuidaAperta();
    // Beside the window it was asked from, which may be shown modally: a window of its own would be blocked.
    if (aperta && aperta->parentWidget() != finestra)
        delete aperta.data();
    // Deleting a guide under another window emptied the pointer at once, so this test covers both
    // that case and a guide not yet opened.
    if (!aperta)
        aperta = new Guida(finestra);
    aperta->show();
    aperta->raise();
    aperta->activateWindow();
    // Comes after showing, because the text wraps to the window's width and a heading's height
    // depends on that. It runs for a guide already open too.
    aperta->MostraParte(parte);
    return aperta;
}

QString ParteDellaGuida(const QWidget* finestra) {
    for (const ParteFinestra& voce : PartiFinestre) {
        // The first match wins, and inherits() accepts derived classes, so a class derived from
        // another in the table would have to stand before it. A null window falls through to the
        // main part.
        if (finestra && finestra->inherits(voce.classe))
            return QLatin1String(voce.parte);
    }
    return QStringLiteral("principale");
}

void InstallaAiutoF1(QCoreApplication& applicazione) {
    static AiutoF1* aiuto = nullptr;
    // Further calls do nothing: a second filter would handle the same key twice.
    if (aiuto)
        return;
    aiuto = new AiutoF1(&applicazione);
    applicazione.installEventFilter(aiuto);
}

} // namespace veltricanto
