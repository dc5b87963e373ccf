// The configuration window over a live meter: tabs, call types, pulse lengths, totals, program slots and
// closing.
#include "ConfigProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// Avvia builds the window without showing it, so everything here is read from a hidden window, and
// isVisible must still be false after the version text is set.
TEST_F(ConfigTest, FinestraFissaSenzaRiduzioneConVersioneInRosso) {
    Avvia();
    config_->ImpostaVersione(QStringLiteral("Veltricanto V. 1.2 Build 110"));
    EXPECT_EQ(config_->windowTitle(), QStringLiteral("Configurazione tipo Chiamata e Costi"));
    // Equal minimum and maximum sizes leave the user no other size to drag the window to, which is
    // how the fixed frame is checked.
    EXPECT_EQ(config_->minimumSize(), config_->maximumSize());
    const Qt::WindowFlags flags = config_->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The two hints are joined into one mask, so the check fails if either bit is set.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(config_->isVisible());

    QLabel* etichetta = config_->Label1();
    EXPECT_EQ(etichetta->text(), QStringLiteral("Veltricanto V. 1.2 Build 110"));
    EXPECT_EQ(etichetta->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
    EXPECT_TRUE(etichetta->font().bold());
    EXPECT_EQ(etichetta->font().pointSize(), 12);
    EXPECT_EQ(etichetta->alignment(), Qt::AlignCenter);
    EXPECT_EQ(config_->Exit()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(config_->Salva()->text(), QStringLiteral("&Save"));
}

// Avvia writes Cost.ini before it builds the window, so the saved places are there to be read at
// creation. Places are compared in twips, 1440 to the inch, and so 15 to a pixel at 96 DPI.
TEST_F(ConfigTest, ILePosizioniSalvateSonoLetteEAllOkRiscritte) {
    Avvia("[Config]\r\nLeft=3000\r\nTop=1500\r\n[SceltaFile]\r\nLeft=600\r\nTop=900\r\n");
    const QPointF posto = PosizioneInTwips(config_.get());
    const QPointF postoPicker = PosizioneInTwips(&config_->Picker());
    EXPECT_EQ(posto, QPointF(3000, 1500));
    EXPECT_EQ(postoPicker, QPointF(600, 900));
    EXPECT_FALSE(config_->Picker().isVisible());

    Mostra();
    // The expected place is read back after the move instead of being worked out from 3000 and
    // 1500, since showing the window may already have shifted it. At 96 DPI the step of 20 by 10
    // pixels is 300 by 150 twips.
    config_->move(config_->pos() + QPoint(20, 10));
    const QPointF spostato = PosizioneInTwips(config_.get());
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_EQ(Ini("Config", "Left"), std::to_string(static_cast<int>(spostato.x())));
    EXPECT_EQ(Ini("Config", "Top"), std::to_string(static_cast<int>(spostato.y())));
    // The picker was neither shown nor moved, so its pair must go back to the file just as it was
    // read.
    EXPECT_EQ(Ini("SceltaFile", "Left"), "600");
    EXPECT_EQ(Ini("SceltaFile", "Top"), "900");
}

// With no settings file there is nothing to read back, so the values written at closing are the
// window's own starting places.
TEST_F(ConfigTest, SenzaPosizioniSalvateUsaIPostiDiProgetto) {
    Avvia();
    Mostra();
    config_->close();
    EXPECT_EQ(Ini("SceltaFile", "Left"), "4590");
    EXPECT_EQ(Ini("SceltaFile", "Top"), "7995");
    // The window manager may shift a shown window; offscreen it stays where it was put.
    EXPECT_EQ(Ini("Config", "Left"), "2535");
    EXPECT_EQ(Ini("Config", "Top"), "2445");
}

TEST_F(ConfigTest, OgniSchedaPortaDavantiIlSuoPannello) {
    Avvia();
    Mostra();
    QTabBar* schede = config_->Schede();
    const std::array<std::pair<const char*, const char*>, 5> attese{{
        {"&Tipo Connessione", "Selezione Tipo di Connessione"},
        {"&Costo Scatto", "Modifica Durata e Costo Scatto"},
        {"Tota&li", "Modifica Tempo e Costo Totale"},
        {"&Programmi", "Lancio Programmi Automatico"},
        {"Co&nnessione", "Avvio e Arresto con la Connessione"},
    }};
    ASSERT_EQ(schede->count(), 5);
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 0);
    // The order starts away from tab 0, which is already in front, so each click really changes
    // the tab: 0 to 2, then 1, 4, 3 and back to 0.
    for (int i : {2, 1, 4, 3, 0}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(schede->tabText(i), QString::fromUtf8(attese[i].first));
        EXPECT_EQ(schede->tabToolTip(i), QString::fromUtf8(attese[i].second));
        Scheda(i);
        EXPECT_EQ(config_->TabStrip1()->currentIndex(), i);
        // Checking the five panels after each click catches a panel left visible behind the new
        // one: with i = 2, panel 2 must be visible and 0, 1, 3 and 4 must not.
        for (int p = 0; p < 5; ++p)
            EXPECT_EQ(config_->Pannello(p)->isVisible(), p == i) << "pannello " << p;
    }
}

// Each panel is its tab's page, at the place it was drawn with; Tab goes from the tabs through the panel in
// front to OK, and Ctrl+Tab works from inside a panel.
TEST_F(ConfigTest, IPannelliStannoNelleLoroSchedeETabSegueLOcchio) {
    Avvia();
    Mostra();
    const double dpi = DpiLogico(config_.get());
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(config_->TabStrip1()->widget(i)->isAncestorOf(config_->Pannello(i)));
        EXPECT_EQ(config_->TabStrip1()->widget(i)->accessibleName(),
                  config_->Schede()->tabText(i).remove(QLatin1Char('&')));
    }
    // Tab 1 has to be in front for the rest of the test: the Tab walk goes through its boxes. At
    // 96 DPI the expected corner of 240 by 600 twips is pixel 16, 40.
    Scheda(1);
    EXPECT_EQ(config_->Pannello(1)->mapTo(config_.get(), QPoint(0, 0)),
              QPoint(PixelDaTwips(240, dpi), PixelDaTwips(600, dpi)));

    config_->Schede()->setFocus();
    std::vector<QWidget*> giro;
    // Follows the focus from the tab bar until OK has it. The limit of 20 steps ends the walk if
    // Tab goes round without reaching OK, and the assertion on the last entry then fails instead
    // of the test hanging.
    for (QWidget* fuoco = config_->Schede(); fuoco != config_->Exit() && giro.size() < 20;) {
        QTest::keyClick(fuoco, Qt::Key_Tab);
        fuoco = QApplication::focusWidget();
        ASSERT_NE(fuoco, nullptr);
        giro.push_back(fuoco);
    }
    ASSERT_EQ(giro.back(), config_->Exit());
    EXPECT_EQ(giro.front(), config_->Costo(0));
    // The bound i + 1 leaves out the last entry, which is OK and lies outside the panel. Each stop
    // before it must belong to panel 1, so a control of a hidden panel in the Tab order would be
    // caught.
    for (std::size_t i = 0; i + 1 < giro.size(); ++i)
        EXPECT_TRUE(config_->Pannello(1)->isAncestorOf(giro[i])) << giro[i]->objectName().toStdString();

    // The key is sent to a box inside the panel, not to the tab bar, and must still go from tab 1
    // to tab 2. Ctrl+Shift+Tab from a box of tab 2 then has to come back to 1.
    QTest::keyClick(config_->Costo(3), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 2);
    QTest::keyClick(config_->Other(0), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 1);
    // Two controls of the same panel are tried, as a control may handle Ctrl+PageDown itself
    // before the tabs see it. The first pass leaves tab 2 in front, so each pass returns to tab 1
    // before giving its control the focus.
    for (QWidget* controllo : std::initializer_list<QWidget*>{config_->Pasquetta(), config_->Costo(2)}) {
        Scheda(1);
        controllo->setFocus();
        QTest::keyClick(controllo, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(config_->TabStrip1()->currentIndex(), 2) << controllo->objectName().toStdString();
    }
    // The loop ended on tab 2, so Other(1) is in the panel in front and can take the focus;
    // Ctrl+PageUp must then lead back to tab 1.
    config_->Other(1)->setFocus();
    QTest::keyClick(config_->Other(1), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 1);
}

// What has a caption is named after it; what has none is named all the same.
TEST_F(ConfigTest, OgniCampoHaUnNome) {
    // Names are read through Qt's accessibility interface, as a screen reader gets them, and the
    // window need not be shown for that.
    Avvia();
    const auto nome = [](QWidget* controllo) {
        return QAccessible::queryAccessibleInterface(controllo)->text(QAccessible::Name);
    };
    const QStringList fasce{QStringLiteral("8:00 - 8:30"),   QStringLiteral("8:30 - 13:00"),
                            QStringLiteral("13:00 - 18:30"), QStringLiteral("18:30 - 22:00"),
                            QStringLiteral("22:00 - 8:00"),  QStringLiteral("Costo Scatto")};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nome(config_->Costo(i)), fasce[i]);
        // Slots are indexed from 0 but named from 1, so Programs(0) is "Programma 1" and its
        // browse button "Sfoglia programma 1".
        EXPECT_EQ(nome(config_->Programs(i)), QStringLiteral("Programma %1").arg(i + 1));
        EXPECT_EQ(nome(config_->StartPrograms(i)), QStringLiteral("Sfoglia programma %1").arg(i + 1));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(config_->StartPrograms(i))->role(),
                  QAccessible::Button);
    }
    const QStringList totali{QStringLiteral("Totale dal"), QStringLiteral("Tempo Totale"),
                             QStringLiteral("Costo Totale"), QStringLiteral("Chiamate Totali")};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nome(config_->Other(i)), totali[i]);
        // The caption is tied to its box: a screen reader finds the label for it.
        const auto relazioni =
            QAccessible::queryAccessibleInterface(config_->Other(i))->relations(QAccessible::Label);
        // The size must be asserted before the next line takes element 0, which would be out of
        // range if no label were tied to the box. The caption is trimmed because blanks around its
        // text don't matter to the comparison.
        ASSERT_EQ(relazioni.size(), 1);
        EXPECT_EQ(relazioni[0].first->text(QAccessible::Name).trimmed(), totali[i]);
    }
    EXPECT_EQ(nome(config_->Festivi()), QStringLiteral("Festivi"));
    EXPECT_EQ(nome(config_->LimiteSpesa()), QStringLiteral("Limite di spesa mensile"));
    EXPECT_EQ(nome(config_->Interfaccia()), QStringLiteral("Interfaccia"));
    // The editable part of the combo box is a widget of its own with its own accessible object, so
    // the name has to be set on it as well as on the combo box.
    EXPECT_EQ(nome(config_->Interfaccia()->lineEdit()), QStringLiteral("Interfaccia"));
}

// The window keeps its size with a fifth tab: every caption is whole, none is cut short or scrolled away.
TEST_F(ConfigTest, LeDidascalieEntranoIntere) {
    Avvia();
    Mostra();
    QTabBar* schede = config_->Schede();
    // At 96 DPI the fixed size of 4575 by 4695 twips comes to 305 by 313 pixels.
    EXPECT_EQ(config_->size(),
              QSize(PixelDaTwips(4575, config_->logicalDpiX()), PixelDaTwips(4695, config_->logicalDpiY())));
    // The size hint is the width the bar wants for its tabs together. Were it larger than the real
    // width, the bar would have to scroll or shorten captions.
    EXPECT_LE(schede->sizeHint().width(), schede->width());
    for (int i = 0; i < schede->count(); ++i) {
        const QRect posto = schede->tabRect(i);
        EXPECT_GE(posto.left(), 0) << i;
        EXPECT_LE(posto.right(), schede->width()) << i;
        // The ampersand marks the shortcut letter and is not drawn, so it is removed before
        // measuring: "&Programmi" is measured as "Programmi".
        const QString didascalia = schede->tabText(i).remove(QLatin1Char('&'));
        EXPECT_GT(posto.width(), schede->fontMetrics().horizontalAdvance(didascalia)) << i;
    }
    // Sets a floor of 6.5 points, so that the captions can't be made to fit just by shrinking the
    // font until it is hard to read.
    EXPECT_GE(schede->font().pointSizeF(), 6.5);
    Scheda(4);
    QCheckBox* automatico = config_->Automatico();
    EXPECT_EQ(automatico->text(), QStringLiteral("Avvia e ferma il conteggio con la connessione"));
    EXPECT_LE(automatico->sizeHint().width(), automatico->width());
}

TEST_F(ConfigTest, IlCollegamentoSiScegliePrendeEffettoEDSalvatoAllOk) {
    Avvia();
    // The interfaces are set after the window was built and before it is shown, so the list can't
    // be one filled in the constructor: it has to be read by the time the window opens.
    collegamento.altre = {"eth0", "wwan0"};
    Mostra();
    Scheda(4);
    QComboBox* interfaccia = config_->Interfaccia();
    ASSERT_EQ(interfaccia->count(), 2);
    EXPECT_EQ(interfaccia->itemText(1), QStringLiteral("wwan0"));
    EXPECT_FALSE(config_->Automatico()->isChecked());
    EXPECT_EQ(interfaccia->currentText(), QString());

    QTest::mouseClick(config_->Automatico(), Qt::LeftButton);
    EXPECT_TRUE(contatore->Configurazione().Campi().ConnessioneAutomatica);
    // ppp0 is not there yet: it is typed.
    Digita(interfaccia->lineEdit(), QStringLiteral("ppp0"));
    EXPECT_EQ(contatore->Configurazione().Campi().Interfaccia, "ppp0");
    EXPECT_TRUE(collegamento.seguiti.empty()); // followed from OK on, not while typed
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_EQ(Ini("Connessione", "Automatico"), "1");
    EXPECT_EQ(Ini("Connessione", "Interfaccia"), "ppp0");
    EXPECT_EQ(collegamento.seguito, "ppp0");
    // With ppp0 followed since OK, the link coming up starts a call and its going down ends it,
    // without a press of Start.
    collegamento.Su();
    EXPECT_TRUE(contatore->ChiamataInCorso());
    collegamento.Giu();
    EXPECT_FALSE(contatore->ChiamataInCorso());

    // An interface chosen from the list, and the option turned off.
    Mostra();
    ASSERT_EQ(interfaccia->count(), 3); // ppp0 is there now, though down
    EXPECT_EQ(interfaccia->currentIndex(), 2);
    EXPECT_EQ(interfaccia->currentText(), QStringLiteral("ppp0"));
    interfaccia->setFocus();
    // Up goes from row 2, ppp0, to row 1, wwan0, and the choice reaches the settings at once,
    // before the window is closed.
    QTest::keyClick(interfaccia, Qt::Key_Up);
    EXPECT_EQ(contatore->Configurazione().Campi().Interfaccia, "wwan0");
    QTest::mouseClick(config_->Automatico(), Qt::LeftButton);
    config_->close();
    EXPECT_EQ(Ini("Connessione", "Automatico"), "0");
    EXPECT_EQ(Ini("Connessione", "Interfaccia"), "wwan0");
    // The chosen interface is still saved as wwan0, but with the option off the meter must follow
    // none, hence the empty name.
    EXPECT_EQ(collegamento.seguito, "");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(ConfigTest, IlCollegamentoSalvatoEMostratoAncheSeNonCE) {
    Avvia("[Connessione]\r\nAutomatico=1\r\nInterfaccia=usb0\r\n");
    Mostra();
    EXPECT_TRUE(config_->Automatico()->isChecked());
    EXPECT_EQ(config_->Interfaccia()->currentText(), QStringLiteral("usb0"));
    // No interface of that name is in the list, so the saved text must stand in the edit field by
    // itself. A window that just selected the matching row would show nothing here and could lose
    // the setting.
    EXPECT_EQ(config_->Interfaccia()->findText(QStringLiteral("usb0")), -1);
}

// Windows names its interfaces for the user ("Connessione remota") apart from its own ("ppp_32768"): the list
// shows the first, Cost.ini keeps the second, and the box shows the first again when the window opens.
TEST_F(ConfigTest, LaListaMostraINomiCheIlSistemaMostraEConservaIlSuo) {
    Avvia("[Connessione]\r\nAutomatico=1\r\n");
    collegamento.altre = {"ethernet_32769", "ppp_32768"};
    collegamento.mostrati = {{"ethernet_32769", "Ethernet"}, {"ppp_32768", "Connessione remota"}};
    Mostra();
    Scheda(4);
    QComboBox* interfaccia = config_->Interfaccia();
    ASSERT_EQ(interfaccia->count(), 2);
    EXPECT_EQ(interfaccia->itemText(0), QStringLiteral("Ethernet"));
    EXPECT_EQ(interfaccia->itemText(1), QStringLiteral("Connessione remota"));
    interfaccia->setFocus();
    // The first Down lands on row 0, which shows that the box opened with no row chosen:
    // Automatico was saved without an interface. The second Down goes on to row 1.
    QTest::keyClick(interfaccia, Qt::Key_Down);
    EXPECT_EQ(interfaccia->currentText(), QStringLiteral("Ethernet"));
    QTest::keyClick(interfaccia, Qt::Key_Down);
    EXPECT_EQ(interfaccia->currentText(), QStringLiteral("Connessione remota"));
    EXPECT_EQ(contatore->Configurazione().Campi().Interfaccia, "ppp_32768");
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_EQ(Ini("Connessione", "Interfaccia"), "ppp_32768");
    EXPECT_EQ(collegamento.seguito, "ppp_32768");

    Mostra();
    // The saved value is ppp_32768, so the reopened window has to match by the system's name to
    // find row 1 and then show its other name.
    EXPECT_EQ(interfaccia->currentIndex(), 1);
    EXPECT_EQ(interfaccia->currentText(), QStringLiteral("Connessione remota"));
}

// The window is not shown here: the saved type and its lengths must already be in the fields after
// start-up. Indexes 0 to 4 are the pulse lengths in seconds, with a decimal comma, and index 5 is
// the price of a pulse.
TEST_F(ConfigTest, IlTipoSalvatoEMostratoAllAvvio) {
    Avvia("[Tipo Chiamata]\r\nTipo=4\r\n");
    EXPECT_TRUE(config_->TipoChiamata(4)->isChecked());
    const std::array<const char*, 6> attesi{"22,5", "15,5", "22,5", "35", "45", "127"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(config_->Costo(i)->text(), QString::fromUtf8(attesi[i])) << "Costo" << i;
}

TEST_F(ConfigTest, UnClicSuUnTipoLoSceglieERicaricaLeDurate) {
    Avvia();
    Mostra();
    QTest::mouseClick(config_->TipoChiamata(3), Qt::LeftButton);
    EXPECT_EQ(contatore->Configurazione().Campi().TipoChiamata, 3);
    EXPECT_TRUE(config_->TipoChiamata(3)->isChecked());
    EXPECT_FALSE(config_->TipoChiamata(0)->isChecked());
    // Unlike the typed lengths, which wait for Save, the type is written to the file by the click
    // itself.
    EXPECT_EQ(Ini("Tipo Chiamata", "Tipo"), "3");
    const std::array<const char*, 5> attese{"40", "24", "40", "52,5", "80"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(config_->Costo(i)->text(), QString::fromUtf8(attese[i])) << "Costo" << i;
}

TEST_F(ConfigTest, LeDurateValgonoSubitoESiSalvanoConSave) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Costo(1), QStringLiteral("200"));
    Digita(config_->Costo(5), QStringLiteral("150"));
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[1], "200");
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[5], "150");
    // The meter already uses 200 while the file has no such key; "assente" is what Ini returns for
    // a missing one.
    EXPECT_EQ(Ini("TUT", "8:30-13:00"), "assente");

    QTest::mouseClick(config_->Salva(), Qt::LeftButton);
    EXPECT_EQ(Ini("TUT", "8:30-13:00"), "200");
    EXPECT_EQ(Ini("Costo Scatto", "Scatto"), "150");
    EXPECT_TRUE(config_->isVisible());

    // An unsaved edit is replaced by the stored text at the next choice of type; a saved one comes back.
    Digita(config_->Costo(5), QStringLiteral("999"));
    Scheda(0);
    QTest::mouseClick(config_->TipoChiamata(1), Qt::LeftButton);
    QTest::mouseClick(config_->TipoChiamata(0), Qt::LeftButton);
    EXPECT_EQ(config_->Costo(1)->text(), QStringLiteral("200"));
    EXPECT_EQ(config_->Costo(5)->text(), QStringLiteral("150"));
    EXPECT_TRUE(avvisi.Prendi().empty());
}

// One box, the text typed into it and the tooltip expected. Index 0 to 4 picks a pulse length and
// 5 the price, which decides the message a bad value gets.
struct CasoCosto {
    const char* nome;
    int indice;
    const char* testo;
    const char* suggerimento; // empty when the value is good
};

class CostoInErroreTest : public ConfigTest, public testing::WithParamInterface<CasoCosto> {};

// A bad value is marked but not refused or corrected: the box and the settings both keep the text
// as typed, and the tooltip, the red text and the accessible description carry the error.
TEST_P(CostoInErroreTest, UnValoreNonPositivoEMostratoInErrore) {
    const CasoCosto& caso = GetParam();
    Avvia();
    Mostra();
    Scheda(1);
    QLineEdit* casella = config_->Costo(caso.indice);
    Digita(casella, QString::fromUtf8(caso.testo));
    EXPECT_EQ(casella->text(), QString::fromUtf8(caso.testo));
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[caso.indice], caso.testo);
    EXPECT_EQ(casella->toolTip(), QString::fromUtf8(caso.suggerimento));
    const bool errato = *caso.suggerimento != '\0';
    // Comparing two booleans tests both directions: red is required for a bad value and forbidden
    // for a good one.
    EXPECT_EQ(casella->palette().color(QPalette::Text) == QColor(0xC0, 0, 0), errato);
    // Not by colour alone: a screen reader hears it too.
    const QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(casella);
    ASSERT_NE(accessibile, nullptr);
    EXPECT_EQ(accessibile->text(QAccessible::Description).startsWith(QStringLiteral("Valore non valido")),
              errato);
}

// The tests compare the tooltip with these texts in full, so a change of wording in the window has
// to be made here too. The text for a length also tells the user that the default length is used
// instead, which the text for the price does not.
constexpr const char* Durata =
    "Valore non valido: il contatore usa la durata predefinita. Serve la durata dello "
    "scatto in secondi, un numero maggiore di zero.";
constexpr const char* Costo =
    "Valore non valido: serve il costo di uno scatto in lire, un numero maggiore di zero.";

// The bad rows cover zero, text without a number, negatives and an empty box. "52,5" has to pass,
// since the comma is the decimal sign: a parser that expects a point would wrongly mark it.
INSTANTIATE_TEST_SUITE_P(
    Casi, CostoInErroreTest,
    testing::Values(CasoCosto{"DurataZero", 2, "0", Durata}, CasoCosto{"DurataSenzaNumero", 0, "abc", Durata},
                    CasoCosto{"DurataNegativa", 4, "-5", Durata}, CasoCosto{"CostoNegativo", 5, "-3", Costo},
                    CasoCosto{"CostoVuoto", 5, "", Costo}, CasoCosto{"DurataConVirgola", 3, "52,5", ""},
                    CasoCosto{"CostoBuono", 5, "130", ""}),
    NomeDelCaso());

TEST_F(ConfigTest, UnValoreCorrettoTogliLErrore) {
    Avvia();
    Mostra();
    Scheda(1);
    QLineEdit* casella = config_->Costo(0);
    Digita(casella, QStringLiteral("0"));
    // Asserted first, because the checks after the second typing would prove nothing if "0" had
    // not been marked.
    ASSERT_FALSE(casella->toolTip().isEmpty());
    Digita(casella, QStringLiteral("180"));
    EXPECT_TRUE(casella->toolTip().isEmpty());
    EXPECT_NE(casella->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
}

TEST_F(ConfigTest, IlFuocoSelezionaTuttoIlTestoSoloDiCostiETotali) {
    Avvia();
    // The program box needs some text, or its empty selection at the end would be true whatever
    // the focus did.
    contatore->Configurazione().ImpostaProgramma(0, "/usr/bin/ppp");
    Mostra();
    for (const auto& [scheda, casella] : {std::pair{1, config_->Costo(0)}, std::pair{1, config_->Costo(5)},
                                          std::pair{2, config_->Other(1)}}) {
        SCOPED_TRACE(casella->objectName().toStdString());
        Scheda(scheda);
        QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(4, casella->height() / 2));
        // Pending events are run before the selection is read, so that one made after the click's
        // own handling still counts.
        QCoreApplication::processEvents();
        // Two empty strings would compare equal, so a box without text must fail here instead of
        // passing the next check.
        ASSERT_FALSE(casella->text().isEmpty());
        EXPECT_EQ(casella->selectedText(), casella->text());
    }
    Scheda(3);
    QLineEdit* programma = config_->Programs(0);
    QTest::mouseClick(programma, Qt::LeftButton, {}, QPoint(4, programma->height() / 2));
    QCoreApplication::processEvents();
    // Shows that the click did reach the box, so the missing selection is not just a missing
    // focus.
    EXPECT_TRUE(programma->hasFocus());
    EXPECT_TRUE(programma->selectedText().isEmpty());
}

// Every caption of the pulse and totals tabs shows whole inside its frame, and its frame stops before its
// field.
TEST_F(ConfigTest, OgniDidascaliaStaNelSuoRiquadro) {
    Avvia();
    Mostra();
    for (int scheda : {1, 2}) {
        Scheda(scheda);
        for (QLabel* didascalia : config_->Pannello(scheda)->findChildren<QLabel*>()) {
            SCOPED_TRACE(didascalia->text().toStdString());
            EXPECT_GE(didascalia->width(), didascalia->sizeHint().width());
            for (QLineEdit* campo : config_->Pannello(scheda)->findChildren<QLineEdit*>()) {
                // The caption's rectangle is stretched 1000 pixels to the right, so it meets the
                // fields that share its row on that side. Fields on other rows are skipped.
                if (campo->geometry().intersects(didascalia->geometry().adjusted(0, 0, 1000, 0))) {
                    // QRect::right() is the last column inside the rectangle, so one more is the
                    // first column past the caption. With x 10 and width 100 that is 110, and the
                    // field must start at 111 or later.
                    EXPECT_LT(didascalia->geometry().right() + 1, campo->x());
                }
            }
        }
    }
}

// A tab's letter brings its panel to the front from anywhere in the window.
TEST_F(ConfigTest, LaLetteraDiUnaSchedaLaApre) {
    Avvia();
    Mostra();
    QApplication::setActiveWindow(config_.get());
    // The window opens on tab 0 and the letters lead to 2, 3, 1 and 0, so each key has to change
    // the tab and none can pass by doing nothing.
    for (const auto& [tasto, scheda] : {std::pair{Qt::Key_L, 2}, std::pair{Qt::Key_P, 3},
                                        std::pair{Qt::Key_C, 1}, std::pair{Qt::Key_T, 0}}) {
        SCOPED_TRACE(scheda);
        QTest::keyClick(config_.get(), tasto, Qt::AltModifier);
        EXPECT_EQ(config_->TabStrip1()->currentIndex(), scheda);
    }
}

TEST_F(ConfigTest, DuranteUnaChiamataITotaliNonSiModificano) {
    Avvia();
    Mostra();
    Scheda(2);
    // PremiStart works as a toggle: this press starts the call and the one further down ends it.
    contatore->PremiStart();
    ASSERT_TRUE(contatore->ChiamataInCorso());
    for (int i = 0; i < 4; ++i) {
        // Read-only and saying why, not a box that ignores typing.
        EXPECT_TRUE(config_->Other(i)->isReadOnly()) << "Other" << i;
        EXPECT_TRUE(config_->Other(i)->toolTip().contains(QStringLiteral("a chiamata ferma")))
            << "Other" << i;
    }
    const QString prima = config_->Other(1)->text();
    Digita(config_->Other(1), QStringLiteral("99:00:00"));
    // Leaving a total's box normally writes it to the file. During a call this must not happen, so
    // the file still holds the 00.00.00 written when the call began, not 99:00:00.
    QTest::keyClick(config_->Other(1), Qt::Key_Tab);
    EXPECT_EQ(config_->Other(1)->text(), prima);
    EXPECT_EQ(Ini("Tempo Totale", "Tempo"), "00.00.00") << "the totals saved at the call's start";

    for (int secondo = 0; secondo < 5; ++secondo) {
        // The clock is moved before the tick, so each of the five ticks finds one more second gone
        // by.
        orologio.Avanza(1);
        contatore->Battito();
    }
    contatore->PremiStart();
    ASSERT_FALSE(contatore->ChiamataInCorso());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(config_->Other(i)->isReadOnly()) << "Other" << i;
        EXPECT_TRUE(config_->Other(i)->toolTip().isEmpty()) << "Other" << i;
    }
    // After the call the boxes must show the meter's new totals, not the text they had while
    // locked; the one call made counts as "1".
    EXPECT_EQ(config_->Other(1)->text().toStdString(), contatore->Somme().Testi().TempoTot);
    EXPECT_EQ(config_->Other(3)->text().toStdString(), contatore->Somme().Testi().Chiamate);
    EXPECT_EQ(contatore->Somme().Testi().Chiamate, "1");
}

// OK and the close box do the same: places and all six slots written, the window hidden with its fields kept.
class ChiusuraTest : public ConfigTest, public testing::WithParamInterface<bool> {};

// The same steps run twice, closing with OK and then with the close box, so that the two ways
// can't drift apart in what they save.
TEST_P(ChiusuraTest, ScriveIProgrammiENascondeTenendoICampi) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Costo(4), QStringLiteral("333"));
    Scheda(3);
    Digita(config_->Programs(0), QStringLiteral("/usr/bin/ppp -d"));
    Digita(config_->Programs(4), QStringLiteral("C:\\NET\\DIALER.EXE"));
    EXPECT_EQ(contatore->Configurazione().Campi().Programs[4], "C:\\NET\\DIALER.EXE");
    // The typed program is already in the settings, but the file gets it at closing.
    EXPECT_EQ(Ini("Programs", "Text0"), "assente");

    if (GetParam())
        QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    else
        config_->close();
    EXPECT_FALSE(config_->isVisible());
    EXPECT_EQ(Ini("Programs", "Text0"), "/usr/bin/ppp -d");
    EXPECT_EQ(Ini("Programs", "Text4"), "C:\\NET\\DIALER.EXE");
    // Slots left blank are written as empty keys. Ini would return "assente" for a missing key, so
    // the empty string proves that they were written.
    for (int i : {1, 2, 3, 5})
        EXPECT_EQ(Ini("Programs", "Text" + std::to_string(i)), "") << "Text" << i;
    EXPECT_NE(Ini("Config", "Left"), "assente");
    EXPECT_NE(Ini("SceltaFile", "Top"), "assente");
    // OK does not save the pulse lengths, but they stay in use and on show.
    EXPECT_EQ(Ini("TUT", "22:00-8:00"), "assente");
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[4], "333");

    Mostra();
    // The window was hidden, not destroyed, so it comes back on the programs tab where it was
    // left, with the unsaved 333 still in its box.
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 3);
    EXPECT_EQ(config_->Costo(4)->text(), QStringLiteral("333"));
    EXPECT_EQ(config_->Programs(0)->text(), QStringLiteral("/usr/bin/ppp -d"));
}

INSTANTIATE_TEST_SUITE_P(Modi, ChiusuraTest, testing::Bool(), [](const testing::TestParamInfo<bool>& modo) {
    return std::string(modo.param ? "Ok" : "PulsanteDiChiusura");
});

} // namespace
} // namespace veltricanto::test
