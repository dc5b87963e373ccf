// The configuration window over a live meter: tabs, call types, pulse lengths, totals, program slots and
// closing.
#include "ui/Config.h"

#include "config/Festivi.h"
#include "settings/FileProfilo.h"
#include "stats/PeriodoBolletta.h"
#include "supporto/ContatoreDiProva.h"
#include "supporto/NomeCaso.h"
#include "supporto/StampaQString.h"
#include "ui/SceltaFile.h"
#include "ui/TwipsSchermo.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace veltricanto::test {
namespace {

class ConfigTest : public testing::Test, protected test::ContatoreDiProva {
  protected:
    // The window is created before the meter starts, as at start-up, over an optional settings file.
    void Avvia(const std::string& contenutoIni = {}) {
        if (!contenutoIni.empty())
            cartella.Scrivi("Cost.ini", contenutoIni);
        Crea();
        config_ = std::make_unique<Config>(contatore->Configurazione(), *posti);
        ASSERT_TRUE(contatore->Avvia());
    }

    void Mostra() {
        config_->show();
        config_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(config_.get()));
    }

    void Scheda(int indice) {
        QTabBar* schede = config_->Schede();
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(indice).center());
    }

    // Clicks into the box, as a user would, and types over what its focus selected.
    static void Digita(QLineEdit* casella, const QString& testo) {
        QTest::mouseClick(casella, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (casella->selectedText() != casella->text())
            casella->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(casella, Qt::Key_Delete);
        for (const QChar carattere : testo) {
            // QTest types ASCII only; a letter of another keyboard comes as the text of its key.
            if (carattere.unicode() < 0x80)
                QTest::keyClick(casella, carattere.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, casella, Qt::Key_unknown, QString(carattere), {});
        }
    }

    std::string Ini(const char* sezione, const std::string& chiave) const {
        return FileProfilo(cartella / "Cost.ini").Leggi(sezione, chiave, "assente", 256);
    }

    // The moment, during `azione`, the meter first holds what `preso` asks for: whether the action's group
    // of writes was still open, and what Cost.ini's key held then.
    struct AlMomento {
        bool preso = false;
        bool inGruppo = false;
        std::string nelFile;
    };
    AlMomento AlMomentoCheLoPrende(const std::function<bool()>& preso, const char* sezione,
                                   const char* chiave, const std::function<void()>& azione) {
        AlMomento momento;
        const Iscrizione spia = contatore->Osserva([&] {
            if (!momento.preso && preso()) {
                momento.preso = true;
                momento.inGruppo = profilo->InGruppo();
                momento.nelFile = Ini(sezione, chiave);
            }
        });
        azione();
        return momento;
    }

    std::unique_ptr<Config> config_;
};

TEST_F(ConfigTest, FinestraFissaSenzaRiduzioneConVersioneInRosso) {
    Avvia();
    config_->ImpostaVersione(QStringLiteral("Veltricanto V. 1.2 Build 110"));
    EXPECT_EQ(config_->windowTitle(), QStringLiteral("Configurazione tipo Chiamata e Costi"));
    EXPECT_EQ(config_->minimumSize(), config_->maximumSize());
    const Qt::WindowFlags flags = config_->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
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

TEST_F(ConfigTest, ILePosizioniSalvateSonoLetteEAllOkRiscritte) {
    Avvia("[Config]\r\nLeft=3000\r\nTop=1500\r\n[SceltaFile]\r\nLeft=600\r\nTop=900\r\n");
    const QPointF posto = PosizioneInTwips(config_.get());
    const QPointF postoPicker = PosizioneInTwips(&config_->Picker());
    EXPECT_EQ(posto, QPointF(3000, 1500));
    EXPECT_EQ(postoPicker, QPointF(600, 900));
    EXPECT_FALSE(config_->Picker().isVisible());

    Mostra();
    config_->move(config_->pos() + QPoint(20, 10));
    const QPointF spostato = PosizioneInTwips(config_.get());
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_EQ(Ini("Config", "Left"), std::to_string(static_cast<int>(spostato.x())));
    EXPECT_EQ(Ini("Config", "Top"), std::to_string(static_cast<int>(spostato.y())));
    EXPECT_EQ(Ini("SceltaFile", "Left"), "600");
    EXPECT_EQ(Ini("SceltaFile", "Top"), "900");
}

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
    for (int i : {2, 1, 4, 3, 0}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(schede->tabText(i), QString::fromUtf8(attese[i].first));
        EXPECT_EQ(schede->tabToolTip(i), QString::fromUtf8(attese[i].second));
        Scheda(i);
        EXPECT_EQ(config_->TabStrip1()->currentIndex(), i);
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
    Scheda(1);
    EXPECT_EQ(config_->Pannello(1)->mapTo(config_.get(), QPoint(0, 0)),
              QPoint(PixelDaTwips(240, dpi), PixelDaTwips(600, dpi)));

    config_->Schede()->setFocus();
    std::vector<QWidget*> giro;
    for (QWidget* fuoco = config_->Schede(); fuoco != config_->Exit() && giro.size() < 20;) {
        QTest::keyClick(fuoco, Qt::Key_Tab);
        fuoco = QApplication::focusWidget();
        ASSERT_NE(fuoco, nullptr);
        giro.push_back(fuoco);
    }
    ASSERT_EQ(giro.back(), config_->Exit());
    EXPECT_EQ(giro.front(), config_->Costo(0));
    for (std::size_t i = 0; i + 1 < giro.size(); ++i)
        EXPECT_TRUE(config_->Pannello(1)->isAncestorOf(giro[i])) << giro[i]->objectName().toStdString();

    QTest::keyClick(config_->Costo(3), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 2);
    QTest::keyClick(config_->Other(0), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 1);
    for (QWidget* controllo : std::initializer_list<QWidget*>{config_->Pasquetta(), config_->Costo(2)}) {
        Scheda(1);
        controllo->setFocus();
        QTest::keyClick(controllo, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(config_->TabStrip1()->currentIndex(), 2) << controllo->objectName().toStdString();
    }
    config_->Other(1)->setFocus();
    QTest::keyClick(config_->Other(1), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 1);
}

// What has a caption is named after it; what has none is named all the same.
TEST_F(ConfigTest, OgniCampoHaUnNome) {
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
        ASSERT_EQ(relazioni.size(), 1);
        EXPECT_EQ(relazioni[0].first->text(QAccessible::Name).trimmed(), totali[i]);
    }
    EXPECT_EQ(nome(config_->Festivi()), QStringLiteral("Festivi"));
    EXPECT_EQ(nome(config_->LimiteSpesa()), QStringLiteral("Limite di spesa mensile"));
    EXPECT_EQ(nome(config_->Interfaccia()), QStringLiteral("Interfaccia"));
    EXPECT_EQ(nome(config_->Interfaccia()->lineEdit()), QStringLiteral("Interfaccia"));
}

// The window keeps its size with a fifth tab: every caption is whole, none is cut short or scrolled away.
TEST_F(ConfigTest, LeDidascalieEntranoIntere) {
    Avvia();
    Mostra();
    QTabBar* schede = config_->Schede();
    EXPECT_EQ(config_->size(),
              QSize(PixelDaTwips(4575, config_->logicalDpiX()), PixelDaTwips(4695, config_->logicalDpiY())));
    EXPECT_LE(schede->sizeHint().width(), schede->width());
    for (int i = 0; i < schede->count(); ++i) {
        const QRect posto = schede->tabRect(i);
        EXPECT_GE(posto.left(), 0) << i;
        EXPECT_LE(posto.right(), schede->width()) << i;
        const QString didascalia = schede->tabText(i).remove(QLatin1Char('&'));
        EXPECT_GT(posto.width(), schede->fontMetrics().horizontalAdvance(didascalia)) << i;
    }
    EXPECT_GE(schede->font().pointSizeF(), 6.5);
    Scheda(4);
    QCheckBox* automatico = config_->Automatico();
    EXPECT_EQ(automatico->text(), QStringLiteral("Avvia e ferma il conteggio con la connessione"));
    EXPECT_LE(automatico->sizeHint().width(), automatico->width());
}

TEST_F(ConfigTest, IlCollegamentoSiScegliePrendeEffettoEDSalvatoAllOk) {
    Avvia();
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
    QTest::keyClick(interfaccia, Qt::Key_Up);
    EXPECT_EQ(contatore->Configurazione().Campi().Interfaccia, "wwan0");
    QTest::mouseClick(config_->Automatico(), Qt::LeftButton);
    config_->close();
    EXPECT_EQ(Ini("Connessione", "Automatico"), "0");
    EXPECT_EQ(Ini("Connessione", "Interfaccia"), "wwan0");
    EXPECT_EQ(collegamento.seguito, "");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(ConfigTest, IlCollegamentoSalvatoEMostratoAncheSeNonCE) {
    Avvia("[Connessione]\r\nAutomatico=1\r\nInterfaccia=usb0\r\n");
    Mostra();
    EXPECT_TRUE(config_->Automatico()->isChecked());
    EXPECT_EQ(config_->Interfaccia()->currentText(), QStringLiteral("usb0"));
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
    QTest::keyClick(interfaccia, Qt::Key_Down);
    EXPECT_EQ(interfaccia->currentText(), QStringLiteral("Ethernet"));
    QTest::keyClick(interfaccia, Qt::Key_Down);
    EXPECT_EQ(interfaccia->currentText(), QStringLiteral("Connessione remota"));
    EXPECT_EQ(contatore->Configurazione().Campi().Interfaccia, "ppp_32768");
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_EQ(Ini("Connessione", "Interfaccia"), "ppp_32768");
    EXPECT_EQ(collegamento.seguito, "ppp_32768");

    Mostra();
    EXPECT_EQ(interfaccia->currentIndex(), 1);
    EXPECT_EQ(interfaccia->currentText(), QStringLiteral("Connessione remota"));
}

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

struct CasoCosto {
    const char* nome;
    int indice;
    const char* testo;
    const char* suggerimento; // empty when the value is good
};

class CostoInErroreTest : public ConfigTest, public testing::WithParamInterface<CasoCosto> {};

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
    EXPECT_EQ(casella->palette().color(QPalette::Text) == QColor(0xC0, 0, 0), errato);
    // Not by colour alone: a screen reader hears it too.
    const QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(casella);
    ASSERT_NE(accessibile, nullptr);
    EXPECT_EQ(accessibile->text(QAccessible::Description).startsWith(QStringLiteral("Valore non valido")),
              errato);
}

constexpr const char* Durata =
    "Valore non valido: il contatore usa la durata predefinita. Serve la durata dello "
    "scatto in secondi, un numero maggiore di zero.";
constexpr const char* Costo =
    "Valore non valido: serve il costo di uno scatto in lire, un numero maggiore di zero.";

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
    ASSERT_FALSE(casella->toolTip().isEmpty());
    Digita(casella, QStringLiteral("180"));
    EXPECT_TRUE(casella->toolTip().isEmpty());
    EXPECT_NE(casella->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
}

TEST_F(ConfigTest, IlFuocoSelezionaTuttoIlTestoSoloDiCostiETotali) {
    Avvia();
    contatore->Configurazione().ImpostaProgramma(0, "/usr/bin/ppp");
    Mostra();
    for (const auto& [scheda, casella] : {std::pair{1, config_->Costo(0)}, std::pair{1, config_->Costo(5)},
                                          std::pair{2, config_->Other(1)}}) {
        SCOPED_TRACE(casella->objectName().toStdString());
        Scheda(scheda);
        QTest::mouseClick(casella, Qt::LeftButton, {}, QPoint(4, casella->height() / 2));
        QCoreApplication::processEvents();
        ASSERT_FALSE(casella->text().isEmpty());
        EXPECT_EQ(casella->selectedText(), casella->text());
    }
    Scheda(3);
    QLineEdit* programma = config_->Programs(0);
    QTest::mouseClick(programma, Qt::LeftButton, {}, QPoint(4, programma->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(programma->hasFocus());
    EXPECT_TRUE(programma->selectedText().isEmpty());
}

struct CasoTotale {
    const char* nome;
    int indice;
    const char* testo;
    const char* sezione;
    const char* chiave;
    const char* valoreFile;
    std::string TestiTotali::*testoCost;
    const char* testoCostAtteso;
};

class TotaleTest : public ConfigTest, public testing::WithParamInterface<CasoTotale> {};

TEST_P(TotaleTest, LasciareLaCasellaScriveIlTotaleEAggiornaLaFinestraPrincipale) {
    const CasoTotale& caso = GetParam();
    Avvia();
    Mostra();
    Scheda(2);
    QLineEdit* casella = config_->Other(caso.indice);
    Digita(casella, QString::fromUtf8(caso.testo));
    EXPECT_NE(Ini(caso.sezione, caso.chiave), caso.valoreFile) << "written before leaving the box";
    QTest::keyClick(casella, Qt::Key_Tab);
    EXPECT_FALSE(casella->hasFocus());
    EXPECT_EQ(Ini(caso.sezione, caso.chiave), caso.valoreFile);
    EXPECT_EQ(contatore->Somme().Testi().*caso.testoCost, caso.testoCostAtteso);
    EXPECT_EQ(casella->text(), QString::fromUtf8(caso.testo));
}

INSTANTIATE_TEST_SUITE_P(Casi, TotaleTest,
                         testing::Values(CasoTotale{"DataInizio", 0, "15/08/96", "Data", "Dal", "08-15-1996",
                                                    &TestiTotali::Label2_1, "Totale dal 15/08/96"},
                                         CasoTotale{"TempoTotale", 1, "00:45:10", "Tempo Totale", "Tempo",
                                                    "00:45:10", &TestiTotali::TempoTot, "00.45.10"},
                                         CasoTotale{"CostoTotaleZero", 2, "0", "Costo Totale", "Totale", "0",
                                                    &TestiTotali::CostoTot, ""},
                                         CasoTotale{"CostoTotale", 2, "1234,5", "Costo Totale", "Totale",
                                                    "1234,5", &TestiTotali::CostoTot, "1234,5"},
                                         CasoTotale{"NumeroChiamate", 3, "42", "Chiamate Totali", "Numero",
                                                    "42", &TestiTotali::Chiamate, "42"}),
                         NomeDelCaso());

TEST_F(ConfigTest, AncheUnTotaleNonCambiatoESalvatoQuandoSiLasciaLaCasella) {
    Avvia();
    Mostra();
    Scheda(2);
    ASSERT_EQ(Ini("Costo Totale", "Totale"), "assente");
    QTest::mouseClick(config_->Other(2), Qt::LeftButton);
    QTest::mouseClick(config_->Other(3), Qt::LeftButton);
    EXPECT_EQ(Ini("Costo Totale", "Totale"), "0");
}

TEST_F(ConfigTest, PassareAdUnAltraFinestraNonLasciaLaCasella) {
    Avvia();
    Mostra();
    Scheda(2);
    Digita(config_->Other(3), QStringLiteral("9"));
    QWidget altra;
    altra.show();
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    EXPECT_EQ(Ini("Chiamate Totali", "Numero"), "assente");

    Mostra();
    ASSERT_TRUE(config_->Other(3)->hasFocus());
    QTest::keyClick(config_->Other(3), Qt::Key_Tab);
    EXPECT_EQ(Ini("Chiamate Totali", "Numero"), "9");
}

TEST_F(ConfigTest, ChiudereConIlFuocoInUnTotaleLoSalvaPrima) {
    Avvia();
    Mostra();
    Scheda(2);
    Digita(config_->Other(3), QStringLiteral("7"));
    config_->close();
    EXPECT_FALSE(config_->isVisible());
    EXPECT_EQ(Ini("Chiamate Totali", "Numero"), "7");
    EXPECT_EQ(contatore->Somme().Testi().Chiamate, "7");
    EXPECT_EQ(contatore->Somme().ChiamateTotali(), 7);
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
                if (campo->geometry().intersects(didascalia->geometry().adjusted(0, 0, 1000, 0))) {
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
    QTest::keyClick(config_->Other(1), Qt::Key_Tab);
    EXPECT_EQ(config_->Other(1)->text(), prima);
    EXPECT_EQ(Ini("Tempo Totale", "Tempo"), "00.00.00") << "the totals saved at the call's start";

    for (int secondo = 0; secondo < 5; ++secondo) {
        orologio.Avanza(1);
        contatore->Battito();
    }
    contatore->PremiStart();
    ASSERT_FALSE(contatore->ChiamataInCorso());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(config_->Other(i)->isReadOnly()) << "Other" << i;
        EXPECT_TRUE(config_->Other(i)->toolTip().isEmpty()) << "Other" << i;
    }
    EXPECT_EQ(config_->Other(1)->text().toStdString(), contatore->Somme().Testi().TempoTot);
    EXPECT_EQ(config_->Other(3)->text().toStdString(), contatore->Somme().Testi().Chiamate);
    EXPECT_EQ(contatore->Somme().Testi().Chiamate, "1");
}

// OK and the close box do the same: places and all six slots written, the window hidden with its fields kept.
class ChiusuraTest : public ConfigTest, public testing::WithParamInterface<bool> {};

TEST_P(ChiusuraTest, ScriveIProgrammiENascondeTenendoICampi) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Costo(4), QStringLiteral("333"));
    Scheda(3);
    Digita(config_->Programs(0), QStringLiteral("/usr/bin/ppp -d"));
    Digita(config_->Programs(4), QStringLiteral("C:\\NET\\DIALER.EXE"));
    EXPECT_EQ(contatore->Configurazione().Campi().Programs[4], "C:\\NET\\DIALER.EXE");
    EXPECT_EQ(Ini("Programs", "Text0"), "assente");

    if (GetParam())
        QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    else
        config_->close();
    EXPECT_FALSE(config_->isVisible());
    EXPECT_EQ(Ini("Programs", "Text0"), "/usr/bin/ppp -d");
    EXPECT_EQ(Ini("Programs", "Text4"), "C:\\NET\\DIALER.EXE");
    for (int i : {1, 2, 3, 5})
        EXPECT_EQ(Ini("Programs", "Text" + std::to_string(i)), "") << "Text" << i;
    EXPECT_NE(Ini("Config", "Left"), "assente");
    EXPECT_NE(Ini("SceltaFile", "Top"), "assente");
    // OK does not save the pulse lengths, but they stay in use and on show.
    EXPECT_EQ(Ini("TUT", "22:00-8:00"), "assente");
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[4], "333");

    Mostra();
    EXPECT_EQ(config_->TabStrip1()->currentIndex(), 3);
    EXPECT_EQ(config_->Costo(4)->text(), QStringLiteral("333"));
    EXPECT_EQ(config_->Programs(0)->text(), QStringLiteral("/usr/bin/ppp -d"));
}

INSTANTIATE_TEST_SUITE_P(Modi, ChiusuraTest, testing::Bool(), [](const testing::TestParamInfo<bool>& modo) {
    return std::string(modo.param ? "Ok" : "PulsanteDiChiusura");
});

TEST_F(ConfigTest, UnaScritturaFallitaEDettaAllUtente) {
    Avvia();
    Mostra();
    // A folder in the place of the settings file makes every write fail.
    std::filesystem::remove(cartella / "Cost.ini");
    std::filesystem::create_directory(cartella / "Cost.ini");
    Scheda(1);
    QTest::mouseClick(config_->Salva(), Qt::LeftButton);
    auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos) << detti[0];

    // The two places and the six slots all fail the same way: the user is told once.
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos) << detti[0];
    EXPECT_FALSE(config_->isVisible());
}

TEST_F(ConfigTest, IFestiviStannoNelloSpazioLiberoDellaSchedaDelleDurate) {
    Avvia();
    Mostra();
    Scheda(1);
    EXPECT_EQ(config_->size(), QSize(PixelDaTwips(4575, DpiLogico(config_.get())),
                                     PixelDaTwips(4695, DpiLogico(config_.get()))));
    QWidget* pannello = config_->Pannello(1);
    ASSERT_EQ(config_->Festivi()->parentWidget(), pannello);
    ASSERT_EQ(config_->Pasquetta()->parentWidget(), pannello);
    EXPECT_TRUE(config_->Festivi()->isVisible());
    EXPECT_TRUE(config_->Pasquetta()->isVisible());
    // Every control of the tab whole inside it, none over another, the check box's caption not cut.
    const QList<QWidget*> controlli = pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controllo : controlli) {
        SCOPED_TRACE(controllo->objectName().toStdString() + " " +
                     controllo->property("text").toString().toStdString());
        EXPECT_TRUE(pannello->rect().contains(controllo->geometry()));
        for (QWidget* altro : controlli) {
            if (altro != controllo) {
                EXPECT_FALSE(controllo->geometry().intersects(altro->geometry()))
                    << altro->objectName().toStdString();
            }
        }
    }
    EXPECT_LE(config_->Pasquetta()->sizeHint().width(), config_->Pasquetta()->width());
}

TEST_F(ConfigTest, IFestiviMostratiSonoQuelliDelFileOLeOttoDateStoriche) {
    Avvia();
    EXPECT_EQ(config_->Festivi()->text(), QStringLiteral("01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12"));
    EXPECT_FALSE(config_->Pasquetta()->isChecked());
    EXPECT_EQ(config_->Festivi()->cursorPosition(), 0) << "the list shows from its first date";

    Avvia("[Festivi]\r\nDate=02/06,08/12\r\nPasquetta=1\r\n");
    EXPECT_EQ(config_->Festivi()->text(), QStringLiteral("02/06,08/12"));
    EXPECT_TRUE(config_->Pasquetta()->isChecked());
    EXPECT_EQ(config_->Festivi()->toolTip(),
              QStringLiteral("Giorni festivi: date gg/mm, separate da virgole"));
}

// Eight dates do not fit in the box the tab has room for: its tooltip has them all, each whole.
TEST_F(ConfigTest, UnElencoPiuLungoDellaCasellaSiLeggeTuttoNelSuggerimento) {
    Avvia();
    QLineEdit* casella = config_->Festivi();
    ASSERT_GT(casella->fontMetrics().horizontalAdvance(casella->text()), casella->width());
    EXPECT_EQ(casella->toolTip(),
              QStringLiteral("Giorni festivi: date gg/mm, separate da virgole\n\nIn elenco: 01/01, "
                             "06/01, 08/04, 25/04, 01/05, 15/08, 25/12, 26/12"));
    Mostra();
    Scheda(1);
    Digita(casella, QStringLiteral("01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12,31/04"));
    EXPECT_TRUE(casella->toolTip().endsWith(QStringLiteral(
        "In elenco: 01/01, 06/01, 08/04, 25/04, 01/05, 15/08, 25/12, 26/12, 31/04\n\nNon contano "
        "come festivi:\n«31/04» non è una data: aprile ha i giorni da 01 a 30.")))
        << casella->toolTip().toStdString();
}

struct CasoFestivi {
    const char* nome;
    const char* testo;
    const char* errori; // what the tooltip says does not count; empty when every item is a date
};

class FestiviInErroreTest : public ConfigTest, public testing::WithParamInterface<CasoFestivi> {};

TEST_P(FestiviInErroreTest, UnaVoceCheNonEUnaDataEMostrataInErrore) {
    const CasoFestivi& caso = GetParam();
    Avvia();
    Mostra();
    Scheda(1);
    QLineEdit* casella = config_->Festivi();
    Digita(casella, QString::fromUtf8(caso.testo));
    EXPECT_EQ(contatore->Configurazione().Campi().Festivi, caso.testo);
    const bool errato = *caso.errori != '\0';
    QString atteso = QStringLiteral("Giorni festivi: date gg/mm, separate da virgole");
    if (errato)
        atteso += QStringLiteral("\n\nNon contano come festivi:\n") + QString::fromUtf8(caso.errori);
    EXPECT_EQ(casella->toolTip(), atteso);
    EXPECT_EQ(casella->palette().color(QPalette::Text) == QColor(0xC0, 0, 0), errato);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(casella)->text(QAccessible::Description),
              errato ? QStringLiteral("Valore non valido. ") + atteso : atteso);
    // Typed, not yet saved: the bands still use the list of the file.
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), FestiviPredefiniti());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FestiviInErroreTest,
    testing::Values(CasoFestivi{"DueDateValide", "02/06, 8/12", ""}, CasoFestivi{"NessunaData", "", ""},
                    CasoFestivi{"TrentunoAprile", "02/06,31/04",
                                "«31/04» non è una data: aprile ha i giorni da 01 a 30."},
                    CasoFestivi{"GiornoZero", "00/05",
                                "«00/05» non è una data: maggio ha i giorni da 01 a 31."},
                    CasoFestivi{"Testo", "Ferragosto", "«Ferragosto» non è una data nella forma gg/mm."},
                    CasoFestivi{"DueErrori", "31/04,xx",
                                "«31/04» non è una data: aprile ha i giorni da 01 a 30.\n"
                                "«xx» non è una data nella forma gg/mm."}),
    NomeDelCaso());

TEST_F(ConfigTest, UnaDataCorrettaTogliLErroreDeiFestivi) {
    Avvia();
    Mostra();
    Scheda(1);
    QLineEdit* casella = config_->Festivi();
    Digita(casella, QStringLiteral("31/04"));
    ASSERT_EQ(casella->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
    Digita(casella, QStringLiteral("30/04"));
    EXPECT_EQ(casella->toolTip(), QStringLiteral("Giorni festivi: date gg/mm, separate da virgole"));
    EXPECT_NE(casella->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
}

TEST_F(ConfigTest, LOkEIlPulsanteDiChiusuraSalvanoIFestiviEIlContatoreLiUsa) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Festivi(), QStringLiteral("02/06,08/12"));
    QTest::mouseClick(config_->Pasquetta(), Qt::LeftButton);
    EXPECT_TRUE(contatore->Configurazione().Campi().Pasquetta);
    EXPECT_EQ(Ini("Festivi", "Date"), "assente") << "saved with OK, not while typed";

    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_FALSE(config_->isVisible());
    EXPECT_EQ(Ini("Festivi", "Date"), "02/06,08/12");
    EXPECT_EQ(Ini("Festivi", "Pasquetta"), "1");
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}, {8, 12}}, true}));
    EXPECT_TRUE(avvisi.Prendi().empty());

    Mostra();
    EXPECT_TRUE(config_->Pasquetta()->isChecked());
    QTest::mouseClick(config_->Pasquetta(), Qt::LeftButton);
    config_->close();
    EXPECT_EQ(Ini("Festivi", "Pasquetta"), "0");
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}, {8, 12}}, false}));
}

TEST_F(ConfigTest, IFestiviSiSalvanoNellaStessaSostituzioneDelFileDelRestoDellOk) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Festivi(), QStringLiteral("02/06"));
    // The moment the meter takes the new list, the OK's group is still open and the file not yet replaced.
    const AlMomento presi = AlMomentoCheLoPrende(
        [&] {
            return contatore->Configurazione().FestiviInUso() == Festivi{{{2, 6}}, false};
        },
        "Festivi", "Date", [&] { QTest::mouseClick(config_->Exit(), Qt::LeftButton); });
    ASSERT_TRUE(presi.preso);
    EXPECT_TRUE(presi.inGruppo);
    EXPECT_EQ(presi.nelFile, "assente");
    EXPECT_EQ(Ini("Festivi", "Date"), "02/06");
}

TEST_F(ConfigTest, LOkConFestiviNonValidiLiSalvaEDiceCosaNonConta) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Festivi(), QStringLiteral("02/06,31/04"));
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_EQ(Ini("Festivi", "Date"), "02/06,31/04");
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("«31/04» non è una data"), std::string::npos) << detti[0];
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}}, false}));
}

// What the user types is held and stored in the system's 8-bit text, as Windows' profile functions keep it;
// the messages that quote it are UTF-8 and show what was typed, on Windows' code page too.
TEST_F(ConfigTest, UnaListaConLettereAccentateECitataComeScritta) {
    Avvia();
    Mostra();
    Scheda(1);
    const QString lista = QStringLiteral("02/06,Città");
    const std::string comeNelSistema = lista.toLocal8Bit().toStdString();
    QLineEdit* casella = config_->Festivi();
    Digita(casella, lista);
    EXPECT_EQ(contatore->Configurazione().Campi().Festivi, comeNelSistema);
    EXPECT_TRUE(casella->toolTip().endsWith(QStringLiteral("\n«Città» non è una data nella forma gg/mm.")))
        << casella->toolTip().toStdString();

    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    const std::string testo = cartella.Leggi("Cost.ini");
    EXPECT_NE(testo.find("Date=" + comeNelSistema + "\r\n"), std::string::npos) << testo;
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(QString::fromStdString(detti[0]).indexOf(QStringLiteral("«Città» non è una data")), -1)
        << detti[0];

    // Read back from the file at the next start, and quoted so again.
    config_.reset();
    Avvia();
    EXPECT_EQ(config_->Festivi()->text(), lista);
    const auto letti = avvisi.Prendi();
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_NE(QString::fromStdString(letti[0]).indexOf(QStringLiteral("«Città»")), -1) << letti[0];
}

// The monthly limit on the totals tab: shown as stored, in error while it is not a limit, and saved by the OK
// as the meter reads it, within the OK's one replacement of Cost.ini.
TEST_F(ConfigTest, IlLimiteDiSpesaNeiTotaliSiSalvaConLOkComeLoLeggeIlContatore) {
    Avvia("[Limite Spesa]\r\nMensile=50.000\r\n");
    Mostra();
    Scheda(2);
    QLineEdit* limite = config_->LimiteSpesa();
    QWidget* pannello = config_->Pannello(2);
    ASSERT_EQ(limite->parentWidget(), pannello);
    EXPECT_TRUE(limite->isVisible());
    EXPECT_LE(limite->geometry().right(), pannello->width());
    EXPECT_EQ(limite->text(), QStringLiteral("50.000"));
    EXPECT_NE(limite->palette().color(QPalette::Text), QColor(0xC0, 0, 0));

    Digita(limite, QStringLiteral("12,5"));
    EXPECT_EQ(limite->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
    EXPECT_TRUE(limite->toolTip().startsWith(QStringLiteral("«12,5» non è un limite di spesa")))
        << limite->toolTip().toStdString();
    Digita(limite, QStringLiteral("1.000"));
    EXPECT_NE(limite->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
    EXPECT_TRUE(limite->toolTip().isEmpty());

    const AlMomento salvato =
        AlMomentoCheLoPrende([&] { return contatore->LimiteSpesa() == 1000.0; }, "Limite Spesa", "Mensile",
                             [&] { QTest::mouseClick(config_->Exit(), Qt::LeftButton); });
    ASSERT_TRUE(salvato.preso);
    EXPECT_TRUE(salvato.inGruppo);
    EXPECT_EQ(salvato.nelFile, "50.000");
    EXPECT_EQ(Ini("Limite Spesa", "Mensile"), "1000");
    EXPECT_EQ(limite->text(), QStringLiteral("1000")) << "shown as it was read";
    EXPECT_TRUE(avvisi.Prendi().empty()) << "no call in June 1996";
}

// Quoted as typed, on Windows' code page too.
TEST_F(ConfigTest, UnLimiteConLettereAccentateECitatoComeScritto) {
    Avvia();
    Mostra();
    Scheda(2);
    QLineEdit* limite = config_->LimiteSpesa();
    Digita(limite, QStringLiteral("mille lirè"));
    EXPECT_EQ(contatore->Configurazione().Campi().LimiteSpesa,
              QStringLiteral("mille lirè").toLocal8Bit().toStdString());
    EXPECT_TRUE(limite->toolTip().startsWith(QStringLiteral("«mille lirè» non è un limite di spesa")))
        << limite->toolTip().toStdString();
}

TEST_F(ConfigTest, UnLimiteNonValidoAllOkSiDiceERestaNellaCasella) {
    Avvia("[Limite Spesa]\r\nMensile=50000\r\n");
    Mostra();
    Scheda(2);
    Digita(config_->LimiteSpesa(), QStringLiteral("cinquantamila"));
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("«cinquantamila» non è un limite di spesa"), std::string::npos) << detti[0];
    EXPECT_NE(detti[0].find("Resta in uso il limite di 50000 lire."), std::string::npos) << detti[0];
    EXPECT_EQ(Ini("Limite Spesa", "Mensile"), "50000");
    EXPECT_EQ(contatore->LimiteSpesa(), 50000.0);

    Mostra();
    EXPECT_EQ(config_->LimiteSpesa()->text(), QStringLiteral("cinquantamila")) << "nothing typed is lost";
}

// The bill's period beside the limit: shown as stored, chosen by keys, written at OK with the rest of the
// action, and measured against at once.
TEST_F(ConfigTest, IlPeriodoDellaBollettaSiSceglieNeiTotaliESiSalvaConLOk) {
    Avvia("[Limite Spesa]\r\nMensile=50000\r\n");
    Mostra();
    Scheda(2);
    QComboBox* periodo = config_->PeriodoBolletta();
    QComboBox* inizio = config_->InizioBolletta();
    QWidget* pannello = config_->Pannello(2);
    EXPECT_EQ(periodo->currentText(), QStringLiteral("Mese solare"));
    EXPECT_FALSE(inizio->isEnabled()) << "a calendar month has no start to choose";
    // Every control of the tab inside it, none over another.
    const auto controlli = pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controllo : controlli) {
        SCOPED_TRACE(controllo->objectName().toStdString());
        EXPECT_TRUE(pannello->rect().contains(controllo->geometry()));
        for (QWidget* altro : controlli) {
            if (altro != controllo) {
                EXPECT_FALSE(controllo->geometry().intersects(altro->geometry()))
                    << altro->objectName().toStdString();
            }
        }
    }

    periodo->setFocus();
    QTest::keyClick(periodo, Qt::Key_Down);
    QTest::keyClick(periodo, Qt::Key_Down);
    EXPECT_EQ(periodo->currentText(), QStringLiteral("Bimestrale"));
    EXPECT_TRUE(inizio->isEnabled());
    inizio->setFocus();
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(inizio, Qt::Key_Down);
    EXPECT_EQ(inizio->currentText(), QStringLiteral("dal 15"));
    EXPECT_EQ(Ini("Periodo Bolletta", "Mesi"), "assente") << "saved at OK only";

    const AlMomento salvato = AlMomentoCheLoPrende(
        [&] {
            return contatore->PeriodoBolletta() == RegolaPeriodo{2, 15};
        },
        "Periodo Bolletta", "Mesi", [&] { QTest::mouseClick(config_->Exit(), Qt::LeftButton); });
    ASSERT_TRUE(salvato.preso);
    EXPECT_TRUE(salvato.inGruppo);
    EXPECT_EQ(Ini("Periodo Bolletta", "Mesi"), "2");
    EXPECT_EQ(Ini("Periodo Bolletta", "Inizio"), "15");

    Mostra();
    inizio->setFocus();
    QTest::keyClick(inizio, Qt::Key_End);
    EXPECT_EQ(inizio->currentText(), QStringLiteral("dall'ultimo"));
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_EQ(Ini("Periodo Bolletta", "Inizio"), "ultimo");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

} // namespace
} // namespace veltricanto::test
