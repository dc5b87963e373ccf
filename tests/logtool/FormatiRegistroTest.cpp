// The command-line reader's text and CSV forms: quoting, damaged records, the decimal separator, averages.
#include "logtool/FormatiRegistro.h"

#include "logtool/UscitaJson.h"

#include "stats/Riepiloghi.h"

#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

// These tests pin the exact text the list and monthly writers produce, mostly by comparing a whole
// output string with a literal. Each list or month test fills a RegistroInMemoria, passes it to a
// writer directly or through RiepilogaMese, and reads back a string stream. The first call added
// is record 2, so the numbers expected in the lists depend on the order in which the calls are
// added. The CSV ends its lines with a carriage return and a line feed, the text form with a line
// feed alone.
TEST(FormatiRegistroTest, CampoCsvVirgolettatoSoloQuandoServe) {
    struct Caso {
        std::string testo;
        std::string campo;
    };
    // Text comes first, then the CSV field expected from it. A comma, a quote or a line break puts
    // the field in quotes, and a quote inside is doubled; a plain date and an empty text come back
    // unchanged.
    const std::vector<Caso> casi = {
        {"", ""},
        {"2026-12-13", "2026-12-13"},
        {"a,b", "\"a,b\""},
        {"dice \"no\"", "\"dice \"\"no\"\"\""},
        {"riga\r\nnuova", "\"riga\r\nnuova\""},
        {"a\nb", "\"a\nb\""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo);
        EXPECT_EQ(CampoCsv(caso.testo), caso.campo);
    }
}

// A record whose texts are not a date, times and a duration: listed as the window shows it, with the fields
// that cannot be read left empty, and quoted where CSV needs it.
TEST(FormatiRegistroTest, UnRecordDanneggiatoSiElencaComeLoMostraLaFinestra) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("2026/12/12", "9.05.03", "09.06.08", "00.01.05", 2, 302.26);
    // The start is unreadable and holds both a comma and a quote, yet the CSV row needs no
    // quoting: the time is written as 00:00:00, not as the raw text. The duration 0:1 is still
    // shown as 00:00:01, but its seconds stay empty.
    registro.AggiungiChiamata("2026/12/12", "xx,\"yy", "09.06.08", "0:1", 1, 151.13);

    std::ostringstream csv;
    ScriviElencoCsv(registro, "", csv);
    EXPECT_EQ(csv.str(), "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo\r\n"
                         "2,2026-12-12,09:05:03,09:06:08,00:01:05,65,2,302.26\r\n"
                         "3,2026-12-12,00:00:00,09:06:08,00:00:01,,1,151.13\r\n");

    // The record as read keeps apart what the list shows alike: a start that cannot be read has no
    // value here, though the CSV above prints it as midnight.
    const ChiamataLetta danneggiata = LeggiChiamata(3, *registro.Leggi(3));
    EXPECT_FALSE(danneggiata.oraInizio.has_value());
    ASSERT_TRUE(danneggiata.oraFine.has_value());
    EXPECT_EQ(TestoIso(*danneggiata.oraFine), "09:06:08");
    EXPECT_FALSE(danneggiata.secondi.has_value());
}

TEST(FormatiRegistroTest, IlTestoUsaIlSeparatoreDatoIlCsvSempreIlPunto) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("2026/12/12", "09.05.03", "09.06.08", "00.01.05", 2, 302.26);
    registro.AggiungiChiamata("2026/12/13", "10.00.00", "10.30.00", "00.30.00", 16, 2418.08);

    std::ostringstream testo;
    // The day given filters the list: the second call alone is printed, it keeps its record number
    // 3, and the total counts that call only. The comma is the decimal separator handed in by the
    // caller.
    ScriviElencoTesto(registro, "2026/12/13", ',', testo);
    EXPECT_EQ(testo.str(), "Record  Data        Ora Inizio  Ora Fine  Durata    Scatti         Costo\n"
                           "     3  2026/12/13  10:00:00    10:30:00  00:30:00      16       2418,08\n"
                           "Totale                                    00:30:00      16       2418,08\n");

    std::ostringstream mese;
    // The monthly CSV takes no separator and writes a point. The averages divide by the two days
    // that have calls, not by the days of the month: 1865 seconds over 2 is 932, with the half
    // second dropped, so 00:15:32, and 2720.34 over 2 is 1360.17.
    ScriviMeseCsv(RiepilogaMese(registro, MeseCalendario{2026, 12}), std::nullopt, mese);
    EXPECT_EQ(mese.str(), "giorno,tempo,secondi,chiamate,scatti,costo\r\n"
                          "12,00:01:05,65,1,2,302.26\r\n"
                          "13,00:30:00,1800,1,16,2418.08\r\n"
                          "Totale,00:31:05,1865,2,18,2720.34\r\n"
                          "Media,00:15:32,932,1,9,1360.17\r\n");
}

TEST(FormatiRegistroTest, UnMeseSenzaChiamateHaSoloIlTotale) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("2026/11/30", "09.05.03", "09.06.08", "00.01.05", 2, 302.26);
    std::ostringstream mese;
    // The only call is in November, so December has no day to average over: the Media row is left
    // out, while the Totale row is still written with zeros.
    ScriviMeseCsv(RiepilogaMese(registro, MeseCalendario{2026, 12}), std::nullopt, mese);
    EXPECT_EQ(mese.str(), "giorno,tempo,secondi,chiamate,scatti,costo\r\n"
                          "Totale,00:00:00,0,0,0,0\r\n");
}

// The averages are given as the monthly view shows them, to two decimals: a cost in euro averages below 1.
TEST(FormatiRegistroTest, LeMedieSottoLUnoComeLeMostraLaVista) {
    RegistroInMemoria registro;
    for (const char* giorno : {"2002/01/03", "2002/01/04", "2002/01/05", "2002/01/06"})
        registro.AggiungiChiamata(giorno, "10.00.00", "10.01.00", "00.01.00", 1, 0.96);
    // A second call on the 6th makes five calls on four days, so that calls per day is not a whole
    // number: 5 over 4 is 1.25. The 300 seconds over 4 give 75, and the cost of 3.96 over 4 gives
    // 0.99.
    registro.AggiungiChiamata("2002/01/06", "11.00.00", "11.01.00", "00.01.00", 0, 0.12);
    std::ostringstream csv;
    ScriviMeseCsv(RiepilogaMese(registro, MeseCalendario{2002, 1}), std::nullopt, csv);
    EXPECT_EQ(csv.str(), "giorno,tempo,secondi,chiamate,scatti,costo\r\n"
                         "3,00:01:00,60,1,1,0.96\r\n"
                         "4,00:01:00,60,1,1,0.96\r\n"
                         "5,00:01:00,60,1,1,0.96\r\n"
                         "6,00:02:00,120,2,1,1.08\r\n"
                         "Totale,00:05:00,300,5,4,3.96\r\n"
                         "Media,00:01:15,75,1.25,1,0.99\r\n");

    std::ostringstream testo;
    ScriviMeseTesto(RiepilogaMese(registro, MeseCalendario{2002, 1}), std::nullopt, ',', testo);
    // The text form drops the zero before the separator and keeps the separator after a whole
    // number, so 0.99 is written as ,99 and 1 as a 1 followed by a comma. The CSV above has 0.99
    // and 1 for the same averages.
    EXPECT_NE(testo.str().find("Media   00:01:15                  1,25           1,         ,99\n"),
              std::string::npos)
        << testo.str();
}

// Every kind of record the lists meet, written as they are written today: the bytes a script reading the CSV
// or the JSON relies on, whatever is done to make them faster. A blank record (the fourth) is no call, and is
// not listed.
class ElencoFissatoTest : public ::testing::Test {
  protected:
    // Both tests of the fixture list these eleven calls, which become records 2 to 12, with 5
    // missing from the output because it is blank. Adding, removing or moving a call changes the
    // numbers in both expected texts.
    void SetUp() override {
        registro.AggiungiChiamata("2026/12/12", "09.05.03", "09.06.08", "00.01.05", 2, 302.26);
        // A one-digit hour and colons in place of points are both read, and come out in the same
        // form as the record before.
        registro.AggiungiChiamata("2026/12/12", "9.05.03", "09:06:08", "00.01.05", 1, 151.13);
        // An empty end time is 00:00:00 in the CSV but null in the JSON.
        registro.AggiungiChiamata("2026/12/13", "23.59.00", "", "00.02.00", 3, 453.39);
        registro.AggiungiChiamata("", "", "", "", 0, 0);
        // The date cannot be read: the CSV quotes its raw text, the JSON gives null. Hour 25 is
        // likewise kept in the CSV and null in the JSON. The duration is 99 * 3600 + 59 * 60 + 59
        // = 359999 seconds, and negative pulses and cost pass through as they are.
        registro.AggiungiChiamata("20,6/\"2/13", "xx", "25.00.00", "99.59.59", -1, -0.5);
        // The date is well formed but not in the calendar, so the CSV keeps its slashes instead of
        // turning them into hyphens. The duration with a one-digit hour is shown as 01:00:00, yet
        // it has no seconds in either form.
        registro.AggiungiChiamata("2026/02/30", "\xe9\x01.00.00", "10.00.00", "1.00.00", 0, 1e16);
        registro.AggiungiChiamata("2027/01/01", "10.00.00", "10.00.01", "00.00.01", 32767, 1e-7);
        // The sum is not exactly 0.3 in binary: the CSV rounds it to 0.3, while the JSON writes
        // the digits that read back as the same double, 0.30000000000000004.
        registro.AggiungiChiamata("2027/01/01", "10.00.00", "10.00.01", "00.00.01", 1, 0.1 + 0.2);
        registro.AggiungiChiamata("2027/01/02", "10.00.00", "10.00.01", "00.00.01", 1, 123456789.123456789);
        // JSON has no way to write a number that is not finite, so this cost and the next become
        // null there; the CSV writes nan and -inf.
        registro.AggiungiChiamata("2027/01/02", "10.00.00", "10.00.01", "00.00.01", 1,
                                  std::numeric_limits<double>::quiet_NaN());
        registro.AggiungiChiamata("2027/01/03", "10.00.00", "10.00.01", "00.00.01", 1,
                                  -std::numeric_limits<double>::infinity());
    }
    RegistroInMemoria registro;
};

TEST_F(ElencoFissatoTest, Csv) {
    std::ostringstream csv;
    ScriviElencoCsv(registro, "", csv);
    EXPECT_EQ(csv.str(), "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo\r\n"
                         "2,2026-12-12,09:05:03,09:06:08,00:01:05,65,2,302.26\r\n"
                         "3,2026-12-12,09:05:03,09:06:08,00:01:05,65,1,151.13\r\n"
                         "4,2026-12-13,23:59:00,00:00:00,00:02:00,120,3,453.39\r\n"
                         "6,\"20,6/\"\"2/13\",00:00:00,25:00:00,99:59:59,359999,-1,-0.5\r\n"
                         "7,2026/02/30,00:00:00,10:00:00,01:00:00,,0,10000000000000000\r\n"
                         "8,2027-01-01,10:00:00,10:00:01,00:00:01,1,32767,0.0000001\r\n"
                         "9,2027-01-01,10:00:00,10:00:01,00:00:01,1,1,0.3\r\n"
                         "10,2027-01-02,10:00:00,10:00:01,00:00:01,1,1,123456789.123457\r\n"
                         "11,2027-01-02,10:00:00,10:00:01,00:00:01,1,1,nan\r\n"
                         "12,2027-01-03,10:00:00,10:00:01,00:00:01,1,1,-inf\r\n");
}

TEST_F(ElencoFissatoTest, Json) {
    std::ostringstream json;
    ScriviElencoJson(registro, "", json);
    // One object to a line, its keys in alphabetical order. Durations leave out leading units that
    // are zero but keep the seconds: 65 seconds is PT1M5S and two minutes is PT2M0S.
    EXPECT_EQ(
        json.str(),
        "[\n"
        "{\"costo\":302.26,\"data\":\"2026-12-12\",\"durata\":\"PT1M5S\",\"ora_fine\":\"09:06:08\","
        "\"ora_inizio\":\"09:05:03\",\"record\":2,\"scatti\":2,\"secondi\":65},\n"
        "{\"costo\":151.13,\"data\":\"2026-12-12\",\"durata\":\"PT1M5S\",\"ora_fine\":\"09:06:08\","
        "\"ora_inizio\":\"09:05:03\",\"record\":3,\"scatti\":1,\"secondi\":65},\n"
        "{\"costo\":453.39,\"data\":\"2026-12-13\",\"durata\":\"PT2M0S\",\"ora_fine\":null,"
        "\"ora_inizio\":\"23:59:00\",\"record\":4,\"scatti\":3,\"secondi\":120},\n"
        "{\"costo\":-0.5,\"data\":null,\"durata\":\"PT99H59M59S\",\"ora_fine\":null,\"ora_inizio\":null,"
        "\"record\":6,\"scatti\":-1,\"secondi\":359999},\n"
        "{\"costo\":1e+16,\"data\":null,\"durata\":null,\"ora_fine\":\"10:00:00\",\"ora_inizio\":null,"
        "\"record\":7,\"scatti\":0,\"secondi\":null},\n"
        "{\"costo\":1e-07,\"data\":\"2027-01-01\",\"durata\":\"PT1S\",\"ora_fine\":\"10:00:01\","
        "\"ora_inizio\":\"10:00:00\",\"record\":8,\"scatti\":32767,\"secondi\":1},\n"
        "{\"costo\":0.30000000000000004,\"data\":\"2027-01-01\",\"durata\":\"PT1S\",\"ora_fine\":\"10:00:"
        "01\","
        "\"ora_inizio\":\"10:00:00\",\"record\":9,\"scatti\":1,\"secondi\":1},\n"
        "{\"costo\":123456789.12345679,\"data\":\"2027-01-02\",\"durata\":\"PT1S\",\"ora_fine\":\"10:00:01\","
        "\"ora_inizio\":\"10:00:00\",\"record\":10,\"scatti\":1,\"secondi\":1},\n"
        "{\"costo\":null,\"data\":\"2027-01-02\",\"durata\":\"PT1S\",\"ora_fine\":\"10:00:01\","
        "\"ora_inizio\":\"10:00:00\",\"record\":11,\"scatti\":1,\"secondi\":1},\n"
        "{\"costo\":null,\"data\":\"2027-01-03\",\"durata\":\"PT1S\",\"ora_fine\":\"10:00:01\","
        "\"ora_inizio\":\"10:00:00\",\"record\":12,\"scatti\":1,\"secondi\":1}\n"
        "]\n");
}

} // namespace
} // namespace veltricanto::test
