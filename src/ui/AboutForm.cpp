/*
 * Builds the About window in code, with positions given in twips, and keeps its place on the
 * screen between one opening and the next. The constructor makes the labels, restores the place
 * and reads the memory figures once, so they do not change while the window is open. The version
 * label starts empty until ImpostaVersione fills it. Closing passes through done, which stores the
 * place before the dialog is hidden and deleted.
 */
#include "ui/AboutForm.h"

#include "about/FigureMemoria.h"
#include "settings/ChiaviProfilo.h"
#include "ui/Caratteri.h"
#include "ui/Immagini.h"
#include "ui/PostoFinestra.h"
#include "ui/TestoQt.h"
#include "ui/TwipsSchermo.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <string_view>
#include <tuple>

// The icon lives in a static library; this reference keeps the linker from leaving it out.
static void InizializzaRisorse() {
    // The macro declares a function of the global namespace, so this call has to stay outside
    // veltricanto.
    Q_INIT_RESOURCE(risorse);
}

namespace veltricanto {

namespace {

constexpr Posizione PostoDisegnato{1185, 1680};
// A twip is 1/1440 of an inch: at 96 dpi the inside measures 289 by 216 pixels.
constexpr double LarghezzaInterna = 4335;
constexpr double AltezzaInterna = 3240;

QFont Grassetto(QFont font, bool sottolineato = false) {
    font.setBold(true);
    font.setUnderline(sottolineato);
    return font;
}

} // namespace

// The window deletes itself when closed, so it must be created with new and its pointer not used
// afterwards. `posti` is kept by reference and read again in done: it has to outlive the window.
AboutForm::AboutForm(PostiFinestre& posti, FonteMemoria memoria, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      posti_(posti) {
    InizializzaRisorse();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About"));
    const QIcon icona = IconaProgramma();
    setWindowIcon(icona);
    // Set before the labels are made: `normale` below is a copy of it, and the memory figures,
    // given no font of their own, inherit it.
    setFont(FontSansSerif(8.25));
    DimensioneFissaInTwips(this, LarghezzaInterna, AltezzaInterna);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    PosizionaInTwips(picIcon, {120, 180, 480, 480});
    // The label's size is read here, so it must be placed first. At 96 dpi it is 32 pixels wide;
    // with a pixel ratio of 2 the icon is asked for at 64.
    picIcon->setPixmap(icona.pixmap(picIcon->size(), devicePixelRatio()));
    picIcon->setAccessibleName(tr("Icona di Veltricanto"));

    const QFont normale = font();
    const QFont grassetto = Grassetto(normale);
    versione_ = EtichettaAutoDimensionata(QStringLiteral("lbltxt(0)"), QString(), 840, 180, grassetto);
    EtichettaAutoDimensionata(QStringLiteral("lbltxt(1)"),
                              tr("Programma per il calcolo del\ncosto delle telefonate a scatti"), 840, 420,
                              normale);
    EtichettaAutoDimensionata(QStringLiteral("Label1(2)"), tr("Per l'uso del programma"), 840, 840, normale);
    QLabel* vedere =
        EtichettaAutoDimensionata(QStringLiteral("Label1(0)"), tr("vedere la"), 840, 1080, normale);
    // The guide's name follows the words before it, a blank apart.
    QLabel* guida =
        EtichettaAutoDimensionata(QStringLiteral("Label1(1)"), tr("Guida (F1)"), 840, 1080, grassetto);
    // right() is the last pixel inside the label, hence the 1: a label at 56, 44 wide, has right()
    // 99, and with a blank of 3 the name starts at 103. Measuring the text keeps the gap when a
    // translation is longer.
    guida->move(vedere->geometry().right() + 1 + vedere->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                guida->y());

    // The captions of the system block stand right-aligned against their figures.
    for (const auto& [nome, testo, alto, sottolineato] :
         {std::tuple{"lbltxt(3)", QT_TR_NOOP("System Information"), 2460.0, true},
          std::tuple{"lbltxt(5)", QT_TR_NOOP("Memoria Totale :"), 2700.0, false},
          std::tuple{"lbltxt(7)", QT_TR_NOOP("Memoria Disp. :"), 2940.0, false}}) {
        // The boxes end at 480 + 1995 = 2475 twips, 90 short of the figures at 2565, whatever the
        // length of the translated caption.
        QLabel* didascalia = EtichettaFissa(QString::fromLatin1(nome), tr(testo), {480, alto, 1995, 195});
        didascalia->setFont(Grassetto(normale, sottolineato));
        didascalia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    memoriaTotale_ = EtichettaFissa(QStringLiteral("lbltxt(6)"), QString(), {2565, 2700, 1200, 195});
    memoriaDisponibile_ = EtichettaFissa(QStringLiteral("lbltxt(8)"), QString(), {2565, 2940, 1200, 195});

    auto* cmdOk = new QPushButton(tr("&OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    PosizionaInTwips(cmdOk, {3480, 195, 735, 375});
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // A missing key leaves the window where the designed place brought it.
    RipristinaPosto(this, posti_, chiavi::SezioneAbout, PostoDisegnato,
                    ChiaveMancante::PostoDisegnatoSulloSchermo);

    // Calling an empty std::function would throw, so a missing source counts as no figures. The
    // two labels written here must already exist.
    MostraMemoria(memoria ? memoria() : std::nullopt);
}

void AboutForm::ImpostaVersione(const QString& versione) {
    versione_->setText(versione);
    // The label was sized to an empty text in the constructor; without this the version would be
    // cut off.
    versione_->adjustSize();
}

QString AboutForm::TestoMemoriaTotale() const {
    return memoriaTotale_->text();
}

QString AboutForm::TestoMemoriaDisponibile() const {
    return memoriaDisponibile_->text();
}

void AboutForm::done(int risultato) {
    // A window loaded but never shown (closed as the program ends) has no place of its own to keep.
    if (isVisible())
        RicordaPosto(this, posti_, chiavi::SezioneAbout);
    // Last, because it hides the window: the isVisible test above would then fail and the place
    // would not be stored.
    QDialog::done(risultato);
}

QLabel* AboutForm::EtichettaAutoDimensionata(const QString& nome, const QString& testo, double sinistra,
                                             double alto, const QFont& font) {
    auto* etichetta = new QLabel(testo, this);
    etichetta->setObjectName(nome);
    etichetta->setFont(font);
    const double dpi = DpiLogico(this);
    etichetta->move(PixelDaTwips(sinistra, dpi), PixelDaTwips(alto, dpi));
    // The size depends on the font and the text, so both are set before this.
    etichetta->adjustSize();
    return etichetta;
}

// The box does not grow with its text: what goes past its edge is cut off. The font is the
// window's unless the caller sets another.
QLabel* AboutForm::EtichettaFissa(const QString& nome, const QString& testo, const RettangoloTwips& posto) {
    auto* etichetta = new QLabel(testo, this);
    etichetta->setObjectName(nome);
    PosizionaInTwips(etichetta, posto);
    return etichetta;
}

void AboutForm::MostraMemoria(const std::optional<StatoMemoria>& stato) {
    if (!stato) {
        // Better no figure than a made-up one.
        memoriaTotale_->setText(QStringLiteral("n.d."));
        memoriaDisponibile_->setText(QStringLiteral("n.d."));
        return;
    }
    const FigureMemoria figure = CalcolaFigureMemoria(*stato);
    memoriaTotale_->setText(DaUtf8(figure.totale));
    memoriaDisponibile_->setText(DaUtf8(figure.disponibile));
}

} // namespace veltricanto
