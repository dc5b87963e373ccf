#include "ui/Cost.h"

#include "ui/Config.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace veltricanto {

namespace {

constexpr double LarghezzaTwips = 4695;
constexpr double AltezzaTwips = 2895;
constexpr Posizione PosizioneProgetto{8730, 8730};

QString Testo(const std::string& testo) {
    return QString::fromLocal8Bit(testo.c_str());
}

// Through UTF-16, which std::filesystem reads right on every system (a UTF-8 string would be taken in the
// ANSI code page on Windows).
std::filesystem::path PercorsoDi(const QString& cartella) {
    return std::filesystem::path(cartella.toStdU16String());
}

QFont FontTimes(double punti, bool grassetto = false) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    return font;
}

enum class Bordo { Nessuno, Singolo };

QLabel* NuovaEtichetta(QWidget* genitore, const QString& testo, double l, double t, double w, double h,
                       const QFont& font, Bordo bordo, Qt::Alignment allineamento,
                       const char* colore = nullptr) {
    auto* etichetta = new QLabel(testo, genitore);
    PosizionaInTwips(etichetta, l, t, w, h);
    etichetta->setFont(font);
    etichetta->setAlignment(allineamento);
    // A style sheet, not a frame shape: a frame takes the text's colour, and the boxes have black borders.
    QString stile;
    if (colore)
        stile += QStringLiteral("color: %1;").arg(QLatin1String(colore));
    if (bordo == Bordo::Singolo)
        stile += QStringLiteral("border: 1px solid black;");
    if (!stile.isEmpty())
        etichetta->setStyleSheet(stile);
    return etichetta;
}

} // namespace

Cost::Cost(const QString& cartellaDati, Servizi servizi, char separatoreDecimale, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      servizi_(std::move(servizi)), contatore_(PercorsoDi(cartellaDati),
                                               ServiziContatore{servizi_.orologio, servizi_.avvio,
                                                                servizi_.conferma, servizi_.gestisciEventi},
                                               separatoreDecimale) {
    setWindowTitle(Testo(std::string(StringaVersione)));
    setWindowIcon(QIcon(QStringLiteral(":/icona.svg")));
    const double dpi = DpiLogico(this);
    setFixedSize(PixelDaTwips(LarghezzaTwips, dpi), PixelDaTwips(AltezzaTwips, dpi));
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

    config_ = new Config(contatore_, this);
    config_->ImpostaVersione(Testo(std::string(StringaVersione)));
    about_ = new AboutForm(contatore_.Profilo(), servizi_.memoria, this);
    about_->ImpostaVersione(Testo(std::string(StringaVersione)));

    contatore_.Osserva([this] { Aggiorna(); });
    avviato_ = contatore_.Avvia(PosizioneProgetto);
    const Posizione posizione = contatore_.PosizioneIniziale();
    SpostaInTwips(this, posizione.sinistra, posizione.alto);
    Aggiorna();
    MostraAvvisi();
}

Cost::~Cost() = default;

void Cost::CreaControlli() {
    const auto destra = Qt::AlignRight | Qt::AlignVCenter;
    const auto sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    const char* blu = "#0000ff";

    label1_ = NuovaEtichetta(this, {}, 120, 120, 4455, 1095, font(), Bordo::Singolo, sinistra);
    label2_[0] = NuovaEtichetta(this, QStringLiteral("Durata Connessione"), 240, 240, 2295, 375,
                                FontTimes(14.25), Bordo::Nessuno, sinistra);
    tempoConn_ = NuovaEtichetta(this, QStringLiteral("00.00.00"), 2520, 120, 1935, 600, FontTimes(24, true),
                                Bordo::Nessuno, destra, blu);

    auto* frame1 = new QFrame(this);
    frame1->setFrameShape(QFrame::Box);
    frame1->setFrameShadow(QFrame::Sunken);
    PosizionaInTwips(frame1, 240, 600, 4215, 135);
    frame1_ = frame1;

    label2_[1] = NuovaEtichetta(this, QStringLiteral("Totale dal"), 240, 840, 2415, 375, FontTimes(14.25),
                                Bordo::Nessuno, sinistra);
    tempoTot_ = NuovaEtichetta(this, QStringLiteral("000.00.00"), 2400, 720, 2055, 495,
                               FontTimes(21.75, true), Bordo::Nessuno, destra, blu);
    label3_ = NuovaEtichetta(this, {}, 120, 1320, 1695, 1455, font(), Bordo::Singolo, sinistra);
    label2_[2] = NuovaEtichetta(this, QStringLiteral("Rimanenza Scatto"), 240, 1440, 1455, 255, FontTimes(9),
                                Bordo::Nessuno, sinistra);
    durata_ = NuovaEtichetta(this, {}, 1800, 1320, 1575, 375, FontTimes(14.25), Bordo::Singolo, destra, blu);

    progressBar_ = new QProgressBar(this);
    PosizionaInTwips(progressBar_, 1845, 1380, 810, 255);
    progressBar_->setTextVisible(false);
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);

    scatti_ = NuovaEtichetta(this, {}, 3720, 1320, 735, 375, FontTimes(14.25), Bordo::Singolo,
                             Qt::AlignCenter, "#ff0000");
    label2_[3] = NuovaEtichetta(this, QStringLiteral("Costo Connessione"), 240, 1800, 1455, 255, FontTimes(9),
                                Bordo::Nessuno, sinistra);
    costoL_ = NuovaEtichetta(this, {}, 1800, 1680, 1575, 375, FontTimes(14.25), Bordo::Singolo, destra, blu);

    reset_ = new QPushButton(QStringLiteral("&Reset"), this);
    PosizionaInTwips(reset_, 3600, 1920, 975, 375);

    label2_[4] = NuovaEtichetta(this, QStringLiteral("Costo Totale"), 240, 2160, 1455, 255, FontTimes(9),
                                Bordo::Nessuno, sinistra);
    costoTot_ =
        NuovaEtichetta(this, {}, 1800, 2040, 1575, 375, FontTimes(14.25), Bordo::Singolo, destra, blu);
    label2_[5] = NuovaEtichetta(this, QStringLiteral("Chiamate Totali"), 240, 2520, 1455, 255, FontTimes(9),
                                Bordo::Nessuno, sinistra);
    chiamate_ =
        NuovaEtichetta(this, {}, 1800, 2400, 1575, 375, FontTimes(14.25), Bordo::Singolo, destra, blu);

    start_ = new QPushButton(QStringLiteral("&Start"), this);
    PosizionaInTwips(start_, 3600, 2400, 975, 375);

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

    connect(start_, &QPushButton::clicked, this, [this] { contatore_.PremiStart(); });
    connect(reset_, &QPushButton::clicked, this, [this] { contatore_.PremiReset(); });
}

void Cost::CreaMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Menu"));
    QAction* conf = menu_->addAction(QStringLiteral("Configurazione"), this, &Cost::MostraConfig);
    conf->setObjectName(QStringLiteral("Conf"));
    QAction* statis = menu_->addAction(QStringLiteral("Statistiche"));
    statis->setObjectName(QStringLiteral("Statis"));
    statis->setEnabled(false); // the statistics window is not part of this version yet
    menu_->addSeparator()->setObjectName(QStringLiteral("SBarra1"));
    QAction* about = menu_->addAction(QStringLiteral("About"), this, &Cost::MostraAbout);
    about->setObjectName(QStringLiteral("About"));
    menu_->addSeparator()->setObjectName(QStringLiteral("SBarra2"));
    QAction* quit = menu_->addAction(QStringLiteral("&Quit"), this, &Cost::close);
    quit->setObjectName(QStringLiteral("Quit"));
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
    setWindowTitle(Testo(t.Titolo));
    tempoConn_->setText(Testo(t.TempoConn));
    tempoTot_->setText(Testo(t.TempoTot));
    label2_[1]->setText(Testo(t.Label2_1));
    durata_->setText(Testo(t.Durata));
    scatti_->setText(Testo(t.Scatti));
    costoL_->setText(Testo(t.CostoL));
    costoTot_->setText(Testo(t.CostoTot));
    chiamate_->setText(Testo(t.Chiamate));
    start_->setText(Testo(t.CaptionStart));

    // Tenths of a second, so a pulse of 52.5 s fills the bar evenly; a bar never gets a maximum of 0.
    const int massimo = std::max(1, static_cast<int>(std::lround(t.ProgressMassimo * 10)));
    const int valore = std::clamp(static_cast<int>(std::lround(t.ProgressValore * 10)), 0, massimo);
    if (progressBar_->maximum() != massimo)
        progressBar_->setMaximum(massimo);
    progressBar_->setValue(valore);

    AggiornaTimer();
    if (!avvisiInCoda_) {
        avvisiInCoda_ = true;
        // Shown once the meter has finished its step, never in the middle of one.
        QTimer::singleShot(0, this, &Cost::MostraAvvisi);
    }
}

void Cost::AggiornaTimer() {
    if (!contatore_.TimerAttivo()) {
        timer1_->stop();
        return;
    }
    if (!timer1_->isActive())
        timer1_->start(static_cast<int>(contatore_.MsAlProssimoBattito()) + 1);
}

void Cost::MostraAvvisi() {
    avvisiInCoda_ = false;
    const auto avvisi = contatore_.PrendiAvvisi();
    if (avvisi.empty())
        return;
    QStringList righe;
    for (const auto& avviso : avvisi)
        righe << QString::fromStdString(avviso);
    const QString testo = righe.join(QStringLiteral("\n\n"));
    if (servizi_.mostraAvviso)
        servizi_.mostraAvviso(testo);
    else
        QMessageBox::warning(this, QStringLiteral("Veltricanto"), testo);
}

void Cost::MostraConfig() {
    config_->exec();
    show();
    activateWindow();
    raise();
}

void Cost::MostraAbout() {
    if (!about_) {
        about_ = new AboutForm(contatore_.Profilo(), servizi_.memoria, this);
        about_->ImpostaVersione(Testo(std::string(StringaVersione)));
    }
    about_->exec();
}

void Cost::Esci() {
    if (contatore_.Terminato())
        return;
    timer1_->stop();
    const QPointF posizione = PosizioneInTwips(this);
    contatore_.Termina(Posizione{posizione.x(), posizione.y()});
    MostraAvvisi();
    // exit, not quit: quit would first close the configuration, picker and About windows, running their own
    // closing steps (and their writes) after Quit.
    QCoreApplication::exit(0);
}

void Cost::SalvaStato() {
    if (contatore_.Terminato())
        return;
    const QPointF posizione = PosizioneInTwips(this);
    contatore_.SalvaStato(Posizione{posizione.x(), posizione.y()});
}

void Cost::closeEvent(QCloseEvent* evento) {
    Esci();
    evento->accept();
}

} // namespace veltricanto
