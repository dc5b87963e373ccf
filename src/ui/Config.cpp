// The configuration window: call type, pulse lengths and cost, holidays, running totals and the monthly
// spending limit, the programs started with a call and the network link calls may start and stop with, all
// shown from and edited into the meter's live settings.
#include "ui/Config.h"

#include "common/Traduzione.h"

#include "config/Festivi.h"
#include "config/ImpostazioniInUso.h"
#include "config/LimiteSpesa.h"
#include "config/TipiChiamata.h"
#include "settings/ChiaviProfilo.h"
#include "stats/PeriodoBolletta.h"
#include "ui/Caratteri.h"
#include "ui/Colori.h"
#include "ui/ControlliConfig.h"
#include "ui/ElencoAccessibile.h"
#include "ui/Immagini.h"
#include "ui/PostoFinestra.h"
#include "ui/SceltaFile.h"
#include "ui/Schede.h"
#include "ui/TestoQt.h"
#include "ui/TwipsSchermo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace veltricanto {

namespace {

constexpr Posizione PostoConfig{2535, 2445};
constexpr Posizione PostoPicker{4590, 7995};

constexpr std::array<Scheda, 5> SchedeConfig{{
    // The captions with a letter each for the keyboard, apart from Save's and OK's.
    {QT_TRANSLATE_NOOP("veltricanto::Config", "&Tipo Connessione"),
     QT_TRANSLATE_NOOP("veltricanto::Config", "Selezione Tipo di Connessione")},
    {QT_TRANSLATE_NOOP("veltricanto::Config", "&Costo Scatto"),
     QT_TRANSLATE_NOOP("veltricanto::Config", "Modifica Durata e Costo Scatto")},
    {QT_TRANSLATE_NOOP("veltricanto::Config", "Tota&li"),
     QT_TRANSLATE_NOOP("veltricanto::Config", "Modifica Tempo e Costo Totale")},
    {QT_TRANSLATE_NOOP("veltricanto::Config", "&Programmi"),
     QT_TRANSLATE_NOOP("veltricanto::Config", "Lancio Programmi Automatico")},
    {QT_TRANSLATE_NOOP("veltricanto::Config", "Co&nnessione"),
     QT_TRANSLATE_NOOP("veltricanto::Config", "Avvio e Arresto con la Connessione")},
}};
constexpr DisegnoSchede DisegnoConfig{
    "TabStrip1", {120, 120, 4335, 3975}, {240, 600, 4095, 3375}, "Picture1_%1", SchedeConfig};

QString FormaFestivi() {
    return QCoreApplication::translate("veltricanto::Config",
                                       "Giorni festivi: date gg/mm, separate da virgole");
}

constexpr std::array<const char*, 4> DidascalieTotali{
    QT_TRANSLATE_NOOP("veltricanto::Config", " Totale dal"),
    QT_TRANSLATE_NOOP("veltricanto::Config", " Tempo Totale"),
    QT_TRANSLATE_NOOP("veltricanto::Config", " Costo Totale"),
    QT_TRANSLATE_NOOP("veltricanto::Config", " Chiamate Totali")};

} // namespace

Config::Config(ImpostazioniInUso& impostazioni, PostiFinestre& posti, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      impostazioni_(impostazioni), posti_(posti), gruppoTipi_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("Config"));
    RendiElenchiUdibili();
    setWindowTitle(tr("Configurazione tipo Chiamata e Costi"));
    DimensioneFissaInTwips(this, 4575, 4695);

    RipristinaPosto(this, posti_, chiavi::SezioneConfig, PostoConfig);

    const StrisciaSchede schede = CreaSchede(this, DisegnoConfig);
    tabStrip1_ = schede.striscia;
    pannelli_ = schede.pannelli;
    // The strip was drawn for a narrow 8-point font: with today's wider fonts the tabs get less padding and,
    // if they still do not fit, a narrower font, rather than scroll arrows that hide a tab or captions cut
    // short.
    QTabBar* barra = tabStrip1_->tabBar();
    auto* stileSchede = new StileSchedeCompatte;
    stileSchede->setParent(barra);
    barra->setStyle(stileSchede);
    AdattaCarattere(barra, [&] { return barra->sizeHint().width() <= tabStrip1_->width() - 4; });
    tabStrip1_->setUsesScrollButtons(false);
    tabStrip1_->setElideMode(Qt::ElideRight);

    CreaPannelloTipo(pannelli_[0]);
    CreaPannelloCosti(pannelli_[1]);
    CreaPannelloTotali(pannelli_[2]);
    CreaPannelloProgrammi(pannelli_[3]);
    CreaPannelloConnessione(pannelli_[4]);

    // Made after the panels' controls: Tab goes from the tabs into the panel in front, then to OK.
    label1_ = new QLabel(this);
    exit_ = new QPushButton(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    PosizionaInTwips(label1_, {120, 4200, 3495, 375});
    label1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label1_->setLineWidth(1);
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setFont(FontTimes(12, true));
    ColoraTesto(label1_, RossoLeggibile());

    exit_->setObjectName(QStringLiteral("Exit"));
    exit_->setText(tr("&OK"));
    PosizionaInTwips(exit_, {3720, 4200, 735, 375});
    // Enter in a box must not press a button: the boxes hold live values, not a form to submit.
    exit_->setAutoDefault(false);
    connect(exit_, &QPushButton::clicked, this, &Config::Chiudi);

    iscrizione_ = impostazioni_.Osserva([this] { Aggiorna(); });
    Aggiorna();
}

void Config::CreaPannelloTipo(QWidget* pannello) {
    for (int i = 0; i < NumeroTipiChiamata; ++i) {
        auto* opzione =
            new QRadioButton(DaUtf8(Traduci("TipiChiamata", TipiChiamata[i].didascalia.data())), pannello);
        opzione->setObjectName(QStringLiteral("TipoChiamata%1").arg(i));
        PosizionaInTwips(opzione, {120, 240.0 + 480 * i, 3855, 375});
        gruppoTipi_->addButton(opzione, i);
        tipoChiamata_[i] = opzione;
        // Every click chooses, even on the option already selected: it reloads the stored lengths.
        connect(opzione, &QRadioButton::clicked, this, [this, i] { impostazioni_.ScegliTipoChiamata(i); });
    }
}

void Config::CreaPannelloCosti(QWidget* pannello) {
    for (int i = 0; i < NumeroFasce + 1; ++i) {
        const QString didascalia = i < NumeroFasce ? DaTestoSistema(DidascalieFasce[i]) : tr(" Costo Scatto");
        const RettangoloTwips postoCasella = i < NumeroFasce
                                                 ? RettangoloTwips{1920, 240.0 + 480 * i, 1335, 285}
                                                 : RettangoloTwips{1920, 2640, 735, 285};
        QLineEdit* casella = CasellaConDidascalia(didascalia, QStringLiteral("Costo%1").arg(i), pannello,
                                                  {120, 240.0 + 480 * i, 1575, 255}, postoCasella);
        casella->installEventFilter(this);
        if (i == IndiceCostoScatto)
            casella->setMaxLength(static_cast<int>(LunghezzaMassimaCostoScatto));
        connect(casella, &QLineEdit::textEdited, this,
                [this, i](const QString& testo) { impostazioni_.ImpostaCosto(i, ATestoSistema(testo)); });
        costo_[i] = casella;
    }
    // The holidays decide which band's length applies, so they sit with the lengths, in the room the tab had
    // left beside the pulse cost and the Save button. A list is appended to, so its box keeps the cursor
    // where the click puts it instead of selecting the whole text.
    pasquetta_ = new QCheckBox(tr("Pasquetta"), pannello);
    pasquetta_->setObjectName(QStringLiteral("Pasquetta"));
    pasquetta_->setToolTip(tr("Anche il lunedì di Pasqua di ogni anno è festivo"));
    PosizionaInTwips(pasquetta_, {2760, 2625, 1335, 315});
    connect(pasquetta_, &QCheckBox::clicked, this,
            [this](bool scelta) { impostazioni_.ImpostaPasquetta(scelta); });
    festivi_ = CasellaConDidascalia(tr(" Festivi"), QStringLiteral("Festivi"), pannello,
                                    {120, 3090, 1575, 255}, {1920, 3090, 1335, 285});
    festivi_->setMaxLength(static_cast<int>(LunghezzaMassimaDate));
    festivi_->setToolTip(FormaFestivi());
    connect(festivi_, &QLineEdit::textEdited, this,
            [this](const QString& testo) { impostazioni_.ImpostaFestivi(ATestoSistema(testo)); });

    salva_ = new QPushButton(tr("&Save"), pannello);
    salva_->setObjectName(QStringLiteral("Salva"));
    salva_->setAutoDefault(false);
    PosizionaInTwips(salva_, {3360, 3000, 735, 375});
    connect(salva_, &QPushButton::clicked, this, [this] { impostazioni_.Salva(); });
}

void Config::CreaPannelloTotali(QWidget* pannello) {
    for (int i = 0; i < static_cast<int>(other_.size()); ++i) {
        QLineEdit* casella =
            CasellaConDidascalia(tr(DidascalieTotali[i]), QStringLiteral("Other%1").arg(i), pannello,
                                 {120, 240.0 + 420 * i, 1575, 255}, {1800, 240.0 + 420 * i, 1455, 285});
        casella->installEventFilter(this);
        if (i == IndiceCostoScatto)
            casella->setMaxLength(static_cast<int>(LunghezzaMassimaCostoScatto));
        connect(casella, &QLineEdit::textEdited, this,
                [this, i](const QString& testo) { impostazioni_.ImpostaOther(i, ATestoSistema(testo)); });
        other_[i] = casella;
    }
    // The limit watches the same money as the totals, a month at a time.
    limiteSpesa_ = CasellaConDidascalia(tr(" Limite di spesa mensile"), QStringLiteral("LimiteSpesa"),
                                        pannello, {120, 1920, 2415, 255}, {2640, 1920, 1215, 285});
    connect(limiteSpesa_, &QLineEdit::textEdited, this,
            [this](const QString& testo) { impostazioni_.ImpostaLimiteSpesa(ATestoSistema(testo)); });

    // The bill's period, which the limit, its estimate and the chart then count instead of the month.
    QLabel* bolletta = EtichettaBordata(tr(" Bolletta"), pannello);
    PosizionaInTwips(bolletta, {120, 2355, 900, 285});
    periodoBolletta_ = new QComboBox(pannello);
    periodoBolletta_->setObjectName(QStringLiteral("PeriodoBolletta"));
    periodoBolletta_->addItems({tr("Mese solare"), tr("Mensile"), tr("Bimestrale")});
    periodoBolletta_->setToolTip(
        tr("Il periodo che la bolletta addebita: il limite di spesa, la sua stima e il grafico "
           "contano quello invece del mese solare"));
    PosizionaInTwips(periodoBolletta_, {1095, 2340, 1500, 315});
    Lega(bolletta, periodoBolletta_);
    inizioBolletta_ = new QComboBox(pannello);
    inizioBolletta_->setObjectName(QStringLiteral("InizioBolletta"));
    for (int giorno = 1; giorno <= 28; ++giorno)
        inizioBolletta_->addItem(tr("dal %1").arg(giorno));
    inizioBolletta_->addItem(tr("dall'ultimo"));
    inizioBolletta_->setAccessibleName(tr("Primo giorno del periodo della bolletta"));
    inizioBolletta_->setToolTip(
        tr("Il giorno del mese da cui parte ogni periodo, o l'ultimo giorno del mese; il primo periodo parte "
           "in gennaio"));
    PosizionaInTwips(inizioBolletta_, {2700, 2340, 1335, 315});
    const auto scelto = [this] {
        const int indice = inizioBolletta_->currentIndex();
        impostazioni_.ImpostaPeriodoBolletta(periodoBolletta_->currentIndex(),
                                             indice < 28 ? indice + 1 : RegolaPeriodo::UltimoGiorno);
    };
    connect(periodoBolletta_, &QComboBox::activated, this, scelto);
    connect(inizioBolletta_, &QComboBox::activated, this, scelto);

    Nota(tr("In lire; vuoto per nessun limite. Quando la spesa del mese ne raggiunge l'80, il 90 e "
            "il 100 %, Veltricanto lo dice una volta."),
         QStringLiteral("NotaLimite"), pannello, {120, 2760, 3855, 615});
}

void Config::CreaPannelloProgrammi(QWidget* pannello) {
    const QIcon icona = IconaCartella();
    for (int i = 0; i < NumeroProgrammi; ++i) {
        auto* immagine = new QToolButton(pannello);
        immagine->setObjectName(QStringLiteral("StartPrograms%1").arg(i));
        PosizionaInTwips(immagine, {120, 240.0 + 480 * i, 480, 480});
        immagine->setIcon(icona);
        immagine->setIconSize(immagine->size() - QSize(8, 8));
        immagine->setAutoRaise(true);
        immagine->setCursor(Qt::PointingHandCursor);
        immagine->setToolTip(tr("Sceglie il programma %1 da avviare con la chiamata").arg(i + 1));
        immagine->setAccessibleName(tr("Sfoglia programma %1").arg(i + 1));
        connect(immagine, &QToolButton::clicked, this, [this, i] { ScegliProgramma(i); });
        startPrograms_[i] = immagine;

        QLineEdit* casella = Casella(QStringLiteral("Programs%1").arg(i), pannello);
        PosizionaInTwips(casella, {720, 360.0 + 480 * i, 3255, 285});
        casella->setAccessibleName(tr("Programma %1").arg(i + 1));
        connect(casella, &QLineEdit::textEdited, this,
                [this, i](const QString& testo) { impostazioni_.ImpostaProgramma(i, ATestoSistema(testo)); });
        programs_[i] = casella;
    }
}

void Config::CreaPannelloConnessione(QWidget* pannello) {
    automatico_ = new QCheckBox(tr("Avvia e ferma il conteggio con la connessione"), pannello);
    automatico_->setObjectName(QStringLiteral("Automatico"));
    PosizionaInTwips(automatico_, {120, 240, 3855, 375});
    AdattaCarattere(automatico_, [this] { return automatico_->sizeHint().width() <= automatico_->width(); });
    connect(automatico_, &QCheckBox::clicked, this,
            [this](bool acceso) { impostazioni_.ImpostaConnessioneAutomatica(acceso); });

    QLabel* etichetta = EtichettaBordata(tr(" Interfaccia"), pannello);
    PosizionaInTwips(etichetta, {120, 840, 1215, 285});
    // Editable: a modem's interface (ppp0) is there only while it is connected.
    interfaccia_ = new QComboBox(pannello);
    interfaccia_->setObjectName(QStringLiteral("Interfaccia"));
    interfaccia_->setEditable(true);
    interfaccia_->setInsertPolicy(QComboBox::NoInsert);
    PosizionaInTwips(interfaccia_, {1440, 825, 2055, 315});
    AllargaPerIlTesto(etichetta, interfaccia_);
    Lega(etichetta, interfaccia_);
    // The box's own text field is what a screen reader lands in when the box is typed into: it has the name
    // too.
    interfaccia_->lineEdit()->setAccessibleName(interfaccia_->accessibleName());
    connect(interfaccia_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& testo) { impostazioni_.ImpostaInterfaccia(ATestoSistema(testo)); });
    // The list shows the names the user knows; the one kept is the system's own, which identifies the link.
    connect(interfaccia_, &QComboBox::activated, this, [this](int indice) {
        impostazioni_.ImpostaInterfaccia(ATestoSistema(interfaccia_->itemData(indice).toString()));
    });

#if defined(Q_OS_WIN)
    const QString esempi = tr(
        "Per un collegamento che esiste solo durante la chiamata, come la «Connessione remota» di "
        "un modem o la connessione di una chiavetta USB. Una rete Wi-Fi o Ethernet, usata anche per altro, "
        "non "
        "è una chiamata.");
#else
    const QString esempi =
        tr("Per un collegamento che esiste solo durante la chiamata, come ppp0, wwan0 o l'usb0 di un "
           "modem USB. Una rete Wi-Fi o locale, usata anche per altro, non è una chiamata.");
#endif
    Nota(esempi, QStringLiteral("NotaConnessione"), pannello, {120, 1440, 3855, 1215});
}

// The interfaces the system has at each showing, by the names it shows; the one in use is shown by its
// name too, and stays in the box even when it is not there.
void Config::ElencaInterfacce() {
    const QString inUso = DaTestoSistema(impostazioni_.Campi().Interfaccia);
    interfaccia_->clear();
    for (const InterfacciaDiRete& interfaccia : impostazioni_.InterfacceDiRete())
        interfaccia_->addItem(DaTestoSistema(interfaccia.nomeMostrato), DaTestoSistema(interfaccia.nome));
    int indice = interfaccia_->findData(inUso);
    if (indice < 0)
        indice = interfaccia_->findText(inUso);
    interfaccia_->setCurrentIndex(indice);
    interfaccia_->setEditText(NomeMostrato(inUso));
}

void Config::showEvent(QShowEvent* evento) {
    ElencaInterfacce();
    QDialog::showEvent(evento);
}

SceltaFile& Config::Picker() {
    if (!picker_) {
        picker_ = new SceltaFile(this);
        RipristinaPosto(picker_, posti_, chiavi::SezioneSceltaFile, PostoPicker);
    }
    return *picker_;
}

QTabBar* Config::Schede() const {
    return tabStrip1_->tabBar();
}

void Config::ImpostaVersione(const QString& versione) {
    label1_->setText(versione);
}

void Config::Aggiorna() {
    const Impostazioni& campi = impostazioni_.Campi();
    if (campi.TipoChiamata >= 0 && campi.TipoChiamata < NumeroTipiChiamata &&
        !tipoChiamata_[campi.TipoChiamata]->isChecked())
        tipoChiamata_[campi.TipoChiamata]->setChecked(true);
    for (int i = 0; i < static_cast<int>(costo_.size()); ++i) {
        ImpostaTesto(costo_[i], DaTestoSistema(campi.Costo[i]));
        SegnalaCosto(i);
    }
    // A list longer than its box shows from its first date, unless the user is at work in it.
    if (festivi_->text() != DaTestoSistema(campi.Festivi)) {
        festivi_->setText(DaTestoSistema(campi.Festivi));
        if (!festivi_->hasFocus())
            festivi_->setCursorPosition(0);
    }
    SegnalaFestivi();
    pasquetta_->setChecked(campi.Pasquetta);
    for (int i = 0; i < static_cast<int>(other_.size()); ++i) {
        ImpostaTesto(other_[i], DaTestoSistema(campi.Other[i]));
        MostraSolaLettura(other_[i], campi.OtherSolaLettura);
    }
    ImpostaTesto(limiteSpesa_, DaTestoSistema(campi.LimiteSpesa));
    SegnalaLimite();
    {
        const QSignalBlocker bloccoPeriodo(periodoBolletta_);
        const QSignalBlocker bloccoInizio(inizioBolletta_);
        periodoBolletta_->setCurrentIndex(std::clamp(campi.MesiBolletta, 0, 2));
        const int inizio = campi.InizioBolletta;
        inizioBolletta_->setCurrentIndex(inizio >= 1 && inizio <= 28 ? inizio - 1 : 28);
        inizioBolletta_->setEnabled(campi.MesiBolletta != 0);
    }
    for (int i = 0; i < static_cast<int>(programs_.size()); ++i)
        ImpostaTesto(programs_[i], DaTestoSistema(campi.Programs[i]));
    if (automatico_->isChecked() != campi.ConnessioneAutomatica)
        automatico_->setChecked(campi.ConnessioneAutomatica);
    const QString interfaccia = NomeMostrato(DaTestoSistema(campi.Interfaccia));
    if (interfaccia_->currentText() != interfaccia)
        interfaccia_->setEditText(interfaccia);
}

// An interface of the list by the name the system shows; a name typed, or of one not there, as it is.
QString Config::NomeMostrato(const QString& interfaccia) const {
    const int indice = interfaccia_->findData(interfaccia);
    return indice < 0 ? interfaccia : interfaccia_->itemText(indice);
}

// A length or cost that is not valid is kept as typed but shown in error: the meter will not use it as it
// stands.
void Config::SegnalaCosto(int indice) {
    QLineEdit* casella = costo_[indice];
    const bool errato = !ValoreCostoValido(ATestoSistema(casella->text()));
    QString suggerimento;
    if (errato) {
        // What is expected, not only that this is not it.
        suggerimento = indice < NumeroFasce
                           ? tr("Valore non valido: il contatore usa la durata predefinita. Serve la "
                                "durata dello scatto in secondi, un numero maggiore di zero.")
                           : tr("Valore non valido: serve il costo di uno scatto in lire, un numero "
                                "maggiore di zero.");
    }
    MostraErrore(casella, errato, suggerimento);
}

// A limit that is not one is kept as typed but shown in error, saying what is expected; OK does not save it.
void Config::SegnalaLimite() {
    const LimiteLetto letto = LeggiLimite(ATestoSistema(limiteSpesa_->text()));
    MostraErrore(limiteSpesa_, !letto.esito, letto.esito ? QString() : DaUtf8(letto.esito.Motivo()));
}

// A list with items that are not dates is kept as typed but shown in error, with the items the meter will not
// count.
// The box has the room of the tab's design, where eight dates do not fit: a list it cannot show whole is
// written whole in its tooltip, one date after the other.
void Config::SegnalaFestivi() {
    const DateLette lette = LeggiDate(ATestoSistema(festivi_->text()));
    QString suggerimento = FormaFestivi();
    const int spazio =
        festivi_->width() - 2 * (festivi_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2);
    if (festivi_->fontMetrics().horizontalAdvance(festivi_->text()) > spazio)
        suggerimento +=
            QStringLiteral("\n\n") +
            tr("In elenco: %1")
                .arg(festivi_->text().split(QLatin1Char(','), Qt::SkipEmptyParts).join(QStringLiteral(", ")));
    if (!lette.esito)
        suggerimento +=
            QStringLiteral("\n\n") + tr("Non contano come festivi:\n%1").arg(DaUtf8(lette.esito.Motivo()));
    MostraErrore(festivi_, !lette.esito, suggerimento);
}

bool Config::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* casella = qobject_cast<QLineEdit*>(oggetto);
    if (!casella)
        return QDialog::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::FocusIn) {
        // Queued, since the mouse press that gave the focus places the cursor after this event.
        QTimer::singleShot(0, casella, [casella] {
            if (casella->hasFocus())
                casella->setSelection(0, static_cast<int>(casella->text().size()));
        });
    } else if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Switching to another window or opening the box's context menu does not leave the box.
        const bool lasciata = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
        const auto trovata = std::find(other_.begin(), other_.end(), casella);
        if (lasciata && trovata != other_.end())
            impostazioni_.UscitaOther(static_cast<int>(trovata - other_.begin()));
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Config::ScegliProgramma(int indice) {
    // Closing the picker without a choice leaves the slot as it was; clearing its text empties it.
    if (const auto scelto = Picker().Scegli(DaTestoSistema(impostazioni_.Campi().Programs[indice])))
        impostazioni_.ImpostaProgramma(indice, ATestoSistema(*scelto));
}

void Config::Chiudi() {
    if (!isVisible())
        return;
    {
        const GruppoScritture gruppo = impostazioni_.Azione();
        // The box with the focus is left by closing, even though the focus does not move.
        for (int i = 0; i < static_cast<int>(other_.size()); ++i) {
            if (focusWidget() == other_[i])
                impostazioni_.UscitaOther(i);
        }
        RicordaPosto(this, posti_, chiavi::SezioneConfig);
        // A picker never opened keeps the place it would open at, as the window does.
        if (picker_)
            RicordaPosto(picker_, posti_, chiavi::SezioneSceltaFile);
        else
            posti_.Scrivi(chiavi::SezioneSceltaFile, posti_.Leggi(chiavi::SezioneSceltaFile, PostoPicker));
        impostazioni_.SalvaProgrammi();
        impostazioni_.SalvaFestivi();
        impostazioni_.SalvaConnessione();
        // The period first: the limit is measured against the period chosen.
        impostazioni_.SalvaPeriodoBolletta();
        impostazioni_.SalvaLimiteSpesa();
    }
    QDialog::accept();
}

void Config::reject() {
    Chiudi();
}

} // namespace veltricanto
