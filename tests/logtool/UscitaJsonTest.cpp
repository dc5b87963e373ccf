// The reader's JSON, written by hand for speed, against what Qt's QJsonDocument writes for the same values:
// the same bytes, so scripts that read the old output read the new one.
#include "logtool/UscitaJson.h"

#include "stats/Riepiloghi.h"
#include "stats/StimaMese.h"

#include "supporto/RegistroInMemoria.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

// QJsonDocument takes only an array or an object at its top, so a lone value is wrapped in a
// one-element array and the brackets are cut off again: [302.26] is 8 bytes, and mid(1, 6) leaves
// 302.26.
std::string ComeQt(const QJsonValue& valore) {
    const QByteArray json = QJsonDocument(QJsonArray{valore}).toJson(QJsonDocument::Compact);
    return json.mid(1, json.size() - 2).toStdString();
}

std::string Numero(double valore) {
    std::string json;
    AggiungiNumeroJson(json, valore);
    return json;
}

TEST(UscitaJsonTest, INumeriComeLiScriveQt) {
    // Picked where the form of a number can slip: the sign of zero, sums with a rounding tail such
    // as 0.1 + 0.2, the doubles around 2 to the 53rd, where whole numbers stop being exact, the
    // smallest and largest double, and infinity and NaN, which JSON cannot express and Qt writes
    // as null.
    std::vector<double> valori = {0,
                                  -0.0,
                                  2,
                                  302.26,
                                  0.96,
                                  1586.865,
                                  302.26 + 453.39,
                                  1e-7,
                                  0.0001,
                                  0.001,
                                  1e15,
                                  1e16,
                                  9007199254740992.0,
                                  9007199254740994.0,
                                  123456789012345678.0,
                                  0.1 + 0.2,
                                  -302.26,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    // 61 exponents by 4 leading values give 244 numbers from 1e-30 to about 1.2e32, so the switch
    // between plain digits and an exponent is crossed at both the small and the large end.
    for (int esponente = -30; esponente <= 30; ++esponente)
        for (const double cifre : {1.0, 7.0, 1.5, 123.456})
            valori.push_back(cifre * std::pow(10.0, esponente));
    // Any bits at all: every finite double, of every size, takes the same form.
    std::mt19937_64 generatore(19);
    // The fixed seed gives the same 20000 bit patterns on each run, so a failure can be repeated.
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bit = generatore();
        double valore = 0;
        std::memcpy(&valore, &bit, sizeof valore);
        valori.push_back(valore);
    }
    for (const double valore : valori)
        ASSERT_EQ(Numero(valore), ComeQt(valore)) << valore;
}

TEST(UscitaJsonTest, ITestiComeLiScriveQt) {
    for (const std::string& testo :
         {std::string("2026-12-13"), std::string("PT1M5S"), std::string("a\"b\\c/d"),
          std::string("\b\f\n\r\t\x01\x1f\x7f"), std::string("N° È città"), std::string(1, '\0')}) {
        std::string json;
        AggiungiTestoJson(json, testo);
        // Pointer and length, not a C string: the last text is a single NUL byte, which would
        // otherwise be taken as an empty text.
        EXPECT_EQ(json, ComeQt(QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()))))
            << testo;
    }
}

// Read back by Qt and written again: the same bytes, so the form (keys in order, indents, an empty array) is
// Qt's.
std::string RiscrittoDaQt(const std::string& json, QJsonDocument::JsonFormat forma) {
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(QByteArray::fromStdString(json), &errore);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string. After a parse error the document is null and its text empty, so the caller's
    // comparison fails as well.
    EXPECT_EQ(errore.error, QJsonParseError::NoError) << json;
    return documento.toJson(forma).toStdString();
}

// January has three calls, one without an end time, February has one, and March 2002 and May 1996
// have none, which brings out the empty array. The round trip checks form and not figures: a wrong
// total in valid JSON would pass.
TEST(UscitaJsonTest, IlMeseComeLoScriveQt) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("2002/01/03", "9.05.03", "9.06.03", "00.01.00", 16, 0.96);
    registro.AggiungiChiamata("2002/01/03", "10.00.00", "10.01.00", "01.01.01", 1, 1e-7);
    registro.AggiungiChiamata("2002/01/31", "10.00.00", "", "00.02.00", 0, 302.26);
    registro.AggiungiChiamata("2002/02/01", "10.00.00", "10.01.00", "00.01.00", 1, 1);
    for (const MeseCalendario mese : {MeseCalendario{2002, 1}, MeseCalendario{2002, 2},
                                      MeseCalendario{2002, 3}, MeseCalendario{1996, 5}}) {
        SCOPED_TRACE(TestoRicerca(mese));
        // On 20 January 2002: January has an estimate, the other months "stima" null.
        const RiepilogoMese riepilogo = RiepilogaMese(registro, mese);
        std::ostringstream json;
        ScriviMeseJson(mese, riepilogo, StimaFineMese(riepilogo.totale.costo, mese, GiornoDi(2002, 1, 20)),
                       json);
        // Qt's indented form ends with a newline and has its keys sorted, so the written text must
        // do both.
        EXPECT_EQ(json.str(), RiscrittoDaQt(json.str(), QJsonDocument::Indented));
    }
}

TEST(UscitaJsonTest, LElencoComeLoScriveQtUnaRigaPerChiamata) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("2026/12/12", "9.05.03", "9.06.08", "00.01.05", 2, 302.26);
    registro.AggiungiChiamata("2026/12/31", "xx,\"yy", "", "0:1", -3, std::nan(""));
    registro.AggiungiChiamata("2026/02/30", "25.00.00", "10.00.00", "99.59.59", 32767, 1e21);
    std::ostringstream json;
    ScriviElencoJson(registro, "", json);
    std::istringstream righe(json.str());
    std::string riga;
    std::getline(righe, riga);
    EXPECT_EQ(riga, "[");
    for (int chiamata = 0; chiamata < 3; ++chiamata) {
        std::getline(righe, riga);
        // The comma belongs to the outer array; without it the line is an object that Qt can parse
        // on its own.
        if (riga.back() == ',')
            riga.pop_back();
        EXPECT_EQ(riga + "\n", RiscrittoDaQt(riga, QJsonDocument::Compact) + "\n");
    }
    std::getline(righe, riga);
    EXPECT_EQ(riga, "]");
    // The round trip accepts any valid value, so the odd ones are checked as text: 30 February and
    // hour 25 become null, while 99.59.59 stays a duration of 99 hours.
    EXPECT_NE(json.str().find("\"data\":null,\"durata\":\"PT99H59M59S\",\"ora_fine\":\"10:00:00\","
                              "\"ora_inizio\":null"),
              std::string::npos)
        << json.str();
}

} // namespace
} // namespace veltricanto::test
