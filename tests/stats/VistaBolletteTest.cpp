// The bills' view: each period's row with the log's figures and the bill's beside them, what the tab says of
// the period chosen, and the bill as the user types it.
#include "stats/VistaBollette.h"

#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

// Builds a period summary with chosen totals. Each pass of the loop adds a call of no length, no
// scatti and no cost, which raises the call count and leaves the other totals at zero. The seconds
// are split for the duration, so 12307 becomes 3 hours, 25 minutes and 7 seconds. The period is
// the same for each summary, and a test that needs another one overwrites it.
RiepilogoPeriodo Periodo(long long chiamate, long long scatti, double costo, long secondi) {
    RiepilogoPeriodo riepilogo;
    riepilogo.periodo = {GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)};
    for (long long i = 0; i < chiamate; ++i)
        riepilogo.totale.Aggiungi({0, 0, 0}, 0, 0);
    riepilogo.totale.durata.Aggiungi(secondi / 3600, secondi / 60 % 60, secondi % 60);
    riepilogo.totale.scatti = scatti;
    riepilogo.totale.costo = costo;
    return riepilogo;
}

TEST(VistaBolletteTest, UnaRigaAPeriodoConLaBollettaAccanto) {
    const RiepilogoPeriodo conBolletta = Periodo(57, 1236, 186345.6, 3 * 3600 + 25 * 60 + 7);
    RiepilogoPeriodo senza = Periodo(0, 0, 0, 0);
    senza.periodo = {GiornoDi(2026, 9, 15), GiornoDi(2026, 11, 14)};
    const std::vector<RigaBollette> righe{{conBolletta, Confronta(conBolletta, {1234, 187000}), {}},
                                          {senza, {}, {}}};
    Griglia griglia = NuovaGrigliaBollette();
    LeggiBollette(griglia, righe, ',');
    ASSERT_EQ(griglia.Righe(), 3);
    const std::vector<std::string> attesa{"15/11/26-14/01/27",
                                          "57",
                                          "03:25:07",
                                          "1236",
                                          "186345,6",
                                          "1234",
                                          "187000",
                                          "-2",
                                          "+654,4",
                                          "+0,35 %"};
    // The loop is bounded by the grid's columns and indexes the ten expected texts, so a new
    // column needs its expected text here too.
    for (int colonna = 0; colonna < griglia.Colonne(); ++colonna)
        EXPECT_EQ(griglia.Testo(1, colonna), attesa[static_cast<std::size_t>(colonna)]) << colonna;
    EXPECT_EQ(griglia.Testo(2, 0), "15/09/26-14/11/26");
    EXPECT_EQ(griglia.Testo(2, 1), "0");
    EXPECT_EQ(griglia.Testo(2, 5), "") << "no bill entered";
    EXPECT_EQ(griglia.Testo(0, 7), "Diff. scatti");

    // Writing a shorter list into the same grid must drop the rows left over: three rows become
    // two, and the second period moves up to row 1.
    LeggiBollette(griglia, {righe[1]}, ',');
    EXPECT_EQ(griglia.Righe(), 2);
    EXPECT_EQ(griglia.Testo(1, 0), "15/09/26-14/11/26");
}

// One bill set against the same measured period of 26 scatti and 3929.46 lire, with the texts the
// tab must show for it.
struct CasoConfronto {
    std::string nome;
    long long scattiBolletta;
    long long importo;
    std::string bolletta;
    std::string spiegazione; // its start; empty when none
};

class DescriviConfrontoTest : public ::testing::TestWithParam<CasoConfronto> {};

// The 4270 seconds are read back as 01:11:10. The explanation is compared by its start, and an
// empty start matches any text, so the last check is what catches an explanation that should not
// be there.
TEST_P(DescriviConfrontoTest, LaDifferenzaELaSuaSpiegazione) {
    const CasoConfronto& caso = GetParam();
    const RiepilogoPeriodo periodo = Periodo(3, 26, 3929.46, 4270);
    const TestiConfronto testi =
        DescriviConfronto({periodo, Confronta(periodo, {caso.scattiBolletta, caso.importo}), {}}, ',');
    EXPECT_EQ(testi.periodo, "Dal 15/11/2026 al 14/01/2027: 3 chiamate, 01:11:10, 26 scatti, 3929,46 lire.");
    EXPECT_EQ(testi.bolletta, caso.bolletta);
    EXPECT_EQ(testi.spiegazione.rfind(caso.spiegazione, 0), 0U) << testi.spiegazione;
    EXPECT_EQ(testi.spiegazione.empty(), caso.spiegazione.empty());
}

// A gap of one scatto gets no explanation, a gap of two gets one in either direction. The
// percentage is taken on the measured cost, not on the bill: 150.54 / 3929.46 is 3.83 %, while on
// 4080 it would be 3.69 %. A trailing zero is dropped, as in -7,7 %, and a single scatto takes the
// singular.
INSTANTIATE_TEST_SUITE_P(
    Casi, DescriviConfrontoTest,
    ::testing::Values(
        CasoConfronto{"Uguale", 26, 3929,
                      "Bolletta: 26 scatti, 3929 lire. Differenza: 0 scatti, -0,46 lire (-0,01 %).", ""},
        CasoConfronto{"UnoScattoInPiuNonEDiscorde", 27, 4080,
                      "Bolletta: 27 scatti, 4080 lire. Differenza: +1 scatto, +150,54 lire (+3,83 %).", ""},
        CasoConfronto{
            "DueScattiInPiu", 28, 4231,
            "Bolletta: 28 scatti, 4231 lire. Differenza: +2 scatti, +301,54 lire (+7,67 %).",
            "La bolletta addebita 2 scatti in più di quelli misurati: chiamate fatte senza il contatore"},
        CasoConfronto{
            "DueScattiInMeno", 24, 3627,
            "Bolletta: 24 scatti, 3627 lire. Differenza: -2 scatti, -302,46 lire (-7,7 %).",
            "La bolletta addebita 2 scatti in meno di quelli misurati: una chiamata misurata che non"}),
    NomeDelCaso{});

// With a measured cost of zero there is nothing to divide by, so a dash stands in place of the
// percentage. The five scatti of difference still bring an explanation.
TEST(VistaBolletteTest, SenzaBollettaLoDiceESenzaCostoNientePercentoSenzaSpese) {
    const RiepilogoPeriodo vuoto = Periodo(0, 0, 0, 0);
    EXPECT_EQ(DescriviConfronto({vuoto, {}, {}}, ',').bolletta,
              "Nessuna bolletta inserita: scrivere sotto gli scatti e l'importo che addebita.");
    const TestiConfronto testi = DescriviConfronto({vuoto, Confronta(vuoto, {5, 800}), {}}, ',');
    EXPECT_EQ(testi.bolletta, "Bolletta: 5 scatti, 800 lire. Differenza: +5 scatti, +800 lire (-).");
    EXPECT_FALSE(testi.spiegazione.empty());
}

// The two texts as typed, and what must come of them: a bill, nothing, or an error.
struct CasoInserita {
    std::string nome;
    std::string scatti;
    std::string importo;
    std::optional<BollettaInserita> bolletta;
    std::string errore; // its start; empty when the texts are a bill or nothing
};

class LeggiBollettaTest : public ::testing::TestWithParam<CasoInserita> {};

// The bill and the outcome are checked apart because two blank fields give no bill and yet
// succeed; no bill alone does not mean an error.
TEST_P(LeggiBollettaTest, ScattiEImportoComeLaBollettaLiScrive) {
    const CasoInserita& caso = GetParam();
    const BollettaLetta letta = LeggiBollettaInserita(caso.scatti, caso.importo);
    EXPECT_EQ(letta.bolletta, caso.bolletta);
    EXPECT_EQ(letta.esito.Motivo().rfind(caso.errore, 0), 0U) << letta.esito.Motivo();
    EXPECT_EQ(letta.esito.Riuscito(), caso.errore.empty());
}

// Points between thousands and blanks around the text are accepted, and zero is a valid figure.
// One field filled without the other is an error that names the missing one. A sign, a decimal
// comma, a currency word or a number of thirteen digits is refused with the typed text quoted.
INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiBollettaTest,
    ::testing::Values(
        CasoInserita{"Cifre", "1234", "187000", BollettaInserita{1234, 187000}, ""},
        CasoInserita{"ConIPuntiEBianchi", " 1.234 ", "187.000", BollettaInserita{1234, 187000}, ""},
        CasoInserita{"ZeroScatti", "0", "0", BollettaInserita{0, 0}, ""},
        CasoInserita{"EntrambiVuotiNessuna", "", " ", std::nullopt, ""},
        CasoInserita{"SoloGliScatti", "1234", "", std::nullopt, "Manca l'importo: serve il totale"},
        CasoInserita{"SoloLImporto", "", "1000", std::nullopt, "Mancano gli scatti: serve"},
        CasoInserita{"ScattiConVirgola", "12,5", "1000", std::nullopt, "«12,5» non sono scatti"},
        CasoInserita{"ImportoNegativo", "12", "-1000", std::nullopt, "«-1000» non è un importo"},
        CasoInserita{"ImportoConValuta", "12", "1000 lire", std::nullopt, "«1000 lire» non è"},
        CasoInserita{"TroppeCifre", "1234567890123", "1", std::nullopt, "«1234567890123» non"}),
    NomeDelCaso{});

} // namespace
} // namespace veltricanto::test
