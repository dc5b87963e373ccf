// The printer surface on its file path, the one every machine has: the PDF it writes, the name it takes, and
// the measures the report is laid out by.
#include "platform/StampanteQt.h"
#include "platform/TemporaneiStampa.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <charconv>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

const std::string NomeMaggio = "Statistiche Maggio 1996";
const std::string FileMaggio = NomeMaggio + ".pdf";

// Tests never reach a printer that happens to be installed.
StampanteQt SenzaStampante(const std::filesystem::path& cartella) {
    return StampanteQt(QString::fromStdString(cartella.string()), [] { return QPrinterInfo(); });
}

// Page objects of a PDF; the page tree's own object is "/Type /Pages".
int Pagine(const std::string& pdf) {
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page\\b"));
    int pagine = 0;
    for (auto trovate =
             pagina.globalMatch(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())));
         trovate.hasNext(); trovate.next())
        ++pagine;
    return pagine;
}

// The packed streams of a PDF, unpacked: the pages' drawing operators are among them.
std::string Contenuti(const std::string& pdf) {
    std::string contenuti;
    std::size_t inizio = 0;
    while ((inizio = pdf.find(">>\nstream\n", inizio)) != std::string::npos) {
        inizio += 10;
        const std::size_t fine = pdf.find("endstream", inizio);
        if (fine == std::string::npos)
            break;
        if (pdf[inizio] == '\x78') { // a zlib stream
            // qUncompress wants the unpacked length in front; an upper bound will do.
            QByteArray compresso("\x00\x10\x00\x00", 4);
            compresso.append(pdf.data() + inizio, static_cast<qsizetype>(fine - inizio));
            contenuti += qUncompress(compresso).toStdString();
        }
        inizio = fine;
    }
    return contenuti;
}

// The C locale's form whatever the program's locale, as in a PDF; strtod would follow QApplication's.
double Numero(const std::ssub_match& testo) {
    const std::string cifre = testo.str();
    double numero = 0;
    std::from_chars(cifre.data(), cifre.data() + cifre.size(), numero);
    return numero;
}

struct Rgb {
    int rosso, verde, blu;
    bool operator==(const Rgb&) const = default;
};

void PrintTo(const Rgb& colore, std::ostream* uscita) {
    *uscita << "(" << colore.rosso << ", " << colore.verde << ", " << colore.blu << ")";
}

Rgb DaPdf(const std::smatch& trovato, std::size_t primo) {
    const auto canale = [&](std::size_t i) {
        return static_cast<int>(std::lround(Numero(trovato[i]) * 255));
    };
    return Rgb{canale(primo), canale(primo + 1), canale(primo + 2)};
}

// The fill colours in the order they were set: each text sets its own.
std::vector<Rgb> ColoriDeiTesti(const std::string& contenuti) {
    static const std::regex riempimento(R"(([\d.]+) ([\d.]+) ([\d.]+) scn)");
    std::vector<Rgb> colori;
    for (std::sregex_iterator i(contenuti.begin(), contenuti.end(), riempimento), fine; i != fine; ++i)
        colori.push_back(DaPdf(*i, 1));
    return colori;
}

// PDF points per device unit, across and down, from the matrix that places the printable area on the page.
struct Scala {
    double x = 0;
    double y = 0;
};

Scala ScalaDellaPagina(const std::string& contenuti) {
    static const std::regex matrice(R"((-?[\d.]+) 0 0 (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) cm)");
    std::smatch trovata;
    if (!std::regex_search(contenuti, trovata, matrice))
        return {};
    return Scala{Numero(trovata[1]), -Numero(trovata[2])};
}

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
