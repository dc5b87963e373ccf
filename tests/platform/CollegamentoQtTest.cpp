// The link watch's thread: what it sees reaches the observers on the test's thread, once per change, and a
// look made for an interface no longer followed is not taken for the new one's.
#include "platform/CollegamentoQt.h"
#include "platform/OrologioSistema.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace veltricanto::test {
namespace {

// The system as the test sets it: each name's state, and how many looks each name had. A look at `trattenuto`
// waits until the test lets it go.
class SistemaFinto {
  public:
    StatoCollegamento Guarda(const QString& nome) {
        std::unique_lock blocco(mutex_);
        ++sguardi_[nome];
        cambiato_.notify_all();
        cambiato_.wait(blocco, [&] { return nome != trattenuto_; });
        const auto trovato = stati_.find(nome);
        return trovato == stati_.end() ? StatoCollegamento::Assente : trovato->second;
    }
    void Imposta(const QString& nome, StatoCollegamento stato) {
        std::lock_guard blocco(mutex_);
        stati_[nome] = stato;
    }
    void Trattieni(const QString& nome) {
        std::lock_guard blocco(mutex_);
        trattenuto_ = nome;
        cambiato_.notify_all();
    }
    int Sguardi(const QString& nome) {
        std::lock_guard blocco(mutex_);
        return sguardi_[nome];
    }
    // Until `nome` has had `quanti` looks, or a few seconds have gone.
    bool AttendiSguardi(const QString& nome, int quanti) {
        std::unique_lock blocco(mutex_);
        return cambiato_.wait_for(blocco, std::chrono::seconds(10), [&] { return sguardi_[nome] >= quanti; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable cambiato_;
    std::map<QString, StatoCollegamento> stati_;
    std::map<QString, int> sguardi_;
    QString trattenuto_;
};

class CollegamentoQtTest : public ::testing::Test {
  protected:
    SistemaFinto sistema;
    int cambi = 0;
    // Looks every 5 ms, so the thread's work is seen at once; nothing here depends on how long it takes.
    CollegamentoQt collegamento{[this](const QString& nome) { return sistema.Guarda(nome); }, 5};
    Iscrizione iscrizione = collegamento.Osserva([this] { ++cambi; });

    bool AttendiCambi(int quanti) {
        return QTest::qWaitFor([&] { return cambi >= quanti; }, 10000);
    }
};

TEST_F(CollegamentoQtTest, IlNomeSeguitoEGuardatoSubitoEPoiDalFiloAOgniCambio) {
    sistema.Imposta(QStringLiteral("ppp0"), StatoCollegamento::Spento);
    collegamento.Segui("ppp0");
    EXPECT_EQ(collegamento.Stato(), StatoCollegamento::Spento);
    EXPECT_EQ(cambi, 0);

    const long long primaDelCambio = MillisecondiDallAvvio();
    sistema.Imposta(QStringLiteral("ppp0"), StatoCollegamento::Attivo);
    ASSERT_TRUE(AttendiCambi(1));
    EXPECT_EQ(collegamento.Stato(), StatoCollegamento::Attivo);
    // When the thread saw it, on the meter's clock.
    ASSERT_TRUE(collegamento.VistoAlle().has_value());
    EXPECT_GE(*collegamento.VistoAlle(), primaDelCambio);
    EXPECT_LE(*collegamento.VistoAlle(), MillisecondiDallAvvio());
    sistema.Imposta(QStringLiteral("ppp0"), StatoCollegamento::Assente);
    ASSERT_TRUE(AttendiCambi(2));
    EXPECT_EQ(collegamento.Stato(), StatoCollegamento::Assente);

    // Looks that find nothing new tell no one.
    const int sguardi = sistema.Sguardi(QStringLiteral("ppp0"));
    ASSERT_TRUE(sistema.AttendiSguardi(QStringLiteral("ppp0"), sguardi + 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(cambi, 2);

    // Following none: no look at all.
    collegamento.Segui("");
    EXPECT_EQ(collegamento.Stato(), StatoCollegamento::Assente);
    EXPECT_EQ(sistema.Sguardi(QString()), 0);
}

TEST_F(CollegamentoQtTest, UnoSguardoAlNomeDiPrimaNonValePerIlNuovo) {
    sistema.Imposta(QStringLiteral("ppp0"), StatoCollegamento::Attivo);
    sistema.Imposta(QStringLiteral("wwan0"), StatoCollegamento::Spento);
    collegamento.Segui("ppp0");
    ASSERT_EQ(collegamento.Stato(), StatoCollegamento::Attivo);
    // The thread is caught in a look at ppp0 when wwan0 is chosen.
    sistema.Trattieni(QStringLiteral("ppp0"));
    const int sguardi = sistema.Sguardi(QStringLiteral("ppp0"));
    ASSERT_TRUE(sistema.AttendiSguardi(QStringLiteral("ppp0"), sguardi + 1));
    collegamento.Segui("wwan0");
    EXPECT_EQ(collegamento.Stato(), StatoCollegamento::Spento);
    sistema.Trattieni({});

    // Once the thread has looked at wwan0 twice, the look at ppp0 (up) was posted before both.
    const int sguardiWwan0 = sistema.Sguardi(QStringLiteral("wwan0"));
    ASSERT_TRUE(sistema.AttendiSguardi(QStringLiteral("wwan0"), sguardiWwan0 + 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(collegamento.Stato(), StatoCollegamento::Spento);
    EXPECT_EQ(cambi, 0);
}

TEST(StatoInterfacciaTest, UnNomeCheIlSistemaNonHaEAssente) {
    EXPECT_EQ(StatoInterfaccia(QString()), StatoCollegamento::Assente);
    EXPECT_EQ(StatoInterfaccia(QStringLiteral("veltricanto-nessuna")), StatoCollegamento::Assente);
}

#if defined(Q_OS_LINUX)
// The loopback is there and up on every Linux system: seen as up and running, never offered for a call, and
// listed once although it comes with an address of each family.
TEST(StatoInterfacciaTest, IlLoopbackSiVedeMaNonSiOffre) {
    EXPECT_EQ(StatoInterfaccia(QStringLiteral("lo")), StatoCollegamento::Attivo);
    CollegamentoQt collegamento;
    std::vector<std::string> nomi;
    for (const InterfacciaDiRete& interfaccia : collegamento.Interfacce()) {
        nomi.push_back(interfaccia.nome);
        EXPECT_EQ(interfaccia.nomeMostrato, interfaccia.nome); // Linux shows its own names
    }
    EXPECT_EQ(std::count(nomi.begin(), nomi.end(), "lo"), 0);
    for (const std::string& nome : nomi)
        EXPECT_EQ(std::count(nomi.begin(), nomi.end(), nome), 1) << nome;
}
#endif

} // namespace
} // namespace veltricanto::test
