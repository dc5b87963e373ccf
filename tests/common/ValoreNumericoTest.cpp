// How a number held as text is read back.
#include "common/ValoreNumerico.h"

#include "common/FormeTesto.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace veltricanto::test {
namespace {

struct CasoLettura {
    const char* nome;
    const char* testo;
    double atteso;
};

// Reading takes the longest number at the start of the text and ignores the rest; a text with none
// gives 0, not an error.
class ValoreNumericoTest : public testing::TestWithParam<CasoLettura> {};

TEST_P(ValoreNumericoTest, LeggeIlNumero) {
    EXPECT_DOUBLE_EQ(ValoreNumerico(GetParam().testo), GetParam().atteso);
}

// Comma and point both work as the separator, but only between digits: ".5" gives 0 and "12."
// gives 12. A second separator ends the number, so "1.2.3" is 1.2. A sign must touch its digits,
// while blanks before it are skipped.
INSTANTIATE_TEST_SUITE_P(
    Casi, ValoreNumericoTest,
    testing::Values(
        CasoLettura{"Virgola", "52,5", 52.5}, CasoLettura{"Punto", "52.5", 52.5},
        CasoLettura{"Intero", "127", 127}, CasoLettura{"LettereDopo", "12abc", 12},
        CasoLettura{"Vuoto", "", 0}, CasoLettura{"SegnoPiu", "+5", 5},
        CasoLettura{"NegativoConVirgola", "-3,5", -3.5}, CasoLettura{"TestoDelContatore", " 151.13", 151.13},
        CasoLettura{"NegativoDelContatore", "-0.5", -0.5}, CasoLettura{"SpaziETabulazioni", " \t 42", 42},
        CasoLettura{"SecondoSeparatoreFerma", "1.2.3", 1.2},
        CasoLettura{"SenzaCifraPrimaDelSeparatore", ".5", 0}, CasoLettura{"SeparatoreFinale", "12.", 12},
        CasoLettura{"SeparatoreSeguitoDaLettera", "12,x", 12}, CasoLettura{"SoloSegno", "-", 0},
        CasoLettura{"SpazioDopoIlSegno", "- 5", 0}, CasoLettura{"DueSegni", "--5", 0},
        CasoLettura{"SoloLettere", "abc", 0}, CasoLettura{"SpazioInMezzo", "1 000", 1},
        CasoLettura{"ZeriIniziali", "007,50", 7.5}, CasoLettura{"DataSalvata", "05-07-1996", 5},
        CasoLettura{"OraSalvata", "00.12.34", 0.12},
        CasoLettura{"MoltiDecimali", "0.30000000000000004", 0.30000000000000004}),
    NomeDelCaso());

// 400 nines exceed the largest double, near 1.8e308, and become infinity with their sign; a 1
// after 400 decimal zeros is below the smallest one and becomes 0.
TEST(ValoreNumericoLimitiTest, TroppeCifreDannoInfinitoOZero) {
    const std::string enorme(400, '9');
    EXPECT_EQ(ValoreNumerico(enorme), HUGE_VAL);
    EXPECT_EQ(ValoreNumerico("-" + enorme), -HUGE_VAL);
    EXPECT_EQ(ValoreNumerico("0." + std::string(400, '0') + "1"), 0.0);
}

// The cost sums live in their texts: each pulse reads the shown text, adds the charge and shows the sum
// again.
TEST(ValoreNumericoLimitiTest, IlTestoDelContatoreSiRileggeUgualeDopoMoltiScatti) {
    const double costoScattoIva = 127.0 / 100 * 19 + 127.0; // 151.13
    std::string costo = TestoContatore(0);
    for (int scatto = 1; scatto <= 1000; ++scatto) {
        costo = TestoContatore(costoScattoIva + ValoreNumerico(costo));
        // Writing a value already read from its text must not change it again, otherwise every
        // pulse would add a rounding error of its own.
        ASSERT_EQ(ValoreNumerico(costo), ValoreNumerico(TestoContatore(ValoreNumerico(costo)))) << costo;
    }
    // A thousand times 151.13 is exactly 151130: the binary errors of the single sums are rounded
    // away each time the text is written.
    EXPECT_EQ(costo, " 151130");
}

// Both writers must put a zero before the separator, because ".5" would be read back as 0 and the
// sum kept in the text would be lost.
TEST(ValoreNumericoLimitiTest, ITestiTraMenoUnoEUnoSiRileggono) {
    for (const double valore : {0.5, -0.5, 0.25, -0.75, 0.0001}) {
        SCOPED_TRACE(valore);
        EXPECT_EQ(ValoreNumerico(TestoContatore(valore)), valore);
        EXPECT_EQ(ValoreNumerico(TestoSemplice(valore, ',')), valore);
    }
}

} // namespace
} // namespace veltricanto::test
