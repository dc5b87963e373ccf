// A file is written whole or not at all, whoever writes it: the old file or the whole new one under its name,
// and no temporary left behind.
#include "platform/ScritturaAtomica.h"
#include "supporto/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace veltricanto::test {
namespace {

TEST(ScritturaAtomicaTest, IlFileNuovoPrendeIlPostoDelVecchioSoloQuandoEIntero) {
    CartellaTemporanea cartella;
    cartella.Scrivi("Cost.ini", "di prima");
    ScritturaAtomica scrittura;
    std::error_code errore;
    // The final path is given already here, yet opening leaves the file under it untouched.
    ASSERT_TRUE(scrittura.Apri(cartella / "Cost.ini", errore)) << errore.message();
    EXPECT_TRUE(scrittura.Scrivi("nuovo "));
    EXPECT_TRUE(scrittura.Scrivi("e intero"));
    // Until it is handed over, the name holds the old file.
    EXPECT_EQ(cartella.Leggi("Cost.ini"), "di prima");
    ASSERT_TRUE(scrittura.Sostituisci(cartella / "Cost.ini", errore)) << errore.message();
    EXPECT_EQ(cartella.Leggi("Cost.ini"), "nuovo e intero");
    // The temporary has become the file itself, so a single name remains.
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()), std::vector<std::string>{"Cost.ini"});
}

TEST(ScritturaAtomicaTest, UnaSostituzioneCheFallisceLasciaIlPostoComEraESenzaTemporanei) {
    CartellaTemporanea cartella;
    // A folder with something in it holds the target name, so a file cannot take its place.
    std::filesystem::create_directory(cartella / "cartella");
    cartella.Scrivi("cartella/dentro", "di prima");
    ScritturaAtomica scrittura;
    std::error_code errore;
    // Opening succeeds all the same: the obstacle shows only at the replacement.
    ASSERT_TRUE(scrittura.Apri(cartella / "cartella", errore)) << errore.message();
    EXPECT_TRUE(scrittura.Scrivi("nuovo"));
    EXPECT_FALSE(scrittura.Sostituisci(cartella / "cartella", errore));
    EXPECT_TRUE(errore);
    EXPECT_EQ(cartella.Leggi("cartella/dentro"), "di prima");
    // The writer is still alive here, so the temporary was removed by the failed replacement, not
    // by the destructor.
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()), std::vector<std::string>{"cartella"});
}

TEST(ScritturaAtomicaTest, UnNomePresoNonVieneSostituitoEIlFileAttendeUnAltroNome) {
    CartellaTemporanea cartella;
    cartella.Scrivi("Stampa.pdf", "di prima");
    std::error_code errore;
    {
        ScritturaAtomica scrittura;
        ASSERT_TRUE(scrittura.Apri(cartella / "Stampa.pdf", errore)) << errore.message();
        EXPECT_TRUE(scrittura.Scrivi("documento"));
        // A taken name is reported as file_exists and the written content is kept, so the same
        // writer can be handed over again under another name without writing anew.
        EXPECT_FALSE(scrittura.ConsegnaSenzaSostituire(cartella / "Stampa.pdf", errore));
        EXPECT_EQ(errore, std::errc::file_exists) << errore.message();
        ASSERT_TRUE(scrittura.ConsegnaSenzaSostituire(cartella / "Stampa (2).pdf", errore))
            << errore.message();
    }
    EXPECT_EQ(cartella.Leggi("Stampa.pdf"), "di prima");
    EXPECT_EQ(cartella.Leggi("Stampa (2).pdf"), "documento");
    // In byte order the space of "Stampa (2).pdf" comes before the dot of "Stampa.pdf".
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()),
              (std::vector<std::string>{"Stampa (2).pdf", "Stampa.pdf"}));
}

TEST(ScritturaAtomicaTest, CioCheNonVieneConsegnatoVieneTolto) {
    CartellaTemporanea cartella;
    std::error_code errore;
    {
        // The inner scope ends the writer's life before the last check: its destructor has to
        // remove what was never handed over.
        ScritturaAtomica scrittura;
        ASSERT_TRUE(scrittura.Apri(cartella / "Stampa.pdf", errore)) << errore.message();
        EXPECT_TRUE(scrittura.Scrivi("mezzo documento"));
        // The one entry is the file being written. Without this check, an empty folder at the end
        // would prove nothing.
        EXPECT_EQ(NomiNellaCartella(cartella.Percorso()).size(), 1u);
    }
    EXPECT_TRUE(NomiNellaCartella(cartella.Percorso()).empty());
}

} // namespace
} // namespace veltricanto::test
