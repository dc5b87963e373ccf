// The program picker reached from a slot's picture: where it opens, what a choice puts in the slot.
#include "ui/SceltaFile.h"

#include "settings/FileProfilo.h"
#include "supporto/ContatoreDiProva.h"
#include "supporto/StampaQString.h"
#include "ui/Config.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace veltricanto::test {
namespace {

namespace fs = std::filesystem;

// A program whose ending is in small letters, beside DIALER.EXE: on Windows, whose names ignore the case,
// under a name of its own.
#ifdef Q_OS_WIN
constexpr char ProgrammaMinuscolo[] = "modem.exe";
#else
constexpr char ProgrammaMinuscolo[] = "dialer.exe";
#endif

// A double-click as the window system delivers it: press, release, double-click, release.
void DoppioClic(QWidget* widget, QPoint punto) {
    // The point is in the coordinates of the widget given; for a list or a tree that is its
    // viewport, not the view itself.
    QTest::mousePress(widget, Qt::LeftButton, {}, punto);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, punto);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, punto);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, punto);
}

// The picker's folders are compared as text, so the expected paths must use the same separators as
// the platform shows.
QString Nativo(const fs::path& percorso) {
    return QDir::toNativeSeparators(QString::fromStdString(percorso.string()));
}

// Tests work through a real configuration window: a program is put in a slot through the meter's
// configuration, Scegli clicks that slot's picture and acts in the picker, and the outcome is read
// from the slot's field and from the configuration. The window is a member of this class, so it is
// destroyed before the meter and the places it was built on, which belong to the base.
class SceltaFileTest : public testing::Test, protected test::ContatoreDiProva {
  protected:
    void SetUp() override {
        fs::create_directories(cartella / "NET" / "LOG");
        for (const char* nome : {"DIALER.EXE", ProgrammaMinuscolo, "readme.txt", "avvia.bat", "connetti"})
            cartella.Scrivi(std::string("NET/") + nome, "x");
        cartella.Scrivi("NET/LOG/chiamate.log", "x");
        // The name has no ending, so outside Windows only this permission makes it a program. It
        // is added to the file's permissions and does not replace them.
        fs::permissions(cartella / "NET" / "connetti", fs::perms::owner_exec, fs::perm_options::add);
        // Makes the meter and the windows' places that the configuration window is built on, so it
        // has to come first.
        Crea();
        config_ = std::make_unique<Config>(contatore->Configurazione(), *posti);
        ASSERT_TRUE(contatore->Avvia());
        config_->show();
        QTabBar* schede = config_->Schede();
        // Tabs count from 0, so this brings up the fourth, whose slots Scegli then clicks.
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(3).center());
    }

    // Clicks the slot's picture; `azione` runs inside the modal picker, which is closed afterwards if still
    // open.
    QString Scegli(int slot, const std::function<void(SceltaFile&)>& azione) {
        SceltaFile& picker = config_->Picker();
        bool eseguita = false;
        // The click below does not return until the modal picker has closed, so the action must be
        // queued before it; the zero timer fires once the picker's own event loop is running. The
        // locals captured by reference are still alive then, because this method is waiting in the
        // click.
        QTimer::singleShot(0, &picker, [&] {
            eseguita = true;
            EXPECT_TRUE(picker.isVisible());
            EXPECT_TRUE(picker.isModal());
            azione(picker);
            // An action that leaves the picker open would keep the click from ever returning. A
            // failed ASSERT inside the action leaves only the action, so this is reached all the
            // same.
            if (picker.isVisible())
                picker.close();
        });
        QTest::mouseClick(config_->StartPrograms(slot), Qt::LeftButton);
        // Without this check, a click that opened no picker would skip every expectation in the
        // action and the test would still pass.
        EXPECT_TRUE(eseguita);
        EXPECT_FALSE(picker.isVisible());
        // Read after the picker has closed, so the caller sees whether the choice reached the slot
        // or the old program stayed.
        return config_->Programs(slot)->text();
    }

    QString Net() const { return Nativo(cartella / "NET"); }

    std::unique_ptr<Config> config_;
};

TEST_F(SceltaFileTest, FinestraDelPicker) {
    SceltaFile& picker = config_->Picker();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Selezione Programma"));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    EXPECT_EQ(picker.minimumSize(), picker.maximumSize());
    EXPECT_FALSE(picker.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(config_->StartPrograms(0)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(config_->StartPrograms(0)->icon().isNull());
    // Slots count from 0 in the code and from 1 for the user: slot 2 is "programma 3".
    EXPECT_EQ(config_->StartPrograms(2)->toolTip(),
              QStringLiteral("Sceglie il programma 3 da avviare con la chiamata"));

    // The lists have no caption: a screen reader names them all the same; the folders' hidden header is no
    // "1".
    for (const auto& [lista, nome] : {std::pair<QWidget*, QString>{picker.Drive1(), QStringLiteral("Unità")},
                                      std::pair<QWidget*, QString>{picker.Dir1(), QStringLiteral("Cartelle")},
                                      std::pair<QWidget*, QString>{picker.File1(), QStringLiteral("File")}})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(lista)->text(QAccessible::Name), nome);
    EXPECT_EQ(picker.Dir1()->headerItem()->text(0), QStringLiteral("Cartelle"));
}

// The styles mark a chosen item alike with the focus or without: a frame says which list the keys move in.
TEST_F(SceltaFileTest, LaListaColFuocoHaUnaCornice) {
    // No such file exists in the folder; the path only serves to make the picker open on NET.
    contatore->Configurazione().ImpostaProgramma(
        0, (Net() + QDir::separator() + QStringLiteral("x.exe")).toStdString());
    Scegli(0, [](SceltaFile& picker) {
        auto* cornice = picker.findChild<QFocusFrame*>(QStringLiteral("CorniceFuoco"));
        ASSERT_NE(cornice, nullptr);
        // A widget has the keyboard focus only while its window is active, so the checks on
        // hasFocus and on the frame depend on this wait.
        QApplication::setActiveWindow(&picker);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&picker));
        for (QWidget* lista : std::initializer_list<QWidget*>{picker.Dir1(), picker.File1()}) {
            SCOPED_TRACE(lista->objectName().toStdString());
            lista->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(lista->hasFocus());
            EXPECT_TRUE(cornice->isVisible());
            EXPECT_EQ(cornice->widget(), lista);
            // Containing the list and yet differing from it means that the frame reaches beyond
            // the list's edge on at least one side and does not just coincide with it.
            EXPECT_TRUE(cornice->geometry().contains(lista->geometry()));
            EXPECT_NE(cornice->geometry(), lista->geometry());
        }
        picker.Drive1()->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(cornice->isVisible()) << "not around a list without the focus";
    });
}

// Closing the picker without choosing is a cancel: the slot keeps its program, by the close box as by Escape.
class ChiusuraDelPickerTest : public SceltaFileTest, public testing::WithParamInterface<bool> {};

TEST_P(ChiusuraDelPickerTest, UnSlotPienoApreLaSuaCartellaEChiudereLoLasciaComEra) {
    const bool conEsc = GetParam();
    const QString programma = Net() + QDir::separator() + QStringLiteral("DIALER.EXE");
    contatore->Configurazione().ImpostaProgramma(2, programma.toStdString());
    const QString scelto = Scegli(2, [&](SceltaFile& picker) {
        EXPECT_EQ(picker.Cartella(), Net());
        QStringList file;
        for (int i = 0; i < picker.File1()->count(); ++i)
            file << picker.File1()->item(i)->text();
        // The order ignores case: by character codes DIALER.EXE would come before avvia.bat. The
        // text file is listed too, since files are refused when chosen, not hidden.
        EXPECT_EQ(file, (QStringList{QStringLiteral("avvia.bat"), QStringLiteral("connetti"),
                                     QStringLiteral("DIALER.EXE"), QString::fromLatin1(ProgrammaMinuscolo),
                                     QStringLiteral("readme.txt")}));
        QTreeWidgetItem* attuale = picker.Dir1()->currentItem();
        ASSERT_NE(attuale, nullptr);
        EXPECT_EQ(attuale->text(0), QStringLiteral("NET"));
        ASSERT_EQ(attuale->childCount(), 1);
        EXPECT_EQ(attuale->child(0)->text(0), QStringLiteral("LOG"));
        // The expected drive is asked of the system for the temporary folder, so the check holds
        // wherever that folder is mounted.
        EXPECT_EQ(picker.Drive1()->currentData().toString(),
                  QStorageInfo(QString::fromStdString(cartella.Percorso().string())).rootPath());
        EXPECT_EQ(picker.ProgrammaScelto(), programma);
        // A long name can be read whole; the list with the focus marks where it is.
        EXPECT_EQ(picker.File1()->item(0)->toolTip(), picker.File1()->item(0)->text());
        // The first row is current but not selected: the keys start from there, while nothing
        // looks chosen, although the slot's own program is in the list.
        EXPECT_EQ(picker.File1()->currentRow(), 0);
        EXPECT_TRUE(picker.File1()->selectedItems().isEmpty());
        // How to choose is said in the window.
        EXPECT_TRUE(picker.Suggerimento()->text().contains(QStringLiteral("Doppio clic o Invio")));
        // In the other mode nothing is done here, and the close at the end of Scegli stands in for
        // the close box.
        if (conEsc)
            QTest::keyClick(picker.File1(), Qt::Key_Escape);
    });
    EXPECT_EQ(scelto, programma);
    EXPECT_EQ(QString::fromStdString(contatore->Configurazione().Campi().Programs[2]), programma);

    // Leaving the configuration comes before reading Cost.ini, so the kept program is checked in
    // the file as well as in the slot and in memory. The key counts from 0, like the slot: slot 2
    // is Text2.
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_EQ(FileProfilo(cartella / "Cost.ini").Leggi("Programs", "Text2", "assente", 200),
              programma.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Modi, ChiusuraDelPickerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& modo) {
                             return std::string(modo.param ? "Esc" : "PulsanteDiChiusura");
                         });

// The two ways of choosing a file in the list; each case is run with both.
enum class Modo { Invio, DoppioClic };

// The file is a name in the NET folder made by SetUp; accettato says whether choosing it must fill
// the slot.
struct CasoScelta {
    const char* nome;
    const char* file;
    bool accettato;
};

class SceltaDiUnFileTest : public SceltaFileTest,
                           public testing::WithParamInterface<std::tuple<CasoScelta, Modo>> {};

// A program fills the slot; another file is refused where it was chosen, saying why, and the slot keeps what
// it had.
TEST_P(SceltaDiUnFileTest, UnProgrammaRiempieLoSlotAltroVieneRifiutato) {
    const auto& [caso, modo] = GetParam();
#ifdef Q_OS_WIN
    // Windows has no permission that marks a file as a program, so a name without an ending cannot
    // be accepted there.
    if (std::string_view(caso.file) == "connetti")
        GTEST_SKIP() << "Windows knows programs by their ending alone";
#endif
    // The old program has a name that no case chooses, so a slot that kept it cannot be mistaken
    // for one that was filled.
    contatore->Configurazione().ImpostaProgramma(
        1, (Net() + QDir::separator() + QStringLiteral("vecchio.exe")).toStdString());
    const QString scelto = Scegli(1, [&](SceltaFile& picker) {
        QListWidget* lista = picker.File1();
        const auto trovati = lista->findItems(QString::fromUtf8(caso.file), Qt::MatchExactly);
        // The exact match respects case, so DIALER.EXE and dialer.exe are each found once, even
        // side by side.
        ASSERT_EQ(trovati.size(), 1);
        // Enter acts on the current item, so the file must be made current before the key is sent.
        lista->setCurrentItem(trovati.front());
        if (modo == Modo::Invio)
            QTest::keyClick(lista, Qt::Key_Return);
        else
            DoppioClic(lista->viewport(), lista->visualItemRect(trovati.front()).center());
        // An accepted choice closes the picker by itself; after a refusal it stays open for
        // another try, and Scegli closes it later.
        EXPECT_EQ(picker.isVisible(), !caso.accettato);
        if (!caso.accettato) {
            // The refusal takes the place of the hint, in the same label.
            EXPECT_EQ(picker.Suggerimento()->text(),
                      QString::fromUtf8(caso.file) +
                          QStringLiteral(" non è un programma che si possa avviare: "
                                         "scegline un altro."));
        }
    });
    const QString vecchio = Net() + QDir::separator() + QStringLiteral("vecchio.exe");
    const QString atteso =
        caso.accettato ? Net() + QDir::separator() + QString::fromUtf8(caso.file) : vecchio;
    EXPECT_EQ(scelto, atteso);
    // The choice must reach the configuration at once, without leaving the configuration window.
    EXPECT_EQ(QString::fromStdString(contatore->Configurazione().Campi().Programs[1]), atteso);
}

// Five files by two ways of choosing give ten tests, the text file being the only one refused.
INSTANTIATE_TEST_SUITE_P(Casi, SceltaDiUnFileTest,
                         testing::Combine(testing::Values(CasoScelta{"FinaleExe", ProgrammaMinuscolo, true},
                                                          CasoScelta{"FinaleInMaiuscolo", "DIALER.EXE", true},
                                                          CasoScelta{"FinaleBat", "avvia.bat", true},
                                                          CasoScelta{"EseguibileSenzaFinale", "connetti",
                                                                     true},
                                                          CasoScelta{"Testo", "readme.txt", false}),
                                          testing::Values(Modo::Invio, Modo::DoppioClic)),
                         [](const testing::TestParamInfo<std::tuple<CasoScelta, Modo>>& caso) {
                             // Joins both parameters so that each name is unique, as GoogleTest
                             // requires: FinaleBat_DoppioClic, for example.
                             return std::string(std::get<0>(caso.param).nome) +
                                    (std::get<1>(caso.param) == Modo::Invio ? "_Invio" : "_DoppioClic");
                         });

TEST_F(SceltaFileTest, LaListaDelleCartelleScendeESale) {
    contatore->Configurazione().ImpostaProgramma(
        0, (Net() + QDir::separator() + QStringLiteral("x.exe")).toStdString());
    Scegli(0, [&](SceltaFile& picker) {
        QTreeWidget* cartelle = picker.Dir1();
        // NET has a single subfolder, so its first child is LOG.
        cartelle->setCurrentItem(cartelle->currentItem()->child(0));
        QTest::keyClick(cartelle, Qt::Key_Return);
        EXPECT_EQ(picker.Cartella(), Nativo(cartella / "NET" / "LOG"));
        // LOG holds one file and no folder, so both lists must have been filled again for it.
        ASSERT_EQ(picker.File1()->count(), 1);
        EXPECT_EQ(picker.File1()->item(0)->text(), QStringLiteral("chiamate.log"));
        EXPECT_EQ(cartelle->currentItem()->childCount(), 0);

        // The way down from the root is listed above the folder shown: its parent opens the folder above.
        QTreeWidgetItem* sopra = cartelle->currentItem()->parent();
        ASSERT_NE(sopra, nullptr);
        EXPECT_EQ(sopra->text(0), QStringLiteral("NET"));
        const QRect riga = cartelle->visualItemRect(sopra);
        DoppioClic(cartelle->viewport(), riga.center());
        EXPECT_EQ(picker.Cartella(), Net());
        // Back in NET, the file list shows the five files made by SetUp again.
        EXPECT_EQ(picker.File1()->count(), 5);

        // A folder that does not exist is refused with false, and the picker stays on the one it
        // was showing.
        EXPECT_FALSE(picker.ImpostaCartella(Nativo(cartella / "manca")));
        EXPECT_EQ(picker.Cartella(), Net());
    });
}

TEST_F(SceltaFileTest, NomeNudoOCartellaIlleggibileApronoLUltimaCartella) {
    contatore->Configurazione().ImpostaProgramma(
        0, (Net() + QDir::separator() + QStringLiteral("x.exe")).toStdString());
    // Opens and closes the picker without choosing, just to make NET the last folder shown.
    Scegli(0, [](SceltaFile&) {});
    // Neither text leads to a folder that can be opened: the first has no folder at all, the
    // second names one that does not exist. Both must fall back on NET.
    for (const char* testo : {"dialer.exe", "/non/esiste/dialer.exe"}) {
        SCOPED_TRACE(testo);
        contatore->Configurazione().ImpostaProgramma(3, testo);
        Scegli(3, [&](SceltaFile& picker) { EXPECT_EQ(picker.Cartella(), Net()); });
    }
}

TEST_F(SceltaFileTest, LaPrimaVoltaUnNomeNudoApreLaCartellaDellUtente) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the home folder comes from the user profile, not from HOME";
#endif
    const QByteArray casa = qgetenv("HOME");
    // On Unix, Qt takes the user's folder from HOME, so pointing it at NET gives a known place to
    // expect. The picker has not been opened before in this test, so there is no last folder to
    // use instead.
    qputenv("HOME", QByteArray::fromStdString((cartella / "NET").string()));
    contatore->Configurazione().ImpostaProgramma(5, "dialer.exe");
    Scegli(5, [&](SceltaFile& picker) { EXPECT_EQ(picker.Cartella(), Net()); });
    // The environment belongs to the whole process, so HOME is put back for the tests that follow.
    // The check above is an EXPECT, so a failure there does not skip this line.
    qputenv("HOME", casa);
}

} // namespace
} // namespace veltricanto::test
