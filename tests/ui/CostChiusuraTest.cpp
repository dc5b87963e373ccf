// The main window's other windows, Reset, its close box, Quit and the session's save.
#include "CostProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// Nothing but the main window is made at start-up; the others come with their first opening.
TEST_F(FinestraCostTest, LeAltreFinestreNasconoAllaPrimaApertura) {
    Apri();
    EXPECT_TRUE(finestra->findChildren<Config*>().isEmpty());
    EXPECT_TRUE(finestra->findChildren<AboutForm*>().isEmpty());
    EXPECT_EQ(finestra->About(), nullptr);
    Config& configurazione = finestra->Configurazione();
    EXPECT_EQ(&configurazione, &finestra->Configurazione());
    EXPECT_EQ(finestra->findChildren<Config*>().size(), 1);
    EXPECT_EQ(configurazione.Label1()->text(), QStringLiteral("Veltricanto V. 1.2 Build 110"));
    EXPECT_TRUE(configurazione.findChildren<SceltaFile*>().isEmpty());
}

TEST_F(FinestraCostTest, ResetChiedeConfermaEAzzera) {
    cartella.Scrivi("Cost.ini", "[Chiamate Totali]\r\nNumero=9\r\n");
    Apri();
    EXPECT_EQ(Testo("Chiamate"), QStringLiteral("9"));
    conferma.risposta = false;
    QTest::mouseClick(Controllo("Reset"), Qt::LeftButton);
    EXPECT_EQ(Testo("Chiamate"), QStringLiteral("9"));
    conferma.risposta = true;
    QTest::mouseClick(Controllo("Reset"), Qt::LeftButton);
    EXPECT_EQ(Testo("Chiamate"), QString());
    EXPECT_EQ(conferma.domande.size(), 2u);
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "");
}

TEST_F(FinestraCostTest, LaChiusuraSalvaComeQuit) {
    cartella.Scrivi("Cost.ini", "[Cost]\r\nLeft=1500\r\nTop=3000\r\n[Costo Totale]\r\nTotale=12,5\r\n");
    Apri();
    EXPECT_EQ(Testo("CostoTot"), QStringLiteral("12,5"));
    const QPointF posto = PosizioneInTwips(finestra.get());
    EXPECT_NEAR(posto.x(), 1500, 15);
    EXPECT_NEAR(posto.y(), 3000, 15);
    finestra->show();
    finestra->close();

    EXPECT_EQ(Chiave("Costo Totale", "Totale"), "12,5");
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.00");
    EXPECT_EQ(Chiave("Cost", "Left"), "1500");
    EXPECT_EQ(Chiave("Cost", "Top"), "3000");
    EXPECT_EQ(cartella.Leggi("costi.rec").size(), 44u);
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(FinestraCostTest, UnPostoFuoriDaOgniSchermoTornaSulloSchermo) {
    cartella.Scrivi("Cost.ini", "[Cost]\r\nLeft=99999\r\nTop=-9999\r\n");
    Apri();
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(finestra->frameGeometry()))
        << "at " << finestra->x() << "," << finestra->y();
    // A window partly off the screen comes wholly onto it, its frame too; one that fits stays where the user
    // left it.
    cartella.Scrivi("Cost.ini", "[Cost]\r\nLeft=-600\r\nTop=300\r\n");
    Apri();
    const double dpi = DpiLogico(finestra.get());
    EXPECT_EQ(finestra->pos(), QPoint(schermo.left(), PixelDaTwips(300, dpi)));
    cartella.Scrivi("Cost.ini", "[Cost]\r\nLeft=600\r\nTop=300\r\n");
    Apri();
    EXPECT_EQ(finestra->pos(), QPoint(PixelDaTwips(600, dpi), PixelDaTwips(300, dpi)));
    // At the bottom right, the title bar and the borders a window manager adds are within the screen too.
    cartella.Scrivi("Cost.ini", "[Cost]\r\nLeft=99999\r\nTop=99999\r\n");
    Apri();
    const QRect intera(finestra->pos(), finestra->size().grownBy(CorniceStimata(finestra.get())));
    EXPECT_TRUE(schermo.contains(intera)) << "at " << finestra->x() << "," << finestra->y();
    EXPECT_EQ(intera.bottomRight(), schermo.bottomRight());
}

TEST_F(FinestraCostTest, IlQuitScriveIlPostoDellaFinestraDopoITotali) {
    Apri();
    std::filesystem::remove(cartella / "Cost.ini");
    finestra->close();
    const std::string ini = cartella.Leggi("Cost.ini");
    EXPECT_EQ(ini.find("[Tempo Totale]"), 0u);
    EXPECT_LT(ini.find("[Chiamate Totali]"), ini.find("[Cost]"));
    EXPECT_LT(ini.find("Left="), ini.find("Top="));
}

TEST_F(FinestraCostTest, LaRichiestaDiSalvataggioDellaSessioneSalvaSenzaUscire) {
    Apri();
    finestra->show();
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    orologio.AvanzaMs(40'000);
    contatore->Battito();

    // Qt gives no way to make a session manager of one's own; the handler never touches it.
    alignas(QSessionManager) unsigned char spazio[sizeof(QSessionManager)] = {};
    emit qGuiApp->commitDataRequest(*reinterpret_cast<QSessionManager*>(spazio));

    EXPECT_EQ(Record(2)->DurataRec, "00.00.40");
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.40");
    EXPECT_NE(Chiave("Cost", "Left"), "<assente>");
    EXPECT_FALSE(contatore->Terminato());
    EXPECT_TRUE(contatore->TimerAttivo());
    EXPECT_TRUE(finestra->isVisible());
    orologio.AvanzaMs(1000);
    contatore->Battito();
    EXPECT_EQ(Testo("TempoConn"), QStringLiteral("00.00.41"));
}

TEST_F(FinestraCostTest, UnaDurataNonSalvataValeDalProssimoScattoENonSopravviveAlRiavvio) {
    Apri();
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    Config& configurazione = finestra->Configurazione();
    configurazione.show(); // as from the menu, while the call runs
    auto* fascia1 = configurazione.findChild<QLineEdit*>(QStringLiteral("Costo1"));
    ASSERT_NE(fascia1, nullptr);
    fascia1->selectAll();
    QTest::keyClicks(fascia1, QStringLiteral("100"));
    configurazione.close();

    orologio.AvanzaMs(170'000); // the pulse under way keeps its 170 s; the next one is 100 s
    contatore->Battito();
    EXPECT_EQ(Testo("Scatti"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(contatore->Tempi().RimanenzaScatto(), 100);
    orologio.AvanzaMs(1000);
    contatore->Battito();
    EXPECT_EQ(Testo("Durata"), QStringLiteral(" 99"));

    finestra->close();
    Apri();
    EXPECT_EQ(Testo("Durata"), QStringLiteral(" 170"));
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[1], "170");
}

TEST_F(FinestraCostTest, QuitConLaConfigurazioneApertaNonNeEsegueLaChiusura) {
    Apri();
    finestra->show();
    QTimer::singleShot(0, finestra.get(), [this] {
        Config& configurazione = finestra->Configurazione();
        configurazione.show();
        auto* slot = configurazione.findChild<QLineEdit*>(QStringLiteral("Programs0"));
        ASSERT_NE(slot, nullptr);
        QTest::keyClicks(slot, QStringLiteral("/bin/true"));
        finestra->Esci(); // as a kill request does, with the window open
    });
    QApplication::exec();

    // Quit saved the totals; the configuration window was discarded without its OK steps.
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.00");
    EXPECT_EQ(Chiave("Programs", "Text0"), "<assente>");
    EXPECT_EQ(Chiave("Config", "Left"), "<assente>");
}

// Quit as a request of the system makes it, from every window the menu opens: what Quit saves is saved, the
// windows go without their own closing steps, none stays on screen, and the program's end destroys them
// cleanly.
struct CasoFinestreAperte {
    const char* nome;
    // Each step runs while the window that the step before it opened is shown modally.
    std::vector<std::function<void(Cost&)>> passi;
    const char* inPrimoPiano; // the class of the modal window shown when Quit comes; empty for none
    friend void PrintTo(const CasoFinestreAperte& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

void Voce(Cost& cost, const char* nome) {
    QAction* voce = cost.Menu().findChild<QAction*>(QLatin1String(nome));
    ASSERT_NE(voce, nullptr) << nome;
    voce->trigger();
}

void SchedaStatistiche(Cost& cost, int indice) {
    QTabBar* schede = cost.Statistiche()->Schede();
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(indice).center());
    ASSERT_EQ(cost.Statistiche()->TabStrip()->currentIndex(), indice);
}

class QuitConFinestreAperteTest : public FinestraCostTest,
                                  public ::testing::WithParamInterface<CasoFinestreAperte> {
  protected:
    void Esegui() {
        const std::vector<std::function<void(Cost&)>>& passi = GetParam().passi;
        std::size_t prossimo = 0;
        std::function<void()> avanti = [&] {
            if (prossimo == passi.size()) {
                const QWidget* modale = QApplication::activeModalWidget();
                inPrimoPiano = modale ? QString::fromLatin1(modale->metaObject()->className()) : QString();
                finestra->Esci();
                return;
            }
            const std::function<void(Cost&)>& passo = passi[prossimo++];
            QTimer::singleShot(0, finestra.get(), avanti);
            passo(*finestra);
        };
        QTimer::singleShot(0, finestra.get(), avanti);
        QApplication::exec();
        EXPECT_EQ(prossimo, passi.size());
        EXPECT_EQ(inPrimoPiano, QString::fromLatin1(GetParam().inPrimoPiano));
    }

    QString inPrimoPiano;
};

TEST_P(QuitConFinestreAperteTest, SalvaENonLasciaFinestreInAttesa) {
    // The picker opens on the slot's folder, this test's own.
    cartella.Scrivi("Cost.ini", "[Programs]\r\nText0=" + (cartella / "programma").string() + "\r\n");
    Apri();
    finestra->show();
    Esegui();

    EXPECT_TRUE(contatore->Terminato());
    QStringList aperte;
    for (const QWidget* altra : QApplication::topLevelWidgets()) {
        if (altra != finestra.get() && altra->isVisible())
            aperte << QString::fromLatin1(altra->metaObject()->className());
    }
    EXPECT_TRUE(aperte.isEmpty()) << aperte.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.00");
    EXPECT_NE(Chiave("Cost", "Left"), "<assente>");
    for (const char* sezione : {"Config", "SceltaFile", "About", "StatColl"})
        EXPECT_EQ(Chiave(sezione, "Left"), "<assente>") << sezione;
    EXPECT_EQ(cartella.Leggi("costi.rec").size(), 44u);

    finestra.reset(); // as main's end destroys the window and everything it made
    EXPECT_TRUE(avvisi.Prendi().empty());
}

INSTANTIATE_TEST_SUITE_P(
    FinestraCostTest, QuitConFinestreAperteTest,
    ::testing::Values(
        CasoFinestreAperte{"SoloLaPrincipale", {}, ""},
        CasoFinestreAperte{"Configurazione", {[](Cost& c) { Voce(c, "Conf"); }}, "veltricanto::Config"},
        CasoFinestreAperte{
            "SceltaDelProgramma",
            {[](Cost& c) { Voce(c, "Conf"); }, [](Cost& c) { c.Configurazione().StartPrograms(0)->click(); }},
            "veltricanto::SceltaFile"},
        CasoFinestreAperte{"SpeseGiornaliere", {[](Cost& c) { Voce(c, "Statis"); }}, "veltricanto::StatColl"},
        CasoFinestreAperte{"SpeseMensili",
                           {[](Cost& c) { Voce(c, "Statis"); }, [](Cost& c) { SchedaStatistiche(c, 1); }},
                           "veltricanto::StatColl"},
        CasoFinestreAperte{"About", {[](Cost& c) { Voce(c, "About"); }}, "veltricanto::AboutForm"},
        CasoFinestreAperte{"UnMessaggioSulleStatistiche",
                           {[](Cost& c) { Voce(c, "Statis"); },
                            [](Cost& c) {
                                QMessageBox::warning(c.Statistiche(), QStringLiteral("Veltricanto"),
                                                     QStringLiteral("Avviso"));
                            }},
                           "QMessageBox"}),
    NomeDelCaso{});

TEST_F(FinestraCostTest, UnaDurataFrazionariaRiempieLaBarraADecimi) {
    orologio.Imposta(1996, 6, 3, 19, 0, 0);
    cartella.Scrivi("Cost.ini", "[Tipo Chiamata]\r\nTipo=3\r\n");
    Apri();
    EXPECT_EQ(Controllo<QProgressBar>("ProgressBar")->maximum(), 525);
}

TEST_F(FinestraCostTest, UnRegistroCheNonSiApreVieneDettoEIlProgrammaNonParte) {
    std::filesystem::create_directory(cartella / "costi.rec");
    EXPECT_FALSE(Crea());
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("costi.rec"), std::string::npos);
}

} // namespace
} // namespace veltricanto::test
