// A second start in a data folder asks the copy running there to show its window; other folders' copies are
// not asked, and a socket a killed copy left behind does not stand in the way.
#include "platform/IstanzaUnica.h"

#include "supporto/CartellaTemporanea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace veltricanto::test {
namespace {

// A runtime folder of the case's own: the machine's may hold a running copy's socket.
class IstanzaUnicaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        prima_ = qgetenv("XDG_RUNTIME_DIR");
        runtime = QString::fromStdString((cartella.Percorso() / "runtime").string());
        QDir().mkpath(runtime);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", prima_); }

    QString Cartella(const char* nome) const {
        const QString percorso = QString::fromStdString((cartella.Percorso() / nome).string());
        QDir().mkpath(percorso);
        return percorso;
    }
    // The sockets in the runtime folder.
    QStringList Prese() const {
        return QDir(runtime).entryList({QStringLiteral("veltricanto-*.sock")}, QDir::System);
    }

    // A second start asks from a process of its own, while this copy's event loop runs: here from a thread.
    static bool Chiedi(const QString& dati) {
        std::future<bool> chiesto =
            std::async(std::launch::async, [dati] { return IstanzaUnica(dati).ChiediDiMostrarsi(); });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return chiesto.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000));
        return chiesto.get();
    }

    CartellaTemporanea cartella;
    QString runtime;

  private:
    QByteArray prima_;
};

TEST_F(IstanzaUnicaTest, LaSecondaPartenzaChiedeAllaPrimaDiMostrarsi) {
    const QString dati = Cartella("dati");
    IstanzaUnica prima(dati);
    int mostrata = 0;
    ASSERT_TRUE(prima.Ascolta([&mostrata] { ++mostrata; }));

    EXPECT_TRUE(Chiedi(dati));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mostrata == 1; }, 5000));
    // Asked again later, it shows itself again.
    EXPECT_TRUE(Chiedi(dati));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mostrata == 2; }, 5000));

    // A copy of another folder is another program's: never asked.
    EXPECT_FALSE(Chiedi(Cartella("altri")));
    QCoreApplication::processEvents();
    EXPECT_EQ(mostrata, 2);
}

TEST_F(IstanzaUnicaTest, SenzaUnaCopiaInAscoltoNessunoEChiesto) {
    const QString dati = Cartella("dati");
    EXPECT_FALSE(Chiedi(dati));
    {
        IstanzaUnica chiusa(dati);
        ASSERT_TRUE(chiusa.Ascolta([] {}));
    }
    // The copy that ended stopped listening.
    EXPECT_FALSE(Chiedi(dati));
}

#ifndef _WIN32
// What a connection that is not a second start sends is ignored.
TEST_F(IstanzaUnicaTest, AltroCheUnaRichiestaNonMostraNulla) {
    const QString dati = Cartella("dati");
    IstanzaUnica prima(dati);
    int mostrata = 0;
    ASSERT_TRUE(prima.Ascolta([&mostrata] { ++mostrata; }));
    // Through the socket the runtime folder holds, as the second start finds it.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    ASSERT_FALSE(runtime.isEmpty());
    const QStringList prese =
        QDir(QString::fromLocal8Bit(runtime)).entryList({QStringLiteral("veltricanto-*.sock")}, QDir::System);
    ASSERT_EQ(prese.size(), 1);
    const QByteArray percorso = runtime + "/" + prese.front().toUtf8();
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    std::memcpy(indirizzo.sun_path, percorso.constData(), static_cast<std::size_t>(percorso.size()));
    for (const QByteArray& detto : {QByteArray("mostrami\n"), QByteArray(), QByteArray("most")}) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo), 0);
        ASSERT_EQ(::write(socket, detto.constData(), static_cast<std::size_t>(detto.size())), detto.size());
        ::close(socket);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    EXPECT_EQ(mostrata, 0);
    EXPECT_TRUE(Chiedi(dati));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mostrata == 1; }, 5000));
}

// A copy killed leaves its socket in the runtime folder: the next copy of that folder listens all the same.
TEST_F(IstanzaUnicaTest, LaPresaDiUnaCopiaUccisaNonImpedisceLAscolto) {
    const QString dati = Cartella("dati");
    QByteArray percorso;
    {
        IstanzaUnica finita(dati);
        ASSERT_TRUE(finita.Ascolta([] {}));
        ASSERT_EQ(Prese().size(), 1);
        percorso = QFile::encodeName(runtime + QLatin1Char('/') + Prese().front());
    }
    // What a kill leaves: a socket under that name that no one listens to.
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    std::memcpy(indirizzo.sun_path, percorso.constData(), static_cast<std::size_t>(percorso.size()));
    const int morta = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(morta, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo), 0);
    ::close(morta);
    ASSERT_EQ(Prese().size(), 1);

    IstanzaUnica nuova(dati);
    int mostrata = 0;
    ASSERT_TRUE(nuova.Ascolta([&mostrata] { ++mostrata; }));
    EXPECT_TRUE(Chiedi(dati));
    EXPECT_TRUE(QTest::qWaitFor([&] { return mostrata == 1; }, 5000));
}
#endif

} // namespace
} // namespace veltricanto::test
