// A document handed over to a printer of a print server of the test's own (a cupsd on a socket in a temporary
// folder, never the system's): the report says what the print server did with it, and "sent" only when it
// made a job.
#include "platform/StampanteQt.h"
#include "supporto/NomeCaso.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

namespace fs = std::filesystem;

// The server's process, known from the socket it answers on.
pid_t ProcessoDelServizio(const std::string& presa) {
    const int descrittore = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    presa.copy(indirizzo.sun_path, sizeof indirizzo.sun_path - 1);
    pid_t processo = 0;
    if (::connect(descrittore, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0) {
        ucred credenziali{};
        socklen_t lunghezza = sizeof credenziali;
        if (::getsockopt(descrittore, SOL_SOCKET, SO_PEERCRED, &credenziali, &lunghezza) == 0)
            processo = credenziali.pid;
    }
    ::close(descrittore);
    return processo;
}

class StampanteCupsTest : public ::testing::Test {
  public:
    // A command of the print server's, run on this server; its error output when it fails.
    static void Comando(const QString& programma, QStringList argomenti) {
        argomenti.prepend(QString::fromStdString(presa_));
        argomenti.prepend(QStringLiteral("-h"));
        QProcess processo;
        processo.start(programma, argomenti);
        ASSERT_TRUE(processo.waitForFinished(30000));
        ASSERT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    }

  protected:
    static void SetUpTestSuite() {
        std::string modello = (fs::temp_directory_path() / "vcups-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modello.data()), nullptr);
        cartella_ = modello;
        fs::permissions(cartella_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
        for (const char* sotto : {"spool", "tmp", "cache", "state"})
            fs::create_directory(cartella_ / sotto);
        presa_ = (cartella_ / "cups.sock").string();
        std::ofstream(cartella_ / "cupsd.conf")
            << "Listen " << presa_ << "\nLogLevel warn\nBrowsing No\n"
            << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            << "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
            << "    Allow all\n  </Limit>\n</Policy>\n";
        const std::string c = cartella_.string();
        std::ofstream(cartella_ / "cups-files.conf")
            << "ServerRoot " << c << "\nRequestRoot " << c << "/spool\nTempDir " << c << "/tmp\nCacheDir "
            << c << "/cache\nStateDir " << c << "/state\nErrorLog " << c << "/error_log\nAccessLog " << c
            << "/access_log\nPageLog " << c << "/page_log\nFileDevice Yes\n";
        // Without -f the server forks, and its first process ends once the server listens.
        QProcess servizio;
        servizio.start(QStringLiteral("cupsd"),
                       {QStringLiteral("-c"), QString::fromStdString(c + "/cupsd.conf"), QStringLiteral("-s"),
                        QString::fromStdString(c + "/cups-files.conf")});
        if (!servizio.waitForStarted()) {
            assente_ = true;
            return;
        }
        ASSERT_TRUE(servizio.waitForFinished(30000));
        ASSERT_EQ(servizio.exitCode(), 0) << servizio.readAllStandardError().toStdString();
        processo_ = ProcessoDelServizio(presa_);
        ASSERT_GT(processo_, 0);
        // Every part of this process that prints, Qt's printing too, asks this server.
        ::setenv("CUPS_SERVER", presa_.c_str(), 1);
        cupsSetServer(presa_.c_str());
    }

    static void TearDownTestSuite() {
        if (processo_ > 0)
            ::kill(processo_, SIGTERM);
        processo_ = 0;
        std::error_code errore;
        fs::remove_all(cartella_, errore);
    }

    void SetUp() override {
        if (assente_)
            GTEST_SKIP() << "cupsd is not installed (scripts/dipendenze.sh installs it)";
        ASSERT_GT(processo_, 0);
    }

    // A queue that throws every document away, as a printer that prints it.
    static void NuovaStampante(const std::string& nome) {
        Comando(QStringLiteral("lpadmin"),
                {QStringLiteral("-p"), QString::fromStdString(nome), QStringLiteral("-E"),
                 QStringLiteral("-v"), QStringLiteral("file:///dev/null"), QStringLiteral("-m"),
                 QStringLiteral("raw")});
    }

    inline static fs::path cartella_;
    inline static std::string presa_;
    inline static pid_t processo_ = 0;
    inline static bool assente_ = false;
};

struct CasoStampaCups {
    const char* nome;
    std::function<void(const QString&)> prima; // done to the printer before the document begins
    std::function<void(const QString&)> dopo;  // after it is drawn, before it is handed over
    bool consegnato;
    const char* detto; // what the report's outcome says, in its reason or its note
    friend void PrintTo(const CasoStampaCups& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class StampaSuCups : public StampanteCupsTest, public ::testing::WithParamInterface<CasoStampaCups> {};

TEST_P(StampaSuCups, LEsitoDiceCiòCheIlServizioDiStampaNeHaFatto) {
    const QString nome = QString::fromUtf8(GetParam().nome);
    NuovaStampante(GetParam().nome);
    if (GetParam().prima)
        GetParam().prima(nome);
    const fs::path dati = cartella_ / ("dati-" + std::string(GetParam().nome));
    fs::create_directory(dati);
    StampanteQt stampante(QString::fromStdString(dati.string()),
                          [nome] { return QPrinterInfo::printerInfo(nome); });
    ASSERT_FALSE(QPrinterInfo::printerInfo(nome).isNull());
    const int lavoriPrima =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, nullptr, nome.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);

    auto documento = stampante.NuovoDocumento("Statistiche Gennaio 2027");
    documento->StampaACapo("Gennaio 2027");
    if (GetParam().dopo)
        GetParam().dopo(nome);
    const EsitoDocumento esito = documento->FineDocumento();

    EXPECT_EQ(esito.consegnato, GetParam().consegnato) << esito.motivo;
    EXPECT_FALSE(esito.suFile);
    const std::string detto = esito.consegnato ? esito.nota : esito.motivo;
    EXPECT_NE(detto.find(GetParam().detto), std::string::npos) << detto;
    if (std::string(GetParam().detto).empty()) {
        EXPECT_EQ(detto, "");
    }
    // A job exists exactly when the document is said to be handed over.
    cups_job_t* lavori = nullptr;
    const int dopo =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori, nome.toUtf8().constData(), 1, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(dopo, lavori);
    EXPECT_EQ(std::max(dopo, 0) - std::max(lavoriPrima, 0), esito.consegnato ? 1 : 0);
    EXPECT_TRUE(fs::is_empty(dati)); // no PDF stands in for a printer that is there
}

INSTANTIATE_TEST_SUITE_P(
    Casi, StampaSuCups,
    ::testing::Values(
        CasoStampaCups{"Accetta", {}, {}, true, ""},
        CasoStampaCups{
            "Rifiuta",
            [](const QString& nome) { StampanteCupsTest::Comando(QStringLiteral("cupsreject"), {nome}); },
            {},
            false,
            "la stampante «Rifiuta» non accetta documenti"},
        CasoStampaCups{
            "Ferma",
            [](const QString& nome) { StampanteCupsTest::Comando(QStringLiteral("cupsdisable"), {nome}); },
            {},
            true,
            "ma la stampante è ferma: il lavoro "},
        CasoStampaCups{
            "Tolta",
            {},
            [](const QString& nome) {
                StampanteCupsTest::Comando(QStringLiteral("lpadmin"), {QStringLiteral("-x"), nome});
            },
            false,
            "la stampante «Tolta» non c'è più nel servizio di stampa"}),
    NomeDelCaso{});

} // namespace
} // namespace veltricanto::test
