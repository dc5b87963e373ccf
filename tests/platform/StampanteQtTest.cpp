// The printer surface on its file path, the one every machine has: the PDF it writes, the name it takes, and
// the measures the report is laid out by.
#include "PdfDiProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

TEST(StampanteQtTest, SenzaStampanteIlDocumentoDiventaUnPdfNellaCartellaDati) {
    CartellaTemporanea cartella;
    auto stampante = SenzaStampante(cartella.Percorso());
    auto superficie = stampante.NuovoDocumento(NomeMaggio);
    superficie->ImpostaFont("Courier New");
    superficie->ImpostaDimensioneFont(10);
    superficie->StampaACapo(" 1                07/05/1996");
    superficie->Linea(170.1, 1000, 11623.5, 1000);
    superficie->NuovaPagina();
    superficie->StampaACapo(" 2                08/05/1996");

    const EsitoDocumento esito = superficie->FineDocumento();
    EXPECT_TRUE(esito.consegnato);
    EXPECT_EQ(esito.motivo, "");
    EXPECT_TRUE(esito.suFile);
    EXPECT_EQ(esito.dove, (cartella / FileMaggio).string());
    const std::string pdf = cartella.Leggi(FileMaggio);
    EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 16);
    EXPECT_EQ(Pagine(pdf), 2);
}

TEST(StampanteQtTest, UnDocumentoSuCuiNienteEDisegnatoNonLasciaFileNeMotivo) {
    CartellaTemporanea cartella;
    auto stampante = SenzaStampante(cartella.Percorso());
    auto superficie = stampante.NuovoDocumento(NomeMaggio);
    // Everything the report may do before its first line, without drawing.
    superficie->ImpostaFont("Times New Roman");
    superficie->ImpostaDimensioneFont(22);
    superficie->ImpostaGrassetto(true);
    superficie->ImpostaCorsivo(true);
    superficie->ImpostaColore(1);
    superficie->ImpostaX(170.1);
    superficie->ImpostaY(567);
    EXPECT_GT(superficie->LarghezzaTesto("Stampa Statistiche di Maggio"), 0);
    EXPECT_GT(superficie->LarghezzaPagina(), 0);
    EXPECT_GT(superficie->AltezzaPagina(), 0);
    EXPECT_EQ(superficie->ModoColore(), 2);
    EXPECT_EQ(superficie->Pagina(), 1);
    EXPECT_TRUE(std::filesystem::is_empty(cartella.Percorso()));

    const EsitoDocumento esito = superficie->FineDocumento();
    EXPECT_FALSE(esito.consegnato);
    EXPECT_EQ(esito.motivo, "");
    EXPECT_EQ(esito.dove, "");
    EXPECT_TRUE(std::filesystem::is_empty(cartella.Percorso()));
}

// Any drawing, even a new page, begins the document; a document left open is still handed over when its
// surface goes.
struct CasoPrimoDisegno {
    const char* nome;
    std::function<void(SuperficieStampa&)> disegna;
    int pagine;
    friend void PrintTo(const CasoPrimoDisegno& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class PrimoDisegnoTest : public ::testing::TestWithParam<CasoPrimoDisegno> {};

TEST_P(PrimoDisegnoTest, IniziaIlDocumento) {
    CartellaTemporanea cartella;
    auto stampante = SenzaStampante(cartella.Percorso());
    auto superficie = stampante.NuovoDocumento(NomeMaggio);
    GetParam().disegna(*superficie);
    // Under a temporary name until it is whole: a crash now leaves no half report under the report's name.
    const std::vector<std::string> durante = NomiNellaCartella(cartella.Percorso());
    ASSERT_EQ(durante.size(), 1u);
    EXPECT_NE(durante[0], FileMaggio);

    superficie.reset();
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()), std::vector<std::string>{FileMaggio});
    const std::string pdf = cartella.Leggi(FileMaggio);
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_EQ(Pagine(pdf), GetParam().pagine);
}

INSTANTIATE_TEST_SUITE_P(
    StampanteQtTest, PrimoDisegnoTest,
    ::testing::Values(
        CasoPrimoDisegno{"Testo", [](SuperficieStampa& s) { s.Stampa("Pag. 01"); }, 1},
        CasoPrimoDisegno{"TestoACapo", [](SuperficieStampa& s) { s.StampaACapo("Pag. 01"); }, 1},
        CasoPrimoDisegno{"Linea", [](SuperficieStampa& s) { s.Linea(170.1, 0, 11623.5, 0); }, 1},
        CasoPrimoDisegno{"NuovaPagina", [](SuperficieStampa& s) { s.NuovaPagina(); }, 2}),
    NomeDelCaso{});

TEST(StampanteQtTest, UnNomeGiaPresoPrendeIlNumeroSeguenteSenzaToccareIlFileCheCE) {
    CartellaTemporanea cartella;
    cartella.Scrivi(FileMaggio, "vecchio");
    auto stampante = SenzaStampante(cartella.Percorso());
    auto superficie = stampante.NuovoDocumento(NomeMaggio);
    superficie->StampaACapo("uno");
    superficie->NuovaPagina();
    superficie->Stampa("due");
    EXPECT_EQ(superficie->FineDocumento().dove, (cartella / (NomeMaggio + " (2).pdf")).string());

    // The same surface serves the next document, from the top of its first page.
    EXPECT_EQ(superficie->X(), 0);
    EXPECT_EQ(superficie->Y(), 0);
    EXPECT_EQ(superficie->Pagina(), 1);
    superficie->StampaACapo("tre");
    EXPECT_EQ(superficie->FineDocumento().dove, (cartella / (NomeMaggio + " (3).pdf")).string());

    auto altra = stampante.NuovoDocumento(NomeMaggio);
    altra->StampaACapo("quattro");
    EXPECT_EQ(altra->FineDocumento().dove, (cartella / (NomeMaggio + " (4).pdf")).string());

    EXPECT_EQ(cartella.Leggi(FileMaggio), "vecchio");
    EXPECT_EQ(Pagine(cartella.Leggi(NomeMaggio + " (2).pdf")), 2);
    EXPECT_EQ(Pagine(cartella.Leggi(NomeMaggio + " (3).pdf")), 1);
    EXPECT_EQ(Pagine(cartella.Leggi(NomeMaggio + " (4).pdf")), 1);
}

TEST(StampanteQtTest, UnaCartellaCheNonSiPuoScrivereDaUnMotivoCheNominaIlFile) {
    CartellaTemporanea cartella;
    cartella.Scrivi("Cost.ini", "[Generale]\n");
    const auto nonCartella = cartella / "Cost.ini"; // a file, where a folder should be
    auto stampante = SenzaStampante(nonCartella);
    auto superficie = stampante.NuovoDocumento(NomeMaggio);
    superficie->ImpostaFont("Courier New");
    superficie->ImpostaDimensioneFont(10);
    superficie->StampaACapo("uno");
    superficie->NuovaPagina();
    // The layout goes on as if the page came out, so the report runs to its end and is told once.
    superficie->Stampa("due");
    EXPECT_GT(superficie->X(), 0);
    EXPECT_EQ(superficie->Pagina(), 2);

    const EsitoDocumento esito = superficie->FineDocumento();
    EXPECT_FALSE(esito.consegnato);
    EXPECT_EQ(esito.motivo, "impossibile scrivere il file «" + (nonCartella / FileMaggio).string() +
                                "»: un elemento del percorso non è una cartella");
    EXPECT_EQ(esito.dove, "");
    EXPECT_EQ(cartella.Leggi("Cost.ini"), "[Generale]\n");
}

// A crash while the report is drawn leaves only its temporary, named as nothing else is; the next start of
// the program takes it away and nothing else.
TEST(StampanteQtTest, UnaStampaInterrottaLasciaSoloUnTemporaneoCheLAvvioSeguenteToglie) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows keeps a file open in the program from being deleted: no crash to stand in for";
#endif
    CartellaTemporanea cartella;
    const std::vector<std::string> altri = {"Cost.ini.tmp",      "Documento in stampa.pdf",
                                            FileMaggio,          "Statistiche Maggio 1996.pdf.bak",
                                            "altro.pdf.123.tmp", "costi.rec"};
    for (const std::string& nome : altri)
        cartella.Scrivi(nome, "non toccare");
    auto stampante = SenzaStampante(cartella.Percorso());
    auto superficie = stampante.NuovoDocumento(NomeMaggio);
    superficie->StampaACapo("uno");
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()).size(), altri.size() + 1);

    RimuoviTemporaneiStampa(QString::fromStdU16String(cartella.Percorso().u16string()));
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()), altri);
    for (const std::string& nome : altri)
        EXPECT_EQ(cartella.Leggi(nome), "non toccare") << nome;

    // The document whose file went cannot be handed over, and says so.
    const EsitoDocumento esito = superficie->FineDocumento();
    EXPECT_FALSE(esito.consegnato);
    EXPECT_NE(esito.motivo, "");
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()), altri);
}

// A name claimed by someone else while the report was drawn, even by a link to another file, is left alone:
// the report takes the next name, and nothing is written through the link.
TEST(StampanteQtTest, UnCollegamentoMessoAlPostoDelNomeNonVieneScrittoAttraverso) {
    CartellaTemporanea cartella;
    cartella.Scrivi("altrui", "non toccare");
    auto stampante = SenzaStampante(cartella.Percorso());
    auto superficie = stampante.NuovoDocumento(NomeMaggio);
    superficie->StampaACapo("uno");
    // Swapped in for whatever stands under the name.
    std::error_code ec;
    std::filesystem::remove(cartella / FileMaggio, ec);
    std::filesystem::create_symlink(cartella / "altrui", cartella / FileMaggio, ec);
    // MinGW-w64's standard library makes no symbolic links on Windows: skipped there, and under Wine.
    if (ec) {
        GTEST_SKIP() << "symbolic links are not available here: " << ec.message();
    }
    superficie->NuovaPagina();
    superficie->StampaACapo("due");

    const EsitoDocumento esito = superficie->FineDocumento();
    EXPECT_TRUE(esito.consegnato);
    EXPECT_EQ(esito.dove, (cartella / (NomeMaggio + " (2).pdf")).string());
    EXPECT_EQ(Pagine(cartella.Leggi(NomeMaggio + " (2).pdf")), 2);
    EXPECT_EQ(cartella.Leggi("altrui"), "non toccare");
    EXPECT_TRUE(std::filesystem::is_symlink(cartella / FileMaggio));
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()),
              (std::vector<std::string>{NomeMaggio + " (2).pdf", FileMaggio, "altrui"}));
}

#ifndef _WIN32
// The system refuses writes beyond a size, as a full disk refuses them; the signal that goes with it is
// ignored, so the write fails as on a full disk.
class LimiteDimensioneFile {
  public:
    explicit LimiteDimensioneFile(rlim_t byte) {
        ::getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit limite = prima_;
        limite.rlim_cur = byte;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~LimiteDimensioneFile() {
        ::setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnale_);
    }
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

  private:
    rlimit prima_{};
    void (*segnale_)(int) = SIG_DFL;
};

TEST(StampanteQtTest, UnFileCheNonSiPuoScrivereFinoInFondoVieneDettoENonResta) {
    CartellaTemporanea cartella;
    auto stampante = SenzaStampante(cartella.Percorso());
    auto superficie = stampante.NuovoDocumento(NomeMaggio);
    EsitoDocumento esito;
    {
        const LimiteDimensioneFile limite(4096);
        superficie->ImpostaFont("Courier New");
        for (int riga = 0; riga < 200; ++riga)
            superficie->StampaACapo(" " + std::to_string(riga) + "                07/05/1996");
        esito = superficie->FineDocumento();
    }
    EXPECT_FALSE(esito.consegnato);
    EXPECT_EQ(esito.motivo, "impossibile scrivere il file «" + (cartella / FileMaggio).string() +
                                "»: il file supera la dimensione consentita");
    EXPECT_EQ(esito.dove, "");
    EXPECT_TRUE(std::filesystem::is_empty(cartella.Percorso()));

    // Once the disk takes it, the same surface writes the next document whole.
    superficie->StampaACapo("uno");
    esito = superficie->FineDocumento();
    EXPECT_TRUE(esito.consegnato);
    EXPECT_EQ(Pagine(cartella.Leggi(FileMaggio)), 1);
}
#endif

} // namespace
} // namespace veltricanto::test
