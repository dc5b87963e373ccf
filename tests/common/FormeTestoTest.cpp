// The number and time texts the program writes.
#include "common/FormeTesto.h"

#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

// A case of a number written as text; the name says what the row proves.
struct CasoNumero {
    const char* nome;
    double valore;
    const char* atteso;
};

// A value that is not negative starts with a space where the minus would stand, so 127 gives "
// 127" and -1 gives "-1".
class TestoContatoreTest : public testing::TestWithParam<CasoNumero> {};

TEST_P(TestoContatoreTest, ScriveIlTestoDelContatore) {
    EXPECT_EQ(TestoContatore(GetParam().valore), GetParam().atteso);
}

// The text holds at most 15 significant digits, without zeros at the end. 0.1 + 0.2 is
// 0.30000000000000004 in binary and comes out as " 0.3"; 1234567.123456789 has seven digits before
// the point and so keeps eight after it. In 9.999999999999998 the rounding carries through every
// digit and adds one before the point. Negative zero must lose its sign, and neither large nor
// small values may switch to an exponent.
INSTANTIATE_TEST_SUITE_P(
    Casi, TestoContatoreTest,
    testing::Values(CasoNumero{"Intero", 127, " 127"}, CasoNumero{"Decimali", 151.13, " 151.13"},
                    CasoNumero{"NegativoIntero", -1, "-1"}, CasoNumero{"NegativoDecimale", -2.75, "-2.75"},
                    CasoNumero{"Zero", 0, " 0"}, CasoNumero{"ZeroNegativo", -0.0, " 0"},
                    CasoNumero{"MinoreDiUnoConZero", 0.5, " 0.5"},
                    CasoNumero{"NegativoMinoreDiUno", -0.5, "-0.5"},
                    CasoNumero{"SommaBinariaArrotondata", 0.1 + 0.2, " 0.3"},
                    CasoNumero{"SommaDiDueScatti", 151.13 + 151.13, " 302.26"},
                    CasoNumero{"NessunoZeroFinale", 2.5, " 2.5"},
                    CasoNumero{"QuindiciCifreSignificative", 1234567.123456789, " 1234567.12345679"},
                    CasoNumero{"ArrotondamentoCheRiporta", 9.999999999999998, " 10"},
                    CasoNumero{"GrandeSenzaEsponente", 123456789012345.0, " 123456789012345"},
                    CasoNumero{"PiccoloSenzaEsponente", 0.0001, " 0.0001"}),
    NomeDelCaso());

// This form has no leading space, takes its decimal separator from the caller and puts nothing
// between the thousands.
class TestoSempliceTest : public testing::TestWithParam<CasoNumero> {};

TEST_P(TestoSempliceTest, ScriveConLaVirgola) {
    EXPECT_EQ(TestoSemplice(GetParam().valore, ','), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, TestoSempliceTest,
                         testing::Values(CasoNumero{"Decimali", 151.13, "151,13"},
                                         CasoNumero{"Intero", 127, "127"},
                                         CasoNumero{"MinoreDiUno", 0.5, "0,5"}, CasoNumero{"Zero", 0, "0"},
                                         CasoNumero{"ZeroNegativo", -0.0, "0"},
                                         CasoNumero{"Negativo", -12.5, "-12,5"},
                                         CasoNumero{"SommaBinariaArrotondata", 0.1 + 0.2, "0,3"},
                                         CasoNumero{"GrandeSenzaMigliaia", 1234567.5, "1234567,5"}),
                         NomeDelCaso());

// A subnormal double holds fewer digits than its shortest text shows: rounded to 15 like every other value.
TEST(TestoSempliceTest, UnSubnormaleAQuindiciCifre) {
    // The exponent -310 puts 309 zeros between the point and the first digit; the 17 digits given
    // here then round to the 15 of 720654977365969.
    EXPECT_EQ(TestoSemplice(7.2065497736596871e-310, '.'), "0." + std::string(309, '0') + "720654977365969");
}

TEST(TestoSempliceTest, UsaIlSeparatoreRicevuto) {
    EXPECT_EQ(TestoSemplice(151.13, '.'), "151.13");
    EXPECT_EQ(TestoSemplice(151.13, ','), "151,13");
}

// A quoted text is cut at a character's start, never between the bytes of one.
TEST(CitazioneTest, TagliaSoloTraUnCarattereELAltro) {
    // The limit counts the bytes of the text alone: five fit whole, while a sixth causes the cut.
    // The dots and the quotation marks come on top of the limit.
    EXPECT_EQ(Citazione("31/04", 5), "«31/04»");
    EXPECT_EQ(Citazione("31/04/", 5), "«31/04...»");
    EXPECT_EQ(Citazione("", 5), "«»");
    // "è" is two bytes: a cut after the fifth byte would split the third one.
    EXPECT_EQ(Citazione("èèèè", 5), "«èè...»");
    // Six bytes end exactly after the third letter, so here the cut can use the whole limit.
    EXPECT_EQ(Citazione("èèèè", 6), "«èèè...»");
}

// Unlike TestoContatore, this form leaves no space for a missing minus: 12 gives "12".
TEST(TestoInteroTest, SoloCifreEMenoPerINegativi) {
    EXPECT_EQ(TestoIntero(12), "12");
    EXPECT_EQ(TestoIntero(0), "0");
    EXPECT_EQ(TestoIntero(-3), "-3");
    EXPECT_EQ(TestoIntero(32767), "32767");
}

struct CasoArrotondamento {
    const char* nome;
    double valore;
    double atteso;
};

// A value halfway between two integers goes to the even one, whatever its sign: 2.5 and -2.5 go to
// 2 and -2, while 3.5 goes up to 4. Other values go to the nearest integer.
class ArrotondaPariTest : public testing::TestWithParam<CasoArrotondamento> {};

TEST_P(ArrotondaPariTest, ArrotondaAlPiuVicino) {
    EXPECT_EQ(ArrotondaPari(GetParam().valore), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, ArrotondaPariTest,
                         testing::Values(CasoArrotondamento{"MetaVersoPariInBasso", 2.5, 2},
                                         CasoArrotondamento{"MetaVersoPariInAlto", 3.5, 4},
                                         CasoArrotondamento{"MezzoVersoZero", 0.5, 0},
                                         CasoArrotondamento{"MetaNegativaVersoPari", -1.5, -2},
                                         CasoArrotondamento{"MetaNegativaVersoPariInAlto", -2.5, -2},
                                         CasoArrotondamento{"SottoLaMeta", 2.49, 2},
                                         CasoArrotondamento{"SopraLaMeta", 2.51, 3},
                                         CasoArrotondamento{"GiaIntero", 7, 7}),
                         NomeDelCaso());

struct CasoModello {
    const char* nome;
    double valore;
    const char* modello;
    const char* atteso;
};

// In a pattern, 0 forces a digit and # shows one only where it is needed. The separator stays even
// with no decimals after it, so 12 under ###.## gives "12,". The pattern sets a minimum for the
// integer part, not a limit: longer numbers are written whole.
class FormatoNumericoTest : public testing::TestWithParam<CasoModello> {};

TEST_P(FormatoNumericoTest, SegueIlModello) {
    EXPECT_EQ(FormatoNumerico(GetParam().valore, GetParam().modello, ','), GetParam().atteso);
}

// 0.125 and 0.375 are exact in binary, so at two decimals they are true halves and go to the even
// digit: 0,12 and 0,38. With 1.999 the rounding carries into the integer part and leaves no
// decimals, hence "2,". A negative value that rounds to zero loses its minus.
INSTANTIATE_TEST_SUITE_P(
    Casi, FormatoNumericoTest,
    testing::Values(CasoModello{"ZeriObbligati", 12, "000", "012"},
                    CasoModello{"ZeroConZeri", 0, "000", "000"},
                    CasoModello{"InteroPiuLungoDelModello", 12345, "000", "12345"},
                    CasoModello{"InteroArrotondatoPariInBasso", 2.5, "000", "002"},
                    CasoModello{"InteroArrotondatoPariInAlto", 3.5, "000", "004"},
                    CasoModello{"DecimaliCompletati", 1.5, "000.00", "001,50"},
                    CasoModello{"DecimaliArrotondati", 12.345678, "000.00", "012,35"},
                    CasoModello{"MetaEsattaVersoPari", 0.125, "000.00", "000,12"},
                    CasoModello{"MetaEsattaVersoPariInAlto", 0.375, "000.00", "000,38"},
                    CasoModello{"CostoTotale", 302.26, "0000000.00", "0000302,26"},
                    CasoModello{"CostoOltreIlModello", 123456789.5, "0000000.00", "123456789,50"},
                    CasoModello{"CancellettoInteroConSeparatore", 12, "###.##", "12,"},
                    CasoModello{"CancellettoSoloDecimali", 0.5, "###.##", ",5"},
                    CasoModello{"CancellettoZero", 0, "###.##", ","},
                    CasoModello{"CancellettoDueDecimali", 151.13, "#######.##", "151,13"},
                    CasoModello{"CancellettoArrotondato", 1.999, "###.##", "2,"},
                    CasoModello{"CancellettoOltreIlModello", 12345.6, "###.##", "12345,6"},
                    CasoModello{"NegativoConZeri", -1.5, "000.00", "-001,50"},
                    CasoModello{"NegativoCheArrotondaAZero", -0.001, "000.00", "000,00"}),
    NomeDelCaso());

TEST(FormatoNumericoTest, UsaIlSeparatoreRicevuto) {
    EXPECT_EQ(FormatoNumerico(1.5, "000.00", '.'), "001.50");
}

struct CasoOrario {
    const char* nome;
    const char* salvato;
    const char* atteso;
};

// The digits are grouped from the right whatever stands between them: two for the seconds, two for
// the minutes, the rest for the hours. Missing digits become zeros, so "7" is seven seconds and an
// empty text is 00:00:00.
class FormatoOrarioTest : public testing::TestWithParam<CasoOrario> {};

TEST_P(FormatoOrarioTest, CifreInGruppiDiDue) {
    EXPECT_EQ(FormatoOrario(GetParam().salvato), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, FormatoOrarioTest,
                         testing::Values(CasoOrario{"OraDiUnaCifra", "9.05.03", "09:05:03"},
                                         CasoOrario{"OraDelGiorno", "15.42.10", "15:42:10"},
                                         CasoOrario{"DurataBreve", "00.12.34", "00:12:34"},
                                         CasoOrario{"Vuoto", "", "00:00:00"},
                                         CasoOrario{"SenzaCifre", "..", "00:00:00"},
                                         CasoOrario{"OreOltreDueCifre", "123.05.07", "123:05:07"},
                                         CasoOrario{"SeparatoriQualsiasi", "9:05:03", "09:05:03"},
                                         CasoOrario{"SoloSecondi", "7", "00:00:07"}),
                         NomeDelCaso());

// A figure given as a number is the one its text form shows, whatever the binary value beneath it.
TEST(ArrotondaTest, IlNumeroCheIlTestoMostra) {
    // Each value is rounded in two ways that must agree: as a number then written plainly, and as
    // a text made by the pattern. A change to the rounding of one has to be made in the other too.
    for (const double valore :
         {0.755, 1586.865, 2.5, 0.125, 1.0 / 3.0, 2.0 / 3.0, -0.004, 1e-9, 123456.785}) {
        SCOPED_TRACE(valore);
        EXPECT_EQ(TestoSemplice(ArrotondaDecimali(valore, 2), '.'), [&] {
            std::string testo = FormatoNumerico(valore, "0.##", '.');
            // The pattern leaves its separator even when no decimals follow, as in "0." for 1e-9,
            // while TestoSemplice writes none.
            if (testo.back() == '.')
                testo.pop_back();
            // TestoSemplice writes zero without a sign, so a minus before a lone zero is not
            // counted as a difference.
            return testo == "-0" ? std::string("0") : testo;
        }());
    }
    // The comparison is exact: a figure that already has two decimals must come back as the very
    // same double.
    EXPECT_EQ(ArrotondaDecimali(0.96, 2), 0.96);
    // A float third carries its error into the double, about 1.33333337; the result must still be
    // the double that the literal 1.33 gives.
    EXPECT_EQ(ArrotondaDecimali(4.0f / 3.0f, 2), 1.33);
    // Sums of decimal figures can end a few bits away from the literal of their total. Rounding to
    // 15 digits brings them back to it, so they can be compared with ==.
    EXPECT_EQ(ArrotondaCifreSignificative(302.26 + 453.39), 755.65);
    EXPECT_EQ(ArrotondaCifreSignificative(0.1 + 0.2), 0.3);
    EXPECT_EQ(ArrotondaCifreSignificative(1e300), 1e300);
    // Infinity and NaN pass through the rounding. NaN differs even from itself, so it needs isnan
    // and not an equality check.
    EXPECT_TRUE(std::isinf(ArrotondaDecimali(HUGE_VAL, 2)));
    EXPECT_TRUE(std::isnan(ArrotondaCifreSignificative(std::nan(""))));
}

// The numbers the pattern shows, which the views sum: the digits in order, whatever separates them.
TEST(LeggiTempoTest, OreMinutiESecondiDalleCifre) {
    // The last two digits are the seconds, the two before them the minutes, and all the others the
    // hours, so "12345678" gives 1234, 56 and 78. The parentheses around the braces keep the macro
    // from splitting its arguments at their commas.
    EXPECT_EQ(LeggiTempo("9.05.03 "), (TempoLetto{9, 5, 3}));
    EXPECT_EQ(LeggiTempo("00.40.50"), (TempoLetto{0, 40, 50}));
    EXPECT_EQ(LeggiTempo("12345678"), (TempoLetto{1234, 56, 78}));
    // The length is given because the text contains null characters: built from the bare literal,
    // the string would be empty.
    EXPECT_EQ(LeggiTempo(std::string("\0\0.\0\0.\0\0", 8)), (TempoLetto{0, 0, 0}));
    // Digits past what a number can hold drop the hours' first ones, never overflow.
    EXPECT_EQ(LeggiTempo(std::string(40, '9')).minuti, 99);
    // Which hours remain is left open; the check is that they stay positive, which a wrapped
    // number might not.
    EXPECT_GT(LeggiTempo(std::string(40, '9')).ore, 0);
}

// Positions count from zero, so 8 is where the day starts in "1996/05/07". A text that ends early
// gives what it has, and a start past its end gives an empty piece, where std::string::substr
// would throw.
TEST(PezzoTest, CaratteriPerPosizioneFinoAQuelliCheCiSono) {
    EXPECT_EQ(Pezzo("1996/05/07", 8, 2), "07");
    EXPECT_EQ(Pezzo("1996/05/7", 8, 2), "7");
    EXPECT_EQ(Pezzo("1996/05", 8, 2), "");
    EXPECT_EQ(NumeroIn("1996/05/07", 5, 2), 5);
    // An empty piece counts as zero, so a missing day cannot be told from "00" by its number.
    EXPECT_EQ(NumeroIn("1996/05/", 8, 2), 0);
    EXPECT_EQ(Minuscola('Q'), 'q');
    // A byte outside ASCII comes back unchanged: altering it alone could spoil a character made of
    // several bytes.
    EXPECT_EQ(Minuscola('\xC9'), '\xC9');
}

// Two digits are a minimum for the hours, not a limit: 1 and 122 hours make 123, with no wrap at
// 24 or at 100.
TEST(DurataSommataTest, ScriveOgniParteConAlmenoDueCifre) {
    DurataSommata durata;
    EXPECT_EQ(durata.Testo(), "00:00:00");
    durata.Aggiungi(1, 7, 9);
    EXPECT_EQ(durata.Testo(), "01:07:09");
    durata.Aggiungi(122, 0, 0);
    EXPECT_EQ(durata.Testo(), "123:07:09");
}

TEST(DurataSommataTest, RiportaSecondiPoiMinuti) {
    DurataSommata durata;
    durata.Aggiungi(0, 59, 40);
    durata.Aggiungi(0, 0, 25);
    // 65 seconds carry one minute, which makes 60 minutes and carries one hour.
    EXPECT_EQ(durata.Ore(), 1);
    EXPECT_EQ(durata.Minuti(), 0);
    EXPECT_EQ(durata.Secondi(), 5);
    EXPECT_EQ(durata.Testo(), "01:00:05");
}

// Each addition carries at most one minute and one hour. 150 seconds leave 1 minute and 90
// seconds. Adding 130 minutes makes 131; the seconds left over then carry one more, giving 132
// minutes and 30 seconds, and one hour is carried from those, leaving 72.
TEST(DurataSommataTest, UnSoloRiportoPerAggiunta) {
    DurataSommata durata;
    durata.Aggiungi(0, 0, 150);
    EXPECT_EQ(durata.Minuti(), 1);
    EXPECT_EQ(durata.Secondi(), 90);
    durata.Aggiungi(0, 130, 0);
    EXPECT_EQ(durata.Ore(), 1);
    EXPECT_EQ(durata.Minuti(), 72);
    EXPECT_EQ(durata.Secondi(), 30);
}

// The first two calls make 84 seconds, which leave 24 and carry a minute; the 60 minutes then
// carry an hour, for 01:00:24. The third adds 1:05:45, and its 69 seconds carry again, for
// 02:06:09.
TEST(DurataSommataTest, SommaDiUnGiornoDiChiamate) {
    const std::vector<std::vector<long>> chiamate = {{0, 12, 34}, {0, 47, 50}, {1, 5, 45}};
    DurataSommata durata;
    for (const auto& chiamata : chiamate) {
        durata.Aggiungi(chiamata[0], chiamata[1], chiamata[2]);
    }
    EXPECT_EQ(durata.Testo(), "02:06:09");
}

} // namespace
} // namespace veltricanto::test
