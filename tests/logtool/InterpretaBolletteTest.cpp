// The bollette command as the reader reads it: its day of the estimate, its forms, and the arguments it does
// not take.
#include "logtool/RigaDiComando.h"

#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace veltricanto::test {
namespace {

// These cases check how the bollette command line is turned into a request or refused with a usage
// error. Each case holds the arguments and either the request expected or the message; the single
// parameterised test passes the arguments to Interpreta and takes one of two branches, according
// to whether a request is present.
struct CasoBollette {
    std::string nome;
    std::vector<std::string> argomenti;
    std::optional<Richiesta> richiesta; // nothing for a mistake
    std::string errore;                 // the mistake's message
};

class InterpretaBolletteTest : public ::testing::TestWithParam<CasoBollette> {};

TEST_P(InterpretaBolletteTest, LaRichiestaOLErrore) {
    const CasoBollette& caso = GetParam();
    const std::variant<Richiesta, Risposta> letta = Interpreta(caso.argomenti);
    if (caso.richiesta) {
        // Interpreta returns one alternative or the other, so the type is checked before std::get,
        // which throws on the wrong one. The streamed std::get<Risposta> is evaluated only when
        // the assertion fails, when the variant does hold an answer.
        ASSERT_TRUE(std::holds_alternative<Richiesta>(letta)) << std::get<Risposta>(letta).errore;
        EXPECT_TRUE(std::get<Richiesta>(letta) == *caso.richiesta);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<Risposta>(letta));
    const Risposta& risposta = std::get<Risposta>(letta);
    EXPECT_EQ(risposta.esito, EsitoUso);
    // The program name and the hint about --help are added here, so a case holds only the sentence
    // between them.
    EXPECT_EQ(risposta.errore,
              "veltricanto-registro: " + caso.errore + "\nUsa veltricanto-registro --help per l'aiuto.\n");
}

// Sets only what these cases vary; the other fields keep the defaults of Richiesta, so a request
// that also picked up a day or a month would not compare equal.
Richiesta Bollette(Formato formato, std::optional<Giorno> oggi, std::string file = {}) {
    Richiesta richiesta;
    richiesta.comando = Comando::Bollette;
    richiesta.formato = formato;
    richiesta.oggi = oggi;
    richiesta.file = std::move(file);
    return richiesta;
}

// The refused cases cover a stray argument, an option that belongs to other commands, and a date
// of the right shape that is not in the calendar, 30 February.
INSTANTIATE_TEST_SUITE_P(
    Casi, InterpretaBolletteTest,
    ::testing::Values(CasoBollette{"Semplice", {"bollette"}, Bollette(Formato::Testo, std::nullopt), ""},
                      CasoBollette{"JsonAUnGiorno",
                                   {"bollette", "--oggi", "2027/01/20", "--formato", "json"},
                                   Bollette(Formato::Json, GiornoDi(2027, 1, 20)),
                                   ""},
                      CasoBollette{"CsvDaUnFile",
                                   {"--file", "copia.rec", "bollette", "--formato", "csv"},
                                   Bollette(Formato::Csv, std::nullopt, "copia.rec"),
                                   ""},
                      CasoBollette{"UnArgomento",
                                   {"bollette", "2026/11"},
                                   std::nullopt,
                                   "argomento inatteso per bollette: '2026/11'."},
                      CasoBollette{"ConUnMese",
                                   {"bollette", "--mese", "2026/11"},
                                   std::nullopt,
                                   "il comando bollette non prende --giorno o --mese."},
                      CasoBollette{"OggiCheNonEUnGiorno",
                                   {"bollette", "--oggi", "2027/02/30"},
                                   std::nullopt,
                                   "data non valida dopo --oggi: '2027/02/30' (scrivere AAAA/MM/GG)."}),
    NomeDelCaso{});

} // namespace
} // namespace veltricanto::test
