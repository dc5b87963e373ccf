// The lock that keeps a second copy of the program off the same files, and the signals that end the program.
#include "platform/CartellaDati.h"
#include "platform/GestoreSegnali.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

QString Cartella(const CartellaTemporanea& cartella) {
    return QString::fromStdString(cartella.Percorso().string());
}

TEST(BloccoIstanzaTest, UnaSecondaCopiaSullaStessaCartellaVieneFermata) {
    CartellaTemporanea cartella;
    auto prima = std::make_unique<BloccoIstanza>(Cartella(cartella));
    ASSERT_TRUE(prima->Acquisisci());
    BloccoIstanza seconda(Cartella(cartella));
    EXPECT_FALSE(seconda.Acquisisci());

    CartellaTemporanea altra; // another folder is another set of files
    BloccoIstanza inAltraCartella(Cartella(altra));
    EXPECT_TRUE(inAltraCartella.Acquisisci());

    prima.reset(); // the first copy ends: the files are free again
    BloccoIstanza terza(Cartella(cartella));
    EXPECT_TRUE(terza.Acquisisci());
}

// A copy killed as it made its lock leaves it empty: that names no copy, and the next start takes it.
TEST(BloccoIstanzaTest, UnBloccoVuotoLasciatoDaUnaCopiaUccisaNonFermaLAvvio) {
    CartellaTemporanea cartella;
    cartella.Scrivi("veltricanto.lock", "");
    BloccoIstanza blocco(Cartella(cartella));
    EXPECT_TRUE(blocco.Acquisisci()) << blocco.Motivo().toStdString();
    BloccoIstanza seconda(Cartella(cartella));
    EXPECT_FALSE(seconda.Acquisisci());
    EXPECT_TRUE(seconda.AltraCopiaInEsecuzione());
}

// The program's folder holds the user's files but cannot be written: they move with the user, never left
// behind.
TEST(CartellaDatiTest, IFileDiUnaCartellaDelProgrammaNonScrivibileVengonoCopiati) {
    CartellaTemporanea programma;
    CartellaTemporanea utente;
    programma.Scrivi("Cost.ini", "[Chiamate Totali]\r\nNumero=7\r\n");
    programma.Scrivi("costi.rec", std::string(88, 'r'));
    std::filesystem::permissions(programma / "Cost.ini", std::filesystem::perms::owner_read);
    const QString cartellaProgramma = Cartella(programma);
    const auto scrivibile = [&](const QString& c) { return c != cartellaProgramma; };

    SceltaCartella scelta = ScegliCartellaDati(cartellaProgramma, Cartella(utente), scrivibile);
    EXPECT_EQ(scelta.cartella, Cartella(utente));
    EXPECT_EQ(utente.Leggi("Cost.ini"), "[Chiamate Totali]\r\nNumero=7\r\n");
    EXPECT_EQ(utente.Leggi("costi.rec"), std::string(88, 'r'));
    EXPECT_TRUE(scelta.avviso.contains(Cartella(utente))) << scelta.avviso.toStdString();
    EXPECT_TRUE(scelta.avviso.contains(QStringLiteral("Cost.ini e costi.rec")));
    // The copy can be written, whatever the original's permissions.
    EXPECT_NE(std::filesystem::status(utente / "Cost.ini").permissions() &
                  std::filesystem::perms::owner_write,
              std::filesystem::perms::none);

    // The next start finds the user's own files: nothing copied over them, nothing said.
    utente.Scrivi("Cost.ini", "[Chiamate Totali]\r\nNumero=9\r\n");
    scelta = ScegliCartellaDati(cartellaProgramma, Cartella(utente), scrivibile);
    EXPECT_EQ(scelta.cartella, Cartella(utente));
    EXPECT_TRUE(scelta.avviso.isEmpty());
    EXPECT_EQ(utente.Leggi("Cost.ini"), "[Chiamate Totali]\r\nNumero=9\r\n");

    // A program folder that can be written is used as it is, when its files never moved.
    CartellaTemporanea altroUtente;
    scelta =
        ScegliCartellaDati(cartellaProgramma, Cartella(altroUtente), [](const QString&) { return true; });
    EXPECT_EQ(scelta.cartella, cartellaProgramma);
}

// Call A in the program's folder; the folder goes read-only (a stick's write protection, a file system
// remounted after errors) and call B goes to the user's; the folder can be written again. The user's folder
// stays the one in use, said once, so A and B and every later call are in the one log, for the meter and the
// reader alike.
TEST(CartellaDatiTest, DopoUnAvvioSenzaCartellaDelProgrammaIFileNonSiDividonoPiu) {
    CartellaTemporanea programma;
    CartellaTemporanea utente;
    const QString cartellaProgramma = Cartella(programma);
    const QString cartellaUtente = Cartella(utente);
    bool programmaScrivibile = true;
    const auto scrivibile = [&](const QString& c) { return c != cartellaProgramma || programmaScrivibile; };
    const auto leggibile = [&](const QString& c) { return c == cartellaProgramma && programmaScrivibile; };

    EXPECT_EQ(ScegliCartellaDati(cartellaProgramma, cartellaUtente, scrivibile).cartella, cartellaProgramma);
    programma.Scrivi("costi.rec", "A");

    programmaScrivibile = false;
    SceltaCartella scelta = ScegliCartellaDati(cartellaProgramma, cartellaUtente, scrivibile);
    EXPECT_EQ(scelta.cartella, cartellaUtente);
    EXPECT_FALSE(scelta.avviso.isEmpty());
    utente.Scrivi("costi.rec", "AB");
    EXPECT_EQ(CartellaDatiDaLeggere(cartellaProgramma, cartellaUtente, leggibile), cartellaUtente);

    programmaScrivibile = true;
    scelta = ScegliCartellaDati(cartellaProgramma, cartellaUtente, scrivibile);
    EXPECT_EQ(scelta.cartella, cartellaUtente);
    EXPECT_TRUE(scelta.avviso.contains(QStringLiteral("è di nuovo scrivibile")))
        << scelta.avviso.toStdString();
    EXPECT_TRUE(scelta.avviso.contains(QDir::toNativeSeparators(cartellaUtente)));
    EXPECT_EQ(CartellaDatiDaLeggere(cartellaProgramma, cartellaUtente, leggibile), cartellaUtente);
    // Said once; the files stay where they are.
    scelta = ScegliCartellaDati(cartellaProgramma, cartellaUtente, scrivibile);
    EXPECT_EQ(scelta.cartella, cartellaUtente);
    EXPECT_TRUE(scelta.avviso.isEmpty()) << scelta.avviso.toStdString();
    EXPECT_EQ(programma.Leggi("costi.rec"), "A");
    EXPECT_EQ(utente.Leggi("costi.rec"), "AB");

    // The user who moves the files back to the program's folder has it back.
    std::filesystem::remove(utente / "costi.rec");
    std::filesystem::remove(utente / "Cost.ini");
    EXPECT_EQ(ScegliCartellaDati(cartellaProgramma, cartellaUtente, scrivibile).cartella, cartellaProgramma);
    EXPECT_EQ(CartellaDatiDaLeggere(cartellaProgramma, cartellaUtente, leggibile), cartellaProgramma);

    // A user's folder that holds the files but can no longer be written is not left for the program's.
    utente.Scrivi("costi.rec", "AB");
    const auto soloProgramma = [&](const QString& c) { return c == cartellaProgramma; };
    scelta = ScegliCartellaDati(cartellaProgramma, cartellaUtente, soloProgramma);
    EXPECT_TRUE(scelta.cartella.isEmpty());
    EXPECT_TRUE(scelta.avviso.contains(QStringLiteral("non è scrivibile"))) << scelta.avviso.toStdString();
}

// An installed program's folder is never the data folder: its users' folders remember nothing of it.
TEST(CartellaDatiTest, UnProgrammaInstallatoNonLasciaOriginiNellaCartellaDellUtente) {
    CartellaTemporanea utente;
    const auto scrivibile = [](const QString& c) { return !CartellaDiSistema(c); };
#ifdef _WIN32
    const QString installato = qEnvironmentVariable("ProgramFiles") + QStringLiteral("\\Veltricanto");
#else
    const QString installato = QStringLiteral("/usr/bin");
#endif
    ASSERT_TRUE(CartellaDiSistema(installato));
    EXPECT_EQ(ScegliCartellaDati(installato, Cartella(utente), scrivibile).cartella, Cartella(utente));
    EXPECT_EQ(NomiNellaCartella(utente.Percorso()), std::vector<std::string>{});
}

// A reader of the log looks where the window program keeps it, and changes neither folder to find it.
TEST(CartellaDatiTest, ChiLeggeSoltantoTrovaIlRegistroDelProgrammaSenzaCopiareNulla) {
    struct Caso {
        std::string nome;
        bool programmaScrivibile;
        bool registroNelProgramma;
        bool registroDellUtente;
        bool attesaQuellaDelProgramma;
        bool impostazioniDellUtente = false;
    };
    const std::vector<Caso> casi = {
        {"ProgrammaScrivibile", true, false, true, true},
        {"DellUtente", false, true, true, false},
        {"AncoraNonCopiato", false, true, false, true},
        {"NessunRegistro", false, false, false, false},
        // The window program copies nothing into a folder with Cost.ini, and keeps its new log there.
        {"SoloLeImpostazioniDellUtente", false, true, false, false, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaTemporanea programma;
        CartellaTemporanea utente;
        if (caso.registroNelProgramma)
            programma.Scrivi("costi.rec", std::string(88, 'p'));
        if (caso.registroDellUtente)
            utente.Scrivi("costi.rec", std::string(88, 'u'));
        if (caso.impostazioniDellUtente)
            utente.Scrivi("Cost.ini", "[Data]\r\n");
        const QString cartellaProgramma = Cartella(programma);
        const QString trovata =
            CartellaDatiDaLeggere(cartellaProgramma, Cartella(utente), [&](const QString& c) {
                return c == cartellaProgramma && caso.programmaScrivibile;
            });
        EXPECT_EQ(trovata, caso.attesaQuellaDelProgramma ? cartellaProgramma : Cartella(utente));
        EXPECT_EQ(utente.Leggi("costi.rec"), caso.registroDellUtente ? std::string(88, 'u') : std::string());
        EXPECT_EQ(programma.Leggi("costi.rec"),
                  caso.registroNelProgramma ? std::string(88, 'p') : std::string());
    }
}

TEST(BloccoIstanzaTest, UnBloccoImpossibileDiceIlMotivoNonCheIlProgrammaGiaGira) {
    CartellaTemporanea cartella;
    BloccoIstanza prima(Cartella(cartella));
    ASSERT_TRUE(prima.Acquisisci());
    BloccoIstanza seconda(Cartella(cartella));
    ASSERT_FALSE(seconda.Acquisisci());
    EXPECT_TRUE(seconda.AltraCopiaInEsecuzione());
    EXPECT_TRUE(seconda.Motivo().contains(QStringLiteral("altra copia")));

    // A folder where the lock file should be.
    CartellaTemporanea occupata;
    std::filesystem::create_directory(occupata / "veltricanto.lock");
    BloccoIstanza bloccata(Cartella(occupata));
    EXPECT_FALSE(bloccata.Acquisisci());
    EXPECT_FALSE(bloccata.AltraCopiaInEsecuzione());
    EXPECT_TRUE(bloccata.Motivo().contains(QStringLiteral("veltricanto.lock")))
        << bloccata.Motivo().toStdString();
    EXPECT_FALSE(bloccata.Motivo().contains(QStringLiteral("altra copia")));
}

// A link under the lock's name is said as such, whether it leads to a file or nowhere; what it leads to is
// left as it is.
struct CasoCollegamento {
    const char* nome;
    bool destinazioneEsiste;
    const char* coda; // what the reason says after the link's target
};

class CollegamentoAlPostoDelBloccoTest : public ::testing::TestWithParam<CasoCollegamento> {};

TEST_P(CollegamentoAlPostoDelBloccoTest, VieneDettoComeTale) {
    CartellaTemporanea cartella;
    if (GetParam().destinazioneEsiste)
        cartella.Scrivi("altro", "non toccare");
    std::error_code ec;
    std::filesystem::create_symlink(cartella / "altro", cartella / "veltricanto.lock", ec);
    // MinGW-w64's standard library makes no symbolic links on Windows: skipped there, and under Wine.
    if (ec) {
        GTEST_SKIP() << "symbolic links are not available here: " << ec.message();
    }
    BloccoIstanza blocco(Cartella(cartella));
    EXPECT_FALSE(blocco.Acquisisci());
    EXPECT_FALSE(blocco.AltraCopiaInEsecuzione());
    const std::string motivo = blocco.Motivo().toStdString();
    EXPECT_EQ(motivo, "al posto del file " + (cartella / "veltricanto.lock").string() +
                          " c'è un collegamento simbolico a " + (cartella / "altro").string() +
                          GetParam().coda);
    EXPECT_TRUE(std::filesystem::is_symlink(cartella / "veltricanto.lock"));
    EXPECT_EQ(cartella.Leggi("altro"), GetParam().destinazioneEsiste ? "non toccare" : "");
}

INSTANTIATE_TEST_SUITE_P(BloccoIstanzaTest, CollegamentoAlPostoDelBloccoTest,
                         ::testing::Values(CasoCollegamento{"SenzaDestinazione", false, ", che non esiste"},
                                           CasoCollegamento{"AUnFile", true, ""}),
                         NomeDelCaso{});

// Sets a variable of the environment for one test, and puts back what was there.
class Ambiente {
  public:
    Ambiente(const char* nome, const QByteArray& valore)
        : nome_(nome), prima_(qgetenv(nome)), cera_(qEnvironmentVariableIsSet(nome)) {
        qputenv(nome, valore);
    }
    ~Ambiente() {
        if (cera_)
            qputenv(nome_, prima_);
        else
            qunsetenv(nome_);
    }
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

  private:
    const char* nome_;
    QByteArray prima_;
    bool cera_;
};

struct CasoSistema {
    const char* cartella;
    bool diSistema;
};

// Installed programs' folders are never the data folder, even where they can be written.
TEST(CartellaDatiTest, LeCartelleDeiProgrammiInstallatiSonoDelSistema) {
#ifdef _WIN32
    // Where Windows keeps them is read from the environment: set here, so the test names the folders itself.
    const Ambiente programmi("ProgramFiles", "C:\\Programmi");
    const Ambiente programmi32("ProgramFiles(x86)", "C:\\Programmi (x86)");
    const Ambiente programmi64("ProgramW6432", "C:\\Programmi");
    const CasoSistema casi[] = {{"C:/Programmi", true},
                                {"C:\\Programmi\\Veltricanto", true},
                                {"c:/programmi/veltricanto", true},
                                {"C:/Programmi (x86)/Veltricanto", true},
                                {"C:/Programmi Extra", false},
                                {"C:/Users/anna/Veltricanto", false},
                                {"C:/Programmi/../Veltricanto", false}};
#else
    const CasoSistema casi[] = {{"/usr/bin", true},         {"/usr", true},
                                {"/opt/veltricanto", true}, {"/usr/../home/anna", false},
                                {"/usrx/bin", false},       {"/home/anna/bin", false},
                                {"/USR/bin", false}};
#endif
    for (const CasoSistema& caso : casi)
        EXPECT_EQ(CartellaDiSistema(QString::fromUtf8(caso.cartella)), caso.diSistema) << caso.cartella;
}

#if !defined(_WIN32) && !defined(__APPLE__)
QByteArray Byte(const std::filesystem::path& percorso) {
    return QByteArray::fromStdString(percorso.string());
}

TEST(CartellaDatiTest, UnaCartellaDeiDatiXdgRelativaEIgnorata) {
    CartellaTemporanea casa;
    CartellaTemporanea dati;
    const Ambiente home("HOME", Byte(casa.Percorso()));
    const QString predefinita = QString::fromStdString((casa / ".local/share").string());

    {
        const Ambiente xdg("XDG_DATA_HOME", Byte(dati.Percorso()));
        EXPECT_TRUE(CartellaDellUtente().startsWith(Cartella(dati))) << CartellaDellUtente().toStdString();
    }
    {
        const Ambiente xdg("XDG_DATA_HOME", "dati-relativi");
        const QString cartella = CartellaDellUtente();
        EXPECT_TRUE(cartella.startsWith(predefinita)) << cartella.toStdString();
        // Programs started later see the environment as the user set it.
        EXPECT_EQ(qgetenv("XDG_DATA_HOME"), QByteArray("dati-relativi"));
    }
    {
        const Ambiente xdg("XDG_DATA_HOME", "");
        EXPECT_TRUE(CartellaDellUtente().startsWith(predefinita)) << CartellaDellUtente().toStdString();
    }
}
#endif

#ifndef _WIN32
TEST(GestoreSegnaliTest, UnaRichiestaDiTerminareArrivaAlCicloDegliEventi) {
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv);
    for (int segnale : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(segnale);
        int chiamate = 0;
        GestoreSegnali gestore([&chiamate] { ++chiamate; });
        std::raise(segnale);
        EXPECT_EQ(chiamate, 0); // never inside the signal itself
        const QDeadlineTimer scadenza(5000);
        while (chiamate == 0 && !scadenza.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(chiamate, 1);
    }
}
#endif

} // namespace
} // namespace veltricanto::test
