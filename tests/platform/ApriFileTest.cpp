// Files opened so that started programs never get them, under any name.
#include "platform/ApriFile.h"
#include "platform/FileTemporaneo.h"

#include "supporto/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace veltricanto::test {
namespace {

TEST(ApriFileTest, UnProgrammaAvviatoNonLoEredita) {
    CartellaTemporanea cartella;
    cartella.Scrivi("costi.rec", "");
    for (const char* modo : {"rb", "r+b", "w+b"}) {
        SCOPED_TRACE(modo);
        std::FILE* file = ApriFileNonEreditabile(cartella / "costi.rec", modo);
        ASSERT_NE(file, nullptr);
        EXPECT_FALSE(Ereditabile(file));
        std::fclose(file);
    }
    // What the check would see of a file opened the ordinary way, which every started program inherits.
    std::FILE* comune = std::fopen((cartella / "costi.rec").string().c_str(), "rb");
    ASSERT_NE(comune, nullptr);
    EXPECT_TRUE(Ereditabile(comune));
    std::fclose(comune);
}

// A user's folder may be named in any language; on Windows the name must not pass through the code page.
TEST(ApriFileTest, UnaCartellaConLettereNonAscii) {
    CartellaTemporanea cartella;
    const std::filesystem::path dentro = cartella.Percorso() / std::filesystem::path(u8"Città-Ω");
    std::filesystem::create_directory(dentro);
    std::FILE* file = ApriFileNonEreditabile(dentro / "costi.rec", "w+b");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite("record", 1, 6, file), 6U);
    std::fclose(file);
    EXPECT_EQ(std::filesystem::file_size(dentro / "costi.rec"), 6U);
    EXPECT_EQ(ApriFileNonEreditabile(dentro / "mancante.rec", "rb"), nullptr);
}

// The temporary that replaces Cost.ini: beside it under a new name, never inherited, never an existing file.
TEST(ApriFileTest, IlTemporaneoAccantoNonSiEreditaENonRiprendeUnNome) {
    CartellaTemporanea cartella;
    const std::filesystem::path dentro = cartella.Percorso() / std::filesystem::path(u8"Città-Ω");
    std::filesystem::create_directory(dentro);
    std::filesystem::path primo;
    std::filesystem::path secondo;
    std::error_code errore;
    std::FILE* file = CreaTemporaneoAccanto(dentro / "Cost.ini", primo, errore);
    ASSERT_NE(file, nullptr) << errore.message();
    EXPECT_FALSE(Ereditabile(file));
    ASSERT_EQ(std::fwrite("[Data]", 1, 6, file), 6U);
    std::FILE* altro = CreaTemporaneoAccanto(dentro / "Cost.ini", secondo, errore);
    ASSERT_NE(altro, nullptr) << errore.message();
    std::fclose(altro);
    std::fclose(file);

    EXPECT_EQ(primo.parent_path(), dentro);
    EXPECT_NE(primo, secondo);
    EXPECT_EQ(std::filesystem::file_size(primo), 6U);
    EXPECT_EQ(std::filesystem::file_size(secondo), 0U);
    EXPECT_FALSE(std::filesystem::exists(dentro / "Cost.ini"));

    std::filesystem::path nessuno = "non vuoto";
    EXPECT_EQ(CreaTemporaneoAccanto(dentro / "mancante" / "Cost.ini", nessuno, errore), nullptr);
    EXPECT_TRUE(nessuno.empty());
    EXPECT_TRUE(errore);
}

} // namespace
} // namespace veltricanto::test
