/*
 * Checks the total and available memory texts that CalcolaFigureMemoria makes from a byte count
 * and a load. Each row of the table holds the two inputs and the two expected texts, and the one
 * parameterised test runs once per row. The texts are whole Kb of 1024 bytes with halves rounded
 * to even, and the available figure starts from the unrounded total.
 */
#include "about/FigureMemoria.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <ostream>

namespace veltricanto::test {
namespace {

struct CasoFigure {
    const char* nome;
    std::uint64_t totaleByte;
    // Percentage in use: 57 leaves 43 % of the total available.
    int carico;
    const char* totale;
    const char* disponibile;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const CasoFigure& caso) {
    return out << caso.nome;
}

class FigureMemoriaTest : public ::testing::TestWithParam<CasoFigure> {};

TEST_P(FigureMemoriaTest, TestiDelleEtichette) {
    const CasoFigure& caso = GetParam();
    const FigureMemoria figure = CalcolaFigureMemoria({caso.totaleByte, caso.carico});
    EXPECT_EQ(figure.totale, caso.totale);
    EXPECT_EQ(figure.disponibile, caso.disponibile);
}

// The 64-bit type here carries into GiB and the products in the table; 24 * GiB would overflow a
// 32-bit integer.
constexpr std::uint64_t MiB = 1024 * 1024;
constexpr std::uint64_t GiB = 1024 * MiB;

INSTANTIATE_TEST_SUITE_P(
    Casi, FigureMemoriaTest,
    ::testing::Values(
        // 16384 - 57 x 163.84 = 7045.12
        CasoFigure{"Sedici_MiB_al_57", 16 * MiB, 57, "16384 Kb", "7045 Kb"},
        CasoFigure{"Sedici_MiB_a_carico_zero_figure_uguali", 16 * MiB, 0, "16384 Kb", "16384 Kb"},
        CasoFigure{"Sedici_MiB_pieni_niente_disponibile", 16 * MiB, 100, "16384 Kb", "0 Kb"},
        // Beyond the 32-bit signed range: 25165824 Kb, less 30 % is 17616076.8
        CasoFigure{"Ventiquattro_GiB_al_30", 24 * GiB, 30, "25165824 Kb", "17616077 Kb"},
        CasoFigure{"Quattro_GiB_esatti", 4 * GiB, 0, "4194304 Kb", "4194304 Kb"},
        // 2.5 Kb and 3.5 Kb: halves go to the even neighbour
        CasoFigure{"Totale_mezzo_verso_il_pari_in_basso", 2560, 0, "2 Kb", "2 Kb"},
        CasoFigure{"Totale_mezzo_verso_il_pari_in_alto", 3584, 0, "4 Kb", "4 Kb"},
        // 102 - 25.5 = 76.5 and 102 - 76.5 = 25.5
        CasoFigure{"Disponibile_mezzo_verso_il_pari_in_basso", 102 * 1024, 25, "102 Kb", "76 Kb"},
        CasoFigure{"Disponibile_mezzo_verso_il_pari_in_alto", 102 * 1024, 75, "102 Kb", "26 Kb"},
        // 1001.4 Kb at 50 %: 500.7 from the unrounded total, where the rounded 1001 would give 500.5 and so
        // 500
        CasoFigure{"Disponibile_dal_totale_non_arrotondato", 1025434, 50, "1001 Kb", "501 Kb"},
        CasoFigure{"Nessuna_memoria", 0, 50, "0 Kb", "0 Kb"}),
    NomeDelCaso());

} // namespace
} // namespace veltricanto::test
