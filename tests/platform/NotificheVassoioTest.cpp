// The notices in the balloon of the tray's icon, as Windows shows them: each in the balloon while there is
// one to show it, in the notice's window otherwise.
#include "platform/NotificheVassoio.h"

#include "platform/AvvisiQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace veltricanto::test {
namespace {

using Fumetti = std::vector<std::tuple<QString, QString, GenereAvviso>>;

// The notice windows on screen.
std::size_t FinestreAperte() {
    std::size_t aperte = 0;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(finestra) && finestra->isVisible()) {
            ++aperte;
            finestra->close();
        }
    }
    return aperte;
}

// A balloon shown takes the notice with its kind; a balloon that cannot show it, or none yet, leaves it to
// the window, from the event loop, as the desktop's notifications do.
TEST(NotificheVassoioTest, NelFumettoQuandoCeAltrimentiNellaFinestra) {
    const struct {
        const char* nome;
        bool fumetto;
        bool mostrato;
    } casi[] = {
        {"SenzaIcona", false, false}, {"FumettoCheNonSiMostra", true, false}, {"Fumetto", true, true}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        NotificheVassoio notifiche;
        Fumetti fumetti;
        if (caso.fumetto)
            notifiche.ImpostaFumetto([&](const QString& titolo, const QString& testo, GenereAvviso genere) {
                fumetti.emplace_back(titolo, testo, genere);
                return caso.mostrato;
            });
        std::vector<std::string> scritti;
        AvvisiQt avvisi([&](const std::string& testo) { scritti.push_back(testo); }, &notifiche);
        avvisi.Avvisa("È stato raggiunto il 100 % del limite di spesa mensile");
        avvisi.Informa("Stampa inviata");
        QCoreApplication::processEvents(); // the step is over: the notices go out
        QCoreApplication::processEvents(); // and those the balloon could not show, to their windows
        const Fumetti attesi{
            {QStringLiteral("Veltricanto"),
             QStringLiteral("È stato raggiunto il 100 % del limite di spesa mensile"),
             GenereAvviso::Avvertimento},
            {QStringLiteral("Veltricanto"), QStringLiteral("Stampa inviata"), GenereAvviso::Informazione}};
        EXPECT_EQ(fumetti, caso.fumetto ? attesi : Fumetti{});
        EXPECT_EQ(FinestreAperte(), caso.mostrato ? 0u : 2u);
        EXPECT_TRUE(scritti.empty());
    }
}

// The balloon of an icon shows nothing while the icon is not on the screen, or is gone.
TEST(NotificheVassoioTest, IlFumettoDiUnIconaCheNonCeNonMostraNulla) {
    EXPECT_FALSE(NotificheVassoio::FumettoDi(nullptr)(QStringLiteral("Veltricanto"), QStringLiteral("Stampa"),
                                                      GenereAvviso::Informazione));
    auto icona = std::make_unique<QSystemTrayIcon>();
    const NotificheVassoio::Fumetto fumetto = NotificheVassoio::FumettoDi(icona.get());
    EXPECT_FALSE(
        fumetto(QStringLiteral("Veltricanto"), QStringLiteral("Stampa"), GenereAvviso::Informazione));
    icona.reset();
    EXPECT_FALSE(
        fumetto(QStringLiteral("Veltricanto"), QStringLiteral("Stampa"), GenereAvviso::Informazione));
}

} // namespace
} // namespace veltricanto::test
