// The printed report of a month drawn on a recording surface: its lines and their columns, the page header,
// the pages, the colours, and the totals.
#include "stats/StampaStatistiche.h"
#include "stats/VisteStatistiche.h"

#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"
#include "supporto/StampanteRegistrata.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

using Tipo = SuperficieRegistrata::Tipo;

// Characters of a UTF-8 text, "°" counting as one.
std::size_t Caratteri(const std::string& testo) {
    std::size_t n = 0;
    // A UTF-8 continuation byte has 10 as its top two bits, so masking with 0xC0 gives 0x80 and it
    // isn't counted. The two bytes of "°" thus add one, and ASCII text gives the same result as
    // size().
    for (char c : testo)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Tests fill the log with Chiamata, print with Stampa, then look at what the surface recorded.
// GoogleTest builds a new fixture for each test, so the log and the recording start afresh; within
// one test a second printing adds to the same recording unless it is cleared.
class StampaTest : public ::testing::Test {
  protected:
    // The order of the arguments differs from AggiungiChiamata: duration, pulses and cost come
    // before the start and end times, so that a test can leave the times at their defaults.
    void Chiamata(const std::string& data, const std::string& durata = "00.10.00", int scatti = 4,
                  double costo = 604.52, const std::string& inizio = "10.00.00",
                  const std::string& fine = "10.10.00") {
        registro.AggiungiChiamata(data, inizio, fine, durata, scatti, costo);
    }

    // The month comes first here, while MeseCalendario takes the year first. The comma is the
    // decimal separator expected in the printed costs and averages.
    EsitoStampa Stampa(int mese = 5, int anno = 1996) {
        return Stampa_Statistiche(registro, stampante, MeseCalendario{anno, mese}, ',');
    }

    // The texts printed with a line advance in Courier: the report's lines, the column header among them.
    std::vector<std::string> Righe() const {
        std::vector<std::string> righe;
        // The page label is also printed with a line advance, so the type alone isn't enough: the
        // font check keeps it out, and the row counts and indexes in the tests depend on that.
        for (const auto& voce : stampante.superficie.Testi())
            if (voce.tipo == Tipo::TestoACapo && voce.font.nome == "Courier New")
                righe.push_back(voce.testo);
        return righe;
    }

    // The report's lines without the column headers.
    std::vector<std::string> RigheDati() const {
        std::vector<std::string> righe;
        // Calling rfind with position 0 tests only the start of the line. Dropping the headers
        // keeps the indexes running on across pages, whatever number of pages the report takes.
        for (const std::string& riga : Righe())
            if (riga.rfind(" N° Collegamento", 0) != 0)
                righe.push_back(riga);
        return righe;
    }

    // The text must match whole, and the first match wins, so a text printed twice gives its
    // earlier entry. The pointer goes into the recorded entries: don't use it after they are
    // cleared or more is printed. A text that isn't found gives nullptr.
    const SuperficieRegistrata::Voce* Voce(const std::string& testo) const {
        for (const auto& voce : stampante.superficie.voci)
            if (voce.testo == testo)
                return &voce;
        return nullptr;
    }

    RegistroInMemoria registro;
    StampanteRegistrata stampante;
};

// Each leading zero becomes a blank, so the length and the column alignment are kept. The first
// character that isn't a zero stops it, the decimal separator included: "0000000.00" keeps ".00"
// with no digit before it, and the last zero of "120" stays.
TEST(StampaTestoTest, TogliZeriSoloQuelliInTesta) {
    EXPECT_EQ(TogliZeri("0012.50"), "  12.50");
    EXPECT_EQ(TogliZeri("0012,50"), "  12,50");
    EXPECT_EQ(TogliZeri("120"), "120");
    EXPECT_EQ(TogliZeri("000"), "   ");
    EXPECT_EQ(TogliZeri("0000000.00"), "       .00");
    EXPECT_EQ(TogliZeri(""), "");
}

TEST(StampaTestoTest, LaDomandaDiConfermaNominaIlMeseInMaiuscoloEIlSuoAnno) {
    EXPECT_EQ(DomandaStampa("Maggio", "1996"), "Confermi la Stampa del Mese di MAGGIO 1996 ?");
    EXPECT_EQ(DomandaStampa("Dicembre", "2026"), "Confermi la Stampa del Mese di DICEMBRE 2026 ?");
    EXPECT_EQ(TitoloStampa, "Stampa Statistiche");
}

TEST_F(StampaTest, UnaChiamataLaSuaGiornataIlTotaleELaMedia) {
    Chiamata("1996/05/07", "00.40.50", 15, 2267.03, "9.05.03", "09.45.53");
    Chiamata("1996/05/07", "00.30.20", 11, 1662.43, "11.00.00", "11.30.20");
    const EsitoStampa esito = Stampa();

    EXPECT_EQ(esito.stato, EsitoStampa::Stato::Stampato);
    EXPECT_EQ(stampante.documenti, std::vector<std::string>{"Statistiche Maggio 1996"});
    const std::vector<std::string> righe = Righe();
    // The six rows are the column header, two calls, the day's subtotal, the total and the daily
    // average. With a single day the average equals the total, but its pulses carry two decimals:
    // 26,00 against 26.
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(
        righe[0],
        " N° Collegamento   Data Collegamento   Ora Inizio   Ora Fine    Durata    Scatti        Costo");
    // The header has to be measured in characters: its "°" takes two bytes, so size() would give
    // one more than 93.
    EXPECT_EQ(Caratteri(righe[0]), 93u);
    // Columns: sequence 2-3, date 20-29, start 41-48, end 53-60, duration 64-71, pulses 78-80, cost 84-93.
    EXPECT_EQ(
        righe[1],
        "  1                07/05/1996           09:05:03    09:45:53   00:40:50       15      2267,03   ");
    EXPECT_EQ(
        righe[2],
        "  2                07/05/1996           11:00:00    11:30:20   00:30:20       11      1662,43   ");
    EXPECT_EQ(
        righe[3],
        " Totale del  7                                                 01:11:10       26      3929,46   ");
    EXPECT_EQ(
        righe[4],
        " TOTALE                                                        01:11:10       26      3929,46");
    EXPECT_EQ(
        righe[5],
        " MEDIA GIORNALIERA                                             01:11:10    26,00      3929,46");
    // Calls and subtotals end with three blanks after the cost, 93 + 3 = 96; the total and the
    // average don't. These rows are plain ASCII, so size() counts columns.
    for (const std::string& riga : {righe[1], righe[3]})
        EXPECT_EQ(riga.size(), 96u) << riga;
}

TEST_F(StampaTest, LIntestazioneDellaPagina) {
    Chiamata("1996/05/07");
    Stampa();
    const SuperficieRegistrata& s = stampante.superficie;
    const auto* titolo = Voce("Stampa Statistiche di Maggio 1996");
    ASSERT_NE(titolo, nullptr);
    EXPECT_EQ(titolo->tipo, Tipo::Testo);
    EXPECT_EQ(titolo->font.nome, "Times New Roman");
    EXPECT_EQ(titolo->font.dimensione, 22);
    EXPECT_DOUBLE_EQ(titolo->y, 567);
    // The title's width is 33 * 220 = 7260 twips, which leaves 4646 of the 11906 across the page
    // and puts the left edge at 2323.
    EXPECT_DOUBLE_EQ(titolo->x, (11906 - 33 * 220) / 2.0); // centred: 33 characters of 220 twips
    const auto* pagina = Voce("Pag. 01");
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->tipo, Tipo::TestoACapo);
    EXPECT_EQ(pagina->font.dimensione, 14);
    EXPECT_DOUBLE_EQ(pagina->x, 18.4 * 567);
    EXPECT_DOUBLE_EQ(pagina->y, 567 + 0.3 * 567);

    const auto linee = s.VociDi(Tipo::Linea);
    ASSERT_EQ(linee.size(), 3u); // two under the title, one over the totals
    // The first rule is placed from the top down: the page label starts at 567 + 170.1 = 737.1,
    // its 14 point line takes 14 * 20 * 1.2 = 336, and a gap of 113.4 follows, giving 1186.5.
    const double yRegola = 567 + 0.3 * 567 + 14 * 20 * 1.2 + 0.2 * 567;
    EXPECT_DOUBLE_EQ(linee[0].x, 0.3 * 567);
    EXPECT_DOUBLE_EQ(linee[0].y, yRegola);
    EXPECT_DOUBLE_EQ(linee[0].x2, 20.5 * 567);
    EXPECT_DOUBLE_EQ(linee[0].y2, yRegola);
    const auto* intestazione = Voce(Righe()[0]);
    ASSERT_NE(intestazione, nullptr);
    EXPECT_TRUE(intestazione->font.grassetto);
    EXPECT_DOUBLE_EQ(intestazione->x, 0.3 * 567);
    EXPECT_DOUBLE_EQ(intestazione->y, yRegola + 0.2 * 567);
    // The column header starts at 1299.9 and is 240 high, so with a gap of 113.4 the second rule
    // lies at 1653.3. The first call then starts 170.1 lower, at 1823.4, the figure the short page
    // test builds on.
    EXPECT_DOUBLE_EQ(linee[1].y, yRegola + 0.2 * 567 + 240 + 0.2 * 567);
    const auto* primaChiamata = Voce(RigheDati()[0]);
    ASSERT_NE(primaChiamata, nullptr);
    EXPECT_DOUBLE_EQ(primaChiamata->y, linee[1].y + 0.3 * 567);
    EXPECT_DOUBLE_EQ(primaChiamata->x, 0.3 * 567);
    EXPECT_FALSE(primaChiamata->font.grassetto);
}

// The expected colour of each part of the report for one colour mode of the printer. The last
// field tells whether the report may set a colour at all, which the colours of the texts alone
// can't show.
struct CasoColori {
    const char* nome;
    int modoColore;
    int titolo, intestazione, subtotale, totale, chiamata;
    bool coloriImpostati;
};

class ColoriTest : public StampaTest, public ::testing::WithParamInterface<CasoColori> {};

TEST_P(ColoriTest, SoloUnaStampanteAColoriCambiaIColori) {
    const CasoColori& caso = GetParam();
    stampante.superficie.modoColore = caso.modoColore;
    Chiamata("1996/05/07");
    Stampa();
    const std::vector<std::string> righe = Righe();
    // One call gives five rows: column header, call, subtotal, total and average. The indexes
    // below follow that order.
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(Voce("Stampa Statistiche di Maggio 1996")->font.colore, caso.titolo);
    EXPECT_EQ(Voce("Pag. 01")->font.colore, caso.titolo);
    EXPECT_EQ(Voce(righe[0])->font.colore, caso.intestazione);
    EXPECT_EQ(Voce(righe[1])->font.colore, caso.chiamata);
    EXPECT_EQ(Voce(righe[2])->font.colore, caso.subtotale);
    EXPECT_TRUE(Voce(righe[2])->font.grassetto);
    EXPECT_EQ(Voce(righe[3])->font.colore, caso.totale);
    EXPECT_TRUE(Voce(righe[3])->font.grassetto && Voce(righe[3])->font.corsivo);
    EXPECT_EQ(Voce(righe[4])->font.colore, caso.totale);
    // In the monochrome case no colour entry may be recorded, not even one that sets 0; in the
    // colour case there must be at least one.
    EXPECT_EQ(stampante.superficie.VociDi(Tipo::Colore).empty(), !caso.coloriImpostati);
    // After printing, the surface's font must be back to colour 0 with neither bold nor italic,
    // although the last rows were printed in both.
    EXPECT_EQ(stampante.superficie.Font().colore, 0);
    EXPECT_FALSE(stampante.superficie.Font().grassetto || stampante.superficie.Font().corsivo);
}

// The values are positional, in the order of the struct: for the colour case title 1, column
// header 4, subtotal 4, total and average 2, calls 0.
INSTANTIATE_TEST_SUITE_P(Casi, ColoriTest,
                         ::testing::Values(CasoColori{"AColori", 2, 1, 4, 4, 2, 0, true},
                                           CasoColori{"Monocromatica", 1, 0, 0, 0, 0, 0, false}),
                         NomeDelCaso());

TEST_F(StampaTest, IlGiornoSiChiudeAlCambioDiMeseEAllaFineDelRegistro) {
    Chiamata("1996/04/30");
    Chiamata("1996/05/15", "00.00.59", 1, 151.13);
    Chiamata("1996/06/15", "00.10.00"); // same day number, next month: not printed
    Stampa();
    std::vector<std::string> righe = RigheDati();
    // May gives one call, its subtotal, the total and the average. If the day were closed on a
    // change of day number alone, the call of 15 June would run on into the 15th of May.
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1].substr(0, 14), " Totale del 15");
    // Offset 63 is column 64, where the duration starts. Exactly 59 seconds shows that June's ten
    // minutes weren't added to May's total.
    EXPECT_EQ(righe[2].substr(63, 8), "00:00:59");

    // May's lines are removed first, since RigheDati reads all the recorded entries and would
    // otherwise return both printings.
    stampante.superficie.voci.clear();
    Stampa(6); // its last call is the last record of the log
    righe = RigheDati();
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[1].substr(0, 14), " Totale del 15");
}

// The mean is rounded, not cut: 59 + 60 = 119 seconds over two days is 59.5, printed as one
// minute. Pulses and cost divide by the same two days: 2 / 2 = 1,00 and 302,26 / 2 = 151,13.
TEST_F(StampaTest, LaMediaDi119SecondiSuDueGiorniE00_01_00) {
    Chiamata("1996/05/03", "00.00.59", 1, 151.13);
    Chiamata("1996/05/17", "00.01.00", 1, 151.13);
    Stampa();
    const std::vector<std::string> righe = RigheDati();
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[4].substr(63, 8), "00:01:59");
    EXPECT_EQ(righe[5].substr(63, 8), "00:01:00");
    EXPECT_EQ(righe[5].substr(74, 6), "  1,00");
    EXPECT_EQ(righe[5].substr(83, 10), "    151,13");
}

TEST_F(StampaTest, ITotaliSenzaZeriInTesta) {
    Chiamata("1996/05/03", "00.00.10", 45, 0);
    Stampa();
    const std::vector<std::string> righe = RigheDati();
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[2].substr(77, 3), " 45");
    // A zero cost loses its leading zeros up to the comma and still fills its ten columns: seven
    // blanks and ",00". The substring can run to the end because the total row has no trailing
    // blanks.
    EXPECT_EQ(righe[2].substr(83), "       ,00");
    EXPECT_EQ(righe[3].substr(74, 6), " 45,00");
}

// The sum 3 * 20000 = 60000 doesn't fit a signed 16-bit integer. It doesn't fit the three columns
// for pulses either: the number starts at the same column and grows to the right, so all five
// digits are read from offset 77.
TEST_F(StampaTest, IMesiOltreI32767ScattiSonoStampatiInteri) {
    for (int i = 0; i < 3; ++i)
        Chiamata("1996/05/03", "01.00.00", 20000, 1000);
    Stampa();
    const std::vector<std::string> righe = RigheDati();
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(righe[3].substr(77, 5), "60000");
    EXPECT_EQ(righe[4].substr(77, 5), "60000");
}

TEST_F(StampaTest, DallaCentesimaChiamataOgniCampoUnaColonnaPiuADestra) {
    for (int i = 0; i < 100; ++i)
        Chiamata("1996/05/" + std::string(i < 50 ? "01" : "02"));
    Stampa();
    std::vector<std::string> chiamate;
    // Subtotals, total and average are left out, so that index i holds call i + 1 and the 99th and
    // 100th calls can be compared directly.
    for (const std::string& riga : RigheDati())
        if (riga.rfind(" Tot", 0) != 0 && riga.rfind(" TOT", 0) != 0 && riga.rfind(" MED", 0) != 0)
            chiamate.push_back(riga);
    ASSERT_EQ(chiamate.size(), 100u);
    EXPECT_EQ(chiamate[98].substr(0, 3), " 99");
    EXPECT_EQ(chiamate[98].substr(19, 10), "02/05/1996");
    EXPECT_EQ(chiamate[99].substr(0, 4), " 100");
    EXPECT_EQ(chiamate[99].substr(20, 10), "02/05/1996");
    // The sequence number has two columns; the third digit of 100 isn't absorbed by the blanks
    // after it but pushes the rest of the line, so the date moves from offset 19 to 20.
    EXPECT_EQ(chiamate[99].size(), chiamate[98].size() + 1);
}

TEST_F(StampaTest, LaSessantunesimaRigaVaSuUnaNuovaPagina) {
    // 30 calls on the 1st (31 lines with the subtotal), then 30 on the 2nd: the 30th of the 2nd would be the
    // 61st.
    for (int i = 0; i < 60; ++i)
        Chiamata(i < 30 ? "1996/05/01" : "1996/05/02");
    Stampa();
    const SuperficieRegistrata& s = stampante.superficie;
    // A page takes 60 lines, subtotals counted. The 60th call opens the second page, and the
    // subtotal, total and average that follow it need no third.
    ASSERT_EQ(s.VociDi(Tipo::NuovaPagina).size(), 1u);
    const auto* pagina2 = Voce("Pag. 02");
    ASSERT_NE(pagina2, nullptr);
    EXPECT_EQ(pagina2->pagina, 2);
    const auto ultimaSullaPrima = Voce(RigheDati()[59]); // the 29th call of the 2nd
    const auto primaSullaSeconda = Voce(RigheDati()[60]);
    ASSERT_NE(ultimaSullaPrima, nullptr);
    ASSERT_NE(primaSullaSeconda, nullptr);
    EXPECT_EQ(ultimaSullaPrima->pagina, 1);
    EXPECT_EQ(primaSullaSeconda->pagina, 2);
    // The sequence number goes on across the page break and the change of day; it doesn't start
    // again at 1.
    EXPECT_EQ(primaSullaSeconda->testo.substr(0, 3), " 60");
}

TEST_F(StampaTest, UnSubtotaleStaSullaPaginaDellaSuaUltimaChiamata) {
    for (int i = 0; i < 61; ++i)
        Chiamata(i < 60 ? "1996/05/01" : "1996/05/02");
    Stampa();
    const std::vector<std::string> righe = RigheDati();
    ASSERT_GE(righe.size(), 62u);
    EXPECT_EQ(righe[60].substr(0, 14), " Totale del  1");
    EXPECT_EQ(Voce(righe[60])->pagina, 1) << "the 61st line of the page";
    EXPECT_EQ(Voce(righe[61])->pagina, 2);
}

TEST_F(StampaTest, UnaPaginaCortaPortaITotaliSuUnaNuovaPagina) {
    // Room for the header, the call and the subtotal, not for the totals under them; a fresh page holds the
    // totals.
    stampante.superficie.altezzaPagina = 1823.4 + 2 * 240 + 0.2 * 567 + 50;
    Chiamata("1996/05/03");
    Stampa();
    const std::vector<std::string> righe = RigheDati();
    ASSERT_EQ(righe.size(), 4u);
    // The page is 2466.8 twips high. The call starts at 1823.4 and the subtotal at 2063.4, ending
    // at 2303.4, so 163.4 is left: less than the 240 of one more line.
    EXPECT_EQ(Voce(righe[1])->pagina, 1);
    EXPECT_EQ(Voce(righe[2])->pagina, 2);
    EXPECT_NE(Voce("Pag. 02"), nullptr);
    for (const std::string& riga : righe) {
        const auto* voce = Voce(riga);
        // The bottom edge of each row, not only its start, has to lie within the page, on the
        // first page and on the second.
        EXPECT_LE(voce->y + 240, stampante.superficie.altezzaPagina) << riga;
    }
}

TEST_F(StampaTest, UnMeseSenzaChiamateNonIniziaNessunDocumento) {
    Chiamata("1996/04/30");
    // The log ends before May, so the search finds no record and the printer isn't touched at all.
    EXPECT_EQ(Stampa().stato, EsitoStampa::Stato::NienteDaStampare);
    EXPECT_TRUE(stampante.documenti.empty());

    // A search that lands in a later month: the document is ended with nothing on it, and a printer hands
    // over no empty document.
    Chiamata("1996/06/01");
    EXPECT_EQ(Stampa().stato, EsitoStampa::Stato::NienteDaStampare);
    // The search now finds June's call, so a document is opened before it turns out that nothing
    // belongs to May. The state must still be NienteDaStampare, and no text may have been drawn.
    EXPECT_EQ(stampante.documenti.size(), 1u);
    EXPECT_TRUE(stampante.superficie.Testi().empty());
}

// A refused document has a state of its own, distinct from having nothing to print, and the
// printer's reason reaches the caller unchanged.
TEST_F(StampaTest, UnDocumentoRifiutatoLoDiceConIlMotivo) {
    Chiamata("1996/05/03");
    stampante.superficie.motivoRifiuto = "la stampante è spenta";
    const EsitoStampa esito = Stampa();
    EXPECT_EQ(esito.stato, EsitoStampa::Stato::NonStampato);
    EXPECT_EQ(esito.documento.motivo, "la stampante è spenta");
}

// A bill's period prints as a month does: its calls across the year's end, each day's subtotal, the total,
// the period in the title and the document's name; a call outside it is not printed.
TEST_F(StampaTest, UnPeriodoDellaBollettaComeUnMese) {
    // The first and last calls lie one day outside the period, on 14 November and 15 January, so a
    // bound that is off by one day would add a row and change the totals.
    Chiamata("1996/11/14", "00.10.00", 4, 604.52);
    Chiamata("1996/12/31", "00.40.50", 15, 2267.03, "9.05.03", "09.45.53");
    Chiamata("1997/01/02", "00.30.20", 11, 1662.43, "11.00.00", "11.30.20");
    Chiamata("1997/01/15", "00.10.00", 4, 604.52);
    const EsitoStampa esito =
        Stampa_Periodo(registro, stampante, {GiornoDi(1996, 11, 15), GiornoDi(1997, 1, 14)}, ',');
    EXPECT_EQ(esito.stato, EsitoStampa::Stato::Stampato);
    // The document's name writes the dates with hyphens and the year, while the title on the page
    // uses slashes and leaves the year out.
    EXPECT_EQ(stampante.documenti, std::vector<std::string>{"Statistiche dal 15-11-1996 al 14-01-1997"});
    EXPECT_NE(Voce("Stampa Statistiche dal 15/11 al 14/01"), nullptr);
    const std::vector<std::string> righe = RigheDati();
    ASSERT_EQ(righe.size(), 6u);
    EXPECT_EQ(
        righe[0],
        "  1                31/12/1996           09:05:03    09:45:53   00:40:50       15      2267,03   ");
    EXPECT_EQ(righe[1].substr(0, 15), " Totale del 31 ");
    EXPECT_EQ(
        righe[2],
        "  2                02/01/1997           11:00:00    11:30:20   00:30:20       11      1662,43   ");
    EXPECT_EQ(
        righe[4],
        " TOTALE                                                        01:11:10       26      3929,46");

    // The name from the first printing is removed, so that the final check concerns the second
    // period only.
    stampante.documenti.clear();
    // This period ends the day before the first call, so a later record exists, yet no document is
    // opened. That differs from a month in the same position, which leaves one empty document
    // behind.
    EXPECT_EQ(Stampa_Periodo(registro, stampante, {GiornoDi(1996, 9, 15), GiornoDi(1996, 11, 13)}, ',').stato,
              EsitoStampa::Stato::NienteDaStampare);
    EXPECT_TRUE(stampante.documenti.empty()) << "no document for a period without calls";
}

} // namespace
} // namespace veltricanto::test
