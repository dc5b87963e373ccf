// The picker's decisions: joined paths, accepted programs and the folder a slot opens on.
#include "config/SceltaProgramma.h"

#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace veltricanto::test {
namespace {

namespace fs = std::filesystem;

// Checks how a folder and a file name become one path, which names pass as programs, and how a
// path is cut back to its folder. The separator style is an argument and not taken from the
// platform, so the Windows and POSIX rows of the path tables run on either system. Only the
// ProgrammaAccettato tests use the disk, through a temporary folder, because there the execute
// permission can decide. The last test chains joining and cutting to show that a root survives
// both.
struct CasoUnione {
    const char* nome;
    StileSeparatori stile;
    const char* cartella;
    const char* file;
    const char* atteso;
};

class UnisciPercorsoTest : public testing::TestWithParam<CasoUnione> {};

TEST_P(UnisciPercorsoTest, UnSoloSeparatore) {
    const CasoUnione& caso = GetParam();
    EXPECT_EQ(UnisciPercorso(caso.cartella, caso.file, caso.stile), caso.atteso);
}

// A separator is added only when the folder does not already end in one: "C:\NET" gets a
// backslash, "C:\" and "C:/" do not. "C:" alone gets one too, because "C:x.com" would mean the
// drive's current folder and not its root. Under POSIX a backslash is an ordinary character, so
// "/a\" still needs a slash.
INSTANTIATE_TEST_SUITE_P(
    Casi, UnisciPercorsoTest,
    testing::Values(CasoUnione{"CartellaWindows", StileSeparatori::Windows, "C:\\NET", "dialer.exe",
                               "C:\\NET\\dialer.exe"},
                    CasoUnione{"RadiceWindows", StileSeparatori::Windows, "C:\\", "x.com", "C:\\x.com"},
                    CasoUnione{"RadiceWindowsConBarra", StileSeparatori::Windows, "C:/", "x.com", "C:/x.com"},
                    CasoUnione{"UnitaSenzaSeparatore", StileSeparatori::Windows, "C:", "x.com", "C:\\x.com"},
                    CasoUnione{"CartellaPosix", StileSeparatori::Posix, "/usr/bin", "ppp", "/usr/bin/ppp"},
                    CasoUnione{"RadicePosix", StileSeparatori::Posix, "/", "x", "/x"},
                    CasoUnione{"BarraRovesciataNonSeparaSuPosix", StileSeparatori::Posix, "/a\\", "x",
                               "/a\\/x"}),
    NomeDelCaso());

TEST(FinaleAccettatoTest, QuattroFinaliInOgniMaiuscolaOMinuscola) {
    for (const char* nome : {"dialer.exe", "DIALER.EXE", "x.com", "Avvia.Bat", "4dos.btm", "C:\\x.COM"}) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(FinaleAccettato(nome));
    }
    // The dot is part of the ending and only the last ending counts, so "exe", "dialerexe" and
    // "dialer.exe.txt" all fail. "x.cmd" is refused as well: the list is closed at four, whatever
    // else Windows can run.
    for (const char* nome : {"readme.txt", "exe", "dialer.exe.txt", "dialerexe", "x.cmd", ".ex", ""}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(FinaleAccettato(nome));
    }
}

class ProgrammaAccettatoTest : public testing::Test {
  protected:
    std::string Crea(const std::string& nome, bool eseguibile) {
        cartella_.Scrivi(nome, "#!/bin/sh\n");
        // The file must exist before its permissions can change, hence the write first. All three
        // execute bits move together, so the result does not depend on whether the user running
        // the test is owner, group or other.
        fs::permissions(cartella_ / nome,
                        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        eseguibile ? fs::perm_options::add : fs::perm_options::remove);
        return (cartella_ / nome).string();
    }
    test::CartellaTemporanea cartella_;
};

TEST_F(ProgrammaAccettatoTest, SuPosixBastaIlPermessoDiEsecuzione) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so on Windows the rest is compiled but not run.
    GTEST_SKIP() << "Windows gives every file the execute permission";
#endif
    // The name has no accepted ending, so only the permission can make it pass.
    const std::string script = Crea("connetti", true);
    const std::string testo = Crea("readme.txt", false);
    EXPECT_TRUE(ProgrammaAccettato(script, StileSeparatori::Posix));
    EXPECT_FALSE(ProgrammaAccettato(testo, StileSeparatori::Posix));
    // Windows knows programs by their ending alone.
    EXPECT_FALSE(ProgrammaAccettato(script, StileSeparatori::Windows));
    // A folder is executable too, but it is no program.
    EXPECT_FALSE(ProgrammaAccettato(cartella_.Percorso().string(), StileSeparatori::Posix));
}

// An accepted ending decides without looking at the disk: "manca.exe" was never created and still
// passes under POSIX. Without such an ending a missing file is simply refused.
TEST_F(ProgrammaAccettatoTest, IlFinaleBastaAncheSenzaFile) {
    EXPECT_TRUE(ProgrammaAccettato((cartella_ / "manca.exe").string(), StileSeparatori::Posix));
    EXPECT_TRUE(ProgrammaAccettato("C:\\NET\\DIALER.EXE", StileSeparatori::Windows));
    EXPECT_FALSE(ProgrammaAccettato((cartella_ / "manca").string(), StileSeparatori::Posix));
}

struct CasoCartella {
    const char* nome;
    StileSeparatori stile;
    const char* testo;
    const char* atteso;
};

class CartellaDelTestoTest : public testing::TestWithParam<CasoCartella> {};

TEST_P(CartellaDelTestoTest, CartellaPrimaDellUltimoSeparatore) {
    const CasoCartella& caso = GetParam();
    EXPECT_EQ(CartellaDelTesto(caso.testo, caso.stile), caso.atteso);
}

// A root keeps its separator, so "C:\x.com" gives "C:\" and "/x" gives "/". Text with no separator
// gives an empty folder, and that includes "C:dialer.exe", where the colon does not count as one.
// The same backslashed path that gives "C:\NET" for Windows is one bare name under POSIX and gives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Casi, CartellaDelTestoTest,
    testing::Values(
        CasoCartella{"ProgrammaInCartella", StileSeparatori::Windows, "C:\\NET\\DIALER.EXE", "C:\\NET"},
        CasoCartella{"ProgrammaNellaRadice", StileSeparatori::Windows, "C:\\x.com", "C:\\"},
        CasoCartella{"BarreDiritteSuWindows", StileSeparatori::Windows, "D:/giochi/doom.exe", "D:/giochi"},
        CasoCartella{"RadiceSenzaUnita", StileSeparatori::Windows, "\\x.com", "\\"},
        CasoCartella{"NomeNudo", StileSeparatori::Windows, "dialer.exe", ""},
        CasoCartella{"UnitaSenzaSeparatore", StileSeparatori::Windows, "C:dialer.exe", ""},
        CasoCartella{"ProgrammaPosix", StileSeparatori::Posix, "/usr/local/bin/pppd", "/usr/local/bin"},
        CasoCartella{"RadicePosix", StileSeparatori::Posix, "/x", "/"},
        CasoCartella{"BarraRovesciataSuPosix", StileSeparatori::Posix, "C:\\NET\\DIALER.EXE", ""},
        CasoCartella{"Vuoto", StileSeparatori::Posix, "", ""}),
    NomeDelCaso());

// What the picker stores for a program in a root comes back as that root when the slot is picked again.
TEST(SceltaProgrammaTest, LaRadiceFaIlGiroCompleto) {
    for (const StileSeparatori stile : {StileSeparatori::Windows, StileSeparatori::Posix}) {
        const std::string radice = stile == StileSeparatori::Windows ? "C:\\" : "/";
        // Joining must not double the root's separator, and cutting must not drop it: "C:\"
        // becomes "C:\x.com" and then "C:\" again, not "C:".
        const std::string percorso = UnisciPercorso(radice, "x.com", stile);
        SCOPED_TRACE(percorso);
        EXPECT_EQ(CartellaDelTesto(percorso, stile), radice);
    }
}

} // namespace
} // namespace veltricanto::test
