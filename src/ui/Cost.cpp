#include "ui/Cost.h"

#include "config/CopiaPrecedente.h"
#include "meter/ConfigurazioneInUso.h"
#include "meter/OrologioChiamata.h"
#include "meter/TestiContatore.h"
#include "meter/Totali.h"
#include "platform/PercorsoQt.h"
#include "settings/ChiaviProfilo.h"
#include "stats/PeriodoBolletta.h"
#include "ui/Caratteri.h"
#include "ui/CifraAccessibile.h"
#include "ui/Colori.h"
#include "ui/Config.h"
#include "ui/Etichetta.h"
#include "ui/Guida.h"
#include "ui/IconaVassoio.h"
#include "ui/Immagini.h"
#include "ui/PostoFinestra.h"
#include "ui/TestoQt.h"
#include "ui/TwipsSchermo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cmath>

namespace veltricanto {

namespace {

constexpr double LarghezzaTwips = 4695;
constexpr double AltezzaTwips = 2895;
constexpr Posizione PosizioneProgetto{8730, 8730};

using Bordo = Etichetta::Bordo;

Etichetta* NuovaEtichetta(QWidget* genitore, const QString& testo, const RettangoloTwips& posto,
                          const QFont& font, Bordo bordo, Qt::Alignment allineamento,
                          const QColor& colore = QColor()) {
    auto* etichetta = new Etichetta(testo, bordo, genitore);
    PosizionaInTwips(etichetta, posto);
    etichetta->setFont(font);
    etichetta->setAlignment(allineamento);
    // Half an x from the box's line, as a label with a frame of its own has its text.
    if (bordo == Bordo::Singolo)
        etichetta->setIndent(etichetta->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    if (colore.isValid())
        ColoraTesto(etichetta, colore);
    return etichetta;
}

// The main window is the program's own frame for a screen reader, not a filler inside another window. Its
// bar repeats the pulse's countdown, which the box it lies in says in figures: a reader would otherwise say
// each change of it, "5 per cento" every few seconds of a call; the bar keeps its name and has no value.
QAccessibleInterface* InterfacciaFinestra(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String(Cost::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Window);
    if (classe == QLatin1String("QProgressBar") &&
        qobject_cast<Cost*>(static_cast<QWidget*>(oggetto)->parentWidget()))
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::ProgressBar);
    return nullptr;
}

} // namespace

Cost::Cost(Contatore& contatore, PostiFinestre& posti, ServiziStatistiche statistiche,
           AboutForm::FonteMemoria memoria, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      contatore_(contatore), posti_(posti), serviziStatistiche_(statistiche), memoria_(std::move(memoria)) {
    static const bool accessibile = [] {
        QAccessible::installFactory(InterfacciaFinestra);
        return true;
    }();
    static_cast<void>(accessibile);
    // The chart draws the limit the meter watches, over its month or bill's period.
    if (!serviziStatistiche_.limiteSpesa)
        serviziStatistiche_.limiteSpesa = [this] { return contatore_.LimiteSpesa(); };
    if (!serviziStatistiche_.periodoBolletta)
        serviziStatistiche_.periodoBolletta = [this] { return contatore_.PeriodoBolletta(); };
    if (!serviziStatistiche_.bolletta)
        serviziStatistiche_.bolletta = [this](const Giorno& inizio) { return contatore_.Bolletta(inizio); };
    if (!serviziStatistiche_.registraBolletta)
        serviziStatistiche_.registraBolletta = [this](const Giorno& inizio,
                                                      const std::optional<BollettaInserita>& bolletta) {
            contatore_.RegistraBolletta(inizio, bolletta);
        };
    setWindowTitle(DaTestoSistema(StringaVersione));
    // A window without an icon of its own shows the application's: made once, where main sets it.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(IconaProgramma());
    DimensioneFissaInTwips(this, LarghezzaTwips, AltezzaTwips);
    setFont(FontTimes(9)); // every text of the window is in Times New Roman, the buttons' too
    CreaControlli();
    CreaMenu();

    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setTimerType(Qt::PreciseTimer);
    connect(timer1_, &QTimer::timeout, this, [this] {
        contatore_.Battito();
        AggiornaTimer();
    });

    iscrizione_ = contatore_.Osserva([this] { Aggiorna(); });
    // A desktop that asks for a save may go on running the session: save what Quit would, and keep metering.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &Cost::SalvaStato);
}

void Cost::DopoAvvio() {
    RipristinaPosto(this, posti_, chiavi::SezioneCost, PosizioneProgetto);
    Aggiorna();
}

Cost::~Cost() = default;

void Cost::CreaControlli() {
    const auto destra = Qt::AlignRight | Qt::AlignVCenter;
    const auto sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    const QColor blu = BluCifre();

    label1_ = NuovaEtichetta(this, {}, {120, 120, 4455, 1095}, font(), Bordo::Singolo, sinistra);
    label2_[0] = NuovaEtichetta(this, tr("Durata Connessione"), {240, 240, 2295, 375}, FontTimes(14.25),
                                Bordo::Nessuno, sinistra);
    tempoConn_ = NuovaEtichetta(this, QStringLiteral("00.00.00"), {2520, 120, 1935, 600}, FontTimes(24, true),
                                Bordo::Nessuno, destra, blu);

    auto* frame1 = new QFrame(this);
    frame1->setFrameShape(QFrame::Box);
    frame1->setFrameShadow(QFrame::Sunken);
    PosizionaInTwips(frame1, {240, 600, 4215, 135});
    frame1_ = frame1;

    label2_[1] = NuovaEtichetta(this, tr("Totale dal"), {240, 840, 2415, 375}, FontTimes(14.25),
                                Bordo::Nessuno, sinistra);
    tempoTot_ = NuovaEtichetta(this, QStringLiteral("000.00.00"), {2400, 720, 2055, 495},
                               FontTimes(21.75, true), Bordo::Nessuno, destra, blu);
    label3_ = NuovaEtichetta(this, {}, {120, 1320, 1695, 1455}, font(), Bordo::Singolo, sinistra);
    label2_[2] = NuovaEtichetta(this, tr("Rimanenza Scatto"), {240, 1440, 1455, 255}, FontTimes(9),
                                Bordo::Nessuno, sinistra);
    durata_ =
        NuovaEtichetta(this, {}, {1800, 1320, 1575, 375}, FontTimes(14.25), Bordo::Singolo, destra, blu);

    progressBar_ = new QProgressBar(this);
    PosizionaInTwips(progressBar_, {1845, 1380, 810, 255});
    progressBar_->setTextVisible(false);
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    // The countdown's text stays clear of the bar that sits in its box, so the second's new figure does not
    // repaint the bar, which repaints itself only when its drawn length changes.
    const QMargins margini = durata_->contentsMargins();
    durata_->setContentsMargins(progressBar_->geometry().right() + 1 - durata_->x(), margini.top(),
                                margini.right(), margini.bottom());

    scatti_ = NuovaEtichetta(this, {}, {3720, 1320, 735, 375}, FontTimes(14.25), Bordo::Singolo,
                             Qt::AlignCenter, RossoLeggibile());
    label2_[3] = NuovaEtichetta(this, tr("Costo Connessione"), {240, 1800, 1455, 255}, FontTimes(9),
                                Bordo::Nessuno, sinistra);
    costoL_ =
        NuovaEtichetta(this, {}, {1800, 1680, 1575, 375}, FontTimes(14.25), Bordo::Singolo, destra, blu);

    reset_ = new QPushButton(tr("&Reset"), this);
    PosizionaInTwips(reset_, {3600, 1920, 975, 375});

    label2_[4] = NuovaEtichetta(this, tr("Costo Totale"), {240, 2160, 1455, 255}, FontTimes(9),
                                Bordo::Nessuno, sinistra);
    costoTot_ =
        NuovaEtichetta(this, {}, {1800, 2040, 1575, 375}, FontTimes(14.25), Bordo::Singolo, destra, blu);
    label2_[5] = NuovaEtichetta(this, tr("Chiamate Totali"), {240, 2520, 1455, 255}, FontTimes(9),
                                Bordo::Nessuno, sinistra);
    chiamate_ =
        NuovaEtichetta(this, {}, {1800, 2400, 1575, 375}, FontTimes(14.25), Bordo::Singolo, destra, blu);

    start_ = new QPushButton(tr("&Start"), this);
    PosizionaInTwips(start_, {3600, 2400, 975, 375});

    const std::array<std::pair<QWidget*, const char*>, 19> nomi{{
        {label1_, "Label1"},       {label2_[0], "Label2_0"},
        {tempoConn_, "TempoConn"}, {frame1_, "Frame1"},
        {label2_[1], "Label2_1"},  {tempoTot_, "TempoTot"},
        {label3_, "Label3"},       {label2_[2], "Label2_2"},
        {durata_, "Durata"},       {progressBar_, "ProgressBar"},
        {scatti_, "Scatti"},       {label2_[3], "Label2_3"},
        {costoL_, "CostoL"},       {reset_, "Reset"},
        {label2_[4], "Label2_4"},  {costoTot_, "CostoTot"},
        {label2_[5], "Label2_5"},  {chiamate_, "Chiamate"},
        {start_, "Start"},
    }};
    for (const auto& [controllo, nome] : nomi) {
        controllo->setObjectName(QLatin1String(nome));
        controllo->installEventFilter(this);
    }

    RendiUdibile();

    // After Start and Stop the focus is on the button, whose new caption a screen reader then speaks.
    connect(start_, &QPushButton::clicked, this, [this] {
        contatore_.PremiStart();
        start_->setFocus(Qt::OtherFocusReason);
    });
    connect(reset_, &QPushButton::clicked, this, [this] { contatore_.PremiReset(); });
}

// Tab reaches every figure, in the order the eye reads them, from the time of the call to Start, which has
// the focus at the opening; a screen reader names each after its caption.
void Cost::RendiUdibile() {
    const std::array<Etichetta*, 6> cifre{tempoConn_, tempoTot_, durata_, costoL_, costoTot_, chiamate_};
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        cifre[i]->RendiCifra();
        label2_[i]->setBuddy(cifre[i]->Cifra());
    }
    scatti_->RendiCifra(true);
    scatti_->Cifra()->setAccessibleName(tr("Scatti"));
    progressBar_->setAccessibleName(tr("Rimanenza scatto"));
    annuncio_ = new Annuncio(this);
    const std::array<QWidget*, 9> ordine{tempoConn_->Cifra(), tempoTot_->Cifra(), durata_->Cifra(),
                                         scatti_->Cifra(),    costoL_->Cifra(),   reset_,
                                         costoTot_->Cifra(),  chiamate_->Cifra(), start_};
    for (std::size_t i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);
    start_->setFocus(Qt::OtherFocusReason);
}

void Cost::CreaMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Menu"));
    // The same captions, with a letter each for the keyboard.
    QAction* conf = menu_->addAction(tr("&Configurazione"), this, &Cost::MostraConfig);
    conf->setObjectName(QStringLiteral("Conf"));
    QAction* statis = menu_->addAction(tr("&Statistiche"), this, &Cost::MostraStatistiche);
    statis->setObjectName(QStringLiteral("Statis"));
    QAction* importa =
        menu_->addAction(tr("&Importa i dati di un'altra copia…"), this, &Cost::ImportaAltraCopia);
    importa->setObjectName(QStringLiteral("Importa"));
    menu_->addSeparator()->setObjectName(QStringLiteral("SBarra1"));
    QAction* guida = menu_->addAction(tr("&Guida"), this, [this] { ApriGuida(this, QString()); });
    guida->setObjectName(QStringLiteral("Guida"));
    QAction* about = menu_->addAction(tr("&About"), this, &Cost::MostraAbout);
    about->setObjectName(QStringLiteral("About"));
    menu_->addSeparator()->setObjectName(QStringLiteral("SBarra2"));
    QAction* quit = menu_->addAction(tr("&Quit"), this, &Cost::close);
    quit->setObjectName(QStringLiteral("Quit"));

    // The desktop's keys for a context menu open it from the keyboard too: it is the only way to the other
    // windows and to Quit.
    for (const QKeySequence& tasti : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto* scorciatoia = new QShortcut(tasti, this);
        connect(scorciatoia, &QShortcut::activated, this, &Cost::ApriMenuDaTastiera);
    }
}

void Cost::ImpostaCartellaDati(std::filesystem::path cartella, std::function<QString()> sceltaCartella) {
    cartellaDati_ = std::move(cartella);
    sceltaCartella_ = std::move(sceltaCartella);
}

// The other copy's files are compared with those in use and, on OK, taken once the program has quit: the
// log and Cost.ini are the running meter's until then.
void Cost::ImportaAltraCopia() {
    const QString titolo = tr("Importa i dati di un'altra copia");
    const QString scelta = sceltaCartella_
                               ? sceltaCartella_()
                               : QFileDialog::getExistingDirectory(this, titolo, QDir::homePath());
    if (scelta.isEmpty() || cartellaDati_.empty())
        return;
    const std::filesystem::path altra = PercorsoDaTesto(scelta);
    const std::optional<std::string> domanda = DomandaImportazione(altra, cartellaDati_);
    if (!domanda) {
        serviziStatistiche_.avvisi.Avvisa(
            AUtf8(tr("Nella cartella %1 non ci sono i file di un'altra copia di Veltricanto "
                     "(Cost.ini, costi.rec), o sono gli stessi che Veltricanto usa.")
                      .arg(QDir::toNativeSeparators(scelta))));
        return;
    }
    if (!serviziStatistiche_.conferma.Chiedi(
            AUtf8(titolo),
            *domanda + AUtf8(tr("\n\nPer prenderli Veltricanto salva ciò che ha e si chiude; al prossimo "
                                "avvio usa i file presi.")),
            Domanda::Normale))
        return;
    daImportare_ = altra;
    close();
}

void Cost::ApriMenuDaTastiera() {
    // Under the control that has the focus, its first entry chosen, as a menu opened by a key is.
    const QWidget* controllo = focusWidget() ? focusWidget() : this;
    menu_->popup(controllo->mapToGlobal(QPoint(0, controllo->height())));
    if (!menu_->actions().isEmpty())
        menu_->setActiveAction(menu_->actions().constFirst());
}

void Cost::contextMenuEvent(QContextMenuEvent* evento) {
    // A platform that turns the menu key into a context menu event; the mouse's right button is handled at
    // its press.
    if (evento->reason() == QContextMenuEvent::Keyboard)
        ApriMenuDaTastiera();
}

bool Cost::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress && ApriMenu(static_cast<QMouseEvent*>(evento)))
        return true;
    return QWidget::eventFilter(oggetto, evento);
}

void Cost::mousePressEvent(QMouseEvent* evento) {
    if (!ApriMenu(evento))
        QWidget::mousePressEvent(evento);
}

bool Cost::ApriMenu(QMouseEvent* evento) {
    if (evento->button() != Qt::RightButton)
        return false;
    menu_->popup(evento->globalPosition().toPoint());
    return true;
}

void Cost::Aggiorna() {
    const TestiCost& t = contatore_.Testi();
    const TestiTotali& totali = contatore_.Somme().Testi();
    setWindowTitle(DaTestoSistema(t.Titolo));
    tempoConn_->setText(DaTestoSistema(t.TempoConn));
    tempoTot_->setText(DaTestoSistema(totali.TempoTot));
    label2_[1]->setText(DaTestoSistema(totali.Label2_1));
    durata_->setText(DaTestoSistema(t.Durata));
    const QString scatti = DaTestoSistema(t.Scatti);
    bool fineScatto = false;
    if (scatti != scatti_->text()) {
        // A pulse charged: a screen reader on the count hears it. The first pulse, charged at Start, is no
        // pulse's end; a count that falls is a new call's.
        const int prima = scatti_->Valore().toInt();
        scatti_->setText(scatti);
        scatti_->Cifra()->AnnunciaValore();
        fineScatto = contatore_.ChiamataInCorso() && prima >= 1 && scatti_->Valore().toInt() > prima;
    }
    costoL_->setText(DaTestoSistema(t.CostoL));
    // Wherever the focus is, a reader says the pulse's end with what the call has cost so far.
    if (fineScatto)
        annuncio_->Di(tr("Scatto %1, costo %2 lire").arg(scatti_->Valore(), costoL_->Valore()));
    costoTot_->setText(DaTestoSistema(totali.CostoTot));
    chiamate_->setText(DaTestoSistema(totali.Chiamate));
    start_->setText(DaTestoSistema(t.CaptionStart));
    if (vassoio_)
        vassoio_->Aggiorna(contatore_.ChiamataInCorso(), tempoConn_->text(), costoL_->text(), start_->text());

    // Tenths of a second, so a pulse of 52.5 s fills the bar evenly; a bar never gets a maximum of 0.
    const OrologioChiamata& tempi = contatore_.Tempi();
    const int massimo = std::max(1, static_cast<int>(std::lround(tempi.ProgressMassimo() * 10)));
    const int valore = std::clamp(static_cast<int>(std::lround(tempi.ProgressValore() * 10)), 0, massimo);
    if (progressBar_->maximum() != massimo)
        progressBar_->setMaximum(massimo);
    progressBar_->setValue(valore);

    AggiornaTimer();
}

void Cost::AggiornaTimer() {
    if (!contatore_.TimerAttivo()) {
        timer1_->stop();
        return;
    }
    if (!timer1_->isActive())
        timer1_->start(static_cast<int>(contatore_.MsAlProssimoBattito()) + 1);
}

Config& Cost::Configurazione() {
    if (!config_) {
        config_ = new Config(contatore_.Configurazione(), posti_, this);
        config_->ImpostaVersione(DaTestoSistema(StringaVersione));
    }
    return *config_;
}

void Cost::MostraConfig() {
    Configurazione().exec();
    show();
    activateWindow();
    raise();
}

// Created at its first opening and after its close box destroyed it; OK only hides it.
void Cost::MostraStatistiche() {
    if (!statistiche_)
        statistiche_ = new StatColl(serviziStatistiche_, posti_, this);
    statistiche_->exec();
    show();
    activateWindow();
    raise();
}

// Created at each opening: its close destroys it.
void Cost::CreaAbout() {
    about_ = new AboutForm(posti_, memoria_, this);
    about_->ImpostaVersione(DaTestoSistema(StringaVersione));
}

void Cost::MostraAbout() {
    if (!about_)
        CreaAbout();
    about_->exec();
}

void Cost::SalvaPosto() {
    RicordaPosto(this, posti_, chiavi::SezioneCost);
}

void Cost::Esci() {
    if (contatore_.Terminato())
        return;
    timer1_->stop();
    // The totals and the window's place: one replacement of Cost.ini.
    {
        const GruppoScritture gruppo = contatore_.Azione();
        contatore_.Termina();
        SalvaPosto();
    }
    // exit, not quit: quit would first close the configuration, picker and About windows, running their own
    // closing steps (and their writes) after Quit.
    QCoreApplication::exit(0);
    NascondiFinestreAperte();
}

// A request of the system may end the program while windows are open over this one (the statistics, a
// question): they are hidden as the hidden ones are left, without their closing steps, so none waits on
// screen and none is destroyed while shown, when its tables would still ask for what is already gone.
void Cost::NascondiFinestreAperte() {
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra != this && finestra->isVisible())
            finestra->hide();
    }
}

// The tray's icon comes after the window's first paint: the window is on the screen as soon as it was.
void Cost::paintEvent(QPaintEvent* evento) {
    QWidget::paintEvent(evento);
    if (!vassoioChiesto_) {
        vassoioChiesto_ = true;
        QTimer::singleShot(0, this, &Cost::CreaVassoio);
    }
}

void Cost::CreaVassoio() {
    if (vassoio_ || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    vassoio_ =
        new IconaVassoio(windowIcon(),
                         {[this] { start_->click(); }, [this] { MostraStatistiche(); },
                          [this] { MostraConfig(); }, [this] { close(); }, [this] { MostraInPrimoPiano(); }},
                         this);
    Aggiorna();
    emit VassoioMostrato(&vassoio_->Icona());
}

void Cost::MostraInPrimoPiano() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void Cost::SalvaStato() {
    if (contatore_.Terminato())
        return;
    const GruppoScritture gruppo = contatore_.Azione();
    contatore_.SalvaStato();
    SalvaPosto();
}

void Cost::closeEvent(QCloseEvent* evento) {
    Esci();
    evento->accept();
}

} // namespace veltricanto
