// A finished file takes its name only where none stands, on every system.
#include "platform/Rinomina.h"
#include "supporto/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace veltricanto::test {
namespace {

TEST(RinominaTest, UnNomeLiberoVienePreso) {
    CartellaTemporanea cartella;
    cartella.Scrivi("nuovo.tmp", "intero");
    std::error_code errore;
    EXPECT_TRUE(RinominaSenzaSostituire(cartella / "nuovo.tmp", cartella / "finale.pdf", errore));
    EXPECT_FALSE(errore);
    // The whole listing is compared, so this also fails if nuovo.tmp stays behind beside the new
    // name.
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()), std::vector<std::string>{"finale.pdf"});
    EXPECT_EQ(cartella.Leggi("finale.pdf"), "intero");
}

TEST(RinominaTest, UnNomePresoNonVieneSostituito) {
    CartellaTemporanea cartella;
    cartella.Scrivi("nuovo.tmp", "intero");
    cartella.Scrivi("finale.pdf", "di prima");
    // A folder holds a name as much as a file does. Plain POSIX rename would replace finale.pdf
    // silently and refuse cartella.pdf with a different error, is a directory.
    std::filesystem::create_directory(cartella / "cartella.pdf");
    for (const char* preso : {"finale.pdf", "cartella.pdf"}) {
        SCOPED_TRACE(preso);
        // Fresh each round, so the second name cannot pass on the error left by the first.
        std::error_code errore;
        EXPECT_FALSE(RinominaSenzaSostituire(cartella / "nuovo.tmp", cartella / preso, errore));
        EXPECT_EQ(errore, std::errc::file_exists) << errore.message();
    }
    // Both rounds use this one source, so a refusal must leave it in place.
    EXPECT_EQ(cartella.Leggi("nuovo.tmp"), "intero");
    EXPECT_EQ(cartella.Leggi("finale.pdf"), "di prima");
}

TEST(RinominaTest, UnCollegamentoSenzaDestinazioneOccupaIlNome) {
    CartellaTemporanea cartella;
    cartella.Scrivi("nuovo.tmp", "intero");
    std::error_code errore;
    // The target is never created: a check with exists(), which follows links, would take
    // finale.pdf for free.
    std::filesystem::create_symlink(cartella / "nessuno", cartella / "finale.pdf", errore);
    // MinGW-w64's standard library makes no symbolic links on Windows: skipped there, and under Wine.
    if (errore) {
        GTEST_SKIP() << "symbolic links are not available here: " << errore.message();
    }
    EXPECT_FALSE(RinominaSenzaSostituire(cartella / "nuovo.tmp", cartella / "finale.pdf", errore));
    EXPECT_EQ(errore, std::errc::file_exists) << errore.message();
    // Nor was anything created through the link.
    EXPECT_FALSE(std::filesystem::exists(cartella / "nessuno"));
    EXPECT_EQ(cartella.Leggi("nuovo.tmp"), "intero");
}

} // namespace
} // namespace veltricanto::test
