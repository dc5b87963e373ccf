// The tray's icon: the call under way at a glance (a mark and the cost drawn in it, the time and cost in its
// tooltip), the meter at rest, and a menu that does what the main window does.
#include "ui/IconaVassoio.h"

#include "supporto/StampaQString.h"
#include "ui/Immagini.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

class IconaVassoioTest : public ::testing::Test {
  protected:
    std::vector<std::string> fatte;
    IconaVassoio vassoio{IconaProgramma(),
                         {[this] { fatte.push_back("start"); }, [this] { fatte.push_back("statistiche"); },
                          [this] { fatte.push_back("configurazione"); }, [this] { fatte.push_back("quit"); },
                          [this] { fatte.push_back("mostra"); }},
                         nullptr};

    QAction* Voce(const char* nome) const {
        auto* voce = vassoio.Menu().findChild<QAction*>(QLatin1String(nome));
        EXPECT_NE(voce, nullptr) << nome;
        return voce;
    }
    qint64 Disegno() const { return vassoio.Icona().icon().cacheKey(); }
};

TEST_F(IconaVassoioTest, LaChiamataInCorsoSiVedeNellIconaENelSuggerimento) {
    EXPECT_EQ(vassoio.Icona().toolTip(), QStringLiteral("Veltricanto: nessuna chiamata in corso"));
    const qint64 ariposo = Disegno();

    vassoio.Aggiorna(true, QStringLiteral("00.00.07"), QStringLiteral(" 151.13"), QStringLiteral("&Stop"));
    EXPECT_EQ(vassoio.Icona().toolTip(),
              QStringLiteral("Veltricanto: chiamata in corso da 00.00.07, 151.13 lire"));
    EXPECT_EQ(Voce("VassoioStart")->text(), QStringLiteral("&Stop"));
    EXPECT_NE(Disegno(), ariposo);
    // The mark of a call under way, green, in the top right corner.
    const QImage immagine = vassoio.Icona().icon().pixmap(32, 32).toImage();
    const QColor segno = immagine.pixelColor(32 - 6, 6);
    EXPECT_GT(segno.green(), 120);
    EXPECT_LT(segno.red(), 80);

    // The next second: the tooltip follows, the picture is drawn again only when the cost changes.
    const qint64 primoScatto = Disegno();
    vassoio.Aggiorna(true, QStringLiteral("00.00.08"), QStringLiteral(" 151.13"), QStringLiteral("&Stop"));
    EXPECT_EQ(Disegno(), primoScatto);
    vassoio.Aggiorna(true, QStringLiteral("03.00.00"), QStringLiteral(" 302.26"), QStringLiteral("&Stop"));
    EXPECT_NE(Disegno(), primoScatto);
    EXPECT_EQ(vassoio.Icona().toolTip(),
              QStringLiteral("Veltricanto: chiamata in corso da 03.00.00, 302.26 lire"));

    vassoio.Aggiorna(false, QStringLiteral("03.00.01"), QStringLiteral(" 302.26"), QStringLiteral("&Start"));
    EXPECT_EQ(vassoio.Icona().toolTip(), QStringLiteral("Veltricanto: nessuna chiamata in corso"));
    EXPECT_EQ(Voce("VassoioStart")->text(), QStringLiteral("&Start"));
    EXPECT_NE(vassoio.Icona().icon().pixmap(32, 32).toImage().pixelColor(32 - 6, 6), segno);
}

TEST_F(IconaVassoioTest, IlMenuELAttivazioneFannoCioCheFaLaFinestra) {
    for (const char* voce : {"VassoioStart", "VassoioStatistiche", "VassoioConfigurazione", "VassoioQuit"})
        Voce(voce)->trigger();
    emit vassoio.Icona().activated(QSystemTrayIcon::Trigger);
    emit vassoio.Icona().activated(QSystemTrayIcon::Context); // the menu, not the window
    EXPECT_EQ(fatte, (std::vector<std::string>{"start", "statistiche", "configurazione", "quit", "mostra"}));
}

} // namespace
} // namespace veltricanto::test
