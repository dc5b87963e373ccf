#include "ui/StatColl.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "common/Orologio.h"
#include "common/Servizi.h"
#include "settings/ChiaviProfilo.h"
#include "stats/DatiGrafico.h"
#include "stats/PeriodoBolletta.h"
#include "stats/StampaStatistiche.h"
#include "stats/StimaMese.h"
#include "stats/VistaBollette.h"
#include "stats/VisteStatistiche.h"
#include "ui/Caratteri.h"
#include "ui/Colori.h"
#include "ui/ControlliStatistiche.h"
#include "ui/ElencoAccessibile.h"
#include "ui/GraficoMese.h"
#include "ui/ModelloGriglia.h"
#include "ui/PostoFinestra.h"
#include "ui/Schede.h"
#include "ui/TestoQt.h"
#include "ui/TwipsSchermo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <optional>
#include <string>

namespace veltricanto {

namespace {

constexpr Posizione PostoDisegnato{1815, 2310};

constexpr std::array<Scheda, 4> SchedeStatistiche{{
    {QT_TRANSLATE_NOOP("veltricanto::StatColl", "Spese Giornaliere"),
     QT_TRANSLATE_NOOP("veltricanto::StatColl", "Visualizza le Spese divise per Giorno")},
    {QT_TRANSLATE_NOOP("veltricanto::StatColl", "Spese Mensili"),
     QT_TRANSLATE_NOOP("veltricanto::StatColl", "Visualizza le Spese divise per Mese")},
    {QT_TRANSLATE_NOOP("veltricanto::StatColl", "Grafico"),
     QT_TRANSLATE_NOOP("veltricanto::StatColl",
                       "Visualizza le Spese del Mese giorno per giorno in un Grafico")},
    {QT_TRANSLATE_NOOP("veltricanto::StatColl", "Bollette"),
     QT_TRANSLATE_NOOP("veltricanto::StatColl",
                       "Confronta le Bollette di ogni periodo con le chiamate misurate")},
}};
// The monthly grid leaves room under it for the month-end estimate.
constexpr double AltezzaGriglia = 4695;
// 360 twips less than the daily grid. The estimate's label starts 60 below this grid and is 255
// high, so it ends at 4335 + 60 + 255 = 4650, still within the 4695 the daily grid takes.
constexpr double AltezzaGrigliaMensile = 4335;
// Strip and panels are both measured from the window's corner: the panels span 240 to 6375 across
// and 480 to 6015 down, inside the strip, which ends at 6495 and 6135. The buttons start below it,
// at 6240.
constexpr DisegnoSchede DisegnoStatistiche{
    "TabStrip", {120, 120, 6375, 6015}, {240, 480, 6135, 5535}, "Picture1(%1)", SchedeStatistiche};

// Today's fonts are wider than those the columns were designed for: a column narrower than its heading
// widens, taking the room from the columns wider than theirs, so that every column shows whole, with no
// scroll bar across the grid.
void AdattaColonne(QTableView* tabella) {
    // Works from the widths the columns have now, so the model, the heading font and the designed
    // widths must be set before the call. Sizes are in pixels.
    QHeaderView* intestazione = tabella->horizontalHeader();
    const int colonne = intestazione->count();
    // Room for a vertical scroll bar is set aside even when none shows, so that its appearance
    // does not push the last column out of view.
    const int disponibile = tabella->width() - 2 * tabella->frameWidth() -
                            tabella->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tabella);
    std::vector<int> larghezza(static_cast<std::size_t>(colonne));
    std::vector<int> minimo(static_cast<std::size_t>(colonne));
    // For each column, minimo is the least width that shows its heading and larghezza the width it
    // will get; margine sums what the columns could give up before reaching their minimum.
    const int margineTesto = tabella->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, intestazione);
    int totale = 0;
    int margine = 0;
    for (int c = 0; c < colonne; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // The heading's words whole, between the header's margins; the blank some headings end with may go.
        const QString testo = tabella->model()->headerData(c, Qt::Horizontal).toString().trimmed();
        minimo[i] = intestazione->fontMetrics().horizontalAdvance(testo) + 2 * margineTesto + 2;
        larghezza[i] = std::max(intestazione->sectionSize(c), minimo[i]);
        totale += larghezza[i];
        margine += larghezza[i] - minimo[i];
    }
    // Never more than the columns can give: if the headings alone are too wide for the table, each
    // column stops at its minimum and the grid still scrolls. With margine at 0 the excess is not
    // positive, so the division below is not reached.
    const int eccesso = std::min(totale - disponibile, margine);
    if (eccesso > 0) {
        // Each wide column gives in proportion to the room it has beyond its heading.
        int dato = 0;
        for (int c = 0; c < colonne; ++c) {
            const auto i = static_cast<std::size_t>(c);
            // Example: widths 100, 80, 60 with minimum 60 each and 215 available. The excess is 25
            // and margine 60, so the quotas are 25*40/60 = 16, 25*20/60 = 8 and 0. The product is
            // taken in long long so that it cannot overflow an int.
            const int quota =
                static_cast<int>(static_cast<long long>(eccesso) * (larghezza[i] - minimo[i]) / margine);
            larghezza[i] -= quota;
            dato += quota;
        }
        // Rounding down leaves a few pixels not yet given, and they come off from the right, never
        // below a minimum. In the example 24 of 25 are given: the last column has nothing to
        // spare, the middle one goes from 72 to 71, and 84 + 71 + 60 makes 215.
        for (int c = colonne - 1; c >= 0 && dato < eccesso; --c) {
            const auto i = static_cast<std::size_t>(c);
            const int ancora = std::min(eccesso - dato, larghezza[i] - minimo[i]);
            larghezza[i] -= ancora;
            dato += ancora;
        }
    }
    for (int c = 0; c < colonne; ++c)
        tabella->setColumnWidth(c, larghezza[static_cast<std::size_t>(c)]);
}

// The item of the list with that text, or the first item when the text is not there (a year before the
// list's first).
void Seleziona(QComboBox* selettore, const QString& testo) {
    const int indice = selettore->findText(testo);
    selettore->setCurrentIndex(indice >= 0 ? indice : 0);
}

// The window lives until the program ends, which may be in a later year than the one it was made in: the year
// lists grow to reach the year of today.
void AggiungiAnniMancanti(QComboBox* selettore, int annoCorrente) {
    // Only the entries past the current count are added, which relies on ElencoAnni keeping its
    // earlier years in the same order and growing at the end. With 5 items in the selector and 6
    // years in the list, only the sixth is appended, so existing indexes keep their meaning.
    const std::vector<std::string> anni = ElencoAnni(annoCorrente);
    for (std::size_t indice = static_cast<std::size_t>(selettore->count()); indice < anni.size(); ++indice)
        selettore->addItem(DaUtf8(anni[indice]));
}

} // namespace

StatColl::StatColl(ServiziStatistiche servizi, PostiFinestre& posti, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      servizi_(servizi), posti_(posti), giornaliera_(NuovaGrigliaGiornaliera()),
      mensile_(NuovaGrigliaMensile()), bollette_(NuovaGrigliaBollette()),
      modelloGiornaliero_(new ModelloGriglia(giornaliera_, this)),
      modelloMensile_(new ModelloGriglia(mensile_, this)),
      modelloBollette_(new ModelloGriglia(bollette_, this)) {
    setObjectName(QStringLiteral("StatColl"));
    RendiElenchiUdibili();
    setWindowTitle(tr("Statistiche sui Collegamenti"));
    DimensioneFissaInTwips(this, 6615, 6705);

    RipristinaPosto(this, posti_, chiavi::SezioneStatColl, PostoDisegnato);

    const StrisciaSchede schede = CreaSchede(this, DisegnoStatistiche);
    tabStrip_ = schede.striscia;
    pannelli_ = schede.pannelli;

    // The months in the language in use; the views are asked by the Italian name of the same place.
    std::vector<std::string> mesi;
    for (const std::string_view nome : NomiMesi)
        mesi.push_back(Traduci("Mesi", nome.data()));
    const std::vector<std::string> anni = ElencoAnni(servizi_.orologio.Adesso().anno);

    QWidget* giornaliero = PreparaPannello(0);
    giorno_ = Selettore(QStringLiteral("Giorno"), giornaliero, {1080, 120, 1095, 315}, ElencoGiorni());
    QLabel* didascaliaGiorno =
        DidascaliaDiSelettore(QStringLiteral("Label1(0)"), tr("&Giorno"), giornaliero, 360, 120, giorno_);
    mese_[0] = Selettore(QStringLiteral("Mese(0)"), giornaliero, {3000, 120, 1095, 315}, mesi);
    QLabel* didascaliaMese =
        DidascaliaDiSelettore(QStringLiteral("Label1(1)"), tr("&Mese"), giornaliero, 2400, 120, mese_[0]);
    anno_[0] = Selettore(QStringLiteral("Anno(0)"), giornaliero, {4920, 120, 735, 315}, anni);
    QLabel* didascaliaAnno =
        DidascaliaDiSelettore(QStringLiteral("Label1(2)"), tr("&Anno"), giornaliero, 4320, 120, anno_[0]);
    FaiSpazioNellaRiga({{didascaliaGiorno, giorno_}, {didascaliaMese, mese_[0]}, {didascaliaAnno, anno_[0]}});
    gridGiornaliera_ = CreaTabella(giornaliero, 0, modelloGiornaliero_, giornaliera_, AltezzaGriglia);
    gridGiornaliera_->setObjectName(QStringLiteral("GridGiornaliera"));
    gridGiornaliera_->setAccessibleName(tr("Spese giornaliere"));

    QWidget* mensile = PreparaPannello(1);
    mese_[1] = Selettore(QStringLiteral("Mese(1)"), mensile, {960, 120, 1095, 315}, mesi);
    DidascaliaDiSelettore(QStringLiteral("Label1(4)"), tr("&Mese"), mensile, 360, 120, mese_[1]);
    anno_[1] = Selettore(QStringLiteral("Anno(1)"), mensile, {4920, 120, 735, 315}, anni);
    DidascaliaDiSelettore(QStringLiteral("Label1(3)"), tr("&Anno"), mensile, 4320, 120, anno_[1]);
    gridMensile_ = CreaTabella(mensile, 1, modelloMensile_, mensile_, AltezzaGrigliaMensile);
    gridMensile_->setObjectName(QStringLiteral("GridMensile"));
    gridMensile_->setAccessibleName(tr("Spese mensili"));
    stima_ = new QLabel(gridMensile_->parentWidget());
    stima_->setObjectName(QStringLiteral("StimaFineMese"));
    stima_->setFont(FontSansSerif(8.25));
    PosizionaInTwips(stima_, {0, AltezzaGrigliaMensile + 60, 6015, 255});

    QWidget* pannelloGrafico = PreparaPannello(2);
    mese_[2] = Selettore(QStringLiteral("Mese(2)"), pannelloGrafico, {960, 120, 1095, 315}, mesi);
    DidascaliaDiSelettore(QStringLiteral("Label1(5)"), tr("&Mese"), pannelloGrafico, 360, 120, mese_[2]);
    anno_[2] = Selettore(QStringLiteral("Anno(2)"), pannelloGrafico, {4920, 120, 735, 315}, anni);
    DidascaliaDiSelettore(QStringLiteral("Label1(6)"), tr("&Anno"), pannelloGrafico, 4320, 120, anno_[2]);
    auto* contenitore = new QWidget(pannelloGrafico);
    contenitore->setObjectName(QStringLiteral("Picture2(2)"));
    PosizionaInTwips(contenitore, {0, 720, 6135, 4815});
    grafico_ = new GraficoMese(servizi_.separatoreDecimale, contenitore);
    grafico_->setObjectName(QStringLiteral("Grafico"));
    grafico_->setFont(FontSansSerif(8.25));
    PosizionaInTwips(grafico_, {0, 0, 6015, AltezzaGriglia});

    CreaPannelloBollette();

    for (QComboBox* selettore : {giorno_, mese_[0], anno_[0]})
        connect(selettore, &QComboBox::currentIndexChanged, this, &StatColl::MostraGiorno);
    for (QComboBox* selettore : {mese_[1], anno_[1]})
        connect(selettore, &QComboBox::currentIndexChanged, this, &StatColl::MostraMese);
    for (int i : {1, 2}) {
        connect(mese_[i], &QComboBox::currentIndexChanged, this, [this, i] { Accoppia(mese_, i); });
        connect(anno_[i], &QComboBox::currentIndexChanged, this, [this, i] { Accoppia(anno_, i); });
    }
    connect(tabStrip_, &QTabWidget::currentChanged, this, &StatColl::SchedaScelta);

    // Made after the panels' controls: Tab goes from the tabs into the panel in front, then to the buttons.
    bStampa_ = new QPushButton(tr("&Stampa"), this);
    ok_ = new QPushButton(tr("&OK"), this);
    bStampa_->setObjectName(QStringLiteral("BStampa"));
    PosizionaInTwips(bStampa_, {4080, 6240, 1095, 375});
    bStampa_->setAutoDefault(false);
    connect(bStampa_, &QPushButton::clicked, this, &StatColl::Stampa);
    ok_->setObjectName(QStringLiteral("OK"));
    PosizionaInTwips(ok_, {5400, 6240, 1095, 375});
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &StatColl::Chiudi);
}

StatColl::~StatColl() = default;

QWidget* StatColl::PreparaPannello(int indice) {
    QWidget* pannello = pannelli_.at(static_cast<std::size_t>(indice));
    auto* regola = new QFrame(pannello);
    regola->setObjectName(QStringLiteral("Frame1(%1)").arg(indice));
    regola->setFrameShape(QFrame::Box);
    regola->setFrameShadow(QFrame::Sunken);
    PosizionaInTwips(regola, {0, 480, 6135, 135});
    return pannello;
}

QTableView* StatColl::CreaTabella(QWidget* pannello, int indice, ModelloGriglia* modello,
                                  const Griglia& griglia, double altezza) {
    auto* contenitore = new QWidget(pannello);
    contenitore->setObjectName(QStringLiteral("Picture2(%1)").arg(indice));
    PosizionaInTwips(contenitore, {0, 720, 6135, 4815});
    auto* tabella = new QTableView(contenitore);
    PosizionaInTwips(tabella, {0, 0, 6015, altezza});
    tabella->setModel(modello);
    tabella->verticalHeader()->hide();
    tabella->setSelectionMode(QAbstractItemView::NoSelection);
    tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella->setWordWrap(false);
    const QFont font = FontSansSerif(8.25);
    tabella->setFont(font);
    tabella->horizontalHeader()->setFont(font);
    tabella->verticalHeader()->setDefaultSectionSize(tabella->fontMetrics().height() + 4);
    const double dpi = DpiLogico(tabella);
    for (int colonna = Griglia::ColonneFisse; colonna < griglia.Colonne(); ++colonna) {
        if (griglia.LarghezzaColonna(colonna) > 0)
            tabella->setColumnWidth(colonna, PixelDaTwips(griglia.LarghezzaColonna(colonna), dpi));
    }
    // The fixed column is as wide as its widest heading.
    tabella->resizeColumnToContents(0);
    AdattaColonne(tabella);
    // Tab leaves the grid for the next control; the arrows move in it.
    tabella->setTabKeyNavigation(false);
    return tabella;
}

QTabBar* StatColl::Schede() const {
    return tabStrip_->tabBar();
}

// The tabs have the focus at each opening: a screen reader says first where the user is.
void StatColl::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    Attiva();
    Schede()->setFocus(Qt::ActiveWindowFocusReason);
}

void StatColl::Attiva() {
    const DataOra oggi = servizi_.orologio.Adesso();
    {
        // One build of each view from the final selections gives what a build after every selection would.
        const QSignalBlocker bloccoGiorno(giorno_);
        Seleziona(giorno_, QString::number(oggi.giorno));
        const QString mese =
            DaUtf8(Traduci("Mesi", NomiMesi[static_cast<std::size_t>(oggi.mese - 1)].data()));
        const QString anno = QString::number(oggi.anno);
        for (std::size_t i = 0; i < mese_.size(); ++i) {
            const QSignalBlocker bloccoMese(mese_[i]);
            const QSignalBlocker bloccoAnno(anno_[i]);
            Seleziona(mese_[i], mese);
            AggiungiAnniMancanti(anno_[i], oggi.anno);
            Seleziona(anno_[i], anno);
        }
    }
    MostraGiorno();
    MostraMese();
    LeggiBollette();
}

void StatColl::MostraGiorno() {
    const GiornoScelto scelto{giorno_->currentIndex(), mese_[0]->currentIndex(), anno_[0]->currentIndex()};
    veltricanto::ScriviVistaGiornaliera(giornaliera_,
                                        RiepilogaGiorno(servizi_.registro, GiornoDaiSelettori(scelto)),
                                        servizi_.separatoreDecimale);
    modelloGiornaliero_->Ricarica();
}

// The month is read once: the grid, the estimate and the chart show the same numbers. With a bill's period
// the grid stays the month's, and the estimate and the chart are the period's the month shows.
void StatColl::MostraMese() {
    const MeseScelto scelto{mese_[1]->currentIndex(), anno_[1]->currentIndex()};
    const std::optional<MeseCalendario> mese = MeseDaiSelettori(scelto);
    const RiepilogoMese riepilogo = RiepilogaMese(servizi_.registro, mese);
    veltricanto::ScriviVistaMensile(mensile_, riepilogo, servizi_.separatoreDecimale);
    modelloMensile_->Ricarica();

    const DataOra adesso = servizi_.orologio.Adesso();
    const veltricanto::Giorno oggi = adesso.Data();
    const std::optional<double> limite = servizi_.limiteSpesa ? servizi_.limiteSpesa() : std::nullopt;
    const std::optional<RegolaPeriodo> regola =
        servizi_.periodoBolletta ? servizi_.periodoBolletta() : std::nullopt;
    if (mese && regola) {
        const RiepilogoPeriodo periodo =
            RiepilogaPeriodo(servizi_.registro, PeriodoDelMese(*regola, *mese, oggi));
        const std::optional<double> stima = StimaFinePeriodo(periodo.totale.costo, periodo.periodo, oggi);
        stima_->setText(stima ? DaUtf8(TestoStimaFinePeriodo(*stima, periodo.periodo)) : QString());
        grafico_->Imposta(GraficoDelPeriodo(periodo, *mese, limite, oggi));
        return;
    }
    const std::optional<double> stima =
        mese ? veltricanto::StimaFineMese(riepilogo.totale.costo, *mese, oggi) : std::nullopt;
    stima_->setText(stima ? DaUtf8(TestoStimaFineMese(*stima)) : QString());
    grafico_->Imposta(GraficoDelMese(riepilogo, mese, limite, oggi));
}

// The panel follows its tab by itself; the month's view and its chart are built again as they come to the
// front.
void StatColl::SchedaScelta(int indice) {
    if (indice == 1 || indice == 2)
        MostraMese();
    if (indice == SchedaBollette)
        LeggiBollette();
}

void StatColl::Accoppia(std::array<QComboBox*, 3>& selettori, int indice) {
    // Copies the index, not the text, so the paired lists must hold the same items in the same
    // order; Attiva extends the year lists alike for this reason.
    QComboBox* altro = selettori.at(indice == 1 ? 2 : 1);
    altro->setCurrentIndex(selettori.at(static_cast<std::size_t>(indice))->currentIndex());
}

// The month of the tab in front, after a question.
void StatColl::Stampa() {
    const int scheda = tabStrip_->currentIndex();
    if (scheda == SchedaBollette) {
        StampaPeriodo();
        return;
    }
    const MeseScelto scelto{mese_.at(scheda)->currentIndex(), anno_.at(scheda)->currentIndex()};
    const std::string nomeMese = AUtf8(mese_.at(scheda)->currentText());
    // A window hidden while the question waited belongs to a program that is ending: it prints nothing.
    const std::string domanda = DomandaStampa(nomeMese, AUtf8(anno_.at(scheda)->currentText())) + "\n" +
                                servizi_.stampante.Destinazione();
    if (!servizi_.conferma.Chiedi(Traduci("Statistiche", TitoloStampa.data()), domanda, Domanda::Normale) ||
        !isVisible())
        return;
    const std::optional<MeseCalendario> calendario = MeseDaiSelettori(scelto);
    const std::string mese = nomeMese + " " + AUtf8(anno_.at(scheda)->currentText());
    Stampato(
        [&] {
            return calendario ? Stampa_Statistiche(servizi_.registro, servizi_.stampante, *calendario,
                                                   servizi_.separatoreDecimale)
                              : EsitoStampa{};
        },
        FrasiStampa{
            tr("Impossibile stampare le statistiche di %1: %2."),
            tr("Non c'è una stampante predefinita: le statistiche di %1 sono state salvate nel file %2."),
            tr("Le statistiche di %1 sono state inviate alla stampante %2."),
            tr("Le statistiche di %1 sono state inviate alla stampante %2, %3."),
            tr("Il mese di %1 non ha chiamate: non c'è niente da stampare.")},
        mese);
}

// OK stays disabled while the report is drawn; then the user is told where it went, or why it did not.
void StatColl::Stampato(const std::function<EsitoStampa()>& stampa, const FrasiStampa& frasi,
                        const std::string& nome) {
    ok_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const EsitoStampa esito = stampa();
    QApplication::restoreOverrideCursor();
    ok_->setEnabled(true);

    const QString quale = DaUtf8(nome);
    const QString dove = DaUtf8(esito.documento.dove);
    if (esito.stato == EsitoStampa::Stato::NonStampato)
        servizi_.avvisi.Avvisa(AUtf8(frasi.nonStampato.arg(quale, DaUtf8(esito.documento.motivo))));
    else if (esito.stato == EsitoStampa::Stato::Stampato && esito.documento.suFile)
        servizi_.avvisi.InformaDiUnFile(AUtf8(frasi.salvatoSuFile.arg(quale, dove)), esito.documento.dove);
    else if (esito.stato == EsitoStampa::Stato::Stampato)
        // A printer that took the job but stopped: something for the user to see to.
        if (esito.documento.nota.empty())
            servizi_.avvisi.Informa(AUtf8(frasi.inviato.arg(quale, dove)));
        else
            servizi_.avvisi.Avvisa(
                AUtf8(frasi.inviatoConNota.arg(quale, dove, DaUtf8(esito.documento.nota))));
    else
        // Not a silent end: the user asked for a page and gets none.
        servizi_.avvisi.Informa(AUtf8(frasi.senzaChiamate.arg(quale)));
}

// The period chosen in the bills' tab, after the same question, in the month's layout.
void StatColl::StampaPeriodo() {
    const int riga = gridBollette_->currentIndex().row();
    if (riga < 0 || riga >= static_cast<int>(periodi_.size()))
        return;
    const PeriodoBolletta periodo = periodi_[static_cast<std::size_t>(riga)].periodo.periodo;
    const std::string nome = TestoPeriodoIntero(periodo);
    const std::string domanda = AUtf8(tr("Confermi la Stampa del Periodo %1 ?").arg(DaUtf8(nome))) + "\n" +
                                servizi_.stampante.Destinazione();
    if (!servizi_.conferma.Chiedi(Traduci("Statistiche", TitoloStampa.data()), domanda, Domanda::Normale) ||
        !isVisible())
        return;
    Stampato(
        [&] {
            return Stampa_Periodo(servizi_.registro, servizi_.stampante, periodo,
                                  servizi_.separatoreDecimale);
        },
        FrasiStampa{tr("Impossibile stampare le statistiche del periodo %1: %2."),
                    tr("Non c'è una stampante predefinita: le statistiche del periodo %1 sono state salvate "
                       "nel file %2."),
                    tr("Le statistiche del periodo %1 sono state inviate alla stampante %2."),
                    tr("Le statistiche del periodo %1 sono state inviate alla stampante %2, %3."),
                    tr("Il periodo %1 non ha chiamate: non c'è niente da stampare.")},
        nome);
}

void StatColl::Chiudi() {
    // The place is stored while the window is still shown. Accepting then only hides it, so the
    // object, its lists and its grids remain for the next showing.
    RicordaPosto(this, posti_, chiavi::SezioneStatColl);
    QDialog::accept();
}

void StatColl::reject() {
    // The base version is not called, so Escape also ends with the Accepted result.
    Chiudi();
}

void StatColl::closeEvent(QCloseEvent* evento) {
    // A window already hidden has gone through Chiudi and stored its place, so the steps are not
    // repeated.
    if (isVisible())
        Chiudi();
    evento->accept();
    // Deferred to the event loop, because the object is still handling this event. Pointers to the
    // window must not be used after that.
    deleteLater();
}

} // namespace veltricanto
