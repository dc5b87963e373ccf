// The lock that keeps a second copy of the program off the same files, and the signals that end the program.
#include "platform/CartellaDati.h"
#include "platform/GestoreSegnali.h"
#include "supporto/CartellaTemporanea.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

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
