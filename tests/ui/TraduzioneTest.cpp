// Every window in English: no text left of the Italian ones the translation covers; and the language chosen
// from the user's environment reaching the main window.
#include "FinestreDelProgramma.h"
#include "supporto/StampaQString.h"
#include "ui/Guida.h"
#include "ui/IconaVassoio.h"
#include "ui/Immagini.h"
#include "ui/Traduzioni.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <filesystem>
#include <map>
#include <ostream>
#include <utility>

namespace veltricanto::test {
namespace {

// The copy made by passing by value is edited, so the caller's text stays as it was. Every
// ampersand goes, doubled ones too, and runs of spaces and line breaks become one space: "&Stop"
// gives "Stop", "A && B" gives "A B". Both sides of a comparison must pass through here.
QString Pulito(QString testo) {
    return testo.remove(QLatin1Char('&')).simplified();
}

// The Italian texts the English translation replaces, read from the translation's own file: those whose
// English differs (a "&OK" stays as it is).
QStringList TestiItaliani() {
    QFile file(QStringLiteral(VELTRICANTO_TRADUZIONE_INGLESE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VELTRICANTO_TRADUZIONE_INGLESE;
    QXmlStreamReader xml(&file);
    QStringList testi;
    QString sorgente;
    while (!xml.atEnd()) {
        // False means the current element has ended, not that the document has: going round again
        // climbs to the parent and on to its next child. The loop ends at the end of the document
        // or at an XML error.
        if (!xml.readNextStartElement())
            continue;
        // The source is kept until the translation that follows it in the same message is read, so
        // the order of the two elements matters.
        if (xml.name() == QLatin1String("source"))
            sorgente = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") &&
                 Pulito(xml.readElementText()) != Pulito(sorgente))
            testi << sorgente;
    }
    return testi;
}

// Every text a window shows or gives a screen reader: titles, captions, tooltips, names, descriptions, list
// items, tabs, menu entries and table headers.
QStringList TestiVisibili(QWidget* finestra) {
    QStringList testi{finestra->windowTitle()};
    QList<QWidget*> controlli = finestra->findChildren<QWidget*>();
    // findChildren goes down through all descendants but leaves out the window itself, whose own
    // tooltip, names and actions count too.
    controlli.prepend(finestra);
    for (QWidget* controllo : controlli) {
        testi << controllo->toolTip() << controllo->accessibleName() << controllo->accessibleDescription();
        if (auto* etichetta = qobject_cast<QLabel*>(controllo))
            testi << etichetta->text();
        if (auto* bottone = qobject_cast<QAbstractButton*>(controllo))
            testi << bottone->text();
        if (auto* casella = qobject_cast<QLineEdit*>(controllo))
            testi << casella->placeholderText();
        if (auto* lista = qobject_cast<QComboBox*>(controllo)) {
            for (int i = 0; i < lista->count(); ++i)
                testi << lista->itemText(i);
        }
        if (auto* schede = qobject_cast<QTabWidget*>(controllo)) {
            for (int i = 0; i < schede->count(); ++i)
                testi << schede->tabText(i) << schede->tabToolTip(i);
        }
        // A view may have no model yet, and then there are no headers to read.
        if (auto* vista = qobject_cast<QAbstractItemView*>(controllo); vista && vista->model()) {
            for (int c = 0; c < vista->model()->columnCount(); ++c)
                testi << vista->model()->headerData(c, Qt::Horizontal).toString();
        }
        for (QAction* azione : controllo->actions())
            testi << azione->text() << azione->toolTip();
    }
    return testi;
}

// The Italian texts found among the shown ones: a short one shown whole, a longer one, or a long piece of
// one made with figures, anywhere in a text.
QStringList RimastiInItaliano(const QStringList& mostrati, const QStringList& italiani) {
    QStringList rimasti;
    for (const QString& italiano : italiani) {
        // Placeholders are filled in by the time a text is shown, so only the parts around them
        // can be searched for. "Durata totale %1 lire" gives "Durata totale" and "lire"; a text
        // without placeholders stays one piece.
        const QStringList pezzi = Pulito(italiano).split(QRegularExpression(QStringLiteral("%\\d")));
        for (const QString& mostrato : mostrati) {
            const QString testo = Pulito(mostrato);
            const bool intero = testo == Pulito(italiano);
            bool pezzo = false;
            // Pieces under 8 characters are skipped, since a short word could turn up inside an
            // English text by chance: of the two pieces above, "Durata totale" (13) is searched
            // for and "lire" (4) is not.
            for (const QString& p : pezzi)
                pezzo = pezzo || (p.trimmed().size() >= 8 && testo.contains(p.trimmed()));
            if (!testo.isEmpty() && (intero || pezzo)) {
                // The two-argument arg() replaces both places in one pass, so a "%1" inside the
                // Italian text is not filled in by mistake. The break after it reports an Italian
                // text once, with the first shown text that holds it.
                rimasti << QStringLiteral("\"%1\" in \"%2\"").arg(italiano, mostrato);
                break;
            }
        }
    }
    return rimasti;
}

class TraduzioneTest : public testing::TestWithParam<const char*>, protected FinestreDelProgramma {
  protected:
    void TearDown() override {
        // topLevelWidgets() returns a list of its own, so deleting a window does not disturb the
        // loop over it.
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            if (qobject_cast<Guida*>(finestra))
                delete finestra;
        }
        Chiudi();
        // The language is not held by the fixture and would carry over into the next test.
        ImpostaLingua(Lingua::Italiano);
    }
};

TEST_P(TraduzioneTest, InIngleseNonRestaNessunTestoItaliano) {
    ASSERT_TRUE(ImpostaLingua(Lingua::Inglese));
    const std::string classe = GetParam();
    QWidget* finestra = classe == "Guida" ? ApriGuida(&Principale(), QString()) : Apri(classe);
    QStringList mostrati = TestiVisibili(finestra);
    // The entries are taken from Menu() directly, so the check does not depend on the menu being
    // among the window's children.
    if (classe == "Cost") {
        for (QAction* voce : Principale().Menu().actions())
            mostrati << voce->text();
    }
    const QStringList italiani = TestiItaliani();
    // An empty or cut-short list would find nothing left in Italian and let the test pass without
    // checking anything.
    ASSERT_GT(italiani.size(), 100);
    EXPECT_EQ(RimastiInItaliano(mostrati, italiani), QStringList());
}

TEST_P(TraduzioneTest, InItalianoIlTestoEQuelloScritto) {
    // Going through English first makes this a test of removing a loaded translation, not just of
    // the starting state.
    ASSERT_TRUE(ImpostaLingua(Lingua::Inglese));
    ASSERT_TRUE(ImpostaLingua(Lingua::Italiano));
    const std::string classe = GetParam();
    QWidget* finestra = classe == "Guida" ? ApriGuida(&Principale(), QString()) : Apri(classe);
    // The check above finds Italian where it is left: here it must find it, the translation gone.
    EXPECT_FALSE(RimastiInItaliano(TestiVisibili(finestra), TestiItaliani()).isEmpty());
}

// Each name picks the window to open and also becomes the test's suffix, so it must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Finestre, TraduzioneTest,
                         testing::Values("Cost", "Config", "SceltaFile", "StatColl", "AboutForm", "Guida"),
                         [](const testing::TestParamInfo<const char*>& riga) {
                             return std::string(riga.param);
                         });

// A run of the program in one language: a call of 200 seconds, a save, and the two files as bytes.
class FileDiUnaCorsa : public FinestreDelProgramma {
  public:
    std::pair<std::string, std::string> Corri(Lingua lingua) {
        ImpostaLingua(lingua);
        Cost& cost = Principale();
        // The first press starts the call and the second, 200 seconds later, ends it; the save
        // comes after, so that the finished call is in it.
        contatore->PremiStart();
        Secondi(200);
        contatore->PremiStart();
        cost.SalvaStato();
        Chiudi();
        return {Leggi(cartella / "Cost.ini"), Leggi(cartella / "costi.rec")};
    }

  private:
    static std::string Leggi(const std::filesystem::path& percorso) {
        QFile file(QString::fromStdU16String(percorso.u16string()));
        // Without the Text flag the line endings are compared as they are on disk. A file that
        // can't be opened fails the test but still returns an empty string.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << percorso;
        return file.readAll().toStdString();
    }
};

TEST(FileDelProgrammaTest, CostIniEIlRegistroNonCambianoConLaLingua) {
    FileDiUnaCorsa italiano;
    FileDiUnaCorsa inglese;
    const auto [iniItaliano, registroItaliano] = italiano.Corri(Lingua::Italiano);
    const auto [iniInglese, registroInglese] = inglese.Corri(Lingua::Inglese);
    ImpostaLingua(Lingua::Italiano);
    // Two empty files would be equal as well: this line and the size check below make sure that
    // there is something to compare.
    EXPECT_NE(iniItaliano.find("[Tempo Totale]"), std::string::npos);
    EXPECT_EQ(iniInglese, iniItaliano);
    EXPECT_EQ(registroInglese.size(), 2u * 44u); // the header and the call
    EXPECT_EQ(registroInglese, registroItaliano);
}

TEST(VassoioInIngleseTest, IlMenuEIlSuggerimentoDellIconaSonoInInglese) {
    ASSERT_TRUE(ImpostaLingua(Lingua::Inglese));
    // The five actions do nothing, as only the texts are read here.
    IconaVassoio vassoio(IconaProgramma(), {[] {}, [] {}, [] {}, [] {}, [] {}}, nullptr);
    // The tooltip is taken before and after Aggiorna, so both the idle text and the one for a call
    // are checked.
    QStringList mostrati{vassoio.Icona().toolTip()};
    vassoio.Aggiorna(true, QStringLiteral("00.00.07"), QStringLiteral(" 151.13"), QStringLiteral("&Stop"));
    mostrati << vassoio.Icona().toolTip();
    for (QAction* voce : vassoio.Menu().actions())
        mostrati << voce->text();
    // There is no fixture to put the language back. The texts are already copied, so the checks
    // below don't depend on it.
    ImpostaLingua(Lingua::Italiano);
    EXPECT_EQ(RimastiInItaliano(mostrati, TestiItaliani()), QStringList());
    // contains() on a list wants a whole equal entry, not a part of one. The amount goes in with a
    // leading space, yet a single space is expected before it.
    EXPECT_TRUE(mostrati.contains(QStringLiteral("Veltricanto: call under way for 00.00.07, 151.13 lire")));
}

// One row: the test's name, the complete set of variables the program is to see, and the two texts
// expected in the main window and its menu.
struct CasoAmbiente {
    const char* nome;
    std::map<std::string, std::string> ambiente;
    const char* durata;
    const char* configurazione;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// CasoAmbiente; without it a failing row would be printed as raw bytes.
void PrintTo(const CasoAmbiente& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class LinguaDellAmbienteTest : public testing::TestWithParam<CasoAmbiente>, protected FinestreDelProgramma {
  protected:
    void TearDown() override {
        Chiudi();
        ImpostaLingua(Lingua::Italiano);
    }
};

TEST_P(LinguaDellAmbienteTest, LaFinestraPrincipaleEIlMenuParlanoLaLinguaDellUtente) {
    const CasoAmbiente& caso = GetParam();
    // The lookup reads the row's map instead of the real environment, so the result doesn't depend
    // on the machine running the test. A variable not in the map is reported as unset, not as
    // empty.
    ImpostaLingua(LinguaDallAmbiente([&caso](const char* nome) -> std::optional<std::string> {
        const auto trovata = caso.ambiente.find(nome);
        if (trovata == caso.ambiente.end())
            return std::nullopt;
        return trovata->second;
    }));
    Cost& cost = Principale();
    // The label is found by its object name, which must therefore stay "Label2_0", and the
    // configuration entry must stay first in the menu. The texts are compared uncleaned, ampersand
    // included.
    EXPECT_EQ(cost.findChild<QLabel*>(QStringLiteral("Label2_0"))->text(), QLatin1String(caso.durata));
    EXPECT_EQ(cost.Menu().actions().constFirst()->text(), QLatin1String(caso.configurazione));
}

// English comes from LANGUAGE alone or from a LANG with a country and encoding after "en"; the "C"
// locale and an empty environment both fall back to Italian.
INSTANTIATE_TEST_SUITE_P(
    Ambienti, LinguaDellAmbienteTest,
    testing::Values(CasoAmbiente{"LanguageEn", {{"LANGUAGE", "en"}}, "Connection Time", "&Configuration"},
                    CasoAmbiente{"LangEnUs", {{"LANG", "en_US.UTF-8"}}, "Connection Time", "&Configuration"},
                    CasoAmbiente{
                        "LangItIt", {{"LANG", "it_IT.UTF-8"}}, "Durata Connessione", "&Configurazione"},
                    CasoAmbiente{"LangC", {{"LANG", "C"}}, "Durata Connessione", "&Configurazione"},
                    CasoAmbiente{"NessunaVariabile", {}, "Durata Connessione", "&Configurazione"}),
    [](const testing::TestParamInfo<CasoAmbiente>& riga) { return std::string(riga.param.nome); });

} // namespace
} // namespace veltricanto::test
