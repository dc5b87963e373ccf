// The statistics window's tables, keys and captions, the chart, the estimate, printing without a printer, and
// the bills.
#include "StatCollProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

TEST_F(StatCollTest, IModelliDelleTabellePassanoIlTester) {
    ApriDalMenu([](StatColl& s) {
        QAbstractItemModelTester giorno(s.GridGiornaliera()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        QAbstractItemModelTester mese(s.GridMensile()->model(),
                                      QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Rebuilds that grow and shrink the daily table.
        for (const char* giornoScelto : {"4", "3", "1", "3"})
            Scegli(s.Giorno(), QString::fromLatin1(giornoScelto));
        Scheda(s, 1);
        Scegli(s.Mese(1), QStringLiteral("Maggio"));
        EXPECT_EQ(s.GridGiornaliera()->model()->rowCount(), 4);
        EXPECT_EQ(s.GridGiornaliera()->model()->columnCount(), 6);
        EXPECT_EQ(s.GridMensile()->model()->rowCount(), 34);
        EXPECT_EQ(s.GridMensile()->model()->columnCount(), 5);
    });
}

// From the keyboard: Tab leaves a grid for the next control, a caption's letter moves to its selector; every
// column of the monthly grid shows whole at the designed size and no caption touches its list.
TEST_F(StatCollTest, TastieraColonneEDidascalie) {
    ApriDalMenu([&](StatColl& statistiche) {
        QApplication::setActiveWindow(&statistiche);
        auto* giornaliera = statistiche.findChild<QTableView*>(QStringLiteral("GridGiornaliera"));
        ASSERT_NE(giornaliera, nullptr);
        giornaliera->setFocus();
        QTest::keyClick(giornaliera, Qt::Key_Tab);
        EXPECT_FALSE(giornaliera->hasFocus());
        EXPECT_NE(QApplication::focusWidget(), nullptr);

        for (const auto& [tasto, nome] : {std::pair{Qt::Key_G, "Giorno"}, std::pair{Qt::Key_M, "Mese(0)"},
                                          std::pair{Qt::Key_A, "Anno(0)"}}) {
            SCOPED_TRACE(nome);
            QTest::keyClick(&statistiche, tasto, Qt::AltModifier);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(nome));
        }

        Scheda(statistiche, 1);
        auto* mensile = statistiche.findChild<QTableView*>(QStringLiteral("GridMensile"));
        ASSERT_NE(mensile, nullptr);
        EXPECT_FALSE(mensile->horizontalScrollBar()->isVisible());
        int larghezza = 0;
        for (int c = 0; c < mensile->model()->columnCount(); ++c) {
            SCOPED_TRACE(c);
            const QString intestazione = mensile->model()->headerData(c, Qt::Horizontal).toString().trimmed();
            EXPECT_GT(mensile->columnWidth(c),
                      mensile->horizontalHeader()->fontMetrics().horizontalAdvance(intestazione));
            larghezza += mensile->columnWidth(c);
        }
        EXPECT_LE(larghezza, mensile->viewport()->width());

        for (const char* nome :
             {"Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)", "Label1(4)", "Label1(5)", "Label1(6)"}) {
            SCOPED_TRACE(nome);
            auto* didascalia = statistiche.findChild<QLabel*>(QLatin1String(nome));
            ASSERT_NE(didascalia, nullptr);
            ASSERT_NE(didascalia->buddy(), nullptr);
            EXPECT_LT(didascalia->geometry().right() + 1, didascalia->buddy()->x());
            // Nor does it lie over any other control of its row: the list before it keeps its arrow in view.
            for (const QWidget* altro :
                 didascalia->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (altro != didascalia && altro->y() < didascalia->geometry().bottom()) {
                    EXPECT_FALSE(didascalia->geometry().intersects(altro->geometry()))
                        << qPrintable(altro->objectName());
                }
            }
        }
    });
}

// The chart's month and year are the monthly tab's: a choice on either tab is shown on both, and the chart,
// the grid and the estimate come from the same month.
TEST_F(StatCollTest, IlGraficoSegueIlMeseEdAnnoDellaSchedaMensile) {
    ApriDalMenu([](StatColl& s) {
        Scheda(s, 2);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 2);
        EXPECT_EQ(s.Mese(2)->currentText(), QStringLiteral("Giugno"));
        EXPECT_EQ(s.Anno(2)->currentText(), QStringLiteral("1996"));
        EXPECT_EQ(s.Grafico()->Dati().mese, (MeseCalendario{1996, 6}));

        Scegli(s.Mese(2), QStringLiteral("Maggio"));
        EXPECT_EQ(s.Mese(1)->currentText(), QStringLiteral("Maggio"));
        EXPECT_EQ(Cella(s.GridMensile(), 33, 4), QStringLiteral("453,39"));
        ASSERT_EQ(s.Grafico()->Dati().costi.size(), 31U);
        EXPECT_DOUBLE_EQ(s.Grafico()->Dati().costi[1], 453.39);

        Scheda(s, 1);
        Scegli(s.Anno(1), QStringLiteral("1997"));
        EXPECT_EQ(s.Anno(2)->currentText(), QStringLiteral("1997"));
        EXPECT_EQ(s.Grafico()->Dati().mese, (MeseCalendario{1997, 5}));
        EXPECT_EQ(s.Grafico()->Dati().chiamate, 0);
        EXPECT_EQ(s.Giorno()->currentText(), QStringLiteral("3")) << "the daily tab keeps its own";
    });
}

// 1511.30 lire in the first 3 days of June's 30: an estimate of 15113 lire, under the grid of June only.
TEST_F(StatCollTest, LaStimaSottoLaGrigliaSoloPerIlMeseInCorso) {
    ApriDalMenu([](StatColl& s) {
        Scheda(s, 1);
        EXPECT_EQ(s.StimaFineMese()->text(), QStringLiteral("Stima a fine mese: 15113 lire"));
        EXPECT_LE(s.GridMensile()->geometry().bottom(), s.StimaFineMese()->y());
        Scegli(s.Mese(1), QStringLiteral("Maggio"));
        EXPECT_EQ(s.StimaFineMese()->text(), QString());
        Scegli(s.Mese(1), QStringLiteral("Luglio"));
        EXPECT_EQ(s.StimaFineMese()->text(), QString());
    });
}

// A screen reader hears what the chart shows: the cost of every day gone by and of a day to come with calls,
// the limit spread over the days, the pace; no run of noughts for the days still to come.
TEST_F(StatCollTest, IlGraficoDiceLeSueCifreAUnLettoreDelloSchermo) {
    contatore->Configurazione().ImpostaLimiteSpesa("30.000");
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaLimiteSpesa();
    }
    ApriDalMenu([](StatColl& s) {
        Scheda(s, 2);
        const QString descrizione = s.Grafico()->accessibleDescription();
        for (const char* parte :
             {"Spese di Giugno 1996 per giorno, in lire. 1: 0; 2: 0; 3: 1360,17; 4: 151,13. Totale: 1511,3.",
              "Limite: 30000 al mese, 1000 al giorno.",
              "Ritmo: 503,77 al giorno; stima a fine mese: 15113."}) {
            EXPECT_TRUE(descrizione.contains(QString::fromUtf8(parte)))
                << parte << " in: " << descrizione.toStdString();
        }
        EXPECT_FALSE(s.Grafico()->accessibleName().isEmpty());
        Scegli(s.Mese(2), QStringLiteral("Maggio"));
        EXPECT_FALSE(s.Grafico()->accessibleDescription().contains(QStringLiteral("Ritmo")));
        EXPECT_TRUE(s.Grafico()->accessibleDescription().contains(QStringLiteral("; 31: 0.")))
            << "every day of a month gone by";
        Scegli(s.Mese(2), QStringLiteral("Luglio"));
        EXPECT_TRUE(s.Grafico()->accessibleDescription().startsWith(
            QStringLiteral("Spese di Luglio 1996 per giorno, in lire. Nessun giorno passato. Totale: 0.")))
            << s.Grafico()->accessibleDescription().toStdString();
    });
}

// With no printer the report is a file: the notice says where, and offers to open it.
TEST_F(StatCollTest, SenzaStampanteLAvvisoOffreIlFileSalvato) {
    stampante.superficie.suFile = "/dati/Statistiche Giugno 1996.pdf";
    ApriDalMenu([this](StatColl& s) {
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        EXPECT_EQ(
            avvisi.PrendiAvvisi(),
            (std::vector<Avviso>{{"Non c'è una stampante predefinita: le statistiche di Giugno 1996 sono "
                                  "state salvate nel file /dati/Statistiche Giugno 1996.pdf.",
                                  GenereAvviso::Informazione, "/dati/Statistiche Giugno 1996.pdf"}}));
    });
}

// December asked for in January is last year's: the question names the year of the month it prints.
TEST_F(StatCollTest, LaDomandaDiStampaDiceAncheLAnno) {
    orologio.Imposta(2027, 1, 5, 10, 0, 0);
    ApriDalMenu([this](StatColl& s) {
        Scheda(s, 1);
        Scegli(s.Mese(1), QStringLiteral("Dicembre"));
        Scegli(s.Anno(1), QStringLiteral("2026"));
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        ASSERT_EQ(conferma.domande.size(), 1u);
        EXPECT_EQ(conferma.domande[0].second,
                  "Confermi la Stampa del Mese di DICEMBRE 2026 ?\nLe statistiche "
                  "andranno alla stampante Prova.");
    });
}

// The chart prints nothing of its own: Stampa on its tab prints the month it shows, as the monthly tab would.
TEST_F(StatCollTest, DallaSchedaDelGraficoSiStampaIlSuoMese) {
    ApriDalMenu([this](StatColl& s) {
        Scheda(s, 2);
        Scegli(s.Mese(2), QStringLiteral("Maggio"));
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        ASSERT_EQ(conferma.domande.size(), 1u);
        EXPECT_EQ(
            conferma.domande[0].second,
            "Confermi la Stampa del Mese di MAGGIO 1996 ?\nLe statistiche andranno alla stampante Prova.");
        EXPECT_EQ(stampante.documenti, std::vector<std::string>{"Statistiche Maggio 1996"});
    });
}

// A bimonthly bill from the 15th: the monthly grid stays June's, the estimate and the chart are of the period
// from 15 May to 14 July, day 20 of its 61, and each says which period it is.
TEST_F(StatCollTest, ConIlPeriodoDellaBollettaStimaEGraficoSonoDelPeriodo) {
    contatore->Configurazione().ImpostaLimiteSpesa("30.000");
    contatore->Configurazione().ImpostaPeriodoBolletta(2, 15);
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaPeriodoBolletta();
        contatore->Configurazione().SalvaLimiteSpesa();
    }
    ApriDalMenu([](StatColl& s) {
        Scheda(s, 1);
        EXPECT_EQ(s.StimaFineMese()->text(),
                  QStringLiteral("Stima a fine periodo (dal 15/05 al 14/07): 4609 lire"));
        Scheda(s, 2);
        const DatiGrafico& dati = s.Grafico()->Dati();
        ASSERT_TRUE(dati.periodo);
        EXPECT_EQ(dati.costi.size(), 61U);
        EXPECT_EQ(dati.numeriGiorni.front(), 15);
        EXPECT_EQ(dati.numeriGiorni.back(), 14);
        EXPECT_DOUBLE_EQ(dati.costi[19], 755.65 + 604.52);
        EXPECT_DOUBLE_EQ(dati.totale, 1511.30) << "2 May is in the period before";
        const QString descrizione = s.Grafico()->accessibleDescription();
        for (const char* parte :
             {"Spese dal 15/05 al 14/07 per giorno, in lire. 15/05: 0;",
              "03/06: 1360,17; 04/06: 151,13. Totale", "Limite: 30000 nel periodo, 491,8 al giorno.",
              "stima a fine periodo: 4609."}) {
            EXPECT_TRUE(descrizione.contains(QString::fromUtf8(parte)))
                << parte << " in: " << descrizione.toStdString();
        }
        // April shows the period its 3rd, today's day, falls in.
        Scegli(s.Mese(2), QStringLiteral("Aprile"));
        EXPECT_EQ(s.Grafico()->Dati().periodo,
                  (PeriodoBolletta{GiornoDi(1996, 3, 15), GiornoDi(1996, 5, 14)}));
        EXPECT_EQ(s.Grafico()->Dati().chiamate, 1);
        EXPECT_FALSE(s.Grafico()->accessibleDescription().contains(QStringLiteral("Ritmo")));
    });
}

// The bills' tab with a bimonthly bill from the 15th: the periods newest first with the log's figures, a bill
// typed for one kept in Cost.ini under its first day, its difference beside it, in red with its causes when
// beyond a pulse; neither the log nor the totals change, and the period prints as a month does.
TEST_F(StatCollTest, LaSchedaDelleBolletteConfrontaEDRegistraLeBollette) {
    contatore->Configurazione().ImpostaPeriodoBolletta(2, 15);
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaPeriodoBolletta();
    }
    const std::string totale = Chiave("Costo Totale", "Totale");
    const long ultimo = registro->UltimoRecord();
    ApriDalMenu([this](StatColl& s) {
        Scheda(s, 3);
        EXPECT_EQ(s.Schede()->tabText(3), QStringLiteral("Bollette"));
        EXPECT_EQ(s.RegolaBollette()->text(), QStringLiteral("Bolletta bimestrale dal giorno 15"));
        const QTableView* griglia = s.GridBollette();
        ASSERT_EQ(griglia->model()->rowCount(), 2);
        EXPECT_EQ(Cella(griglia, 1, 0), QStringLiteral("15/05/96-14/07/96"));
        EXPECT_EQ(Cella(griglia, 1, 1), QStringLiteral("3"));
        EXPECT_EQ(Cella(griglia, 1, 3), QStringLiteral("10"));
        EXPECT_EQ(Cella(griglia, 1, 4), QStringLiteral("1511,3"));
        EXPECT_EQ(Cella(griglia, 2, 0), QStringLiteral("15/03/96-14/05/96"));
        EXPECT_EQ(Cella(griglia, 2, 4), QStringLiteral("453,39"));
        EXPECT_EQ(
            s.ConfrontoPeriodo()->text(),
            QStringLiteral("Dal 15/05/1996 al 14/07/1996: 3 chiamate, 01:12:10, 10 scatti, 1511,3 lire."));
        EXPECT_TRUE(s.ConfrontoBolletta()->text().startsWith(QStringLiteral("Nessuna bolletta inserita")));

        // Typed as the bill writes it: three pulses more than measured.
        s.ScattiBolletta()->setText(QStringLiteral("13"));
        s.ImportoBolletta()->setText(QStringLiteral("1.965"));
        QTest::mouseClick(s.RegistraBolletta(), Qt::LeftButton);
        EXPECT_EQ(Chiave("Bollette", "1996/05/15"), "13;1965");
        EXPECT_EQ(Cella(griglia, 1, 5), QStringLiteral("13"));
        EXPECT_EQ(Cella(griglia, 1, 7), QStringLiteral("+3"));
        EXPECT_EQ(Cella(griglia, 1, 8), QStringLiteral("+453,7"));
        EXPECT_EQ(Cella(griglia, 1, 9), QStringLiteral("+30,02 %"));
        EXPECT_EQ(griglia->model()->index(0, 7).data(Qt::ForegroundRole).value<QColor>(), QColor(0xC0, 0, 0));
        EXPECT_TRUE(s.SpiegazioneBolletta()->text().startsWith(
            QStringLiteral("La bolletta addebita 3 scatti in più di quelli misurati: chiamate fatte senza")));
        EXPECT_EQ(s.SpiegazioneBolletta()->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
        {
            // The same red on a dark theme would not read: it takes a lighter one of its hue.
            const TavolozzaDelCaso scuro(TemaScuro());
            QCoreApplication::processEvents();
            const QPalette colori = s.SpiegazioneBolletta()->palette();
            EXPECT_GE(Contrasto(colori.color(QPalette::WindowText), colori.color(QPalette::Window)), 4.5)
                << colori.color(QPalette::WindowText).name().toStdString() << " on "
                << colori.color(QPalette::Window).name().toStdString();
            const QColor riga = griglia->model()->index(0, 7).data(Qt::ForegroundRole).value<QColor>();
            EXPECT_GE(Contrasto(riga, QApplication::palette().color(QPalette::Base)), 4.5);
            EXPECT_EQ(riga.hue(), QColor(0xC0, 0, 0).hue());
        }

        // The older period agrees to the pulse: nothing in red, nothing to explain.
        s.GridBollette()->setCurrentIndex(griglia->model()->index(1, 0));
        EXPECT_TRUE(s.ScattiBolletta()->text().isEmpty());
        s.ScattiBolletta()->setText(QStringLiteral("3"));
        s.ImportoBolletta()->setText(QStringLiteral("453"));
        QTest::keyClick(s.ImportoBolletta(), Qt::Key_Return);
        EXPECT_EQ(Chiave("Bollette", "1996/03/15"), "3;453");
        EXPECT_EQ(s.GridBollette()->currentIndex().row(), 1) << "the period chosen stays chosen";
        EXPECT_FALSE(griglia->model()->index(1, 7).data(Qt::ForegroundRole).isValid());
        EXPECT_TRUE(s.SpiegazioneBolletta()->text().isEmpty());

        // What is not a bill is told, and nothing is written; both boxes empty take the bill away.
        s.ScattiBolletta()->setText(QStringLiteral("tre"));
        QTest::mouseClick(s.RegistraBolletta(), Qt::LeftButton);
        const auto detti = avvisi.Prendi();
        ASSERT_EQ(detti.size(), 1U);
        EXPECT_EQ(detti[0].rfind("La bolletta non è stata registrata: «tre» non sono scatti", 0), 0U)
            << detti[0];
        EXPECT_EQ(Chiave("Bollette", "1996/03/15"), "3;453");
        s.ScattiBolletta()->clear();
        s.ImportoBolletta()->clear();
        QTest::mouseClick(s.RegistraBolletta(), Qt::LeftButton);
        EXPECT_EQ(Chiave("Bollette", "1996/03/15"), "");
        EXPECT_TRUE(Cella(griglia, 2, 5).isEmpty());

        // Stampa prints the period chosen.
        s.GridBollette()->setCurrentIndex(griglia->model()->index(0, 0));
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        ASSERT_EQ(conferma.domande.size(), 1U);
        EXPECT_EQ(conferma.domande[0].second,
                  "Confermi la Stampa del Periodo dal 15/05/1996 al 14/07/1996 ?\n"
                  "Le statistiche andranno alla stampante Prova.");
        EXPECT_EQ(stampante.documenti, std::vector<std::string>{"Statistiche dal 15-05-1996 al 14-07-1996"});
    });
    EXPECT_EQ(Chiave("Costo Totale", "Totale"), totale);
    EXPECT_EQ(registro->UltimoRecord(), ultimo);
}

} // namespace
} // namespace veltricanto::test
