// Every kind of command line the reader takes, read in the same process: the request it makes, or the help,
// the version or the mistake it answers with, and the exit code.
#include "logtool/RigaDiComando.h"

#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace veltricanto::test {

// These tests run the argument parser in process and compare the whole result, either a request or
// an answer with its exit code, output and error text. The parameterised test goes through a table
// of cases, each holding the arguments and the alternative expected; small helpers build the
// requests and the full error texts. Two further tests cover the help and the text of the period
// to list. The PrintTo functions render a request or an answer as one line of text.
void PrintTo(const Richiesta& richiesta, std::ostream* uscita) {
    *uscita << "Richiesta{comando " << static_cast<int>(richiesta.comando) << ", periodo \""
            << PeriodoDaElencare(richiesta) << "\", formato " << static_cast<int>(richiesta.formato)
            << ", file \"" << richiesta.file << "\"}";
}

void PrintTo(const Risposta& risposta, std::ostream* uscita) {
    *uscita << "Risposta{esito " << risposta.esito << ", uscita \"" << risposta.uscita << "\", errore \""
            << risposta.errore << "\"}";
}

namespace {

// One row of the table. The alternative held by atteso also tells the test which kind of result to
// require.
struct Caso {
    std::string nome;
    std::vector<std::string> argomenti;
    std::variant<Richiesta, Risposta> atteso;
    // Defined as a friend so that gtest finds it through the type of its argument, and prints a
    // case by its name alone instead of its contents.
    friend void PrintTo(const Caso& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

// The complete answer to a mistake: usage exit code, nothing on the output, and the message
// between the program name and the hint about --help. The cases compare all of it, so a change to
// either fixed part is made here once.
Risposta Errore(const std::string& messaggio) {
    return {EsitoUso, "",
            "veltricanto-registro: " + messaggio + "\nUsa veltricanto-registro --help per l'aiuto.\n"};
}

// Sets no command, so it relies on the list being the default command of a new Richiesta. Requests
// for other commands start from it too and overwrite comando.
Richiesta Elenco(Formato formato = Formato::Testo) {
    Richiesta richiesta;
    richiesta.formato = formato;
    return richiesta;
}

class InterpretaTest : public ::testing::TestWithParam<Caso> {};

TEST_P(InterpretaTest, LaRichiestaOLaRisposta) {
    const std::variant<Richiesta, Risposta> letta = Interpreta(GetParam().argomenti);
    // get_if gives null when the case expects an answer, which sends it to the else branch.
    if (const auto* atteso = std::get_if<Richiesta>(&GetParam().atteso)) {
        // The other alternative is fetched only if the assertion fails, so std::get does not throw
        // when the result is of the right kind.
        ASSERT_TRUE(std::holds_alternative<Richiesta>(letta))
            << ::testing::PrintToString(std::get<Risposta>(letta));
        EXPECT_EQ(std::get<Richiesta>(letta), *atteso);
    } else {
        ASSERT_TRUE(std::holds_alternative<Risposta>(letta))
            << ::testing::PrintToString(std::get<Richiesta>(letta));
        EXPECT_EQ(std::get<Risposta>(letta), std::get<Risposta>(GetParam().atteso));
    }
}

// Turns the literals into the strings Interpreta takes; an empty list stands for a command line
// with no arguments, as in NessunComando.
std::vector<std::string> Argomenti(std::initializer_list<const char*> testi) {
    return {testi.begin(), testi.end()};
}

// The request is taken by value, so the change is made to a copy and returned, and a whole
// expected request fits in one expression inside the table. The second parameter can be any
// callable that accepts a Richiesta by reference.
Richiesta Con(Richiesta richiesta, auto cambia) {
    cambia(richiesta);
    return richiesta;
}

// The cases on unknown options fix how they are reported: with the dashes as typed, without a
// value attached by an equals sign, and in the order given. The same name written as --x and -x is
// therefore listed twice. An -x right after --file is the file's path and not an option, so only
// --y is reported there.
INSTANTIATE_TEST_SUITE_P(
    Casi, InterpretaTest,
    ::testing::Values(
        Caso{"ElencoDiTutto", Argomenti({"elenco"}), Elenco()},
        Caso{"ElencoDiUnGiornoInCsv", Argomenti({"elenco", "--giorno", "2026/12/13", "--formato", "csv"}),
             Con(Elenco(Formato::Csv), [](Richiesta& r) { r.giorno = GiornoDi(2026, 12, 13); })},
        Caso{"ElencoDiUnMeseInJsonConUguale", Argomenti({"elenco", "--mese=2026/02", "--formato=json"}),
             Con(Elenco(Formato::Json),
                 [](Richiesta& r) {
                     // A value joined by an equals sign is read like one given as the next
                     // argument.
                     r.mese = MeseCalendario{2026, 2};
                 })},
        Caso{"OpzioneConUnTrattino", Argomenti({"-file", "a.rec", "elenco"}),
             Con(Elenco(), [](Richiesta& r) { r.file = "a.rec"; })},
        Caso{"MeseConFileDopo", Argomenti({"mese", "2026/12", "--file", "/tmp/c o.rec"}),
             Con(Elenco(),
                 [](Richiesta& r) {
                     // Here the month is the argument of the command and not an option, and --file
                     // is accepted after it. The space in the path must survive, since each
                     // argument is already a separate string.
                     r.comando = Comando::Mese;
                     r.mese = MeseCalendario{2026, 12};
                     r.file = "/tmp/c o.rec";
                 })},
        Caso{"MeseConLaDataDellaStima", Argomenti({"mese", "2024/02", "--oggi", "2024/02/29"}),
             Con(Elenco(),
                 [](Richiesta& r) {
                     r.comando = Comando::Mese;
                     r.mese = MeseCalendario{2024, 2};
                     // 2024 is a leap year, so the 29th is accepted; OggiFuoriCalendario gives the
                     // same day in 2026 and is refused.
                     r.oggi = GiornoDi(2024, 2, 29);
                 })},
        Caso{"Verifica", Argomenti({"verifica"}),
             Con(Elenco(), [](Richiesta& r) { r.comando = Comando::Verifica; })},
        Caso{"Versione", Argomenti({"-v"}),
             Risposta{EsitoFatto, "veltricanto-registro " VELTRICANTO_VERSIONE "\n", ""}},
        Caso{"NessunComando", Argomenti({}), Errore("manca il comando: elenco, mese, bollette o verifica.")},
        Caso{"ComandoSconosciuto", Argomenti({"stampa"}),
             Errore("comando sconosciuto: 'stampa' (elenco, mese, bollette o verifica).")},
        Caso{"OpzioneSconosciutaComeScritta", Argomenti({"elenco", "--bogus"}),
             Errore("opzione sconosciuta '--bogus'.")},
        Caso{"OpzioneSconosciutaConUnTrattinoEValore", Argomenti({"elenco", "-bogus=3"}),
             Errore("opzione sconosciuta '-bogus'.")},
        Caso{"DueOpzioniSconosciute", Argomenti({"elenco", "--uno", "-x"}),
             Errore("opzioni sconosciute: --uno, -x.")},
        Caso{"SconosciutaDopoUnValoreCheSembraUnOpzione", Argomenti({"--file", "-x", "elenco", "--y"}),
             Errore("opzione sconosciuta '--y'.")},
        Caso{"LaStessaSconosciutaScrittaInDueModi", Argomenti({"elenco", "--x", "-x"}),
             Errore("opzioni sconosciute: --x, -x.")},
        Caso{"DopoIlDoppioTrattinoSoloArgomenti", Argomenti({"--file", "a.rec", "--", "verifica"}),
             Con(Elenco(),
                 [](Richiesta& r) {
                     // What follows the double dash is taken as plain arguments, and the first of
                     // them still names the command. The --file before it counts as usual.
                     r.comando = Comando::Verifica;
                     r.file = "a.rec";
                 })},
        Caso{"UnTrattinoSoloEUnArgomento", Argomenti({"elenco", "-"}),
             Errore("argomento inatteso per elenco: '-'.")},
        Caso{"MancaIlValore", Argomenti({"elenco", "--giorno"}), Errore("manca il valore dopo '--giorno'.")},
        Caso{"ValoreInatteso", Argomenti({"elenco", "--help=si"}), Errore("valore inatteso dopo '--help'.")},
        Caso{"FileVuoto", Argomenti({"--file", "", "elenco"}), Errore("il percorso dopo --file è vuoto.")},
        Caso{"FileVuotoConUguale", Argomenti({"--file=", "verifica"}),
             Errore("il percorso dopo --file è vuoto.")},
        Caso{"GiornoFuoriCalendario", Argomenti({"elenco", "--giorno", "2026/02/30"}),
             Errore("giorno non valido: '2026/02/30' (scrivere AAAA/MM/GG).")},
        Caso{"GiornoConUnBianco", Argomenti({"elenco", "--giorno", "2026/12/13 "}),
             Errore("giorno non valido: '2026/12/13 ' (scrivere AAAA/MM/GG).")},
        Caso{"MeseComeGiorno", Argomenti({"elenco", "--mese", "2026/12/01"}),
             Errore("mese non valido: '2026/12/01' (scrivere AAAA/MM).")},
        Caso{"MeseRovesciato", Argomenti({"mese", "12/2026"}),
             Errore("mese non valido: '12/2026' (scrivere AAAA/MM).")},
        Caso{"MeseTredici", Argomenti({"mese", "2026/13"}),
             Errore("mese non valido: '2026/13' (scrivere AAAA/MM).")},
        Caso{"GiornoEMese", Argomenti({"elenco", "--giorno", "2026/12/13", "--mese", "2026/12"}),
             Errore("--giorno e --mese non vanno insieme.")},
        Caso{"FormatoSconosciuto", Argomenti({"elenco", "--formato", "xml"}),
             Errore("formato non valido: 'xml' (testo, csv o json).")},
        Caso{"FormatoDueVolte", Argomenti({"elenco", "--formato", "csv", "--formato", "json"}),
             Errore("l'opzione --formato è data più volte.")},
        Caso{"ArgomentoDiTroppoPerElenco", Argomenti({"elenco", "2026/12"}),
             Errore("argomento inatteso per elenco: '2026/12'.")},
        Caso{"MeseSenzaMese", Argomenti({"mese"}), Errore("il comando mese vuole un mese, AAAA/MM.")},
        Caso{"MeseConGiorno", Argomenti({"mese", "2026/12", "--giorno", "2026/12/13"}),
             Errore("il comando mese prende il mese come argomento, senza --giorno o --mese.")},
        Caso{"VerificaConFormato", Argomenti({"verifica", "--formato", "csv"}),
             Errore("il comando verifica non prende --giorno, --mese o --formato.")},
        Caso{"ArgomentoDiTroppoPerVerifica", Argomenti({"verifica", "tutto"}),
             Errore("argomento inatteso per verifica: 'tutto'.")},
        Caso{"OggiFuoriCalendario", Argomenti({"mese", "2026/02", "--oggi", "2026/02/29"}),
             Errore("data non valida dopo --oggi: '2026/02/29' (scrivere AAAA/MM/GG).")},
        Caso{"OggiSenzaMese", Argomenti({"elenco", "--oggi", "2026/12/13"}),
             Errore("--oggi va solo con i comandi mese e bollette.")},
        Caso{"OggiDueVolte", Argomenti({"mese", "2026/12", "--oggi", "2026/12/13", "--oggi", "2026/12/14"}),
             Errore("l'opzione --oggi è data più volte.")}),
    test::NomeDelCaso{});

// The help names every command and option and the exit codes, and is all there is on the output.
TEST(InterpretaAiutoTest, LAiutoDiceTutto) {
    // Help is asked for after a valid command, in three spellings, and it wins: the answer is the
    // help with the success code, not a request for the list.
    for (const char* opzione : {"--help", "-h", "-help"}) {
        const std::variant<Richiesta, Risposta> letta = Interpreta(Argomenti({"elenco", opzione}));
        ASSERT_TRUE(std::holds_alternative<Risposta>(letta)) << opzione;
        const Risposta& aiuto = std::get<Risposta>(letta);
        EXPECT_EQ(aiuto.esito, EsitoFatto);
        EXPECT_EQ(aiuto.errore, "");
        // A search backwards from position 0 can match only at the start, so this checks that the
        // output begins with the usage line.
        EXPECT_EQ(aiuto.uscita.rfind("Uso: veltricanto-registro", 0), 0U) << aiuto.uscita;
        // Each word is looked for anywhere in the help, so its wording and order can change
        // without breaking the test.
        for (const char* parola :
             {"elenco", "mese", "verifica", "--file", "--formato", "--giorno", "--oggi", "stima", "Esito"})
            EXPECT_NE(aiuto.uscita.find(parola), std::string::npos) << parola;
    }
}

// With neither day nor month the text is empty, which the list writers take as every record. A day
// or a month is written with slashes as in the records' dates, a month being the first seven
// characters of such a date.
TEST(InterpretaAiutoTest, IlPeriodoDaElencare) {
    EXPECT_EQ(PeriodoDaElencare(Elenco()), "");
    // A year below 1000 is padded to four digits, so 996 becomes 0996 and keeps the fixed width of
    // a date.
    EXPECT_EQ(PeriodoDaElencare(Con(Elenco(), [](Richiesta& r) { r.giorno = GiornoDi(996, 1, 5); })),
              "0996/01/05");
    EXPECT_EQ(PeriodoDaElencare(Con(Elenco(),
                                    [](Richiesta& r) {
                                        r.mese = MeseCalendario{2026, 2};
                                    })),
              "2026/02");
}

} // namespace
} // namespace veltricanto::test
