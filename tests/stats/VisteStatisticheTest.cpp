// The daily and monthly views written from a call log in memory, and the tables as the window creates them.
#include "stats/VisteStatistiche.h"

#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

// One call as the log's text fields hold it: the date as year/month/day, the times and the
// duration with points. The tests fill it by position, so the order of the fields matters.
struct Chiamata {
    std::string data;
    std::string inizio;
    std::string fine;
    std::string durata;
    int scatti;
    double costo;
};

// Adds the calls in the order given, without sorting, so a test can put days out of order. The
// first call is record 2, which is how the record numbers expected by the cases below are counted:
// the fifth call of a list is record 6.
RegistroInMemoria RegistroCon(const std::vector<Chiamata>& chiamate) {
    RegistroInMemoria registro;
    for (const Chiamata& chiamata : chiamate) {
        registro.AggiungiChiamata(chiamata.data, chiamata.inizio, chiamata.fine, chiamata.durata,
                                  chiamata.scatti, chiamata.costo);
    }
    return registro;
}

using Righe = std::vector<std::vector<std::string>>;

// Copies the whole grid as text, header row and first column included, so that one comparison also
// catches a row too many or too few.
Righe Contenuto(const Griglia& griglia) {
    Righe righe;
    for (int riga = 0; riga < griglia.Righe(); ++riga) {
        righe.emplace_back();
        for (int colonna = 0; colonna < griglia.Colonne(); ++colonna) {
            righe.back().push_back(griglia.Testo(riga, colonna));
        }
    }
    return righe;
}

// The views as the window builds them: the selectors turned into a day or a month once, the log read, the
// grid written.
void Giornaliera(VistaRegistro& registro, Griglia& griglia, const GiornoScelto& scelto, char separatore) {
    // A choice that is no calendar day goes through the same path as a real one and comes out as
    // an empty day with a zero total.
    ScriviVistaGiornaliera(griglia, RiepilogaGiorno(registro, GiornoDaiSelettori(scelto)), separatore);
}

void Mensile(VistaRegistro& registro, Griglia& griglia, const MeseScelto& scelto, char separatore) {
    ScriviVistaMensile(griglia, RiepilogaMese(registro, MeseDaiSelettori(scelto)), separatore);
}

// A date with NUL bytes, as a damaged log may hold one.
std::string ConNul(const char (&testo)[11]) {
    // The length is given because a string built from the bare pointer would end at the first NUL.
    // The array of 11 is ten characters of date plus the terminator, so a literal of another
    // length does not compile.
    return std::string(testo, 10);
}

// The days are plain numbers without a leading zero, and 31 of them are offered whatever the
// month; a day the month lacks is dealt with when the choice is turned into a date.
TEST(ElenchiTest, GiorniDa1A31EAnniDal1995) {
    const std::vector<std::string> giorni = ElencoGiorni();
    ASSERT_EQ(giorni.size(), 31U);
    EXPECT_EQ(giorni.front(), "1");
    EXPECT_EQ(giorni[8], "9");
    EXPECT_EQ(giorni.back(), "31");

    // A current year before 2020 does not shorten the list: from 1999 it still runs to 2020, which
    // makes 2020 - 1995 + 1 = 26 entries.
    const std::vector<std::string> finoAl2020 = ElencoAnni(1999);
    ASSERT_EQ(finoAl2020.size(), 26U);
    EXPECT_EQ(finoAl2020.front(), "1995");
    EXPECT_EQ(finoAl2020.back(), "2020");

    // Past 2020 the list grows up to the year given: 2031 - 1995 + 1 = 37 entries.
    const std::vector<std::string> finoAdOggi = ElencoAnni(2031);
    ASSERT_EQ(finoAdOggi.size(), 37U);
    EXPECT_EQ(finoAdOggi.front(), "1995");
    EXPECT_EQ(finoAdOggi.back(), "2031");
}

// A new daily grid holds its header and one blank row, before any view is written. Widths are
// whole numbers, which a double holds exactly, so they can be compared with plain equality.
TEST(NuoveGriglieTest, GiornalieraConIntestazioniLarghezzeEAllineamenti) {
    const Griglia griglia = NuovaGrigliaGiornaliera();
    EXPECT_EQ(Contenuto(griglia), (Righe{{"Numero", "Ora Inizio", "Ora Fine", "Durata", "Scatti", "Costo"},
                                         {"", "", "", "", "", ""}}));
    const std::array<double, 6> larghezze = {0, 1050, 1050, 1100, 650, 1300};
    const std::array<Allineamento, 6> allineamenti = {Allineamento::Predefinito, Allineamento::Predefinito,
                                                      Allineamento::Predefinito, Allineamento::Predefinito,
                                                      Allineamento::Destra,      Allineamento::Destra};
    // Header and data cells must have the same alignment in each column, so both are compared with
    // one array.
    for (int colonna = 0; colonna < 6; ++colonna) {
        EXPECT_EQ(griglia.LarghezzaColonna(colonna), larghezze[colonna]) << colonna;
        EXPECT_EQ(griglia.AllineamentoDati(colonna), allineamenti[colonna]) << colonna;
        EXPECT_EQ(griglia.AllineamentoFisso(colonna), allineamenti[colonna]) << colonna;
    }
}

// The monthly grid has a fixed shape of 35 rows: the header, days 1 to 31 each in the row of its
// own number, a blank row 32, the total in 33 and the average in 34. The cases further down use
// these row numbers.
TEST(NuoveGriglieTest, MensileConIntestazioniEtichetteLarghezzeEAllineamenti) {
    const Griglia griglia = NuovaGrigliaMensile();
    ASSERT_EQ(griglia.Colonne(), 5);
    ASSERT_EQ(griglia.Righe(), 35);
    // The trailing blanks belong to the headers. The degree sign is written as its two UTF-8
    // bytes; the blank after it also ends the hex escape, which would otherwise swallow a
    // following letter such as C.
    EXPECT_EQ(Contenuto(griglia)[0],
              (std::vector<std::string>{"Giorno", "Tempo Giornaliero", "N\xC2\xB0 Chiamate ", "Tot. Scatti ",
                                        "Costo Tot. "}));
    for (int riga = 1; riga <= 31; ++riga) {
        EXPECT_EQ(griglia.Testo(riga, 0), std::to_string(riga));
    }
    EXPECT_EQ(griglia.Testo(32, 0), "");
    EXPECT_EQ(griglia.Testo(33, 0), "Totale");
    EXPECT_EQ(griglia.Testo(34, 0), "Media");
    // Rows 1 to 34 start without data: a day without calls stays blank instead of showing zeros,
    // so the view has to fill in just the rows it needs.
    for (int riga = 1; riga < 35; ++riga) {
        for (int colonna = 1; colonna < 5; ++colonna) {
            EXPECT_EQ(griglia.Testo(riga, colonna), "") << riga << "," << colonna;
        }
    }
    const std::array<double, 5> larghezze = {0, 1650, 1160, 1160, 1160};
    const std::array<Allineamento, 5> allineamenti = {Allineamento::Predefinito, Allineamento::Predefinito,
                                                      Allineamento::Destra, Allineamento::Destra,
                                                      Allineamento::Destra};
    for (int colonna = 0; colonna < 5; ++colonna) {
        EXPECT_EQ(griglia.LarghezzaColonna(colonna), larghezze[colonna]) << colonna;
        EXPECT_EQ(griglia.AllineamentoDati(colonna), allineamenti[colonna]) << colonna;
        EXPECT_EQ(griglia.AllineamentoFisso(colonna), allineamenti[colonna]) << colonna;
    }
}

// ---- Daily view ----

const std::vector<std::string> IntestazioneGiornaliera = {"Numero", "Ora Inizio", "Ora Fine",
                                                          "Durata", "Scatti",     "Costo"};
// The blank row that parts the calls from the total. It is there even on a day without calls,
// where it follows the header directly.
const std::vector<std::string> RigaVuota(6, "");
// A day without calls still gets its total row, with zeros written out instead of blanks.
const std::vector<std::string> TotaleZero = {"Totale", "", "", "00:00:00", "0", "0"};

const GiornoScelto CinqueMaggio1996{4, 4, 1}; // the items' indices: day 5, May, 1996

// The day before, three calls on 1996/05/05, the next day.
const std::vector<Chiamata> TreChiamateInMezzo = {
    {"1996/05/04", "23.10.00", "23.20.00", "00.10.00", 4, 100},
    {"1996/05/05", "9.05.03", "9.45.53", "00.40.50", 15, 151.13},
    {"1996/05/05", "10.00.00", "10.30.20", "00.30.20", 11, 302.26},
    {"1996/05/05", "21.00.00", "21.01.00", "00.01.00", 1, 151.13},
    {"1996/05/06", "08.00.00", "08.05.00", "00.05.00", 2, 302.26},
};

// The cases name the fields they set, and C++ wants those names in the order declared here. A
// field left out keeps its default, which is 5 May 1996 and the decimal comma.
struct CasoGiornaliero {
    std::string nome;
    std::vector<Chiamata> chiamate;
    GiornoScelto scelto = CinqueMaggio1996;
    char separatore = ',';
    Righe righe; // under the header
    // The last record the view asked for; 0 when nothing at all was read.
    long ultimaLettura = 0;
    // A failure names the row, not its bytes.
    friend void PrintTo(const CasoGiornaliero& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class VistaGiornalieraTest : public testing::TestWithParam<CasoGiornaliero> {};

// Checks two things at once: the text of the grid, and how far the view read into the log. The
// second one guards the early stop, which the grid alone would not reveal.
TEST_P(VistaGiornalieraTest, ElencaLeChiamateDelGiornoEIlTotale) {
    const CasoGiornaliero& caso = GetParam();
    RegistroInMemoria registro = RegistroCon(caso.chiamate);
    Griglia griglia = NuovaGrigliaGiornaliera();

    Giornaliera(registro, griglia, caso.scelto, caso.separatore);

    // The header is the same in all cases, so it is put in front here and the cases list just the
    // rows beneath it.
    Righe attese = caso.righe;
    attese.insert(attese.begin(), IntestazioneGiornaliera);
    EXPECT_EQ(Contenuto(griglia), attese);
    if (caso.ultimaLettura == 0) {
        EXPECT_TRUE(registro.letture.empty());
    } else {
        // Asserted and not just expected, since taking the last element of an empty list is
        // undefined.
        ASSERT_FALSE(registro.letture.empty());
        EXPECT_EQ(registro.letture.back(), caso.ultimaLettura);
    }
}

// Rows are numbered from the day's first call, not by record. Hours are padded, so 9.05.03 shows
// as 09:05:03, and a time without digits shows as zeros while its call still counts. Durations
// carry: 40:50 + 30:20 is 70 minutes and 70 seconds, shown as 01:11:10. When the day is the last
// in the log, reading ends one record past the final call: three calls are records 2 to 4, and the
// last one asked for is 5.
INSTANTIATE_TEST_SUITE_P(
    Casi, VistaGiornalieraTest,
    testing::Values(
        // Reading stops at record 6, the first call of the next day.
        CasoGiornaliero{.nome = "TreChiamateTraIlGiornoPrimaEQuelloDopo",
                        .chiamate = TreChiamateInMezzo,
                        .righe = {{"1", "09:05:03", "09:45:53", "00:40:50", "15", "151,13"},
                                  {"2", "10:00:00", "10:30:20", "00:30:20", "11", "302,26"},
                                  {"3", "21:00:00", "21:01:00", "00:01:00", "1", "151,13"},
                                  RigaVuota,
                                  {"Totale", "", "", "01:12:10", "27", "604,52"}},
                        .ultimaLettura = 6},
        CasoGiornaliero{.nome = "DueDurateConRiportoEIlPunto",
                        .chiamate = {{"1996/05/05", "10.00.00", "10.40.50", "00.40.50", 1, 151.13},
                                     {"1996/05/05", "11.00.00", "11.30.20", "00.30.20", 1, 151.13}},
                        .separatore = '.',
                        .righe = {{"1", "10:00:00", "10:40:50", "00:40:50", "1", "151.13"},
                                  {"2", "11:00:00", "11:30:20", "00:30:20", "1", "151.13"},
                                  RigaVuota,
                                  {"Totale", "", "", "01:11:10", "2", "302.26"}},
                        .ultimaLettura = 4},
        // The search lands on the next day's call.
        CasoGiornaliero{.nome = "NessunaChiamataNelGiorno",
                        .chiamate = {TreChiamateInMezzo.front(), TreChiamateInMezzo.back()},
                        .righe = {RigaVuota, TotaleZero},
                        .ultimaLettura = 3},
        CasoGiornaliero{.nome = "RegistroVuoto", .chiamate = {}, .righe = {RigaVuota, TotaleZero}},
        CasoGiornaliero{.nome = "GiornoInFondoAlRegistro",
                        .chiamate = {TreChiamateInMezzo[0], TreChiamateInMezzo[1], TreChiamateInMezzo[2]},
                        .righe = {{"1", "09:05:03", "09:45:53", "00:40:50", "15", "151,13"},
                                  {"2", "10:00:00", "10:30:20", "00:30:20", "11", "302,26"},
                                  RigaVuota,
                                  {"Totale", "", "", "01:11:10", "26", "453,39"}},
                        .ultimaLettura = 5},
        CasoGiornaliero{
            .nome = "OrariGuasti",
            .chiamate = {{"1996/05/05", "ab.cd.ef", std::string("\0\0.\0\0.\0\0", 8), "00.00.07", 1, 151.13}},
            .righe = {{"1", "00:00:00", "00:00:00", "00:00:07", "1", "151,13"},
                      RigaVuota,
                      {"Totale", "", "", "00:00:07", "1", "151,13"}},
            .ultimaLettura = 3}),
    NomeDelCaso{});

// The log holds one call dated with the text the chosen day would give; a day that is not in the calendar
// must not find it, and not even search.
struct CasoData {
    std::string nome;
    GiornoScelto scelto;
    // For an impossible day this is that day's own text, such as 1996/04/31, so a plain text
    // search would find it. In the three cases with an index of -1 it is a real day, 1996/05/05,
    // which must not be listed in place of the missing choice.
    std::string dataNelRegistro;
    bool elencata;
    friend void PrintTo(const CasoData& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class DataScelta : public testing::TestWithParam<CasoData> {};

// The log holds a matching record, so an empty grid alone could come from a search that failed.
// The empty list of readings shows that the date was refused before the log was touched.
TEST_P(DataScelta, ElencaSoloUnGiornoDelCalendario) {
    const CasoData& caso = GetParam();
    RegistroInMemoria registro =
        RegistroCon({{caso.dataNelRegistro, "10.00.00", "10.01.00", "00.01.00", 1, 127}});
    Griglia griglia = NuovaGrigliaGiornaliera();

    Giornaliera(registro, griglia, caso.scelto, ',');

    if (caso.elencata) {
        EXPECT_EQ(Contenuto(griglia), (Righe{IntestazioneGiornaliera,
                                             {"1", "10:00:00", "10:01:00", "00:01:00", "1", "127"},
                                             RigaVuota,
                                             {"Totale", "", "", "00:01:00", "1", "127"}}));
    } else {
        EXPECT_EQ(Contenuto(griglia), (Righe{IntestazioneGiornaliera, RigaVuota, TotaleZero}));
        EXPECT_TRUE(registro.letture.empty());
    }
}

// The indices also reach past what the lists offer: 31 stands for a day 32, and 12 for a month 13.
// The leap rule is tried on both kinds of century: index 5 is 2000, which has a 29 February, and
// 105 is 2100, which has none.
INSTANTIATE_TEST_SUITE_P(
    Casi, DataScelta,
    // The selectors' indices: day 1 is 0, January 0, 1995 0.
    testing::Values(CasoData{"TrentunoMaggio", {30, 4, 1}, "1996/05/31", true},
                    CasoData{"TrentunoAprile", {30, 3, 1}, "1996/04/31", false},
                    CasoData{"VentinoveFebbraioBisestile", {28, 1, 1}, "1996/02/29", true},
                    CasoData{"VentinoveFebbraioComune", {28, 1, 2}, "1997/02/29", false},
                    CasoData{"VentinoveFebbraioDiUnSecolo", {28, 1, 105}, "2100/02/29", false},
                    CasoData{"VentinoveFebbraioDel2000", {28, 1, 5}, "2000/02/29", true},
                    CasoData{"TrentaFebbraio", {29, 1, 1}, "1996/02/30", false},
                    CasoData{"GiornoOltreIlTrentuno", {31, 4, 1}, "1996/05/32", false},
                    CasoData{"MeseOltreDicembre", {4, 12, 1}, "1996/13/05", false},
                    CasoData{"NessunGiorno", {-1, 4, 1}, "1996/05/05", false},
                    CasoData{"NessunMese", {4, -1, 1}, "1996/05/05", false},
                    CasoData{"NessunAnno", {4, 4, -1}, "1996/05/05", false}),
    NomeDelCaso{});

// Five calls on 5 May and one on 6 May, so that moving from the first day to the second has to
// shrink the grid. GoogleTest makes a new fixture for each test, so the log and the grid start
// afresh, while within a test the grid keeps what the earlier views wrote.
class RicostruzioneGiornalieraTest : public testing::Test {
  protected:
    RicostruzioneGiornalieraTest() {
        for (int chiamata = 0; chiamata < 5; ++chiamata) {
            registro.AggiungiChiamata("1996/05/05", "10.00.00", "10.01.00", "00.01.00", 1, 127);
        }
        registro.AggiungiChiamata("1996/05/06", "12.00.00", "12.02.00", "00.02.00", 2, 254);
    }

    // Writes the same day from the same log into a grid just created, as the reference for a grid
    // that has been used before.
    Righe Nuova(const GiornoScelto& scelto) {
        Griglia nuova = NuovaGrigliaGiornaliera();
        Giornaliera(registro, nuova, scelto, ',');
        return Contenuto(nuova);
    }

    RegistroInMemoria registro;
    Griglia griglia = NuovaGrigliaGiornaliera();
};

TEST_F(RicostruzioneGiornalieraTest, UnGiornoConMenoChiamateNonLasciaRigheDelPrecedente) {
    Giornaliera(registro, griglia, CinqueMaggio1996, ',');
    // Header, five calls, the blank row and the total make eight rows. This must hold first, or
    // the next view would have nothing to remove.
    ASSERT_EQ(griglia.Righe(), 8);

    Giornaliera(registro, griglia, {5, 4, 1}, ',');
    EXPECT_EQ(Contenuto(griglia), (Righe{IntestazioneGiornaliera,
                                         {"1", "12:00:00", "12:02:00", "00:02:00", "2", "254"},
                                         RigaVuota,
                                         {"Totale", "", "", "00:02:00", "2", "254"}}));

    // 7 May has no calls and lies after the last record, so the grid shrinks again, from four rows
    // to three.
    Giornaliera(registro, griglia, {6, 4, 1}, ',');
    EXPECT_EQ(Contenuto(griglia), (Righe{IntestazioneGiornaliera, RigaVuota, TotaleZero}));
}

// A second writing must replace the first, not add to it. In the eight rows the total is row 7 and
// column 3 its duration: five calls of one minute give 00:05:00, where a sum carried over would
// give 00:10:00.
TEST_F(RicostruzioneGiornalieraTest, LoStessoGiornoDueVolteDaLaStessaGriglia) {
    Giornaliera(registro, griglia, CinqueMaggio1996, ',');
    Giornaliera(registro, griglia, CinqueMaggio1996, ',');
    EXPECT_EQ(Contenuto(griglia), Nuova(CinqueMaggio1996));
    EXPECT_EQ(griglia.Testo(7, 3), "00:05:00");
}

// ---- Monthly view ----

// Columns 1 to 4 of the rows that hold anything; every other data cell must be empty.
using RigheMensili = std::map<int, std::vector<std::string>>;

// Keeps just the rows with some text in columns 1 to 4, under their row number. Comparing the map
// with the expected one therefore also proves that the rows not listed are blank. The labels in
// column 0 are left out, as they would make nearly all rows count as written.
RigheMensili DatiScritti(const Griglia& griglia) {
    RigheMensili scritte;
    for (int riga = 1; riga < griglia.Righe(); ++riga) {
        std::vector<std::string> dati;
        bool qualcosa = false;
        for (int colonna = 1; colonna <= 4; ++colonna) {
            dati.push_back(griglia.Testo(riga, colonna));
            // One filled cell is enough to keep the row, and all four cells are stored with it, so
            // a row half written shows up as a difference.
            qualcosa = qualcosa || !dati.back().empty();
        }
        if (qualcosa) {
            scritte[riga] = dati;
        }
    }
    return scritte;
}

// The first column from top to bottom, header included; the tests compare it with a new grid's to
// see that writing a month leaves the labels alone.
std::vector<std::string> ColonnaEtichette(const Griglia& griglia) {
    std::vector<std::string> etichette;
    for (int riga = 0; riga < griglia.Righe(); ++riga) {
        etichette.push_back(griglia.Testo(riga, 0));
    }
    return etichette;
}

// What row 33 shows for a month without calls. The average row has no counterpart: with no days to
// divide by, row 34 stays blank.
const std::vector<std::string> TotaleMeseZero = {"00:00:00", "0", "0", "0"};
const MeseScelto Maggio1996{4, 1};

// Start and end are the same for each call and mostly disagree with the duration passed in, so a
// sum worked out from the times instead of the duration would fail.
Chiamata Di(const std::string& data, const std::string& durata, int scatti, double costo) {
    return {data, "10.00.00", "10.30.00", durata, scatti, costo};
}

// The same calls serve the case with the comma and the one with the point, so the two differ in
// the separator alone. Each day costs 2.5, the month 5, and the average is again 2.5.
const std::vector<Chiamata> QuattroInDueGiorni = {
    Di("1996/05/04", "00.01.00", 1, 1.25), Di("1996/05/04", "00.01.00", 1, 1.25),
    Di("1996/05/05", "00.01.00", 1, 1.25), Di("1996/05/05", "00.01.00", 1, 1.25)};

struct CasoMensile {
    std::string nome;
    std::vector<Chiamata> chiamate;
    MeseScelto scelto = Maggio1996;
    char separatore = ',';
    // Keyed by grid row: 1 to 31 for the days, 33 for the total, 34 for the average. The four
    // texts are time, calls, scatti and cost.
    RigheMensili righe;
    // The last record the view asked for; 0 when nothing at all was read, nothing when it does not matter.
    std::optional<long> ultimaLettura = std::nullopt;
    friend void PrintTo(const CasoMensile& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class VistaMensileTest : public testing::TestWithParam<CasoMensile> {};

// Besides the figures, the test checks that the fixed frame survives: still 35 rows, with the
// labels and headers of a new grid.
TEST_P(VistaMensileTest, SommaIGiorniDelMese) {
    const CasoMensile& caso = GetParam();
    RegistroInMemoria registro = RegistroCon(caso.chiamate);
    Griglia griglia = NuovaGrigliaMensile();

    Mensile(registro, griglia, caso.scelto, caso.separatore);

    EXPECT_EQ(DatiScritti(griglia), caso.righe);
    EXPECT_EQ(griglia.Righe(), 35);
    EXPECT_EQ(ColonnaEtichette(griglia), ColonnaEtichette(NuovaGrigliaMensile()));
    EXPECT_EQ(Contenuto(griglia)[0], Contenuto(NuovaGrigliaMensile())[0]);
    // An optional without a value is not equal to 0, so a case that leaves the reading open skips
    // this branch and the next one, and nothing is checked about the log.
    if (caso.ultimaLettura == 0) {
        EXPECT_TRUE(registro.letture.empty());
    } else if (caso.ultimaLettura) {
        ASSERT_FALSE(registro.letture.empty());
        EXPECT_EQ(registro.letture.back(), *caso.ultimaLettura);
    }
}

// The average divides by the runs of equal dates met in the log, not by the days of the month: 3
// calls over 2 days give 1,5, and a day split in two counts twice, so 35:00 over 3 runs is 11:40.
// Half a second goes to the even neighbour. Averages have their own number format, which keeps the
// separator without decimals and drops a leading zero: 10 / 2 is "5," and 1.5 / 2 is ",75", while
// a day's cost of one half is "0,5".
INSTANTIATE_TEST_SUITE_P(
    Casi, VistaMensileTest,
    testing::Values(
        // 35:45 is 2145 s, over two days 1072.5 s, made 1072 s.
        CasoMensile{.nome = "IlTreEIlDiciassette",
                    .chiamate = {Di("1996/04/30", "00.10.00", 3, 100), Di("1996/05/03", "00.10.00", 3, 100),
                                 Di("1996/05/03", "00.20.30", 5, 150.5),
                                 Di("1996/05/17", "00.05.15", 2, 50.5), Di("1996/06/01", "00.01.00", 1, 10)},
                    .righe = {{3, {"00:30:30", "2", "8", "250,5"}},
                              {17, {"00:05:15", "1", "2", "50,5"}},
                              {33, {"00:35:45", "3", "10", "301"}},
                              {34, {"00:17:52", "1,5", "5,", "150,5"}}},
                    .ultimaLettura = 6},
        CasoMensile{.nome = "TreChiamateInUnGiorno",
                    .chiamate = {Di("1996/05/10", "00.40.50", 2, 100), Di("1996/05/10", "00.30.20", 1, 50),
                                 Di("1996/05/10", "00.01.00", 1, 25)},
                    .righe = {{10, {"01:12:10", "3", "4", "175"}},
                              {33, {"01:12:10", "3", "4", "175"}},
                              {34, {"01:12:10", "3,", "4,", "175,"}}},
                    .ultimaLettura = 5},
        // 119 s over two days is 59.5 s, made 60 s.
        CasoMensile{.nome = "CinqueChiamateE119SecondiInDueGiorni",
                    .chiamate = {Di("1996/05/01", "00.00.30", 1, 0.25), Di("1996/05/01", "00.00.20", 1, 0.25),
                                 Di("1996/05/01", "00.00.09", 1, 0.5), Di("1996/05/02", "00.00.40", 1, 0.25),
                                 Di("1996/05/02", "00.00.20", 1, 0.25)},
                    .righe = {{1, {"00:00:59", "3", "3", "1"}},
                              {2, {"00:01:00", "2", "2", "0,5"}},
                              {33, {"00:01:59", "5", "5", "1,5"}},
                              {34, {"00:01:00", "2,5", "2,5", ",75"}}}},
        CasoMensile{.nome = "QuattroChiamateInDueGiorniConLaVirgola",
                    .chiamate = QuattroInDueGiorni,
                    .righe = {{4, {"00:02:00", "2", "2", "2,5"}},
                              {5, {"00:02:00", "2", "2", "2,5"}},
                              {33, {"00:04:00", "4", "4", "5"}},
                              {34, {"00:02:00", "2,", "2,", "2,5"}}}},
        CasoMensile{.nome = "QuattroChiamateInDueGiorniColPunto",
                    .chiamate = QuattroInDueGiorni,
                    .separatore = '.',
                    .righe = {{4, {"00:02:00", "2", "2", "2.5"}},
                              {5, {"00:02:00", "2", "2", "2.5"}},
                              {33, {"00:04:00", "4", "4", "5"}},
                              {34, {"00:02:00", "2.", "2.", "2.5"}}}},
        // Reading stops at record 3, the call of June.
        CasoMensile{.nome = "LoStessoGiornoDelMeseDopo",
                    .chiamate = {Di("1996/05/15", "00.10.00", 2, 20), Di("1996/06/15", "00.10.00", 2, 20)},
                    .righe = {{15, {"00:10:00", "1", "2", "20"}},
                              {33, {"00:10:00", "1", "2", "20"}},
                              {34, {"00:10:00", "1,", "2,", "20,"}}},
                    .ultimaLettura = 3},
        CasoMensile{.nome = "UltimoGiornoInFondoAlRegistro",
                    .chiamate = {Di("1996/05/02", "00.10.00", 2, 20), Di("1996/05/31", "00.05.00", 1, 10),
                                 Di("1996/05/31", "00.05.00", 1, 10)},
                    .righe = {{2, {"00:10:00", "1", "2", "20"}},
                              {31, {"00:10:00", "2", "2", "20"}},
                              {33, {"00:20:00", "3", "4", "40"}},
                              {34, {"00:10:00", "1,5", "2,", "20,"}}},
                    .ultimaLettura = 5},
        CasoMensile{.nome = "RicercaNelMeseDopo",
                    .chiamate = {Di("1996/04/10", "00.10.00", 2, 20), Di("1996/06/02", "00.10.00", 2, 20)},
                    .righe = {{33, TotaleMeseZero}},
                    .ultimaLettura = 3},
        CasoMensile{
            .nome = "RegistroVuoto", .chiamate = {}, .righe = {{33, TotaleMeseZero}}, .ultimaLettura = 0},
        CasoMensile{.nome = "MeseSconosciuto",
                    .chiamate = {Di("1996/05/15", "00.10.00", 2, 20)},
                    .scelto = {-1, 1},
                    .righe = {{33, TotaleMeseZero}},
                    .ultimaLettura = 0},
        CasoMensile{.nome = "NessunAnno",
                    .chiamate = {Di("1996/05/15", "00.10.00", 2, 20)},
                    .scelto = {4, -1},
                    .righe = {{33, TotaleMeseZero}},
                    .ultimaLettura = 0},
        // The second run of the 3rd replaces the first in its row; the month counts all three days.
        CasoMensile{.nome = "GiornoInDueTratti",
                    .chiamate = {Di("1996/05/03", "00.10.00", 1, 10), Di("1996/05/04", "00.20.00", 2, 20),
                                 Di("1996/05/03", "00.05.00", 3, 30)},
                    .righe = {{3, {"00:05:00", "1", "3", "30"}},
                              {4, {"00:20:00", "1", "2", "20"}},
                              {33, {"00:35:00", "3", "6", "60"}},
                              {34, {"00:11:40", "1,", "2,", "20,"}}}},
        // Days 00, NUL and 45 have no row but count in the month; a duration without digits adds nothing.
        CasoMensile{.nome = "DateEDurateGuaste",
                    .chiamate = {Di("1996/05/03", "00.01.00", 1, 1), Di("1996/05/00", "00.02.00", 1, 2),
                                 Di(ConNul("1996/05/\0\0"), "00.03.00", 1, 3),
                                 Di("1996/05/45", "00.04.00", 1, 4),
                                 Di("1996/05/20", std::string("\0\0.\0\0.\0\0", 8), 1, 5)},
                    .righe = {{3, {"00:01:00", "1", "1", "1"}},
                              {20, {"00:00:00", "1", "1", "5"}},
                              {33, {"00:10:00", "5", "5", "15"}},
                              {34, {"00:02:00", "1,", "1,", "3,"}}},
                    .ultimaLettura = 7}),
    NomeDelCaso{});

// The monthly grid keeps its 35 rows, so old figures do not vanish by removing rows, as on the
// daily grid; the cells themselves have to be cleared.
TEST(RicostruzioneMensileTest, UnMeseSenzaChiamateNonTieneNullaDelPrecedente) {
    RegistroInMemoria registro =
        RegistroCon({Di("1996/05/03", "00.10.00", 3, 100), Di("1996/05/17", "00.05.15", 2, 50.5)});
    Griglia griglia = NuovaGrigliaMensile();
    Mensile(registro, griglia, Maggio1996, ',');
    // The four rows are days 3 and 17, the total and the average. The next view must blank three
    // of them and set the total back to zeros.
    ASSERT_EQ(DatiScritti(griglia).size(), 4U);

    Mensile(registro, griglia, {5, 1}, ',');
    EXPECT_EQ(DatiScritti(griglia), (RigheMensili{{33, TotaleMeseZero}}));
    EXPECT_EQ(ColonnaEtichette(griglia), ColonnaEtichette(NuovaGrigliaMensile()));
}

} // namespace
} // namespace veltricanto::test
