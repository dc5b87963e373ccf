// The monthly limit as typed or stored, read as lire are written, and the thresholds a cost reaches.
#include "config/LimiteSpesa.h"

#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace veltricanto::test {
namespace {

// Two tables drive most of the checks. Each row of the first goes through LeggiLimite, which
// returns an optional amount together with an outcome; each row of the second goes through
// SogliaRaggiunta against a fixed limit of 1000. Blank text and refused text both give no amount,
// so only the outcome tells them apart. TestoLimite is checked in the other direction, from an
// amount to the text to store.
struct CasoLimite {
    std::string nome;
    std::string testo;
    std::optional<double> lire;
    std::string errore; // the start of the reason; empty when the text is a limit or none
};

class LeggiLimiteTest : public ::testing::TestWithParam<CasoLimite> {};

TEST_P(LeggiLimiteTest, UnNumeroInteroDiLireONiente) {
    const CasoLimite& caso = GetParam();
    const LimiteLetto letto = LeggiLimite(caso.testo);
    EXPECT_EQ(letto.lire, caso.lire);
    // An empty errore marks a row that must succeed: "" and "0" both expect nullopt, but only "0"
    // expects a failure.
    EXPECT_EQ(letto.esito.Riuscito(), caso.errore.empty());
    // With position 0, rfind can match only at the start, so this is a prefix test. An empty
    // errore matches whatever the reason is.
    EXPECT_EQ(letto.esito.Motivo().rfind(caso.errore, 0), 0U) << letto.esito.Motivo();
}

const std::string NonELimite = " non è un limite di spesa: serve un numero intero di lire maggiore di zero";

// Dots and spaces count only between full groups of three: "1.000.000" is read as 1000000, but
// "50.00" ends in a group of two and "5000.000" starts with four digits. Twelve digits pass and
// thirteen are too large, with a reason of their own. The 26-letter word is quoted as its first 20
// letters plus "...".
INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiLimiteTest,
    ::testing::Values(
        CasoLimite{"Vuoto", "", std::nullopt, ""}, CasoLimite{"SoloBianchi", "   ", std::nullopt, ""},
        CasoLimite{"Cifre", "50000", 50000, ""}, CasoLimite{"BianchiIntorno", " 50000 ", 50000, ""},
        CasoLimite{"PuntiDelleMigliaia", "1.000.000", 1000000, ""},
        CasoLimite{"BianchiDelleMigliaia", "1 000 000", 1000000, ""}, CasoLimite{"ZeriDavanti", "007", 7, ""},
        CasoLimite{"DodiciCifre", "999.999.999.999", 999999999999.0, ""},
        CasoLimite{"TrediciCifre", "1000000000000", std::nullopt, "«1000000000000» è troppo grande"},
        CasoLimite{"Zero", "0", std::nullopt, "«0»" + NonELimite},
        CasoLimite{"ZeriConPunti", "0.000", std::nullopt, "«0.000»" + NonELimite},
        CasoLimite{"VirgolaDecimale", "12,5", std::nullopt, "«12,5»" + NonELimite},
        CasoLimite{"PuntoDecimale", "50.00", std::nullopt, "«50.00»" + NonELimite},
        CasoLimite{"GruppoTroppoLungo", "5.0000", std::nullopt, "«5.0000»" + NonELimite},
        CasoLimite{"PrimoGruppoTroppoLungo", "5000.000", std::nullopt, "«5000.000»" + NonELimite},
        CasoLimite{"DueSeparatori", "50..000", std::nullopt, "«50..000»" + NonELimite},
        CasoLimite{"Negativo", "-5000", std::nullopt, "«-5000»" + NonELimite},
        CasoLimite{"ConLaValuta", "50000 lire", std::nullopt, "«50000 lire»" + NonELimite},
        CasoLimite{"Parola", "mille", std::nullopt, "«mille»" + NonELimite},
        CasoLimite{"LungoTagliatoNelMessaggio", "abcdefghijklmnopqrstuvwxyz", std::nullopt,
                   "«abcdefghijklmnopqrst...»" + NonELimite}),
    NomeDelCaso{});

// The stored form has no separators and no decimals, and no limit becomes empty text, so
// LeggiLimite reads both back unchanged.
TEST(LimiteSpesaTest, SalvatoSoloConLeCifre) {
    EXPECT_EQ(TestoLimite(1000000.0), "1000000");
    EXPECT_EQ(TestoLimite(std::nullopt), "");
}

struct CasoSoglia {
    std::string nome;
    double spesa;
    int soglia;
};

class SogliaTest : public ::testing::TestWithParam<CasoSoglia> {};

TEST_P(SogliaTest, LaPiuAltaRaggiunta) {
    EXPECT_EQ(SogliaRaggiunta(GetParam().spesa, 1000), GetParam().soglia);
}

// The comparison includes the threshold itself and nothing is rounded up to it: against 1000,
// 799.99 gives 0 and 800 gives 80. Above the limit the answer stays 100. NaN compares false with
// every number, so it must end as no threshold reached.
INSTANTIATE_TEST_SUITE_P(Casi, SogliaTest,
                         ::testing::Values(CasoSoglia{"Niente", 0, 0}, CasoSoglia{"AppenaSotto", 799.99, 0},
                                           CasoSoglia{"EsattamenteOttanta", 800, 80},
                                           CasoSoglia{"Novanta", 950, 90},
                                           CasoSoglia{"EsattamenteIlLimite", 1000, 100},
                                           CasoSoglia{"Oltre", 5000, 100},
                                           CasoSoglia{"CostoCheNonENumero", std::nan(""), 0}),
                         NomeDelCaso{});

} // namespace
} // namespace veltricanto::test
