// Program start without a shell: the command line's words reach the program as they are.
#include "platform/AvvioProgrammiQt.h"
#include "platform/GestoreSegnali.h"
#include "supporto/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>

namespace veltricanto::test {
namespace {

#ifndef _WIN32
TEST(AvvioProgrammiTest, IParametriArrivanoComeParoleSenzaShell) {
    CartellaTemporanea cartella;
    const std::string uscita = (cartella / "uscita.txt").string();
    // The output is written under a .tmp name and then renamed, so the awaited file appears under
    // its final name only once its content is complete.
    const std::string script =
        cartella.Script("scrivi.sh", "{ printf '%s|' \"$@\"; echo; } > '" + uscita + ".tmp'; mv '" + uscita +
                                         ".tmp' '" + uscita + "'\n");
    AvvioProgrammiQt avvio;
    // No shell: the semicolon and the $ are plain characters of the arguments.
    ASSERT_TRUE(avvio.Avvia(script + " uno \"due tre\" \";touch x\" $HOME"));
    // The script's printf reuses its format for each argument, so every word ends with a bar: four
    // bars mean four arguments, with "due tre" kept as one and its quotes gone.
    EXPECT_EQ(cartella.Attendi("uscita.txt"), "uno|due tre|;touch x|$HOME|\n");
    EXPECT_FALSE(std::filesystem::exists(cartella / "x"));
}

TEST(AvvioProgrammiTest, UnProgrammaAvviatoNonEreditaISegnali) {
    CartellaTemporanea cartella;
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv); // the signal handler's notifier needs one
    // The handler must exist before the start below, or there would be no descriptors of its own
    // for the program to inherit.
    GestoreSegnali segnali([] {});
    const std::string uscita = (cartella / "descrittori.txt").string();
    // $$ is the script's own shell, so the list shows what the started program holds. On Linux a
    // socket appears there as a link to "socket:" and a number.
    const std::string script =
        cartella.Script("elenca.sh", "{ ls -l /proc/$$/fd; echo fine; } > '" + uscita + ".tmp'; mv '" +
                                         uscita + ".tmp' '" + uscita + "'\n");
    AvvioProgrammiQt avvio;
    ASSERT_TRUE(avvio.Avvia(script));
    const std::string descrittori = cartella.Attendi("descrittori.txt");
    // Without the closing word an empty or cut list would pass the next check, having no socket in
    // it.
    ASSERT_NE(descrittori.find("fine"), std::string::npos);
    EXPECT_EQ(descrittori.find("socket:"), std::string::npos) << descrittori;
}

TEST(AvvioProgrammiTest, UnProgrammaInUnaCartellaConSpaziParte) {
    CartellaTemporanea cartella;
    std::filesystem::create_directory(cartella / "Miei Programmi");
    const std::string uscita = (cartella / "fatto.txt").string();
    const std::string script =
        cartella.Script("Miei Programmi/avvia.sh",
                        "echo fatto > '" + uscita + ".tmp'; mv '" + uscita + ".tmp' '" + uscita + "'\n");
    AvvioProgrammiQt avvio;
    ASSERT_TRUE(avvio.Avvia(script));
    EXPECT_EQ(cartella.Attendi("fatto.txt"), "fatto\n");
}
#endif

// Unlike the tests above, this one runs on Windows too. Blanks alone make no word, so there is no
// program to start, and a missing program is told by the return value.
TEST(AvvioProgrammiTest, UnaRigaVuotaOUnProgrammaInesistenteNonParte) {
    AvvioProgrammiQt avvio;
    EXPECT_FALSE(avvio.Avvia(""));
    EXPECT_FALSE(avvio.Avvia("   "));
    EXPECT_FALSE(avvio.Avvia("/percorso/che/non/esiste/programma"));
}

} // namespace
} // namespace veltricanto::test
