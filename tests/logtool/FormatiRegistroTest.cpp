// The command-line reader's text and CSV forms: quoting, damaged records, the decimal separator.
#include "logtool/FormatiRegistro.h"

#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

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
    registro.AggiungiChiamata("2026/12/12", "xx,\"yy", "09.06.08", "0:1", 1, 151.13);

    std::ostringstream csv;
    ScriviElencoCsv(registro, "", csv);
    EXPECT_EQ(csv.str(), "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo\r\n"
                         "2,2026-12-12,09:05:03,09:06:08,00:01:05,65,2,302.26\r\n"
                         "3,2026-12-12,00:00:00,09:06:08,00:00:01,,1,151.13\r\n");

    const ChiamataElencata danneggiata = Elencata(3, *registro.Leggi(3));
    EXPECT_EQ(danneggiata.inizio, "");
    EXPECT_EQ(danneggiata.fine, "09:06:08");
    EXPECT_EQ(danneggiata.secondi, -1);
}

TEST(FormatiRegistroTest, IlTestoUsaIlSeparatoreDatoIlCsvSempreIlPunto) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("2026/12/12", "09.05.03", "09.06.08", "00.01.05", 2, 302.26);
    registro.AggiungiChiamata("2026/12/13", "10.00.00", "10.30.00", "00.30.00", 16, 2418.08);

    std::ostringstream testo;
    ScriviElencoTesto(registro, "2026/12/13", ',', testo);
    EXPECT_EQ(testo.str(), "Record  Data        Ora Inizio  Ora Fine  Durata    Scatti         Costo\n"
                           "     3  2026/12/13  10:00:00    10:30:00  00:30:00      16       2418,08\n"
                           "Totale                                    00:30:00      16       2418,08\n");

    std::ostringstream mese;
    ScriviMeseCsv(registro, "2026/12", mese);
    EXPECT_EQ(mese.str(), "giorno,tempo,secondi,chiamate,scatti,costo\r\n"
                          "12,00:01:05,65,1,2,302.26\r\n"
                          "13,00:30:00,1800,1,16,2418.08\r\n"
                          "Totale,00:31:05,1865,2,18,2720.34\r\n"
                          "Media,00:15:32,932,1,9,1360.17\r\n");
}

TEST(FormatiRegistroTest, UnMeseSenzaChiamateHaSoloIlTotale) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("2026/11/30", "09.05.03", "09.06.08", "00.01.05", 2, 302.26);
    const std::vector<RigaMese> righe = RigheMese(registro, "2026/12");
    ASSERT_EQ(righe.size(), 1U);
    EXPECT_EQ(righe[0].etichetta, "Totale");
    EXPECT_EQ(righe[0].tempo, "00:00:00");
    EXPECT_EQ(righe[0].chiamate, 0);
    EXPECT_EQ(righe[0].costo, 0);
}

} // namespace
} // namespace veltricanto::test
