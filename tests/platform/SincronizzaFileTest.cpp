// Pushing a written file onto the disk: what it reports, and that the bytes are there for another reader.
#include "platform/SincronizzaFile.h"

#include "supporto/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace veltricanto::test {
namespace {

TEST(SincronizzaFileTest, IByteScrittiSonoSulDiscoPerChiApreIlFileDopo) {
    CartellaTemporanea cartella;
    const std::string percorso = (cartella / "dati.bin").string();
    std::FILE* file = std::fopen(percorso.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite("44 byte", 1, 7, file), 7U);
    // Still open, as the log is for the whole run: the bytes must not wait for the close.
    EXPECT_TRUE(SincronizzaSuDisco(file));
    EXPECT_EQ(cartella.Leggi("dati.bin"), "44 byte");
    std::fclose(file);
}

TEST(SincronizzaFileTest, NessunFileNessunaSincronizzazione) {
    EXPECT_FALSE(SincronizzaSuDisco(nullptr));
}

} // namespace
} // namespace veltricanto::test
