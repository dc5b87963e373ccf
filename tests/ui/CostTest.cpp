// The main window over a temporary folder: its controls, the pop-up menu, the buttons and Quit.
#include "CostProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// With no Cost.ini written beforehand, the totals start from nothing: the times show zeros, but
// the number of calls and the total cost show an empty text instead of 0.
TEST_F(FinestraCostTest, AllAvvioMostraIlContatoreARiposo) {
    Apri();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Veltricanto V. 1.2 Build 110"));
    EXPECT_EQ(Testo("TempoConn"), QStringLiteral("00.00.00"));
    EXPECT_EQ(Testo("TempoTot"), QStringLiteral("00.00.00"));
    EXPECT_EQ(Testo("Label2_1"), QStringLiteral("Totale dal 03/06/96"));
    // The space in front is part of the label's text; the value given to a screen reader has none,
    // as a later test checks.
    EXPECT_EQ(Testo("Durata"), QStringLiteral(" 170"));
    EXPECT_EQ(Testo("Chiamate"), QString());
    EXPECT_EQ(Testo("CostoTot"), QString());
    EXPECT_EQ(Controllo<QPushButton>("Start")->text(), QStringLiteral("&Start"));
    EXPECT_EQ(Controllo<QPushButton>("Reset")->text(), QStringLiteral("&Reset"));
    EXPECT_EQ(Testo("Label2_0"), QStringLiteral("Durata Connessione"));
    EXPECT_EQ(Testo("Label2_5"), QStringLiteral("Chiamate Totali"));
}

// The expected places are kept in twips, 1440 to the inch, and converted at the window's own
// resolution, so the table holds on any screen. At 96 dpi a pixel is 15 twips: 120 twips make 8
// pixels.
TEST_F(FinestraCostTest, OgniControlloStaAlSuoPostoInTwips) {
    Apri();
    const double dpi = DpiLogico(finestra.get());
    const struct {
        const char* nome;
        int l, t, w, h;
    } posti[] = {{"Label1", 120, 120, 4455, 1095},    {"TempoConn", 2520, 120, 1935, 600},
                 {"Frame1", 240, 600, 4215, 135},     {"TempoTot", 2400, 720, 2055, 495},
                 {"Durata", 1800, 1320, 1575, 375},   {"ProgressBar", 1845, 1380, 810, 255},
                 {"Scatti", 3720, 1320, 735, 375},    {"CostoL", 1800, 1680, 1575, 375},
                 {"Reset", 3600, 1920, 975, 375},     {"CostoTot", 1800, 2040, 1575, 375},
                 {"Chiamate", 1800, 2400, 1575, 375}, {"Start", 3600, 2400, 975, 375}};
    for (const auto& posto : posti) {
        SCOPED_TRACE(posto.nome);
        // Position and size are converted one by one, not as a right and a bottom edge, since
        // rounding could otherwise differ by a pixel. At 96 dpi Scatti, at 3720, 1320 and sized
        // 735 by 375, becomes 248, 88, 49 and 25 pixels.
        const QRect atteso(PixelDaTwips(posto.l, dpi), PixelDaTwips(posto.t, dpi), PixelDaTwips(posto.w, dpi),
                           PixelDaTwips(posto.h, dpi));
        EXPECT_EQ(Controllo(posto.nome)->geometry(), atteso);
    }
    // QWidget's size leaves out the frame and title bar, so these twips measure the inner area:
    // 313 by 193 pixels at 96 dpi.
    EXPECT_EQ(finestra->size(), QSize(PixelDaTwips(4695, dpi), PixelDaTwips(2895, dpi)));
    const QFont tempo = Controllo("TempoConn")->font();
    EXPECT_EQ(tempo.family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(tempo.pointSizeF(), 24);
    EXPECT_TRUE(tempo.bold());
    // A fraction of a point needs pointSizeF; the whole-number pointSize could not show 21.75.
    EXPECT_DOUBLE_EQ(Controllo("TempoTot")->font().pointSizeF(), 21.75);
}

TEST_F(FinestraCostTest, IlTastoDestroApreIlMenuOvunqueIlSinistroNo) {
    Apri();
    finestra->show();
    QMenu& menu = finestra->Menu();
    QStringList voci;
    for (QAction* voce : menu.actions())
        voci << (voce->isSeparator() ? QStringLiteral("-") : voce->text());
    EXPECT_EQ(voci, (QStringList{QStringLiteral("&Configurazione"), QStringLiteral("&Statistiche"),
                                 QStringLiteral("&Importa i dati di un'altra copia\u2026"),
                                 QStringLiteral("-"), QStringLiteral("&Guida"), QStringLiteral("&About"),
                                 QStringLiteral("-"), QStringLiteral("&Quit")}));

    QTest::mouseClick(finestra.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(menu.isVisible());
    QTest::mousePress(finestra.get(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    for (const char* nome : {"Start", "TempoTot", "ProgressBar", "Label3"}) {
        SCOPED_TRACE(nome);
        QTest::mousePress(Controllo(nome), Qt::RightButton, {}, QPoint(3, 3));
        EXPECT_TRUE(menu.isVisible());
        menu.hide();
    }
    EXPECT_EQ(avvio.righe.size(), 0u); // the right button never pressed Start
    EXPECT_EQ(Controllo<QPushButton>("Start")->text(), QStringLiteral("&Start"));
}

// The menu is the only way to the other windows and to Quit: the desktop's keys for a context menu open it
// under the control with the focus, and a letter chooses an entry.
TEST_F(FinestraCostTest, IlTastoMenuEMaiuscF10ApronoIlMenuSottoIlControlloColFuoco) {
    Apri();
    finestra->move(0, 0); // room below every control, so the menu is not moved to stay on the screen
    finestra->show();
    // Key focus belongs to the active window, so the test activates the window and waits for it
    // before it moves the focus and sends keys.
    QApplication::setActiveWindow(finestra.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    QMenu& menu = finestra->Menu();
    for (const auto& [tasto, modificatori] :
         {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        SCOPED_TRACE(tasto);
        QWidget* reset = Controllo("Reset");
        reset->setFocus();
        QTest::keyClick(reset, tasto, modificatori);
        ASSERT_TRUE(menu.isVisible());
        // The menu's top left corner must meet the bottom left corner of Reset, in screen
        // coordinates.
        EXPECT_EQ(menu.pos(), reset->mapToGlobal(QPoint(0, reset->height())));
        // The first entry is already chosen, so the arrow keys and Enter work at once.
        EXPECT_EQ(menu.activeAction(), menu.actions().constFirst());
        menu.hide();
    }
    // The loop left the menu hidden, so it is opened again for the choice by letter.
    QTest::keyClick(Controllo("Reset"), Qt::Key_Menu);
    QString aperta;
    // Set before the letter is sent, because the entry opens a modal window that holds up the call
    // to keyClick. The timer fires inside that window's event loop, notes its class and closes it,
    // which lets the test go on. With no modal window the name stays empty and the last check
    // fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* modale = QApplication::activeModalWidget()) {
            aperta = QString::fromLatin1(modale->metaObject()->className());
            modale->close();
        }
    });
    QTest::keyClick(&menu, Qt::Key_A);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(aperta, QStringLiteral("veltricanto::AboutForm"));
}

// One call from start to stop. The first pulse is charged at once: cost 151.13, one pulse and one
// call before any time has passed.
TEST_F(FinestraCostTest, StartEStopDalPulsante) {
    Apri();
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    EXPECT_EQ(Controllo<QPushButton>("Start")->text(), QStringLiteral("&Stop"));
    EXPECT_EQ(Testo("CostoL"), QStringLiteral(" 151.13"));
    EXPECT_EQ(Testo("Scatti"), QStringLiteral("1"));
    EXPECT_EQ(Testo("Chiamate"), QStringLiteral("1"));

    // Time moves by hand: the clock is advanced and then Battito is called in place of the timer's
    // tick, so no test waits for real seconds.
    orologio.AvanzaMs(2000);
    contatore->Battito();
    EXPECT_EQ(Testo("TempoConn"), QStringLiteral("00.00.02"));
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("00.00.02 - 168 - Veltricanto"));
    // The bar counts in tenths of a second: the 170 s pulse gives 1700, and the 2 s gone by give
    // 20.
    EXPECT_EQ(Controllo<QProgressBar>("ProgressBar")->maximum(), 1700);
    EXPECT_EQ(Controllo<QProgressBar>("ProgressBar")->value(), 20);

    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    EXPECT_EQ(Controllo<QPushButton>("Start")->text(), QStringLiteral("&Start"));
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Veltricanto V. 1.2 Build 110"));
    // The file holds 44 bytes when the program closes without a call, as the closing tests check;
    // one call adds 44 more.
    EXPECT_EQ(cartella.Leggi("costi.rec").size(), 88u);
}

// Qt keeps the interface and frees it, so callers must not delete it.
QAccessibleInterface* Accessibile(QObject* oggetto) {
    QAccessibleInterface* interfaccia = QAccessible::queryAccessibleInterface(oggetto);
    EXPECT_NE(interfaccia, nullptr);
    return interfaccia;
}

// What a screen reader finds: each figure a read-only field named after its caption with the figure for
// value, the bar named, the window a frame.
TEST_F(FinestraCostTest, OgniCifraEUnCampoDiSolaLetturaColNomeDellaSuaDidascalia) {
    Apri();
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    // 17 s of a 170 s pulse leave the 153 expected both in the table and in the window's title.
    orologio.AvanzaMs(17'000);
    contatore->Battito();
    const struct {
        const char* cifra;
        const char* nome;
        const char* valore;
    } attese[] = {{"TempoConn", "Durata Connessione", "00.00.17"},
                  {"TempoTot", "Totale dal 03/06/96", "00.00.17"},
                  {"Durata", "Rimanenza Scatto", "153"},
                  {"Scatti", "Scatti", "1"},
                  {"CostoL", "Costo Connessione", "151.13"},
                  {"CostoTot", "Costo Totale", "151.13"},
                  {"Chiamate", "Chiamate Totali", "1"}};
    for (const auto& attesa : attese) {
        SCOPED_TRACE(attesa.cifra);
        // The accessible field is an object apart from the label: Etichetta draws the figure and
        // Cifra gives the field that stands for it.
        CifraAccessibile* cifra = Controllo<Etichetta>(attesa.cifra)->Cifra();
        ASSERT_NE(cifra, nullptr);
        QAccessibleInterface* interfaccia = Accessibile(cifra);
        EXPECT_EQ(interfaccia->role(), QAccessible::EditableText);
        EXPECT_TRUE(interfaccia->state().readOnly);
        EXPECT_TRUE(interfaccia->state().focusable);
        EXPECT_EQ(interfaccia->text(QAccessible::Name), QString::fromUtf8(attesa.nome));
        EXPECT_EQ(interfaccia->text(QAccessible::Value), QString::fromUtf8(attesa.valore));
        ASSERT_NE(interfaccia->textInterface(), nullptr);
        // Reads the whole text through the text interface too, since a screen reader may take
        // either way and both must agree.
        EXPECT_EQ(interfaccia->textInterface()->text(0, interfaccia->textInterface()->characterCount()),
                  QString::fromUtf8(attesa.valore));
    }
    // Only the count has a number for value.
    ASSERT_NE(Accessibile(Controllo<Etichetta>("Scatti")->Cifra())->valueInterface(), nullptr);
    EXPECT_EQ(Accessibile(Controllo<Etichetta>("Scatti")->Cifra())->valueInterface()->currentValue(),
              QVariant(1));
    EXPECT_EQ(Accessibile(Controllo<Etichetta>("TempoConn")->Cifra())->valueInterface(), nullptr);
    EXPECT_EQ(Accessibile(Controllo("ProgressBar"))->text(QAccessible::Name),
              QStringLiteral("Rimanenza scatto"));
    EXPECT_EQ(Accessibile(finestra.get())->role(), QAccessible::Window);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("00.00.17 - 153 - Veltricanto"));
}

// Tab goes through the figures as the eye reads them, from the opening's focus on Start; after Start and
// Stop, by key or by button, the focus is on the button and its new caption.
TEST_F(FinestraCostTest, TabSegueLOcchioEStartTieneIlFuoco) {
    Apri();
    finestra->show();
    QApplication::setActiveWindow(finestra.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(finestra.get()));
    QWidget* start = Controllo("Start");
    EXPECT_EQ(QApplication::focusWidget(), start);

    QStringList giro;
    // Nine steps make a full round: seven figures, Reset, and Start again, where the focus began.
    for (int i = 0; i < 9; ++i) {
        // Each Tab goes to whichever widget has the focus now, so every step sets out from where
        // the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_NE(fuoco, nullptr);
        auto* cifra = dynamic_cast<CifraAccessibile*>(fuoco);
        // A figure's field is listed under the object name of its label, and a button under its
        // own.
        giro << (cifra ? cifra->Figura().objectName() : fuoco->objectName());
        // The field with the focus lies over its figure, where a screen reader's highlight shows it.
        if (cifra) {
            EXPECT_EQ(cifra->geometry(), cifra->Figura().geometry());
        }
    }
    EXPECT_EQ(giro,
              (QStringList{QStringLiteral("TempoConn"), QStringLiteral("TempoTot"), QStringLiteral("Durata"),
                           QStringLiteral("Scatti"), QStringLiteral("CostoL"), QStringLiteral("Reset"),
                           QStringLiteral("CostoTot"), QStringLiteral("Chiamate"), QStringLiteral("Start")}));

    // The letter presses the button as a short animated click.
    const auto premiConAltS = [&](QWidget* daDove, const QString& dopo) {
        // The focus is first put on a figure, so the check after the key proves that the shortcut
        // brought it back to Start.
        daDove->setFocus();
        QTest::keyClick(daDove, Qt::Key_S, Qt::AltModifier);
        // The caption changes when the animated click ends, so this waits with the event loop
        // running instead of reading the text straight after the key.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Controllo<QPushButton>("Start")->text() == dopo; }));
        EXPECT_EQ(QApplication::focusWidget(), start);
    };
    // Both captions, &Start and &Stop, have S as their letter, so the same keys first start the
    // call and then stop it.
    premiConAltS(Controllo<Etichetta>("Durata")->Cifra(), QStringLiteral("&Stop"));
    premiConAltS(Controllo<Etichetta>("CostoL")->Cifra(), QStringLiteral("&Start"));
    Controllo("Reset")->setFocus();
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), start);
    EXPECT_EQ(Controllo<QPushButton>("Start")->text(), QStringLiteral("&Stop"));
}

// Another copy's files chosen from the menu: the question tells both sides; on OK the program quits, so that
// they are taken with the log closed; a folder without them is told, and Cancel leaves everything as it was.
TEST_F(FinestraCostTest, ImportaIDatiDiUnAltraCopiaChiedeEPoiEsce) {
    Apri();
    CartellaTemporanea altra;
    altra.Scrivi("Cost.ini", "[Chiamate Totali]\r\nNumero=41\r\n");
    CartellaTemporanea vuota;
    QString scelta = QString::fromStdU16String(vuota.Percorso().u16string());
    finestra->ImpostaCartellaDati(cartella.Percorso(), [&scelta] { return scelta; });
    finestra->show();
    QAction* importa = finestra->findChild<QAction*>(QStringLiteral("Importa"));
    ASSERT_NE(importa, nullptr);

    importa->trigger();
    EXPECT_TRUE(conferma.domande.empty());
    const std::vector<std::string> detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("non ci sono i file di un'altra copia"), std::string::npos) << detti[0];

    scelta = QString::fromStdU16String(altra.Percorso().u16string());
    conferma.risposta = false;
    importa->trigger();
    ASSERT_EQ(conferma.domande.size(), 1u);
    EXPECT_NE(conferma.domande[0].second.find("totali: 41 chiamate"), std::string::npos)
        << conferma.domande[0].second;
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_TRUE(finestra->DaImportare().empty());

    conferma.risposta = true;
    importa->trigger();
    EXPECT_EQ(finestra->DaImportare(), altra.Percorso());
    EXPECT_FALSE(finestra->isVisible()); // quit, as by Quit
}

// The count tells its changes, the pulse's end among them, and nothing else is told every second.
TEST_F(FinestraCostTest, LaFineDiUnoScattoSiAnnunciaSulConteggio) {
    Apri();
    std::vector<std::pair<QObject*, QVariant>> annunci;
    // The listener holds a reference to the local list, so the earlier listener is put back before
    // the test ends and the list goes away.
    const AscoltoAnnunci prima = AscoltaAnnunci([&](QAccessibleEvent& evento) {
        // The cast in the next step is valid because Qt sends value changes as
        // QAccessibleValueChangeEvent.
        if (evento.type() == QAccessible::ValueChanged)
            annunci.emplace_back(evento.object(), static_cast<QAccessibleValueChangeEvent&>(evento).value());
    });
    QObject* scatti = Controllo<Etichetta>("Scatti")->Cifra();
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton); // the first pulse is charged at Start
    // 169 ticks of one second leave the 170 s pulse one second short of its end.
    for (int secondo = 0; secondo < 169; ++secondo) {
        orologio.AvanzaMs(1000);
        contatore->Battito();
    }
    // A copy taken before the last second, which separates what Start announced from what the
    // pulse's end adds.
    const auto dopoIlPrimo = annunci;
    orologio.AvanzaMs(1000); // the 170 s pulse ends
    contatore->Battito();
    AscoltaAnnunci(prima);

    ASSERT_EQ(dopoIlPrimo.size(), 1u);
    EXPECT_EQ(dopoIlPrimo[0], std::make_pair(scatti, QVariant(1)));
    ASSERT_EQ(annunci.size(), 2u);
    EXPECT_EQ(annunci[1], std::make_pair(scatti, QVariant(2)));
    EXPECT_EQ(Testo("Scatti"), QStringLiteral("2"));
}

// A pulse's end is told wherever the focus is, as a notice with the count and the cost so far; the first
// pulse, charged at Start, and a new call's count are not; the bar, whose countdown its box says in figures,
// tells no value at all.
TEST_F(FinestraCostTest, LaFineDiUnoScattoSiAnnunciaOvunqueSiaIlFuoco) {
    Apri();
    std::vector<std::pair<QAccessible::Role, QString>> notizie;
    const AscoltoAnnunci prima = AscoltaAnnunci([&](QAccessibleEvent& evento) {
        if (evento.type() != QAccessible::ObjectShow)
            return;
        QAccessibleInterface* interfaccia = evento.accessibleInterface();
        ASSERT_NE(interfaccia, nullptr);
        notizie.emplace_back(interfaccia->role(), interfaccia->text(QAccessible::Name));
    });
    const auto secondi = [&](int quanti) {
        for (int secondo = 0; secondo < quanti; ++secondo) {
            orologio.AvanzaMs(1000);
            contatore->Battito();
        }
    };
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    secondi(169);
    EXPECT_TRUE(notizie.empty()) << "nothing at Start, nothing every second";
    secondi(1); // the 170 s pulse ends
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton); // a new call: its count falls to 1
    secondi(1);
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    AscoltaAnnunci(prima);

    EXPECT_EQ(notizie, (std::vector<std::pair<QAccessible::Role, QString>>{
                           {QAccessible::Notification, QStringLiteral("Scatto 2, costo 302.26 lire")}}));
    QAccessibleInterface* barra = Accessibile(Controllo("ProgressBar"));
    EXPECT_EQ(barra->role(), QAccessible::ProgressBar);
    EXPECT_EQ(barra->valueInterface(), nullptr);
}

// Counts the paint events of the widgets it watches.
class ContaDisegni : public QObject {
  public:
    // A filter destroyed before its widgets is removed from them by Qt, so this object may be a
    // local of the test.
    explicit ContaDisegni(const std::vector<QWidget*>& osservati) {
        for (QWidget* widget : osservati)
            widget->installEventFilter(this);
    }
    // A widget that was not painted has no entry, and value then gives 0 without adding one.
    int Disegni(const QWidget* widget) const { return conteggi_.value(widget); }

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint)
            ++conteggi_[oggetto];
        // False passes the event on, so the widgets still paint as usual while being counted.
        return false;
    }

  private:
    QHash<const QObject*, int> conteggi_;
};

// A second of a call repaints the countdown without the pulse's bar that sits in its box, while the bar's
// drawn length stays the same, and without the figures and captions around them.
TEST_F(FinestraCostTest, UnSecondoDiChiamataNonRidipingeLaBarraFermaNeIVicini) {
    Apri();
    finestra->show();
    // A window that is not exposed gets no paint events, and the counts would then say nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    orologio.AvanzaMs(1000);
    contatore->Battito();
    // Lets the repaints caused by Start and by the first second happen now, before the counter is
    // attached, so that just the second tick is measured.
    QApplication::processEvents();

    // Name of each control and whether the tick should repaint it: the elapsed time and the
    // countdown change, the rest must stay still.
    const std::vector<std::pair<const char*, bool>> attesi{
        {"TempoConn", true}, {"Durata", true},  {"ProgressBar", false}, {"Label3", false},
        {"Label2_2", false}, {"Scatti", false}, {"CostoL", false},      {"Label2_3", false}};
    std::vector<QWidget*> controlli;
    for (const auto& [nome, ridipinto] : attesi)
        controlli.push_back(Controllo(nome));
    ContaDisegni conta(controlli);
    orologio.AvanzaMs(1000); // 2 s of a 170 s pulse: the bar, 54 pixels long, does not move
    contatore->Battito();
    QApplication::processEvents();

    for (std::size_t i = 0; i < attesi.size(); ++i) {
        SCOPED_TRACE(attesi[i].first);
        // Checks whether a widget was painted, not how often, since Qt may join several updates in
        // one paint or split them.
        EXPECT_EQ(conta.Disegni(controlli[i]) > 0, attesi[i].second);
    }
    EXPECT_EQ(Testo("Durata"), QStringLiteral(" 168"));
}

// The boxes keep a black line around figures in colour, and the figure sits where a framed label puts it.
TEST_F(FinestraCostTest, LeCifreInColoreStannoInUnRiquadroNero) {
    Apri();
    finestra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    QTest::mouseClick(Controllo("Start"), Qt::LeftButton);
    for (const auto& [nome, colore] :
         {std::pair{"CostoL", QColor(0, 0, 255)}, std::pair{"Scatti", QColor(0xC0, 0, 0)}}) {
        SCOPED_TRACE(nome);
        // The image is the control as it paints itself, whatever may cover it on the screen.
        const QImage immagine = Controllo(nome)->grab().toImage();
        const QSize lato = immagine.size();
        // The middle point of each of the four sides stands for the whole line.
        for (const QPoint bordo : {QPoint(0, lato.height() / 2), QPoint(lato.width() - 1, lato.height() / 2),
                                   QPoint(lato.width() / 2, 0), QPoint(lato.width() / 2, lato.height() - 1)})
            EXPECT_EQ(immagine.pixelColor(bordo), QColor(Qt::black)) << bordo.x() << "," << bordo.y();
        // One inner pixel of the exact colour is enough: smoothed edges of the digits mix with the
        // background, and the border is left out of the search.
        bool inColore = false;
        for (int y = 1; y < lato.height() - 1 && !inColore; ++y)
            for (int x = 1; x < lato.width() - 1 && !inColore; ++x)
                inColore = immagine.pixelColor(x, y) == colore;
        EXPECT_TRUE(inColore);
    }
}

// The figures keep their blue and red where they read, and take a readable colour of the same hue on a dark
// or high-contrast background: 4.5:1 at least, as near the colour wanted as that allows.
struct CasoColore {
    const char* nome;
    QColor voluto;
    QColor sfondo;
    bool invariato;
};

class ColoreLeggibileTest : public ::testing::TestWithParam<CasoColore> {};

TEST_P(ColoreLeggibileTest, SiLeggeESerbaLaSuaTinta) {
    const CasoColore& caso = GetParam();
    const QColor colore = Leggibile(caso.voluto, caso.sfondo);
    EXPECT_GE(Contrasto(colore, caso.sfondo), 4.5);
    if (caso.invariato)
        EXPECT_EQ(colore, caso.voluto);
    else
        EXPECT_EQ(colore.hue(), caso.voluto.hue());
}

INSTANTIATE_TEST_SUITE_P(
    Temi, ColoreLeggibileTest,
    ::testing::Values(CasoColore{"BluSulGrigioChiaro", BluCifre(), QColor(0xEF, 0xEF, 0xEF), true},
                      CasoColore{"RossoSulGrigioChiaro", RossoLeggibile(), QColor(0xEF, 0xEF, 0xEF), true},
                      CasoColore{"BluSulBianco", BluCifre(), QColor(Qt::white), true},
                      CasoColore{"BluSulTemaScuro", BluCifre(), QColor(0x32, 0x32, 0x32), false},
                      CasoColore{"RossoSulTemaScuro", RossoLeggibile(), QColor(0x32, 0x32, 0x32), false},
                      CasoColore{"BluSulNeroAdAltoContrasto", BluCifre(), QColor(Qt::black), false},
                      CasoColore{"RossoSulNeroAdAltoContrasto", RossoLeggibile(), QColor(Qt::black), false}),
    NomeDelCaso());

// Under a dark theme, from the start and when the theme changes while the program runs.
TEST_F(FinestraCostTest, LeCifreSiLeggonoSulTemaScuro) {
    const QPalette chiaro = QApplication::palette();
    TavolozzaDelCaso scuro(TemaScuro());
    Apri();
    for (const char* nome : {"CostoL", "TempoConn", "Scatti"}) {
        SCOPED_TRACE(nome);
        const QPalette colori = Controllo(nome)->palette();
        EXPECT_GE(Contrasto(colori.color(QPalette::WindowText), colori.color(QPalette::Window)), 4.5);
    }
    QApplication::setPalette(chiaro);
    EXPECT_EQ(Controllo("CostoL")->palette().color(QPalette::WindowText), BluCifre());
    EXPECT_EQ(Controllo("Scatti")->palette().color(QPalette::WindowText), RossoLeggibile());
    QApplication::setPalette(TemaScuro());
    EXPECT_NE(Controllo("CostoL")->palette().color(QPalette::WindowText), BluCifre());
}

} // namespace
} // namespace veltricanto::test
