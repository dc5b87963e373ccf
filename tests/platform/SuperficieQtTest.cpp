// The printer surface's measures, as the report is laid out by them, and what the PDF holds of what is drawn.
#include "PdfDiProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

class SuperficieQtTest : public ::testing::Test {
  protected:
    CartellaTemporanea cartella;
    StampanteQt stampante = SenzaStampante(cartella.Percorso());
    std::unique_ptr<SuperficieStampa> superficie = stampante.NuovoDocumento(NomeMaggio);
};

TEST_F(SuperficieQtTest, CourierNewHaCaratteriTuttiLarghiSeiDecimiDiEm) {
    superficie->ImpostaFont("Courier New");
    superficie->ImpostaDimensioneFont(10);
    // The column header: 93 characters, 94 bytes, as the degree sign takes two in UTF-8.
    const std::string intestazione =
        " N° Collegamento   Data Collegamento   Ora Inizio   Ora Fine    Durata    Scatti        Costo";
    EXPECT_NEAR(superficie->LarghezzaTesto(intestazione), 93 * 120, 93 * 120 * 0.01);
    superficie->ImpostaGrassetto(true); // the bold header keeps the columns of the lines under it
    EXPECT_NEAR(superficie->LarghezzaTesto(intestazione), 93 * 120, 93 * 120 * 0.01);
    EXPECT_NEAR(superficie->LarghezzaTesto("iiii"), superficie->LarghezzaTesto("MMMM"), 1);
}

TEST_F(SuperficieQtTest, TimesNewRomanHaLarghezzeProporzionali) {
    const std::string titolo = "Stampa Statistiche di Maggio";
    superficie->ImpostaFont("Times New Roman");
    superficie->ImpostaDimensioneFont(22);
    const double larghezza = superficie->LarghezzaTesto(titolo);
    EXPECT_GT(larghezza, 0);
    EXPECT_NEAR(superficie->LarghezzaTesto(titolo + titolo), 2 * larghezza, larghezza * 0.01);
    EXPECT_LT(superficie->LarghezzaTesto("iiii"), superficie->LarghezzaTesto("MMMM") / 2);

    superficie->ImpostaDimensioneFont(11);
    EXPECT_NEAR(superficie->LarghezzaTesto(titolo), larghezza / 2, larghezza * 0.01);
    superficie->ImpostaDimensioneFont(22);
    superficie->ImpostaGrassetto(true);
    EXPECT_GT(superficie->LarghezzaTesto(titolo), larghezza * 1.02);
    superficie->ImpostaGrassetto(false);
    EXPECT_NEAR(superficie->LarghezzaTesto(titolo), larghezza, 0.01);
}

TEST_F(SuperficieQtTest, LaPosizioneSegueTestiLineeEPagine) {
    superficie->ImpostaFont("Courier New");
    superficie->ImpostaDimensioneFont(10);
    superficie->ImpostaX(170.1);
    superficie->ImpostaY(1000);
    const double larghezza = superficie->LarghezzaTesto("Pag. 01");
    superficie->Stampa("Pag. 01");
    EXPECT_DOUBLE_EQ(superficie->X(), 170.1 + larghezza);
    EXPECT_EQ(superficie->Y(), 1000);

    superficie->StampaACapo(" TOTALE");
    EXPECT_EQ(superficie->X(), 0);
    const double rigaCourier = superficie->Y() - 1000;
    // A little more than the font's 200 twips, so that 61 lines fit under a page header.
    EXPECT_GT(rigaCourier, 200);
    EXPECT_LT(rigaCourier, 250);

    superficie->ImpostaFont("Times New Roman");
    superficie->ImpostaDimensioneFont(22);
    const double prima = superficie->Y();
    superficie->StampaACapo("Stampa Statistiche di Maggio");
    EXPECT_GT(superficie->Y() - prima, 2 * rigaCourier); // one line of the current font

    superficie->Linea(170.1, 3000, 11623.5, 3100);
    EXPECT_EQ(superficie->X(), 11623.5);
    EXPECT_EQ(superficie->Y(), 3100);

    EXPECT_EQ(superficie->Pagina(), 1);
    superficie->NuovaPagina();
    EXPECT_EQ(superficie->X(), 0);
    EXPECT_EQ(superficie->Y(), 0);
    EXPECT_EQ(superficie->Pagina(), 2);
    superficie->NuovaPagina();
    EXPECT_EQ(superficie->Pagina(), 3);
    EXPECT_TRUE(superficie->FineDocumento().consegnato);
    EXPECT_EQ(Pagine(cartella.Leggi(FileMaggio)), 3);
}

TEST_F(SuperficieQtTest, IlPdfEUnA4VerticaleAColori) {
    const double larghezza = superficie->LarghezzaPagina();
    const double altezza = superficie->AltezzaPagina();
    // The printable area: the sheet less its margins.
    EXPECT_LT(larghezza, 11906);
    EXPECT_GT(larghezza, 11906 * 0.8);
    EXPECT_LT(altezza, 16838);
    EXPECT_GT(altezza, 16838 * 0.8);
    EXPECT_EQ(superficie->ModoColore(), 2);
}

TEST_F(SuperficieQtTest, TestiELineeHannoIlColoreDellaPalette) {
    superficie->ImpostaFont("Courier New");
    superficie->ImpostaDimensioneFont(10);
    superficie->ImpostaColore(4);
    superficie->StampaACapo("rosso scuro");
    superficie->ImpostaColore(2);
    superficie->Linea(170.1, 1000, 11623.5, 1000);
    superficie->ImpostaColore(1);
    superficie->StampaACapo("blu scuro");
    superficie->ImpostaColore(16); // beyond the palette
    superficie->StampaACapo("nero");
    superficie->ImpostaColore(7);
    superficie->StampaACapo("grigio chiaro");
    ASSERT_TRUE(superficie->FineDocumento().consegnato);

    const std::string contenuti = Contenuti(cartella.Leggi(FileMaggio));
    EXPECT_EQ(ColoriDeiTesti(contenuti),
              (std::vector<Rgb>{{128, 0, 0}, {0, 0, 128}, {0, 0, 0}, {192, 192, 192}}));

    // The line: its stroke colour, a width of 0 (the thinnest the device draws), then its two ends.
    static const std::regex linea(R"(([\d.]+) ([\d.]+) ([\d.]+) SCN\n0 w [^\n]*\n(-?[\d.]+) (-?[\d.]+) m\n)"
                                  R"((-?[\d.]+) (-?[\d.]+) l\n)");
    std::smatch trovata;
    ASSERT_TRUE(std::regex_search(contenuti, trovata, linea)) << contenuti;
    EXPECT_EQ(DaPdf(trovata, 1), (Rgb{0, 128, 0}));
    // From the printable area's corner, in points: twips / 20.
    const Scala scala = ScalaDellaPagina(contenuti);
    EXPECT_NEAR(Numero(trovata[4]) * scala.x, 170.1 / 20, 0.01);
    EXPECT_NEAR(Numero(trovata[5]) * scala.y, 1000.0 / 20, 0.01);
    EXPECT_NEAR(Numero(trovata[6]) * scala.x, 11623.5 / 20, 0.01);
    EXPECT_NEAR(Numero(trovata[7]) * scala.y, 1000.0 / 20, 0.01);
}

TEST_F(SuperficieQtTest, UnTestoHaLAngoloInAltoASinistraNellaPosizione) {
    superficie->ImpostaFont("Courier New");
    superficie->ImpostaDimensioneFont(10);
    superficie->ImpostaX(170.1);
    superficie->ImpostaY(1000);
    superficie->Stampa("Pag. 01");
    ASSERT_TRUE(superficie->FineDocumento().consegnato);

    const std::string contenuti = Contenuti(cartella.Leggi(FileMaggio));
    // The text's first glyph is placed on its baseline, in a text matrix turned upside down like the page's.
    static const std::regex testo(R"(BT\n[^\n]*Tm\n(-?[\d.]+) (-?[\d.]+) Td)");
    std::smatch trovato;
    ASSERT_TRUE(std::regex_search(contenuti, trovato, testo)) << contenuti;
    const Scala scala = ScalaDellaPagina(contenuti);
    EXPECT_NEAR(Numero(trovato[1]) * scala.x, 170.1 / 20, 0.01);
    // The baseline lies one ascent of the 10-point font below the position: most of the font's height.
    const double ascesa = -Numero(trovato[2]) * scala.y - 1000.0 / 20;
    EXPECT_GT(ascesa, 10 * 0.7);
    EXPECT_LT(ascesa, 10 * 0.95);
}

} // namespace
} // namespace veltricanto::test
