// Program start without a shell: the command line's words reach the program as they are.
#include "meter/RegistroChiamate.h"
#include "platform/AvvioProgrammiQt.h"
#include "platform/GestoreSegnali.h"
#include "supporto/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <filesystem>

namespace veltricanto::test {
namespace {

#ifndef _WIN32
// Waits for a file that a started program writes; the program runs on its own, so the test polls briefly.
std::string Attendi(const CartellaTemporanea& cartella, const std::string& nome) {
    QElapsedTimer tempo;
    tempo.start();
    while (tempo.elapsed() < 10'000) {
        const std::string contenuto = cartella.Leggi(nome);
        if (!contenuto.empty() && contenuto.back() == '\n')
            return contenuto;
        QThread::msleep(20);
    }
    return {};
}

std::string Script(const CartellaTemporanea& cartella, const std::string& nome, const std::string& corpo) {
    const auto percorso = cartella / nome;
    cartella.Scrivi(nome, "#!/bin/sh\n" + corpo);
    std::filesystem::permissions(percorso, std::filesystem::perms::owner_all);
    return percorso.string();
}

TEST(AvvioProgrammiTest, IParametriArrivanoComeParoleSenzaShell) {
    CartellaTemporanea cartella;
    const std::string uscita = (cartella / "uscita.txt").string();
    const std::string script =
        Script(cartella, "scrivi.sh", "printf '%s|' \"$@\" > '" + uscita + "'; echo >> '" + uscita + "'\n");
    AvvioProgrammiQt avvio;
    // No shell: the semicolon and the $ are plain characters of the arguments.
    ASSERT_TRUE(avvio.Avvia(script + " uno \"due tre\" \";touch x\" $HOME"));
    EXPECT_EQ(Attendi(cartella, "uscita.txt"), "uno|due tre|;touch x|$HOME|\n");
    EXPECT_FALSE(std::filesystem::exists(cartella / "x"));
}

TEST(AvvioProgrammiTest, UnProgrammaAvviatoNonEreditaIlRegistroNeISegnali) {
    CartellaTemporanea cartella;
    RegistroChiamate registro;
    ASSERT_TRUE(registro.Apri(cartella / "costi.rec"));
    int argc = 1;
    char nome[] = "test";
    char* argv[] = {nome, nullptr};
    QCoreApplication app(argc, argv); // the signal handler's notifier needs one
    GestoreSegnali segnali([] {});
    const std::string uscita = (cartella / "descrittori.txt").string();
    const std::string script = Script(cartella, "elenca.sh",
                                      "ls -l /proc/$$/fd > '" + uscita + ".tmp'; mv '" + uscita + ".tmp' '" +
                                          uscita + "'; echo fine >> '" + uscita + "'\n");
    AvvioProgrammiQt avvio;
    ASSERT_TRUE(avvio.Avvia(script));
    const std::string descrittori = Attendi(cartella, "descrittori.txt");
    ASSERT_NE(descrittori.find("fine"), std::string::npos);
    EXPECT_EQ(descrittori.find("costi.rec"), std::string::npos) << descrittori;
    EXPECT_EQ(descrittori.find("socket:"), std::string::npos) << descrittori;
}

TEST(AvvioProgrammiTest, UnProgrammaInUnaCartellaConSpaziParte) {
    CartellaTemporanea cartella;
    std::filesystem::create_directory(cartella / "Miei Programmi");
    const std::string uscita = (cartella / "fatto.txt").string();
    const std::string script = Script(cartella, "Miei Programmi/avvia.sh", "echo fatto > '" + uscita + "'\n");
    AvvioProgrammiQt avvio;
    ASSERT_TRUE(avvio.Avvia(script));
    EXPECT_EQ(Attendi(cartella, "fatto.txt"), "fatto\n");
}
#endif

TEST(AvvioProgrammiTest, UnaRigaVuotaOUnProgrammaInesistenteNonParte) {
    AvvioProgrammiQt avvio;
    EXPECT_FALSE(avvio.Avvia(""));
    EXPECT_FALSE(avvio.Avvia("   "));
    EXPECT_FALSE(avvio.Avvia("/percorso/che/non/esiste/programma"));
}

} // namespace
} // namespace veltricanto::test
