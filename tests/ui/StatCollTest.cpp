// The statistics window over a log of a few calls: opened from the main window's menu, its selectors, tabs,
// views and the two ways of closing it.
#include "StatCollProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// Each opening puts the focus on the tabs; the panels are their tabs' pages; the grids have names.
TEST_F(StatCollTest, SiApreColFuocoSulleSchedeEIPannelliNellePagine) {
    // The first pass creates the window; the second shows again the one OK has hidden, where the
    // focus would otherwise stay on the day list.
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
        // The monthly tab and the chart share their month, so this one choice must be heard from
        // Mese(1) and Mese(2), while Mese(0) still says Giugno. A reader given the starting values
        // would fail here.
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
            // The text can be read but not typed over: these lists take only a choice among their
            // items.
            EXPECT_EQ(interfaccia->editableTextInterface(), nullptr);
            // Exactly one label, or a reader would speak two captions or none.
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
        // The interface is fetched before the choice and asked after it, so the text has to follow
        // the list and not be a copy taken at the query.
        QAccessibleInterface* giorno = QAccessible::queryAccessibleInterface(s.Giorno());
        Scegli(s.Giorno(), QStringLiteral("17"));
        EXPECT_EQ(giorno->textInterface()->text(0, giorno->textInterface()->characterCount()),
                  QStringLiteral("17"));
    });
}

// Nothing is chosen here: what the selectors and both grids show comes from opening the window
// alone, with the clock at 3 June 1996.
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
        // The log holds this time as 9.05.03; the grid pads the hour and writes colons.
        EXPECT_EQ(Cella(giorno, 1, 1), QStringLiteral("09:05:03"));
        EXPECT_EQ(Cella(giorno, 2, 3), QStringLiteral("00:30:20"));
        // The daily total stands two rows below the last call: two calls on 3 June put it at row
        // 4. Its time is 00:40:50 + 00:30:20 = 01:11:10, its cost 755,65 + 604,52 = 1360,17.
        EXPECT_EQ(Cella(giorno, 4, 0), QStringLiteral("Totale"));
        EXPECT_EQ(Cella(giorno, 4, 3), QStringLiteral("01:11:10"));
        EXPECT_EQ(Cella(giorno, 4, 5), QStringLiteral("1360,17"));
        EXPECT_EQ(giorno->model()->rowCount(), 4);

        const QTableView* mese = s.GridMensile();
        // In the monthly grid the row number is the day: two calls on the 3rd, one minute on the
        // 4th. The total at row 33 counts 2 + 1 = 3 calls, leaving out the one of 2 May.
        EXPECT_EQ(Cella(mese, 3, 2), QStringLiteral("2"));
        EXPECT_EQ(Cella(mese, 4, 1), QStringLiteral("00:01:00"));
        EXPECT_EQ(Cella(mese, 33, 0), QStringLiteral("Totale"));
        EXPECT_EQ(Cella(mese, 33, 2), QStringLiteral("3"));
    });
    // Checked after ApriDalMenu has returned, when its click on OK has already closed the window:
    // the object is still there, hidden, and its position has been saved.
    ASSERT_NE(finestra->Statistiche(), nullptr) << "OK only hides the window";
    EXPECT_FALSE(finestra->Statistiche()->isVisible());
    EXPECT_NE(Chiave("StatColl", "Left"), "<assente>");
}

TEST_F(StatCollTest, FinestraFissaConLeSueListe) {
    ApriDalMenu([](StatColl& s) {
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(s.minimumSize(), s.maximumSize());
        const double dpi = DpiLogico(&s);
        // The design size is in twips, converted at the window's own logical resolution, so the
        // check holds on screens of any density.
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

        // The list offers 31 days whatever the month: June, selected here, has only 30.
        EXPECT_EQ(s.Giorno()->count(), 31);
        EXPECT_EQ(s.Giorno()->itemText(0), QStringLiteral("1"));
        EXPECT_EQ(s.Giorno()->itemText(30), QStringLiteral("31"));
        for (int i : {0, 1, 2}) {
            ASSERT_EQ(s.Mese(i)->count(), 12);
            EXPECT_EQ(s.Mese(i)->itemText(0), QStringLiteral("Gennaio"));
            EXPECT_EQ(s.Mese(i)->itemText(11), QStringLiteral("Dicembre"));
            // From 1995 to 2020, both included, makes 26 years. This is the list of a window
            // opened in 1996; a later clock lengthens it.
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
        // Kept from before the daily choices, to show below that June's total has not moved while
        // the daily tab went to May.
        const QString totaleMese = Cella(s.GridMensile(), 33, 4);
        // 4 June has a single call, so its total moves up to row 3, two below the call.
        Scegli(s.Giorno(), QStringLiteral("4"));
        EXPECT_EQ(Cella(s.GridGiornaliera(), 1, 1), QStringLiteral("08:00:00"));
        EXPECT_EQ(Cella(s.GridGiornaliera(), 3, 4), QStringLiteral("1"));
        // The month changes first, while the day is still 4: for a moment the daily view is of 4
        // May, a day without calls, and only the next choice brings it to 2 May.
        Scegli(s.Mese(0), QStringLiteral("Maggio"));
        Scegli(s.Giorno(), QStringLiteral("2"));
        EXPECT_EQ(Cella(s.GridGiornaliera(), 1, 2), QStringLiteral("20:10:00"));
        EXPECT_EQ(Cella(s.GridMensile(), 33, 4), totaleMese) << "the monthly view was not rebuilt";

        Scheda(s, 1);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 1);
        // May's only call is on the 2nd, so row 2 holds its ten minutes and the total at row 33 is
        // that call's cost.
        Scegli(s.Mese(1), QStringLiteral("Maggio"));
        EXPECT_EQ(Cella(s.GridMensile(), 2, 1), QStringLiteral("00:10:00"));
        EXPECT_EQ(Cella(s.GridMensile(), 33, 4), QStringLiteral("453,39"));
        EXPECT_EQ(Cella(s.GridGiornaliera(), 1, 2), QStringLiteral("20:10:00"))
            << "the daily view was rebuilt";
        // May 1997 has no calls: the total row still writes a time of zero, while a day without
        // calls leaves its cells empty.
        Scegli(s.Anno(1), QStringLiteral("1997"));
        EXPECT_EQ(Cella(s.GridMensile(), 33, 1), QStringLiteral("00:00:00"));
        EXPECT_EQ(Cella(s.GridMensile(), 2, 1), QString());
    });
}

// A click on the monthly tab reads the log again, while going back to the daily tab only shows the
// table as it was. Each half writes a call to the log first, so that a rebuild can be told from a
// mere change of page.
TEST_F(StatCollTest, LaSchedaDueRicostruisceLaVistaMensileLaUnoNo) {
    ApriDalMenu([this](StatColl& s) {
        // A call made while the window is open reaches a view only when the view is built again.
        RegistroChiamate& log = *registro;
        ASSERT_TRUE(
            log.Scrivi(log.NuovoRecord(), {"1996/06/20", "10.00.00", "10.00.30", "00.00.30", 1, 151.13}));
        // The call is in the log but the grid still shows the 20th empty, which makes the 1 found
        // after the click proof of a rebuild.
        EXPECT_EQ(Cella(s.GridMensile(), 20, 2), QString());
        Scheda(s, 1);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 1);
        EXPECT_EQ(Cella(s.GridMensile(), 20, 2), QStringLiteral("1"));

        ASSERT_TRUE(
            log.Scrivi(log.NuovoRecord(), {"1996/06/03", "23.00.00", "23.00.30", "00.00.30", 1, 151.13}));
        Scheda(s, 0);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 0);
        // A third call on 3 June would push the total down to row 5 if the daily view were built
        // again; finding it still at row 4 shows the old table.
        EXPECT_EQ(Cella(s.GridGiornaliera(), 4, 0), QStringLiteral("Totale")) << "tab 1 rebuilds nothing";
    });
}

// Hiding and showing again keep the object and its tab but not the choices: every selector changed
// here must come back to today, and the grid with it.
TEST_F(StatCollTest, OkNascondeTenendoLaSchedaELaRiaperturaTornaAOggi) {
    ApriDalMenu([](StatColl& s) {
        Scheda(s, 1);
        Scegli(s.Mese(1), QStringLiteral("Maggio"));
        Scegli(s.Giorno(), QStringLiteral("4"));
        // Moved off the place it opened at, so that the position saved is the one the user left
        // and not the first one.
        s.move(s.pos() + QPoint(30, 15));
    });
    StatColl* prima = finestra->Statistiche();
    ASSERT_NE(prima, nullptr);
    // Read from the hidden window and cut to whole twips, the form in which the keys hold it.
    const QPointF posto = PosizioneInTwips(prima);
    EXPECT_EQ(Chiave("StatColl", "Left"), std::to_string(static_cast<int>(posto.x())));
    EXPECT_EQ(Chiave("StatColl", "Top"), std::to_string(static_cast<int>(posto.y())));

    ApriDalMenu([prima](StatColl& s) {
        EXPECT_EQ(&s, prima) << "the same window, shown again";
        EXPECT_EQ(s.Schede()->currentIndex(), 1);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 1);
        EXPECT_EQ(s.Mese(1)->currentText(), QStringLiteral("Giugno"));
        EXPECT_EQ(s.Giorno()->currentText(), QStringLiteral("3"));
        // Two calls on the 3rd are June's: the grid was built again along with the selectors, and
        // no longer shows May.
        EXPECT_EQ(Cella(s.GridMensile(), 3, 2), QStringLiteral("2"));
    });
}

// The window, hidden by OK, lives on with the program: shown again in a year its lists did not hold, they
// grow to hold it, and today is selected rather than their first year.
TEST_F(StatCollTest, RiapertaInUnAnnoNuovoLeListeArrivanoAOggi) {
    // This first opening makes the lists under the 1996 clock, ending at 2020; without it the
    // window would be new in 2031 and nothing would have to grow.
    ApriDalMenu([](StatColl&) {});
    orologio.Imposta(2031, 1, 1, 0, 5, 0);
    ApriDalMenu([](StatColl& s) {
        for (int i : {0, 1, 2}) {
            EXPECT_EQ(s.Anno(i)->currentText(), QStringLiteral("2031"));
            // From 1995 to 2031 makes 37 years: the missing ones are added at the end and the
            // first stays 1995.
            ASSERT_EQ(s.Anno(i)->count(), 37);
            EXPECT_EQ(s.Anno(i)->itemText(0), QStringLiteral("1995"));
            EXPECT_EQ(s.Anno(i)->itemText(36), QStringLiteral("2031"));
        }
        EXPECT_EQ(s.Mese(0)->currentText(), QStringLiteral("Gennaio"));
        EXPECT_EQ(s.Giorno()->currentText(), QStringLiteral("1"));
        // January 2031 has no calls, so the total counts 0.
        EXPECT_EQ(Cella(s.GridMensile(), 33, 2), QStringLiteral("0"));
    });
}

// Closing, unlike OK, gives up the window: the next opening makes another, on its first tab. Only
// the position survives, because it goes through the saved keys.
TEST_F(StatCollTest, IlPulsanteDiChiusuraLaDistruggeELaRiaperturaLaCreaConLaPrimaScheda) {
    ApriDalMenu([](StatColl& s) {
        Scheda(s, 1);
        s.move(s.pos() + QPoint(45, 30));
        // With the window no longer visible, ApriDalMenu does not click OK after this.
        s.close();
    });
    // The deletion is only queued by the close, and no event loop is running here to carry it out:
    // without this line Statistiche() could still return the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(finestra->Statistiche(), nullptr);
    const std::string sinistra = Chiave("StatColl", "Left");
    const std::string alto = Chiave("StatColl", "Top");
    // Were nothing saved, the comparisons after the reopening would have no real position to
    // check.
    ASSERT_NE(sinistra, "<assente>");

    ApriDalMenu([&](StatColl& s) {
        EXPECT_EQ(s.Schede()->currentIndex(), 0);
        EXPECT_EQ(s.TabStrip()->currentIndex(), 0);
        const QPointF posto = PosizioneInTwips(&s);
        EXPECT_EQ(std::to_string(static_cast<int>(posto.x())), sinistra);
        EXPECT_EQ(std::to_string(static_cast<int>(posto.y())), alto);
    });
}

// The month printed is that of the tab in front: June from the daily tab, then May once the
// monthly one is chosen. Each print asks first, then starts a document, then leaves a notice.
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
        // One end of document shows the report was finished, not just begun.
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
        // The log has no call in April; its first is of 2 May.
        Scegli(s.Mese(1), QStringLiteral("Aprile"));
        QTest::mouseClick(s.BStampa(), Qt::LeftButton);
        // (The search lands in May and starts a document on which nothing is drawn.)
        EXPECT_EQ(
            avvisi.Prendi(),
            std::vector<std::string>{"Il mese di Aprile 1996 non ha chiamate: non c'è niente da stampare."});
    });
}

// A refused question must leave the printer untouched: no document is started and nothing is drawn
// on its surface.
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
    // Queued so that the window opens inside exec(), the loop the closing of the main window ends.
    // Started before exec(), the closing would come with no main loop to leave.
    QTimer::singleShot(0, finestra.get(), [this] {
        ApriDalMenu([](StatColl& s) { QTest::mouseClick(s.BStampa(), Qt::LeftButton); });
    });
    QApplication::exec();
    EXPECT_TRUE(contatore->Terminato());
    EXPECT_TRUE(stampante.documenti.empty());
    // Not even a notice is given: neither a sent report nor a failed one.
    EXPECT_TRUE(avvisi.Prendi().empty());
}

// The clock is moved by hand and no tick comes while the report is drawn, so the meter must take
// the time from the clock at its next tick rather than count ticks.
TEST_F(StatCollTest, DuranteLaStampaOkEDisabilitatoEIlContatoreNonPerdeSecondi) {
    contatore->PremiStart(); // a call runs while the report is drawn
    bool controllato = false;
    ApriDalMenu([&](StatColl& s) {
        // Runs when the printer begins the report, the only moment at which the disabled OK and
        // the wait cursor can be seen; both must be gone once the click returns.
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
    // The checks made during the print count only if the printer really called back, and an ASSERT
    // failing there would also leave this false.
    EXPECT_TRUE(controllato);
    // A single tick adds all seven seconds, giving 00.00.07.
    contatore->Battito(); // the seconds the report took are counted at the next tick
    EXPECT_EQ(contatore->Testi().TempoConn, "00.00.07");
}

// The printer's reason is carried whole into the notice, after the month and a colon, with the
// full stop added. It is the only notice, so a refused report is not also announced as sent.
TEST_F(StatCollTest, UnaStampaRifiutataVieneDettaConIlMotivo) {
    stampante.superficie.motivoRifiuto = "la stampante «Ufficio» ha rifiutato il documento";
    ApriDalMenu([](StatColl& s) { QTest::mouseClick(s.BStampa(), Qt::LeftButton); });
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_EQ(detti[0], "Impossibile stampare le statistiche di Giugno 1996: la stampante «Ufficio» ha "
                        "rifiutato il documento.");
}

} // namespace
} // namespace veltricanto::test
