// The statistics window's bills tab: the periods beside their bills, the comparison of the one chosen, and a
// bill entered.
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

// Builds the bills tab and keeps three things in step: the periods in periodi_, the table's text
// in bollette_ and the controls under the table. A reading replaces periodi_, refills the table
// and chooses a row; the chosen row then decides what the labels and boxes show. A bill entered
// goes out through servizi_ and comes back by a new reading, so the boxes are refilled from what
// was stored. Row numbers in the table are used directly as indexes into periodi_, so both must
// keep the same order.
constexpr double AltezzaGrigliaBollette = 2415;

} // namespace

void StatColl::CreaPannelloBollette() {
    QWidget* pannello = PreparaPannello(SchedaBollette);
    regolaBollette_ = new QLabel(pannello);
    regolaBollette_->setObjectName(QStringLiteral("RegolaBollette"));
    regolaBollette_->setFont(FontSansSerif(8.25));
    PosizionaInTwips(regolaBollette_, {120, 120, 5895, 315});

    gridBollette_ =
        CreaTabella(pannello, SchedaBollette, modelloBollette_, bollette_, AltezzaGrigliaBollette);
    gridBollette_->setObjectName(QStringLiteral("GridBollette"));
    gridBollette_->setAccessibleName(tr("Bollette"));
    gridBollette_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridBollette_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The connection belongs to the view's present selection model, so it is made after the table
    // has its model; setting another model on the view would replace the selection model and lose
    // it.
    connect(gridBollette_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &StatColl::MostraConfronto);

    // Under the list, in the grid's container: the chosen period's figures, its bill and the difference.
    QWidget* sotto = gridBollette_->parentWidget();
    // Positions are relative to the container that also holds the table, so y counts from the
    // table's top edge.
    const auto riga = [&](const char* nome, double y, double altezza) {
        auto* etichetta = new QLabel(sotto);
        etichetta->setObjectName(QString::fromUtf8(nome));
        etichetta->setFont(FontSansSerif(8.25));
        etichetta->setWordWrap(true);
        etichetta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PosizionaInTwips(etichetta, {0, y, 6015, altezza});
        return etichetta;
    };
    // The rows follow one another without overlap: the table ends at 2415, the labels fill 2475 to
    // 2730, 2745 to 3000 and 3015 to 3750, and the boxes start at 3825. A change of one height
    // means moving those below it.
    confrontoPeriodo_ = riga("ConfrontoPeriodo", AltezzaGrigliaBollette + 60, 255);
    confrontoBolletta_ = riga("ConfrontoBolletta", AltezzaGrigliaBollette + 330, 255);
    spiegazione_ = riga("SpiegazioneBolletta", AltezzaGrigliaBollette + 600, 735);
    ColoraTesto(spiegazione_, RossoLeggibile());

    // The bill's own figures, entered for the chosen period.
    const double y = AltezzaGrigliaBollette + 1410;
    auto* didascaliaScatti = new QLabel(tr("Scatti &bolletta"), sotto);
    didascaliaScatti->setFont(FontSansSerif(8.25));
    PosizionaInTwips(didascaliaScatti, {0, y + 30, 1215, 255});
    scattiBolletta_ = new QLineEdit(sotto);
    scattiBolletta_->setObjectName(QStringLiteral("ScattiBolletta"));
    PosizionaInTwips(scattiBolletta_, {1260, y, 975, 315});
    // A buddy makes the caption's Alt key move the focus to the box.
    didascaliaScatti->setBuddy(scattiBolletta_);
    auto* didascaliaImporto = new QLabel(tr("&Importo (lire)"), sotto);
    didascaliaImporto->setFont(FontSansSerif(8.25));
    PosizionaInTwips(didascaliaImporto, {2340, y + 30, 1215, 255});
    importoBolletta_ = new QLineEdit(sotto);
    importoBolletta_->setObjectName(QStringLiteral("ImportoBolletta"));
    importoBolletta_->setToolTip(tr("Il totale in lire, IVA compresa, come la bolletta lo scrive"));
    PosizionaInTwips(importoBolletta_, {3600, y, 1215, 315});
    didascaliaImporto->setBuddy(importoBolletta_);
    registra_ = new QPushButton(tr("&Registra"), sotto);
    registra_->setObjectName(QStringLiteral("RegistraBolletta"));
    registra_->setToolTip(tr("Registra la bolletta del periodo scelto; con le caselle vuote la toglie"));
    // Buttons in a dialog are auto-default unless told otherwise; Enter in a box could then press
    // this one besides sending returnPressed, and the bill would be entered twice.
    registra_->setAutoDefault(false);
    PosizionaInTwips(registra_, {4920, y - 30, 1095, 375});
    connect(registra_, &QPushButton::clicked, this, &StatColl::Registra);
    for (QLineEdit* casella : {scattiBolletta_, importoBolletta_})
        connect(casella, &QLineEdit::returnPressed, this, &StatColl::Registra);
}

void StatColl::LeggiBollette() {
    // The function itself may be unset, and calling an empty std::function throws; an unset one
    // counts as no rule.
    const std::optional<RegolaPeriodo> regola =
        servizi_.periodoBolletta ? servizi_.periodoBolletta() : std::nullopt;
    regolaBollette_->setText(DaUtf8(TestoRegola(regola)));
    // The period chosen is found again by its first day; the newest one when none is.
    const int scelta = gridBollette_->currentIndex().row();
    // The row is checked against the periods of the previous reading, so this must come before
    // periodi_ is replaced. At the first reading periodi_ is empty and nothing counts as chosen.
    const bool cePrima = scelta >= 0 && scelta < static_cast<int>(periodi_.size());
    // The type needs its namespace here because the member function Giorno() hides it inside the
    // class.
    const veltricanto::Giorno sceltaInizio =
        cePrima ? periodi_[static_cast<std::size_t>(scelta)].periodo.periodo.inizio : veltricanto::Giorno{};

    const DataOra adesso = servizi_.orologio.Adesso();
    const auto bolletta = [this](const veltricanto::Giorno& inizio) {
        return servizi_.bolletta ? servizi_.bolletta(inizio) : std::nullopt;
    };
    periodi_ =
        PeriodiConBollette(servizi_.registro, regola.value_or(RegolaPeriodo{}), adesso.Data(), bolletta);
    // One flag for each period, in the order of periodi_; a period without a comparison is never
    // marked.
    std::vector<bool> inRosso;
    for (const RigaBollette& periodo : periodi_)
        inRosso.push_back(periodo.confronto && periodo.confronto->Discorde());
    // Qualified, since the member of the same name would otherwise be found first. The grid is
    // filled before the model reloads.
    veltricanto::LeggiBollette(bollette_, periodi_, servizi_.separatoreDecimale);
    modelloBollette_->Ricarica(std::move(inRosso));
    // Ten columns do not fit the window's width: each shows its figures whole, and the list scrolls across.
    gridBollette_->resizeColumnsToContents();

    // The search goes by date because rows shift: if row 0 was chosen and a newer period has since
    // begun, the same period is now found at row 1.
    int riga = 0;
    for (std::size_t i = 0; i < periodi_.size(); ++i) {
        if (cePrima && periodi_[i].periodo.periodo.inizio == sceltaInizio)
            riga = static_cast<int>(i);
    }
    gridBollette_->setCurrentIndex(modelloBollette_->index(riga, 0));
    // The signal comes only when the current row changes; this call refreshes the labels and boxes
    // when the row is the same but its bill is new.
    MostraConfronto();
}

void StatColl::MostraConfronto() {
    const int riga = gridBollette_->currentIndex().row();
    const bool scelto = riga >= 0 && riga < static_cast<int>(periodi_.size());
    // With no period chosen there is nothing to enter a bill for, so the boxes and the button are
    // disabled.
    for (QWidget* controllo : std::initializer_list<QWidget*>{scattiBolletta_, importoBolletta_, registra_})
        controllo->setEnabled(scelto);
    if (!scelto) {
        for (QLabel* etichetta : {confrontoPeriodo_, confrontoBolletta_, spiegazione_})
            etichetta->clear();
        return;
    }
    const RigaBollette& periodo = periodi_[static_cast<std::size_t>(riga)];
    const TestiConfronto testi = DescriviConfronto(periodo, servizi_.separatoreDecimale);
    confrontoPeriodo_->setText(DaUtf8(testi.periodo));
    confrontoBolletta_->setText(DaUtf8(testi.bolletta));
    spiegazione_->setText(DaUtf8(testi.spiegazione));
    // Both boxes are overwritten at each call, so text typed but not entered is lost when another
    // period is chosen.
    scattiBolletta_->setText(periodo.confronto ? QString::number(periodo.confronto->bolletta.scatti)
                                               : QString());
    importoBolletta_->setText(periodo.confronto ? QString::number(periodo.confronto->bolletta.importo)
                                                : QString());
}

// What is typed is entered for the chosen period; nothing it holds changes the log or the totals.
void StatColl::Registra() {
    const int riga = gridBollette_->currentIndex().row();
    if (riga < 0 || riga >= static_cast<int>(periodi_.size()) || !servizi_.registraBolletta)
        return;
    const BollettaLetta letta =
        LeggiBollettaInserita(AUtf8(scattiBolletta_->text()), AUtf8(importoBolletta_->text()));
    // On a refusal nothing is stored or read again, so the boxes keep what was typed for the user
    // to correct.
    if (!letta.esito) {
        servizi_.avvisi.Avvisa(
            AUtf8(tr("La bolletta non è stata registrata: %1").arg(DaUtf8(letta.esito.Motivo()))));
        return;
    }
    // The bill is keyed by the period's first day. An empty letta.bolletta is passed on as well,
    // and takes away the one entered before.
    servizi_.registraBolletta(periodi_[static_cast<std::size_t>(riga)].periodo.periodo.inizio,
                              letta.bolletta);
    LeggiBollette();
}

} // namespace veltricanto
