// The fakes the report's tests trust: where the recording surface leaves the position and how it measures,
// and what the in-memory log gives back and records.
#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"
#include "supporto/SuperficieRegistrata.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

using Tipo = SuperficieRegistrata::Tipo;
using StatoFont = SuperficieRegistrata::StatoFont;

// Expected values for one text printed on a fresh surface. For the first row, 5 characters × 0.6 ×
// size 10 × 20 give 600, and in every row the line height is 24 times the font size.
struct CasoTesto {
    const char* nome;
    const char* font;
    double dimensione;
    bool grassetto;
    const char* testo;
    double larghezza;   // worked out by hand from the rule in SuperficieRegistrata.h
    double altezzaRiga; // likewise
};

// A failing row is named by its name, not by its bytes.
void PrintTo(const CasoTesto& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class TestoStampatoTest : public testing::TestWithParam<CasoTesto> {};

// Prints the same text twice on one surface, first with Stampa and then with StampaACapo, so the
// second print starts where the first one stopped.
TEST_P(TestoStampatoTest, SenzaACapoRestaAllaFineConACapoTornaAZeroUnaRigaSotto) {
    const CasoTesto& caso = GetParam();
    SuperficieRegistrata superficie;
    superficie.ImpostaFont(caso.font);
    superficie.ImpostaDimensioneFont(caso.dimensione);
    superficie.ImpostaGrassetto(caso.grassetto);
    // Neither coordinate starts at 0: a return to the left edge, or a line added to the wrong
    // origin, would otherwise go unseen.
    superficie.ImpostaX(170.1);
    superficie.ImpostaY(567);

    // Measured before anything is printed; the position checks below would fail if measuring moved
    // it.
    EXPECT_DOUBLE_EQ(superficie.LarghezzaTesto(caso.testo), caso.larghezza);
    superficie.Stampa(caso.testo);
    EXPECT_DOUBLE_EQ(superficie.X(), 170.1 + caso.larghezza);
    EXPECT_DOUBLE_EQ(superficie.Y(), 567);

    // Starts from 170.1 plus the width, so the drop to x 0 comes from the line break itself. With
    // Courier New 10, x goes from 770.1 to 0 and y from 567 to 807.
    superficie.StampaACapo(caso.testo);
    EXPECT_DOUBLE_EQ(superficie.X(), 0);
    EXPECT_DOUBLE_EQ(superficie.Y(), 567 + caso.altezzaRiga);

    // The five settings made above are entries in the log too, but Testi() leaves them out, hence
    // 2 and not 7.
    const std::vector<SuperficieRegistrata::Voce> testi = superficie.Testi();
    ASSERT_EQ(testi.size(), 2u);
    // Italic and colour are not set in this test, so they must still hold their starting values,
    // false and 0.
    const StatoFont font{caso.font, caso.dimensione, caso.grassetto, false, 0};
    EXPECT_EQ(testi[0].tipo, Tipo::Testo);
    EXPECT_EQ(testi[0].testo, caso.testo);
    EXPECT_DOUBLE_EQ(testi[0].x, 170.1);
    EXPECT_DOUBLE_EQ(testi[0].y, 567);
    EXPECT_EQ(testi[0].font, font);
    EXPECT_EQ(testi[1].tipo, Tipo::TestoACapo);
    // An entry holds the position before its text moves it: this one begins at the end of the
    // first text, not at the 0 where StampaACapo leaves x.
    EXPECT_DOUBLE_EQ(testi[1].x, 170.1 + caso.larghezza);
    EXPECT_DOUBLE_EQ(testi[1].y, 567);
    EXPECT_EQ(testi[1].font, font);
}

// The accented row is 6 bytes but 5 characters, so it measures 600 like "12345". The empty row has
// no width, yet its line break still moves down by 240. Times New Roman counts 0.5 per character:
// 6 × 0.5 × 22 × 20 is 1320.
INSTANTIATE_TEST_SUITE_P(
    Casi, TestoStampatoTest,
    testing::Values(CasoTesto{"CourierNew10", "Courier New", 10, false, "12345", 600, 240},
                    CasoTesto{"GrassettoNonAllarga", "Courier New", 10, true, "Totale", 720, 240},
                    CasoTesto{"TimesNewRoman22", "Times New Roman", 22, false, "Maggio", 1320, 528},
                    CasoTesto{"TimesNewRoman14", "Times New Roman", 14, false, "Pag. 3", 840, 336},
                    CasoTesto{"AccentoUnCarattere", "Courier New", 10, false, "Citt\xC3\xA0", 600, 240},
                    CasoTesto{"VuotoSoloACapo", "Courier New", 10, false, "", 0, 240}),
    NomeDelCaso{});

TEST(SuperficieRegistrataTest, LaLineaPortaLaPosizioneAllaSuaFineNelColoreCorrente) {
    SuperficieRegistrata superficie;
    superficie.ImpostaColore(1);
    // Far from both ends of the line, so a line drawn from the current position instead of its own
    // first point would fail the checks.
    superficie.ImpostaX(5000);
    superficie.ImpostaY(5000);
    superficie.Linea(170.1, 1000, 11623.5, 1100);

    EXPECT_DOUBLE_EQ(superficie.X(), 11623.5);
    EXPECT_DOUBLE_EQ(superficie.Y(), 1100);
    // The entry keeps both ends as given and a copy of the font state, which is where the colour
    // is found.
    const std::vector<SuperficieRegistrata::Voce> linee = superficie.VociDi(Tipo::Linea);
    ASSERT_EQ(linee.size(), 1u);
    EXPECT_DOUBLE_EQ(linee[0].x, 170.1);
    EXPECT_DOUBLE_EQ(linee[0].y, 1000);
    EXPECT_DOUBLE_EQ(linee[0].x2, 11623.5);
    EXPECT_DOUBLE_EQ(linee[0].y2, 1100);
    EXPECT_EQ(linee[0].font.colore, 1);
}

TEST(SuperficieRegistrataTest, LaNuovaPaginaTornaInAltoASinistraEContaLePagine) {
    SuperficieRegistrata superficie;
    superficie.ImpostaFont("Courier New");
    superficie.ImpostaDimensioneFont(10);
    superficie.StampaACapo("uno");
    // The line break before this left x at 0, so "fine" begins at the left edge and ends at 4 ×
    // 0.6 × 10 × 20 = 480. The page break below is expected at that point, (480, 15000).
    superficie.ImpostaY(15000);
    superficie.Stampa("fine");
    superficie.NuovaPagina();

    EXPECT_EQ(superficie.Pagina(), 2);
    EXPECT_DOUBLE_EQ(superficie.X(), 0);
    EXPECT_DOUBLE_EQ(superficie.Y(), 0);
    // Printed without setting a position first, so its entry shows where a new page starts.
    superficie.Stampa("due");
    superficie.NuovaPagina();
    EXPECT_EQ(superficie.Pagina(), 3);

    const std::vector<SuperficieRegistrata::Voce> salti = superficie.VociDi(Tipo::NuovaPagina);
    ASSERT_EQ(salti.size(), 2u);
    EXPECT_EQ(salti[0].pagina, 1); // counted on the page it ends, where it ends
    EXPECT_DOUBLE_EQ(salti[0].x, 480);
    EXPECT_DOUBLE_EQ(salti[0].y, 15000);
    EXPECT_EQ(salti[1].pagina, 2);

    // The texts come in printing order with the page breaks left out: "uno" and "fine" on page 1,
    // "due" on page 2.
    const std::vector<SuperficieRegistrata::Voce> testi = superficie.Testi();
    ASSERT_EQ(testi.size(), 3u);
    EXPECT_EQ(testi[1].pagina, 1);
    EXPECT_EQ(testi[2].testo, "due");
    EXPECT_EQ(testi[2].pagina, 2);
    EXPECT_DOUBLE_EQ(testi[2].x, 0);
    EXPECT_DOUBLE_EQ(testi[2].y, 0);
}

// Ends two documents on one surface. Page and position start again each time, while the font state
// and the log of entries carry on from one document to the next.
TEST(SuperficieRegistrataTest, FineDocumentoConsegnaORifiutaEIlProssimoRicominciaDaPaginaUno) {
    SuperficieRegistrata superficie;
    superficie.ImpostaGrassetto(true);
    // Something must be drawn: a document with only settings and page breaks would come back as
    // not delivered.
    superficie.Stampa("primo");
    superficie.NuovaPagina();
    superficie.ImpostaY(800);

    const EsitoDocumento primo = superficie.FineDocumento();
    EXPECT_TRUE(primo.consegnato);
    EXPECT_EQ(primo.motivo, "");
    EXPECT_EQ(superficie.Pagina(), 1);
    EXPECT_DOUBLE_EQ(superficie.Y(), 0);
    EXPECT_TRUE(superficie.Font().grassetto);

    // Read only when a document ends, so it can be set at any time before the second FineDocumento
    // and leaves the first outcome alone.
    superficie.motivoRifiuto = "nessuna stampante";
    superficie.Stampa("secondo");
    const EsitoDocumento secondo = superficie.FineDocumento();
    EXPECT_FALSE(secondo.consegnato);
    EXPECT_EQ(secondo.motivo, "nessuna stampante");

    // Each end is recorded with the page it closes: the first document had one page break and ends
    // on page 2, the second had none and ends on page 1.
    const std::vector<SuperficieRegistrata::Voce> fini = superficie.VociDi(Tipo::FineDocumento);
    ASSERT_EQ(fini.size(), 2u);
    EXPECT_EQ(fini[0].pagina, 2);
    EXPECT_EQ(fini[1].pagina, 1);
}

// The report's tests read from the settings whether the colour was ever touched, so a setting is recorded
// even when it changes nothing.
TEST(SuperficieRegistrataTest, OgniImpostazioneERegistrataAncheQuandoNonCambiaNulla) {
    SuperficieRegistrata superficie;
    // Colour 0 and upright are already in force, so the first two calls change nothing and must
    // still leave an entry each.
    superficie.ImpostaColore(0);
    superficie.ImpostaCorsivo(false);
    superficie.ImpostaColore(4);
    superficie.Stampa("Totale");

    std::vector<Tipo> tipi;
    for (const SuperficieRegistrata::Voce& voce : superficie.voci) {
        tipi.push_back(voce.tipo);
    }
    EXPECT_EQ(tipi, (std::vector<Tipo>{Tipo::Colore, Tipo::Corsivo, Tipo::Colore, Tipo::Testo}));
    // Each entry has its own copy of the font state: the later change to 4 must not reach back
    // into the first entry.
    EXPECT_EQ(superficie.voci[0].font.colore, 0);
    EXPECT_EQ(superficie.voci[2].font.colore, 4);
    EXPECT_EQ(superficie.voci[3].font.colore, 4);
}

TEST(RegistroInMemoriaTest, DaIlRecordComeDalFileNienteFuoriERicordaOgniLettura) {
    RegistroInMemoria registro;
    // With no calls the last record is the header, number 1, so the first call added becomes
    // record 2.
    EXPECT_EQ(registro.UltimoRecord(), 1);
    EXPECT_EQ(registro.AggiungiChiamata("1996/05/07", "9.05.03", "9.07.10", "00.02.07", 3, 381), 2);
    // A call across midnight with negative units and a cost with a fraction, to show that the trip
    // through the record's bytes keeps the sign and the decimals.
    EXPECT_EQ(registro.AggiungiChiamata("1996/05/08", "23.59.50", "00.00.12", "00.00.22", -2, 127.5), 3);
    EXPECT_EQ(registro.UltimoRecord(), 3);

    const std::optional<RecordChiamata> seconda = registro.Leggi(3);
    ASSERT_TRUE(seconda.has_value());
    EXPECT_EQ(seconda->DataRec, "1996/05/08");
    EXPECT_EQ(seconda->DurataRec, "00.00.22");
    EXPECT_EQ(seconda->ScattiRec, -2);
    EXPECT_DOUBLE_EQ(seconda->CostoRec, 127.5);

    const std::optional<RecordChiamata> intestazione = registro.Leggi(1);
    ASSERT_TRUE(intestazione.has_value());
    // The header carries the number of the last record in ScattiRec, here 3 for two calls, and its
    // date is ten blanks.
    EXPECT_EQ(intestazione->ScattiRec, 3);
    EXPECT_EQ(intestazione->DataRec, "          ");

    // Two calls fill records 2 and 3, so 4 is the first number past the end; 0 and -1 lie below
    // the header.
    EXPECT_FALSE(registro.Leggi(4).has_value());
    EXPECT_FALSE(registro.Leggi(0).has_value());
    EXPECT_FALSE(registro.Leggi(-1).has_value());

    const std::optional<RecordChiamata> prima = registro.Leggi(2);
    ASSERT_TRUE(prima.has_value());
    EXPECT_EQ(prima->OraInizioRec, "9.05.03 "); // padded to its width, as the file gives it back

    // The reads in the order made above, failed ones included. Calls to UltimoRecord() leave no
    // trace here.
    EXPECT_EQ(registro.letture, (std::vector<long>{3, 1, 4, 0, -1, 2}));
}

TEST(RegistroInMemoriaTest, LIntestazioneDichiarataNonCambiaIRecordCheCiSono) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("1996/05/07", "09.05.03", "09.07.10", "00.02.07", 3, 381);
    registro.AggiungiChiamata("1996/05/07", "10.00.00", "10.01.00", "00.01.00", 1, 127);
    registro.AggiungiChiamata("1996/05/09", "11.00.00", "11.01.00", "00.01.00", 1, 127);

    // Three calls fill records 2 to 4, but the header now declares 2. UltimoRecord() and record 1
    // must both follow the declared number.
    registro.ultimoDichiarato = 2;
    EXPECT_EQ(registro.UltimoRecord(), 2);
    EXPECT_EQ(registro.Leggi(1)->ScattiRec, 2);
    ASSERT_TRUE(registro.Leggi(4).has_value()); // the calls past the header are still there
    EXPECT_EQ(registro.Leggi(4)->DataRec, "1996/05/09");

    // Now the header promises more than there is: records 5 and 6 are declared, but nothing is
    // held past 4.
    registro.ultimoDichiarato = 6;
    EXPECT_EQ(registro.UltimoRecord(), 6);
    EXPECT_EQ(registro.Leggi(1)->ScattiRec, 6);
    EXPECT_FALSE(registro.Leggi(5).has_value());
}

} // namespace
} // namespace veltricanto::test
