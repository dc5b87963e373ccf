// veltricanto-registro bollette, the real program on a log across a year's end and the Cost.ini beside it:
// the three forms read back by Python's csv and json modules, each period's sums checked against the records
// of its dates as Python reads them from the file itself.
#include "supporto/CartellaTemporanea.h"
#include "supporto/RegistroInMemoria.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

struct Uscita {
    int codice = -1;
    std::string testo;
    std::string errori;
};

// A bimonthly bill from the 15th; a call before the first period listed, one across midnight at a period's
// end, a damaged date that belongs to no period.
class BolletteRegistroTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScriviRegistro(cartella / "costi.rec",
                       {
                           NuovaChiamata("2026/09/10", "10.00.00", "10.05.00", "00.05.00", 3, 453.39),
                           NuovaChiamata("2026/11/14", "23.50.00", "00.20.00", "00.30.00", 16, 2418.08),
                           NuovaChiamata("2026/11/15", "09.05.03", "09.06.08", "00.01.05", 2, 302.26),
                           NuovaChiamata("2026/12/31", "23.59.00", "00.01.00", "00.02.00", 3, 453.39),
                           NuovaChiamata("2027/01/14", "18.00.00", "18.45.00", "00.45.00", 9, 1360.17),
                           NuovaChiamata("2027/01/15", "08.00.00", "08.01.00", "00.01.00", 1, 151.13),
                       });
        cartella.Scrivi("Cost.ini", "[Periodo Bolletta]\r\nMesi=2\r\nInizio=15\r\n[Bollette]\r\n"
                                    "2026/11/15=14;2116\r\n2026/09/15=20;3000\r\n");
    }

    Uscita Esegui(const QStringList& argomenti) const {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        ambiente.insert(QStringLiteral("LANGUAGE"), QStringLiteral("it"));
        processo.setProcessEnvironment(ambiente);
        processo.start(
            QStringLiteral(VELTRICANTO_REGISTRO),
            QStringList{QStringLiteral("--file"), QString::fromStdString((cartella / "costi.rec").string()),
                        QStringLiteral("bollette"), QStringLiteral("--oggi"), QStringLiteral("2027/01/20")} +
                argomenti);
        if (!processo.waitForFinished(30000) || processo.exitStatus() != QProcess::NormalExit)
            return {};
        return {processo.exitCode(), processo.readAllStandardOutput().toStdString(),
                processo.readAllStandardError().toStdString()};
    }

    // `programma` reads the output on its standard input and the log at argv[1].
    std::string Python(const std::string& ingresso, const char* programma) const {
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(programma),
                                                 QString::fromStdString((cartella / "costi.rec").string())});
        python.write(ingresso.data(), static_cast<qint64>(ingresso.size()));
        python.closeWriteChannel();
        EXPECT_TRUE(python.waitForFinished(30000)) << "python3 non parte";
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return python.readAllStandardOutput().toStdString();
    }

    CartellaTemporanea cartella;
};

// The log's records as Python reads them from the file: date, duration in seconds, pulses, cost.
const std::string LeggiRecord =
    "import struct, sys\n"
    "dati = open(sys.argv[1], 'rb').read()\n"
    "rec = []\n"
    "for i in range(1, len(dati) // 44):\n"
    "    r = dati[i * 44:(i + 1) * 44]\n"
    "    s, c = struct.unpack('<hd', r[34:44])\n"
    "    h, m, x = r[26:34].decode().split('.')\n"
    "    rec.append((r[0:10].decode().replace('/', '-'), int(h) * 3600 + int(m) * 60 "
    "+ int(x), s, c))\n"
    "def somme(a, b):\n"
    "    d = [r for r in rec if a <= r[0] <= b]\n"
    "    return len(d), sum(r[1] for r in d), sum(r[2] for r in d), sum(r[3] for r in d)\n";

// For each period: its dates, whether its sums are those of the records in them, the bill and differences.
const std::string AttesoDaiRecord = "2027-01-15 2027-03-14 ok 1 60 1 151.13 null\n"
                                    "2026-11-15 2027-01-14 ok 3 2885 14 2115.82 14 2116 0 0.18\n"
                                    "2026-09-15 2026-11-14 ok 1 1800 16 2418.08 20 3000 4 581.92\n"
                                    "2026-07-15 2026-09-14 ok 1 300 3 453.39 null\n";

TEST_F(BolletteRegistroTest, IlJsonHaLeSommeDeiRecordDelleSueDateELaBolletta) {
#ifdef _WIN32
    GTEST_SKIP() << "no Python on this Windows to read it back";
#endif
    const Uscita json = Esegui({QStringLiteral("--formato"), QStringLiteral("json")});
    ASSERT_EQ(json.codice, 0) << json.errori;
    const std::string programma =
        LeggiRecord +
        "import json\n"
        "for p in json.load(sys.stdin):\n"
        "    n, t, s, c = somme(p['inizio'], p['fine'])\n"
        "    giuste = (n, t, s) == (p['chiamate'], p['secondi'], p['scatti']) and abs(c - p['costo']) "
        "< 0.005\n"
        "    riga = [p['inizio'], p['fine'], 'ok' if giuste else 'NO', n, t, s, round(c, 2)]\n"
        "    b = p['bolletta']\n"
        "    riga += ['null'] if b is None else [b['scatti'], b['importo'], b['differenza_scatti'], "
        "round(b['differenza_costo'], 2)]\n"
        "    assert b is None or b['differenza_scatti'] == b['scatti'] - s\n"
        "    print(*riga)\n";
    EXPECT_EQ(Python(json.testo, programma.c_str()), AttesoDaiRecord);
}

TEST_F(BolletteRegistroTest, IlCsvDiceLoStesso) {
#ifdef _WIN32
    GTEST_SKIP() << "no Python on this Windows to read it back";
#endif
    const Uscita csv = Esegui({QStringLiteral("--formato"), QStringLiteral("csv")});
    ASSERT_EQ(csv.codice, 0) << csv.errori;
    const std::string programma =
        LeggiRecord +
        "import csv\n"
        "for p in csv.DictReader(sys.stdin, lineterminator='\\r\\n'):\n"
        "    n, t, s, c = somme(p['inizio'], p['fine'])\n"
        "    giuste = (n, t, s) == (int(p['chiamate']), int(p['secondi']), int(p['scatti'])) and "
        "abs(c - float(p['costo'])) < 0.005\n"
        "    riga = [p['inizio'], p['fine'], 'ok' if giuste else 'NO', n, t, s, round(c, 2)]\n"
        "    if p['bolletta_scatti']:\n"
        "        riga += [int(p['bolletta_scatti']), int(p['bolletta_importo']), "
        "int(p['differenza_scatti']), round(float(p['differenza_costo']), 2)]\n"
        "    else:\n"
        "        riga += ['null']\n"
        "    print(*riga)\n";
    EXPECT_EQ(Python(csv.testo, programma.c_str()), AttesoDaiRecord);
}

// The text form is the Bollette tab's table, and the estimate of today's period under it.
TEST_F(BolletteRegistroTest, IlTestoComeLaSchedaConLaStima) {
    const Uscita testo = Esegui({});
    ASSERT_EQ(testo.codice, 0) << testo.errori;
    EXPECT_EQ(testo.testo.rfind("Periodo            Chiamate     Tempo  Scatti    Costo  Scatti bolletta", 0),
              0U)
        << testo.testo;
    EXPECT_NE(testo.testo.find("\n15/11/26-14/01/27         3  00:48:05      14  2115.82               14"),
              std::string::npos)
        << testo.testo;
    EXPECT_NE(testo.testo.find("\nStima a fine periodo (dal 15/01 al 14/03): 1486 lire\n"), std::string::npos)
        << testo.testo;
}

// Without [Periodo Bolletta] the periods are the calendar months; `mese` is as it always was.
TEST_F(BolletteRegistroTest, SenzaPeriodoIMesiSolari) {
    cartella.Scrivi("Cost.ini", "[Bollette]\r\n2027/01/01=10;1511\r\n");
    const Uscita json = Esegui({QStringLiteral("--formato"), QStringLiteral("json")});
    ASSERT_EQ(json.codice, 0) << json.errori;
    EXPECT_EQ(json.testo.find("[\n    {\n        \"bolletta\": {\n            \"differenza_costo\": -0.3,\n"
                              "            \"differenza_scatti\": 0,\n            \"importo\": 1511,\n"
                              "            \"scatti\": 10\n        },\n        \"chiamate\": 2,\n"
                              "        \"costo\": 1511.3,\n        \"fine\": \"2027-01-31\",\n"
                              "        \"inizio\": \"2027-01-01\","),
              0U)
        << json.testo;
    EXPECT_NE(json.testo.find("\"inizio\": \"2026-09-01\""), std::string::npos);
}

} // namespace
} // namespace veltricanto::test
