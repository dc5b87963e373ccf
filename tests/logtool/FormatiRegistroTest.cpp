// The command-line reader's text and CSV forms: quoting, damaged records, the decimal separator, averages.
#include "logtool/FormatiRegistro.h"

#include "stats/Riepiloghi.h"

#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

// Each test hands calls or summaries to one of the log's writers and compares the text it
// produces, down to line ends and column padding. Most cases fill a RegistroInMemoria, write it to
// a string stream and read that back; the monthly ones pass through RiepilogaMese first. Calls are
// numbered from 2, so the first one added is listed as record 2.
TEST(FormatiRegistroTest, CampoCsvVirgolettatoSoloQuandoServe) {
    struct Caso {
        std::string testo;
        std::string campo;
    };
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
    // The date is sound, but the start is no time and "0:1" no full duration. The row is expected
    // to show 00:00:00 and 00:00:01 with the seconds left empty, so the comma and the quote in the
    // start text never reach the CSV.
    registro.AggiungiChiamata("2026/12/12", "xx,\"yy", "09.06.08", "0:1", 1, 151.13);

    std::ostringstream csv;
    ScriviElencoCsv(registro, "", csv);
    EXPECT_EQ(csv.str(), "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo\r\n"
                         "2,2026-12-12,09:05:03,09:06:08,00:01:05,65,2,302.26\r\n"
                         "3,2026-12-12,00:00:00,09:06:08,00:00:01,,1,151.13\r\n");

    // The same record read field by field: a text that cannot be read gives an empty optional,
    // where the listing shows a zero time.
    const ChiamataLetta danneggiata = LeggiChiamata(3, *registro.Leggi(3));
    EXPECT_FALSE(danneggiata.oraInizio.has_value());
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(danneggiata.oraFine.has_value());
    EXPECT_EQ(danneggiata.oraFine->Iso(), "09:06:08");
    EXPECT_FALSE(danneggiata.secondi.has_value());
}

TEST(FormatiRegistroTest, IlTestoUsaIlSeparatoreDatoIlCsvSempreIlPunto) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("2026/12/12", "09.05.03", "09.06.08", "00.01.05", 2, 302.26);
    registro.AggiungiChiamata("2026/12/13", "10.00.00", "10.30.00", "00.30.00", 16, 2418.08);

    std::ostringstream testo;
    // The date keeps one call of two, and it is still record 3: the number is its place in the
    // log, not in the listing.
    ScriviElencoTesto(registro, "2026/12/13", ',', testo);
    EXPECT_EQ(testo.str(), "Record  Data        Ora Inizio  Ora Fine  Durata    Scatti         Costo\n"
                           "     3  2026/12/13  10:00:00    10:30:00  00:30:00      16       2418,08\n"
                           "Totale                                    00:30:00      16       2418,08\n");

    std::ostringstream mese;
    ScriviMeseCsv(RiepilogaMese(registro, MeseCalendario{2026, 12}), std::nullopt, mese);
    // Averages divide by the days that have calls, not by the days of the month: 1865 seconds over
    // 2 days is 932.5, written 932 and 00:15:32, and 2720.34 over 2 is 1360.17.
    EXPECT_EQ(mese.str(), "giorno,tempo,secondi,chiamate,scatti,costo\r\n"
                          "12,00:01:05,65,1,2,302.26\r\n"
                          "13,00:30:00,1800,1,16,2418.08\r\n"
                          "Totale,00:31:05,1865,2,18,2720.34\r\n"
                          "Media,00:15:32,932,1,9,1360.17\r\n");
}

TEST(FormatiRegistroTest, UnMeseSenzaChiamateHaSoloIlTotale) {
    RegistroInMemoria registro;
    // The day just before the month asked for, so no day is left to divide by and the row of
    // averages is missing too.
    registro.AggiungiChiamata("2026/11/30", "09.05.03", "09.06.08", "00.01.05", 2, 302.26);
    std::ostringstream mese;
    ScriviMeseCsv(RiepilogaMese(registro, MeseCalendario{2026, 12}), std::nullopt, mese);
    EXPECT_EQ(mese.str(), "giorno,tempo,secondi,chiamate,scatti,costo\r\n"
                          "Totale,00:00:00,0,0,0,0\r\n");
}

// The averages are given as the monthly view shows them, to two decimals: a cost in euro averages below 1.
TEST(FormatiRegistroTest, LeMedieSottoLUnoComeLeMostraLaVista) {
    RegistroInMemoria registro;
    for (const char* giorno : {"2002/01/03", "2002/01/04", "2002/01/05", "2002/01/06"})
        registro.AggiungiChiamata(giorno, "10.00.00", "10.01.00", "00.01.00", 1, 0.96);
    // A second call on the last day with no pulses makes the divisors visible: 5 calls over 4 days
    // give 1.25, 4 pulses give 1, and 3.96 gives 0.99.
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
    // The text form drops the zero before the separator (",99") and keeps the separator after a
    // whole average ("1,"), unlike the CSV above.
    EXPECT_NE(testo.str().find("Media   00:01:15                  1,25           1,         ,99\n"),
              std::string::npos)
        << testo.str();
}

} // namespace
} // namespace veltricanto::test
