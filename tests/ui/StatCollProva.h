// The statistics window over a live meter and a log in memory, as its suites open it.
#pragma once

#include "ui/StatColl.h"

#include "supporto/AvvioCost.h"
#include "supporto/ContatoreDiProva.h"
#include "supporto/RegistroInMemoria.h"
#include "supporto/StampaQString.h"
#include "supporto/StampanteRegistrata.h"
#include "supporto/TemaScuro.h"
#include "ui/Colori.h"
#include "ui/Cost.h"
#include "ui/GraficoMese.h"
#include "ui/TwipsSchermo.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace veltricanto::test {

// Tests open the window through ApriDalMenu, steer it with Scheda and Scegli, and read its tables
// with Cella. The meter, the log, the clock, the question and the notices are inherited from
// ContatoreDiProva, so they outlive the window built on them here.
class StatCollTest : public ::testing::Test, protected ContatoreDiProva {
  protected:
    // Monday 3 June 1996 as today; calls on 3 June, on 4 June and on 2 May.
    void SetUp() override {
        // One pulse costs 151.13 lire throughout: 3 pulses make 453.39, 5 make 755.65. So 3 June
        // totals 1360.17 and June 1511.30, the sums the tests look for; a changed row changes them
        // all. 4 June is already a day to come.
        ScriviRegistro(cartella / "costi.rec",
                       {
                           {"1996/05/02", "20.00.00", "20.10.00", "00.10.00", 3, 453.39},
                           {"1996/06/03", "9.05.03", "09.45.53", "00.40.50", 5, 755.65},
                           {"1996/06/03", "11.00.00", "11.30.20", "00.30.20", 4, 604.52},
                           {"1996/06/04", "08.00.00", "08.01.00", "00.01.00", 1, 151.13},
                       });
        // A fatal failure inside a helper returns only from that helper, so SetUp has to stop
        // itself here.
        ASSERT_FALSE(HasFatalFailure());

        Crea();
        finestra = std::make_unique<Cost>(
            *contatore, *posti, ServiziStatistiche{*registro, orologio, ',', conferma, stampante, avvisi},
            [] { return std::optional<StatoMemoria>(); });
        ASSERT_TRUE(AvvioCompleto(*contatore, *finestra));
        finestra->show();
    }

    // Opens the window from the menu, runs `durante` while it is shown modally, and closes it with OK if
    // `durante` left it open.
    void ApriDalMenu(const std::function<void(StatColl&)>& durante) {
        QAction* voce = finestra->Menu().findChild<QAction*>(QStringLiteral("Statis"));
        ASSERT_NE(voce, nullptr);
        ASSERT_TRUE(voce->isEnabled());
        bool eseguito = false;
        // Queued before the trigger, because a modal window keeps trigger() from returning until
        // it closes: the timer fires in the window's own event loop. The captures by reference
        // hold for the same reason.
        QTimer::singleShot(0, finestra.get(), [&] {
            StatColl* statistiche = finestra->Statistiche();
            ASSERT_NE(statistiche, nullptr);
            EXPECT_TRUE(statistiche->isVisible());
            EXPECT_TRUE(statistiche->isModal());
            durante(*statistiche);
            eseguito = true;
            if (statistiche->isVisible())
                QTest::mouseClick(statistiche->Ok(), Qt::LeftButton);
        });
        voce->trigger();
        // Had the menu not opened the window modally, the checks in `durante` would have been
        // skipped without a word.
        EXPECT_TRUE(eseguito);
    }

    static void Scheda(StatColl& statistiche, int indice) {
        QTabBar* schede = statistiche.Schede();
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(indice).center());
    }

    // Choosing the item already shown emits no change signal, so it rebuilds nothing.
    static void Scegli(QComboBox* selettore, const QString& testo) {
        const int indice = selettore->findText(testo);
        ASSERT_GE(indice, 0) << testo.toStdString();
        selettore->setCurrentIndex(indice);
    }

    // Row 0 is the header and model rows count from 1: in the monthly grid row 3 is the 3rd and
    // row 33 the total. A cell that does not exist reads as an empty string.
    static QString Cella(const QTableView* tabella, int riga, int colonna) {
        if (riga == 0)
            return tabella->model()->headerData(colonna, Qt::Horizontal).toString();
        return tabella->model()->index(riga - 1, colonna).data().toString();
    }

    StampanteRegistrata stampante;
    // Declared after the printer so that it is destroyed first.
    std::unique_ptr<Cost> finestra;
};

} // namespace veltricanto::test
