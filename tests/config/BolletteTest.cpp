// The bill's period and the entered bills as Cost.ini keeps them: every stored form read back, a form that is
// no period told and the calendar month kept, and the bills kept under their period's first day.
#include "config/Bollette.h"

#include "settings/FileProfilo.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace veltricanto::test {
namespace {

// Checks that the billing period and the entered bills survive the trip through Cost.ini, and what
// happens when the file was edited by hand. The table writes a period section as raw text and
// loads it; the first single test saves through the functions and looks at both the stored text
// and the value read back. An absent value is an empty optional in both directions: loading
// returns it, and saving it takes the stored value away.
struct CasoPeriodoSalvato {
    std::string nome;
    std::string sezione; // the [Periodo Bolletta] lines, or nothing for no section
    std::optional<RegolaPeriodo> regola;
    bool valido;
};

class CaricaPeriodoTest : public ::testing::TestWithParam<CasoPeriodoSalvato> {};

TEST_P(CaricaPeriodoTest, LaFormaSalvata) {
    const CasoPeriodoSalvato& caso = GetParam();
    CartellaTemporanea cartella;
    // Another section comes first, so the period has to be found by its section's name.
    cartella.Scrivi("Cost.ini", "[Limite Spesa]\r\nMensile=1000\r\n" + caso.sezione);
    const FileProfilo profilo(cartella.Percorso() / "Cost.ini");
    const PeriodoSalvato salvato = CaricaPeriodo(profilo);
    // The rule is empty both when no period is stored and when the stored one is wrong; the
    // outcome is what tells the two apart.
    EXPECT_EQ(salvato.regola, caso.regola);
    EXPECT_EQ(salvato.esito.Riuscito(), caso.valido) << salvato.esito.Motivo();
}

const std::string Sezione = "[Periodo Bolletta]\r\n";

// The rows accept one or two months and a start on days up to 28 or on the last day. A missing
// start means the 1st, but a start without the months is an error, while two empty keys count as
// no period.
INSTANTIATE_TEST_SUITE_P(
    Casi, CaricaPeriodoTest,
    ::testing::Values(
        CasoPeriodoSalvato{"SenzaSezioneIlMese", "", std::nullopt, true},
        CasoPeriodoSalvato{"ChiaviVuoteIlMese", Sezione + "Mesi=\r\nInizio=\r\n", std::nullopt, true},
        CasoPeriodoSalvato{"BimestraleDal15", Sezione + "Mesi=2\r\nInizio=15\r\n", RegolaPeriodo{2, 15},
                           true},
        CasoPeriodoSalvato{"MensileDal28", Sezione + "Mesi = 1\r\nInizio = 28\r\n", RegolaPeriodo{1, 28},
                           true},
        CasoPeriodoSalvato{"UltimoGiorno", Sezione + "Mesi=1\r\nInizio=Ultimo\r\n",
                           RegolaPeriodo{1, RegolaPeriodo::UltimoGiorno}, true},
        CasoPeriodoSalvato{"SenzaInizioDalPrimo", Sezione + "Mesi=2\r\n", RegolaPeriodo{2, 1}, true},
        CasoPeriodoSalvato{"TreMesi", Sezione + "Mesi=3\r\nInizio=1\r\n", std::nullopt, false},
        CasoPeriodoSalvato{"ZeroMesi", Sezione + "Mesi=0\r\nInizio=1\r\n", std::nullopt, false},
        CasoPeriodoSalvato{"Giorno29", Sezione + "Mesi=1\r\nInizio=29\r\n", std::nullopt, false},
        CasoPeriodoSalvato{"GiornoZero", Sezione + "Mesi=1\r\nInizio=0\r\n", std::nullopt, false},
        CasoPeriodoSalvato{"GiornoParola", Sezione + "Mesi=1\r\nInizio=primo\r\n", std::nullopt, false},
        CasoPeriodoSalvato{"SoloInizio", Sezione + "Inizio=15\r\n", std::nullopt, false}),
    NomeDelCaso{});

TEST(BolletteTest, PeriodoEBolletteSalvatiSiRileggono) {
    CartellaTemporanea cartella;
    FileProfilo profilo(cartella.Percorso() / "Cost.ini");
    ASSERT_TRUE(SalvaPeriodo(profilo, RegolaPeriodo{2, RegolaPeriodo::UltimoGiorno}));
    EXPECT_EQ(CaricaPeriodo(profilo).regola, (RegolaPeriodo{2, RegolaPeriodo::UltimoGiorno}));
    // The last day is stored as a lower-case word; the table above shows that it is read with a
    // capital too.
    EXPECT_EQ(profilo.Leggi("Periodo Bolletta", "Inizio", "", 16), "ultimo");

    ASSERT_TRUE(SalvaBolletta(profilo, GiornoDi(2026, 11, 15), BollettaInserita{1234, 187000}));
    // The key is the period's first day and the value holds the two numbers joined by a semicolon.
    EXPECT_EQ(profilo.Leggi("Bollette", "2026/11/15", "", 64), "1234;187000");
    EXPECT_EQ(CaricaBolletta(profilo, GiornoDi(2026, 11, 15)), (BollettaInserita{1234, 187000}));
    // Another period's first day finds no bill, even with one stored in the same section.
    EXPECT_FALSE(CaricaBolletta(profilo, GiornoDi(2026, 9, 15)));
    ASSERT_TRUE(SalvaBolletta(profilo, GiornoDi(2026, 11, 15), std::nullopt));
    EXPECT_FALSE(CaricaBolletta(profilo, GiornoDi(2026, 11, 15)));

    ASSERT_TRUE(SalvaPeriodo(profilo, std::nullopt));
    EXPECT_FALSE(CaricaPeriodo(profilo).regola);
}

TEST(BolletteTest, UnaBollettaScrittaAManoCheNonLoENonCe) {
    CartellaTemporanea cartella;
    // In order: the second number missing, a word for a number, a negative number, and a good bill
    // with blanks around its parts. The first three read as no bill at all, not as a bill with
    // zeros; in the last the blanks are ignored.
    cartella.Scrivi("Cost.ini",
                    "[Bollette]\r\n2026/01/01=12;\r\n2026/03/01=dodici;100\r\n2026/05/01=-1;100\r\n"
                    "2026/07/01= 12 ; 1500 \r\n");
    const FileProfilo profilo(cartella.Percorso() / "Cost.ini");
    EXPECT_FALSE(CaricaBolletta(profilo, GiornoDi(2026, 1, 1)));
    EXPECT_FALSE(CaricaBolletta(profilo, GiornoDi(2026, 3, 1)));
    EXPECT_FALSE(CaricaBolletta(profilo, GiornoDi(2026, 5, 1)));
    EXPECT_EQ(CaricaBolletta(profilo, GiornoDi(2026, 7, 1)), (BollettaInserita{12, 1500}));
}

} // namespace
} // namespace veltricanto::test
