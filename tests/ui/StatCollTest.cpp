// The statistics window over a log of a few calls: opened from the main window's menu, its selectors, tabs,
// views and the two ways of closing it.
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
namespace {

class StatCollTest : public ::testing::Test, protected ContatoreDiProva {
  protected:
    // Monday 3 June 1996 as today; calls on 3 June, on 4 June and on 2 May.
    void SetUp() override {
        ScriviRegistro(cartella / "costi.rec",
                       {
                           {"1996/05/02", "20.00.00", "20.10.00", "00.10.00", 3, 453.39},
                           {"1996/06/03", "9.05.03", "09.45.53", "00.40.50", 5, 755.65},
                           {"1996/06/03", "11.00.00", "11.30.20", "00.30.20", 4, 604.52},
                           {"1996/06/04", "08.00.00", "08.01.00", "00.01.00", 1, 151.13},
                       });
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
        EXPECT_TRUE(eseguito);
    }

    static void Scheda(StatColl& statistiche, int indice) {
        QTabBar* schede = statistiche.Schede();
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(indice).center());
    }

    static void Scegli(QComboBox* selettore, const QString& testo) {
        const int indice = selettore->findText(testo);
        ASSERT_GE(indice, 0) << testo.toStdString();
        selettore->setCurrentIndex(indice);
    }

    static QString Cella(const QTableView* tabella, int riga, int colonna) {
        if (riga == 0)
            return tabella->model()->headerData(colonna, Qt::Horizontal).toString();
        return tabella->model()->index(riga - 1, colonna).data().toString();
    }

    StampanteRegistrata stampante;
    std::unique_ptr<Cost> finestra;
};

// Each opening puts the focus on the tabs; the panels are their tabs' pages; the grids have names.
TEST_F(StatCollTest, SiApreColFuocoSulleSchedeEIPannelliNellePagine) {
    for (int apertura = 0; apertura < 2; ++apertura) {
        SCOPED_TRACE(apertura);
        ApriDalMenu([](StatColl& s) {
            EXPECT_EQ(s.focusWidget(), s.Schede());
            for (int i = 0; i < 3; ++i)
                EXPECT_TRUE(s.TabStrip()->widget(i)->isAncestorOf(s.Pannello(i))) << i;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(s.GridGiornaliera())->text(QAccessible::Name),
                      QStringLiteral("Spese giornaliere"));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(s.GridMensile())->text(QAccessible::Name),
                      QStringLiteral("Spese mensili"));
            s.Giorno()->setFocus(); // the next opening moves it back
        });
    }
}

// A screen reader finds in every selector the item it shows, as its text and its value, beside the caption
// that names it: Orca reads a list's text, and says "Giorno casella combinata 3".
TEST_F(StatCollTest, ISelettoriDiconoAUnLettoreDelloSchermoCheCosaMostrano) {
    ApriDalMenu([](StatColl& s) {
        Scegli(s.Mese(1), QStringLiteral("Maggio"));
        const struct {
            QComboBox* selettore;
            const char* didascalia;
            const char* valore;
        } attesi[] = {{s.Giorno(), "Giorno", "3"}, {s.Mese(0), "Mese", "Giugno"},
                      {s.Anno(0), "Anno", "1996"}, {s.Mese(1), "Mese", "Maggio"},
                      {s.Anno(1), "Anno", "1996"}, {s.Mese(2), "Mese", "Maggio"},
                      {s.Anno(2), "Anno", "1996"}};
        for (const auto& atteso : attesi) {
            SCOPED_TRACE(atteso.selettore->objectName().toStdString());
            QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(atteso.selettore);
            ASSERT_NE(interfaccia, nullptr);
            EXPECT_EQ(interfaccia->role(), QAccessible::ComboBox);
            EXPECT_EQ(interfaccia->text(QAccessible::Value), QString::fromUtf8(atteso.valore));
            QAccessibleTextInterface* testo = interfaccia->textInterface();
            ASSERT_NE(testo, nullptr);
            EXPECT_EQ(testo->text(0, testo->characterCount()), QString::fromUtf8(atteso.valore));
            EXPECT_EQ(interfaccia->editableTextInterface(), nullptr);
            const auto etichette = interfaccia->relations(QAccessible::Label);
            ASSERT_EQ(etichette.size(), 1);
            EXPECT_EQ(etichette[0].first->text(QAccessible::Name), QString::fromUtf8(atteso.didascalia));
            // Still a list that opens: its items are its child, Alt+Down or the reader's action opens it.
            ASSERT_EQ(interfaccia->childCount(), 1);
            EXPECT_EQ(interfaccia->child(0)->object(), atteso.selettore->view());
            ASSERT_NE(interfaccia->actionInterface(), nullptr);
            EXPECT_TRUE(interfaccia->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::showMenuAction()));
            EXPECT_TRUE(interfaccia->state().expandable);
        }
        QAccessibleInterface* giorno = QAccessible::queryAccessibleInterface(s.Giorno());
        Scegli(s.Giorno(), QStringLiteral("17"));
        EXPECT_EQ(giorno->textInterface()->text(0, giorno->textInterface()->characterCount()),
                  QStringLiteral("17"));
    });
}

TEST_F(StatCollTest, DalMenuSiApreConOggiInTuttiISelettoriEDueVisteCostruite) {
    ApriDalMenu([](StatColl& s) {
        EXPECT_EQ(s.windowTitle(), QStringLiteral("Statistiche sui Collegamenti"));
        EXPECT_EQ(s.Giorno()->currentText(), QStringLiteral("3"));
        EXPECT_EQ(s.Mese(0)->currentText(), QStringLiteral("Giugno"));
        EXPECT_EQ(s.Mese(1)->currentText(), QStringLiteral("Giugno"));
        EXPECT_EQ(s.Anno(0)->currentText(), QStringLiteral("1996"));
        EXPECT_EQ(s.Anno(1)->currentText(), QStringLiteral("1996"));
        EXPECT_EQ(s.Schede()->currentIndex(), 0);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 0);

        const QTableView* giorno = s.GridGiornaliera();
        EXPECT_EQ(Cella(giorno, 0, 5), QStringLiteral("Costo"));
        EXPECT_EQ(Cella(giorno, 1, 1), QStringLiteral("09:05:03"));
        EXPECT_EQ(Cella(giorno, 2, 3), QStringLiteral("00:30:20"));
        EXPECT_EQ(Cella(giorno, 4, 0), QStringLiteral("Totale"));
        EXPECT_EQ(Cella(giorno, 4, 3), QStringLiteral("01:11:10"));
        EXPECT_EQ(Cella(giorno, 4, 5), QStringLiteral("1360,17"));
        EXPECT_EQ(giorno->model()->rowCount(), 4);

        const QTableView* mese = s.GridMensile();
        EXPECT_EQ(Cella(mese, 3, 2), QStringLiteral("2"));
        EXPECT_EQ(Cella(mese, 4, 1), QStringLiteral("00:01:00"));
        EXPECT_EQ(Cella(mese, 33, 0), QStringLiteral("Totale"));
        EXPECT_EQ(Cella(mese, 33, 2), QStringLiteral("3"));
    });
    ASSERT_NE(finestra->Statistiche(), nullptr) << "OK only hides the window";
    EXPECT_FALSE(finestra->Statistiche()->isVisible());
    EXPECT_NE(Chiave("StatColl", "Left"), "<assente>");
}

TEST_F(StatCollTest, FinestraFissaConLeSueListe) {
    ApriDalMenu([](StatColl& s) {
        EXPECT_EQ(s.minimumSize(), s.maximumSize());
        const double dpi = DpiLogico(&s);
        EXPECT_EQ(s.size(), QSize(PixelDaTwips(6615, dpi), PixelDaTwips(6705, dpi)));
        EXPECT_FALSE(s.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        ASSERT_EQ(s.Schede()->count(), 4);
        EXPECT_EQ(s.Schede()->tabText(0), QStringLiteral("Spese Giornaliere"));
        EXPECT_EQ(s.Schede()->tabToolTip(0), QStringLiteral("Visualizza le Spese divise per Giorno"));
        EXPECT_EQ(s.Schede()->tabText(1), QStringLiteral("Spese Mensili"));
        EXPECT_EQ(s.Schede()->tabToolTip(1), QStringLiteral("Visualizza le Spese divise per Mese"));
        EXPECT_EQ(s.Schede()->tabText(2), QStringLiteral("Grafico"));
        EXPECT_EQ(s.Schede()->tabToolTip(2),
                  QStringLiteral("Visualizza le Spese del Mese giorno per giorno in un Grafico"));

        EXPECT_EQ(s.Giorno()->count(), 31);
        EXPECT_EQ(s.Giorno()->itemText(0), QStringLiteral("1"));
        EXPECT_EQ(s.Giorno()->itemText(30), QStringLiteral("31"));
        for (int i : {0, 1, 2}) {
            ASSERT_EQ(s.Mese(i)->count(), 12);
            EXPECT_EQ(s.Mese(i)->itemText(0), QStringLiteral("Gennaio"));
            EXPECT_EQ(s.Mese(i)->itemText(11), QStringLiteral("Dicembre"));
            ASSERT_EQ(s.Anno(i)->count(), 26);
            EXPECT_EQ(s.Anno(i)->itemText(0), QStringLiteral("1995"));
            EXPECT_EQ(s.Anno(i)->itemText(25), QStringLiteral("2020"));
        }
        EXPECT_EQ(s.BStampa()->text(), QStringLiteral("&Stampa"));
        EXPECT_EQ(s.Ok()->text(), QStringLiteral("&OK"));
    });
}

TEST_F(StatCollTest, OgniSelettoreRicostruisceSoloLaVistaDellaSuaScheda) {
    ApriDalMenu([](StatColl& s) {
        const QString totaleMese = Cella(s.GridMensile(), 33, 4);
        Scegli(s.Giorno(), QStringLiteral("4"));
        EXPECT_EQ(Cella(s.GridGiornaliera(), 1, 1), QStringLiteral("08:00:00"));
        EXPECT_EQ(Cella(s.GridGiornaliera(), 3, 4), QStringLiteral("1"));
        Scegli(s.Mese(0), QStringLiteral("Maggio"));
        Scegli(s.Giorno(), QStringLiteral("2"));
        EXPECT_EQ(Cella(s.GridGiornaliera(), 1, 2), QStringLiteral("20:10:00"));
        EXPECT_EQ(Cella(s.GridMensile(), 33, 4), totaleMese) << "the monthly view was not rebuilt";

        Scheda(s, 1);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 1);
        Scegli(s.Mese(1), QStringLiteral("Maggio"));
        EXPECT_EQ(Cella(s.GridMensile(), 2, 1), QStringLiteral("00:10:00"));
        EXPECT_EQ(Cella(s.GridMensile(), 33, 4), QStringLiteral("453,39"));
        EXPECT_EQ(Cella(s.GridGiornaliera(), 1, 2), QStringLiteral("20:10:00"))
            << "the daily view was rebuilt";
        Scegli(s.Anno(1), QStringLiteral("1997"));
        EXPECT_EQ(Cella(s.GridMensile(), 33, 1), QStringLiteral("00:00:00"));
        EXPECT_EQ(Cella(s.GridMensile(), 2, 1), QString());
    });
}

TEST_F(StatCollTest, LaSchedaDueRicostruisceLaVistaMensileLaUnoNo) {
    ApriDalMenu([this](StatColl& s) {
        // A call made while the window is open reaches a view only when the view is built again.
        RegistroChiamate& log = *registro;
        ASSERT_TRUE(
            log.Scrivi(log.NuovoRecord(), {"1996/06/20", "10.00.00", "10.00.30", "00.00.30", 1, 151.13}));
        EXPECT_EQ(Cella(s.GridMensile(), 20, 2), QString());
        Scheda(s, 1);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 1);
        EXPECT_EQ(Cella(s.GridMensile(), 20, 2), QStringLiteral("1"));

        ASSERT_TRUE(
            log.Scrivi(log.NuovoRecord(), {"1996/06/03", "23.00.00", "23.00.30", "00.00.30", 1, 151.13}));
        Scheda(s, 0);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 0);
        EXPECT_EQ(Cella(s.GridGiornaliera(), 4, 0), QStringLiteral("Totale")) << "tab 1 rebuilds nothing";
    });
}

TEST_F(StatCollTest, OkNascondeTenendoLaSchedaELaRiaperturaTornaAOggi) {
    ApriDalMenu([](StatColl& s) {
        Scheda(s, 1);
        Scegli(s.Mese(1), QStringLiteral("Maggio"));
        Scegli(s.Giorno(), QStringLiteral("4"));
        s.move(s.pos() + QPoint(30, 15));
    });
    StatColl* prima = finestra->Statistiche();
    ASSERT_NE(prima, nullptr);
    const QPointF posto = PosizioneInTwips(prima);
    EXPECT_EQ(Chiave("StatColl", "Left"), std::to_string(static_cast<int>(posto.x())));
    EXPECT_EQ(Chiave("StatColl", "Top"), std::to_string(static_cast<int>(posto.y())));

    ApriDalMenu([prima](StatColl& s) {
        EXPECT_EQ(&s, prima) << "the same window, shown again";
        EXPECT_EQ(s.Schede()->currentIndex(), 1);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 1);
        EXPECT_EQ(s.Mese(1)->currentText(), QStringLiteral("Giugno"));
        EXPECT_EQ(s.Giorno()->currentText(), QStringLiteral("3"));
        EXPECT_EQ(Cella(s.GridMensile(), 3, 2), QStringLiteral("2"));
    });
}

// The window, hidden by OK, lives on with the program: shown again in a year its lists did not hold, they
// grow to hold it, and today is selected rather than their first year.
TEST_F(StatCollTest, RiapertaInUnAnnoNuovoLeListeArrivanoAOggi) {
    ApriDalMenu([](StatColl&) {});
    orologio.Imposta(2031, 1, 1, 0, 5, 0);
    ApriDalMenu([](StatColl& s) {
        for (int i : {0, 1, 2}) {
            EXPECT_EQ(s.Anno(i)->currentText(), QStringLiteral("2031"));
            ASSERT_EQ(s.Anno(i)->count(), 37);
            EXPECT_EQ(s.Anno(i)->itemText(0), QStringLiteral("1995"));
            EXPECT_EQ(s.Anno(i)->itemText(36), QStringLiteral("2031"));
        }
        EXPECT_EQ(s.Mese(0)->currentText(), QStringLiteral("Gennaio"));
        EXPECT_EQ(s.Giorno()->currentText(), QStringLiteral("1"));
        EXPECT_EQ(Cella(s.GridMensile(), 33, 2), QStringLiteral("0"));
    });
}

TEST_F(StatCollTest, IlPulsanteDiChiusuraLaDistruggeELaRiaperturaLaCreaConLaPrimaScheda) {
    ApriDalMenu([](StatColl& s) {
        Scheda(s, 1);
        s.move(s.pos() + QPoint(45, 30));
        s.close();
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(finestra->Statistiche(), nullptr);
    const std::string sinistra = Chiave("StatColl", "Left");
    const std::string alto = Chiave("StatColl", "Top");
    ASSERT_NE(sinistra, "<assente>");

    ApriDalMenu([&](StatColl& s) {
        EXPECT_EQ(s.Schede()->currentIndex(), 0);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 0);
        const QPointF posto = PosizioneInTwips(&s);
        EXPECT_EQ(std::to_string(static_cast<int>(posto.x())), sinistra);
        EXPECT_EQ(std::to_string(static_cast<int>(posto.y())), alto);
    });
}

TEST_F(StatCollTest, StampaIlMeseDellaSchedaDavantiDopoLaConferma) {
    ApriDalMenu([this](StatColl& s) {
        EXPECT_TRUE(s.BStampa()->isEnabled());
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        ASSERT_EQ(conferma.domande.size(), 1u);
        EXPECT_EQ(conferma.domande[0].first, "Stampa Statistiche");
        // The question says where the report goes.
        EXPECT_EQ(
            conferma.domande[0].second,
            "Confermi la Stampa del Mese di GIUGNO 1996 ?\nLe statistiche andranno alla stampante Prova.");
        ASSERT_EQ(stampante.documenti, std::vector<std::string>{"Statistiche Giugno 1996"});
        EXPECT_EQ(stampante.superficie.VociDi(SuperficieRegistrata::Tipo::FineDocumento).size(), 1u);

        Scheda(s, 1);
        Scegli(s.Mese(1), QStringLiteral("Maggio"));
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        EXPECT_EQ(
            conferma.domande.back().second,
            "Confermi la Stampa del Mese di MAGGIO 1996 ?\nLe statistiche andranno alla stampante Prova.");
        EXPECT_EQ(stampante.documenti.back(), "Statistiche Maggio 1996");
        EXPECT_TRUE(s.Ok()->isEnabled());
        // Each month sent is said, with the printer's name, as information; a month with no call says so
        // instead of nothing.
        EXPECT_EQ(avvisi.PrendiAvvisi(),
                  (std::vector<Avviso>{
                      {"Le statistiche di Giugno 1996 sono state inviate alla stampante registrata.",
                       GenereAvviso::Informazione},
                      {"Le statistiche di Maggio 1996 sono state inviate alla stampante registrata.",
                       GenereAvviso::Informazione}}));
        Scegli(s.Mese(1), QStringLiteral("Aprile"));
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        // (The search lands in May and starts a document on which nothing is drawn.)
        EXPECT_EQ(
            avvisi.Prendi(),
            std::vector<std::string>{"Il mese di Aprile 1996 non ha chiamate: non c'è niente da stampare."});
    });
}

TEST_F(StatCollTest, AnnullandoNonSiStampaNulla) {
    conferma.risposta = false;
    ApriDalMenu([this](StatColl& s) {
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        EXPECT_EQ(conferma.domande.size(), 1u);
        EXPECT_TRUE(stampante.documenti.empty());
        EXPECT_TRUE(stampante.superficie.voci.empty());
    });
}

TEST_F(StatCollTest, UnaStampaConfermataQuandoIlProgrammaEGiaFinitoNonParte) {
    // A request of the system ends the program while the question waits.
    conferma.allaDomanda = [this] { finestra->close(); };
    QTimer::singleShot(0, finestra.get(), [this] {
        ApriDalMenu([](StatColl& s) { QTest::mouseClick(s.BStampa(), Qt::LeftButton); });
    });
    QApplication::exec();
    EXPECT_TRUE(contatore->Terminato());
    EXPECT_TRUE(stampante.documenti.empty());
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(StatCollTest, DuranteLaStampaOkEDisabilitatoEIlContatoreNonPerdeSecondi) {
    contatore->PremiStart(); // a call runs while the report is drawn
    bool controllato = false;
    ApriDalMenu([&](StatColl& s) {
        stampante.allInizio = [&] {
            EXPECT_FALSE(s.Ok()->isEnabled());
            ASSERT_NE(QApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            orologio.AvanzaMs(7'000); // a long report
            controllato = true;
        };
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        EXPECT_TRUE(s.Ok()->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_TRUE(controllato);
    contatore->Battito(); // the seconds the report took are counted at the next tick
    EXPECT_EQ(contatore->Testi().TempoConn, "00.00.07");
}

TEST_F(StatCollTest, UnaStampaRifiutataVieneDettaConIlMotivo) {
    stampante.superficie.motivoRifiuto = "la stampante «Ufficio» ha rifiutato il documento";
    ApriDalMenu([](StatColl& s) { QTest::mouseClick(s.BStampa(), Qt::LeftButton); });
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_EQ(detti[0], "Impossibile stampare le statistiche di Giugno 1996: la stampante «Ufficio» ha "
                        "rifiutato il documento.");
}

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
