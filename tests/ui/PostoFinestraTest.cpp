// A window's place from its section of Cost.ini: the two ways a missing key is filled in, which part only for
// a designed place off every screen.
#include "ui/PostoFinestra.h"

#include "common/Servizi.h"
#include "settings/FileProfilo.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"
#include "ui/TwipsSchermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace veltricanto::test {
namespace {

struct CasoChiaveMancante {
    const char* nome;
    const char* sezione; // what Cost.ini keeps of the window's place
    ChiaveMancante mancante;
    // Where the window goes, given the designed left and top once brought onto the screen, and the top kept.
    QPoint (*atteso)(QPoint disegnato, QPoint sulloSchermo, int altoTenuto);
};

void PrintTo(const CasoChiaveMancante& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class PostoFinestraTest : public ::testing::TestWithParam<CasoChiaveMancante> {
  protected:
    CartellaTemporanea cartella;
    FileProfilo profilo{cartella / "Cost.ini"};
    CodaAvvisi avvisi;
    PostiFinestre posti{profilo, avvisi};
};

TEST_P(PostoFinestraTest, UnaChiaveMancanteValeIlPostoDisegnato) {
    const CasoChiaveMancante& caso = GetParam();
    QWidget finestra;
    finestra.setFixedSize(200, 100);
    const double dpi = DpiLogico(&finestra);
    const QRect schermo = QGuiApplication::primaryScreen()->geometry();
    const QRect disponibile = QGuiApplication::primaryScreen()->availableGeometry();
    // Half past the right edge and below the screen: off it, until a kept top brings the window up.
    const QPoint disegnato(schermo.right() - 100, schermo.bottom() + 500);
    // Its frame too: the title bar and borders a window manager will give it.
    const QSize intera = finestra.size().grownBy(CorniceStimata(&finestra));
    const QPoint sulloSchermo(std::min(disegnato.x(), disponibile.right() + 1 - intera.width()),
                              disponibile.bottom() + 1 - intera.height());
    const int altoTenuto = schermo.top() + 10;
    cartella.Scrivi("Cost.ini", std::string(caso.sezione) + "Top=" +
                                    std::to_string(static_cast<int>(TwipsDaPixel(altoTenuto, dpi))) + "\r\n");

    RipristinaPosto(&finestra, posti, "Prova",
                    {TwipsDaPixel(disegnato.x(), dpi), TwipsDaPixel(disegnato.y(), dpi)}, caso.mancante);

    EXPECT_EQ(finestra.pos(), caso.atteso(disegnato, sulloSchermo, altoTenuto));
    EXPECT_TRUE(avvisi.Prendi().empty());
}

INSTANTIATE_TEST_SUITE_P(
    , PostoFinestraTest,
    ::testing::Values(
        // Only the top is kept: the left is the designed one, brought onto the screen with the whole window.
        CasoChiaveMancante{"SoloAltoPostoDisegnato", "[Prova]\r\n", ChiaveMancante::PostoDisegnato,
                           [](QPoint, QPoint s, int alto) { return QPoint(s.x(), alto); }},
        CasoChiaveMancante{"SoloAltoPostoDisegnatoSulloSchermo", "[Prova]\r\n",
                           ChiaveMancante::PostoDisegnatoSulloSchermo,
                           [](QPoint, QPoint s, int alto) { return QPoint(s.x(), alto); }},
        // Nothing kept: both end at the designed place brought onto the screen.
        CasoChiaveMancante{"NienteTenutoPostoDisegnato", "[Altra]\r\n", ChiaveMancante::PostoDisegnato,
                           [](QPoint, QPoint s, int) { return s; }},
        CasoChiaveMancante{"NienteTenutoPostoDisegnatoSulloSchermo", "[Altra]\r\n",
                           ChiaveMancante::PostoDisegnatoSulloSchermo,
                           [](QPoint, QPoint s, int) { return s; }}),
    NomeDelCaso{});

} // namespace
} // namespace veltricanto::test
