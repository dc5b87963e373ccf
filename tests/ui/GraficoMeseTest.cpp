// The chart's geometry for a fixed month, at two sizes: each bar's height is its day's share of the axis, the
// bars stand in order on the axis's base, and the lines stand at the limit's and the pace's heights. Measured
// on the computed geometry, not on the pixels of a font.
#include "ui/GraficoMese.h"

#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"

#include <QSize>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace veltricanto::test {
namespace {

constexpr double Tolleranza = 1e-9;

struct Dimensione {
    std::string nome;
    QSize dimensione;
};

class GraficoMeseTest : public ::testing::TestWithParam<Dimensione> {
  protected:
    // February 2024, a leap month of 29 days, seen on the 10th: calls on the 2nd (two), the 10th and the
    // 29th; a limit of 58000 lire, 2000 a day.
    void SetUp() override {
        registro.AggiungiChiamata("2024/02/02", "09.00.00", "09.10.00", "00.10.00", 3, 453.39);
        registro.AggiungiChiamata("2024/02/02", "10.00.00", "10.30.00", "00.30.00", 16, 2418.08);
        registro.AggiungiChiamata("2024/02/10", "10.00.00", "10.01.00", "00.01.00", 1, 151.13);
        registro.AggiungiChiamata("2024/02/29", "10.00.00", "10.05.00", "00.05.00", 2, 302.26);
        const MeseCalendario febbraio{2024, 2};
        grafico.Imposta(
            GraficoDelMese(RiepilogaMese(registro, febbraio), febbraio, 58000.0, GiornoDi(2024, 2, 10)));
        grafico.resize(GetParam().dimensione);
    }
    RegistroInMemoria registro;
    GraficoMese grafico{','};
};

TEST_P(GraficoMeseTest, LeBarreEILineeAlleAltezzeDeiLoroCosti) {
    const DatiGrafico& dati = grafico.Dati();
    ASSERT_EQ(dati.scala, (ScalaAsse{3000, 1000}));
    const GraficoMese::Geometria geometria = grafico.CalcolaGeometria();
    const QRectF& area = geometria.area;
    ASSERT_GT(area.height(), 100);
    ASSERT_GT(area.width(), 100);
    EXPECT_TRUE(QRectF(grafico.rect()).contains(area));

    ASSERT_EQ(geometria.barre.size(), 29U);
    const double posto = area.width() / 29;
    for (std::size_t i = 0; i < geometria.barre.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QRectF& barra = geometria.barre[i];
        const double costo = i + 1 == 2 ? 453.39 + 2418.08 : i + 1 == 10 ? 151.13 : i + 1 == 29 ? 302.26 : 0;
        EXPECT_NEAR(barra.height(), costo / 3000 * area.height(), Tolleranza);
        EXPECT_NEAR(barra.bottom(), area.bottom(), Tolleranza);
        // Each bar in the middle of its day's room, all of one width.
        EXPECT_NEAR(barra.center().x(), area.left() + posto * (static_cast<double>(i) + 0.5), Tolleranza);
        EXPECT_NEAR(barra.width(), geometria.barre[0].width(), Tolleranza);
        EXPECT_LT(barra.width(), posto);
    }

    ASSERT_TRUE(geometria.yLimite);
    EXPECT_NEAR(*geometria.yLimite, area.bottom() - 2000.0 / 3000 * area.height(), Tolleranza);
    ASSERT_TRUE(geometria.yRitmo);
    const double ritmo = (453.39 + 2418.08 + 151.13 + 302.26) / 10;
    EXPECT_NEAR(*geometria.yRitmo, area.bottom() - ritmo / 3000 * area.height(), Tolleranza);

    ASSERT_EQ(geometria.tacche.size(), 4U);
    for (std::size_t i = 0; i < geometria.tacche.size(); ++i) {
        EXPECT_DOUBLE_EQ(geometria.tacche[i].valore, 1000.0 * static_cast<double>(i));
        EXPECT_NEAR(geometria.tacche[i].y, area.bottom() - area.height() * static_cast<double>(i) / 3,
                    Tolleranza);
    }
    // The day numbers under the bars: the first, and at least every fifth.
    ASSERT_FALSE(geometria.giorniScritti.empty());
    EXPECT_EQ(geometria.giorniScritti.front(), 1);
    for (const int giorno : {5, 10, 15, 20, 25})
        EXPECT_NE(std::find(geometria.giorniScritti.begin(), geometria.giorniScritti.end(), giorno),
                  geometria.giorniScritti.end())
            << giorno;
}

// The statistics window's size, and a larger one.
INSTANTIATE_TEST_SUITE_P(Dimensioni, GraficoMeseTest,
                         ::testing::Values(Dimensione{"ComeNellaFinestra", QSize(401, 313)},
                                           Dimensione{"Grande", QSize(900, 600)}),
                         NomeDelCaso{});

TEST(GraficoMeseVuotoTest, SenzaMeseNienteBarre) {
    GraficoMese grafico(',');
    grafico.resize(401, 313);
    grafico.Imposta(GraficoDelMese({}, std::nullopt, std::nullopt, GiornoDi(2024, 2, 10)));
    const GraficoMese::Geometria geometria = grafico.CalcolaGeometria();
    EXPECT_TRUE(geometria.barre.empty());
    EXPECT_FALSE(geometria.yLimite);
    EXPECT_FALSE(geometria.yRitmo);
    EXPECT_EQ(grafico.accessibleDescription(), QStringLiteral("Nessun mese scelto."));
}

} // namespace
} // namespace veltricanto::test
