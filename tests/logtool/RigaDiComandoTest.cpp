// veltricanto-registro run for real on small logs made here: its outputs, its check, its errors and its exit
// codes, and that it leaves the log as it found it.
#include "RigaDiComandoProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// Compares whole outputs, so column widths, line ends and key order are all part of what is fixed
// here. A deliberate change of layout has to be made in these strings too.
TEST_F(RigaDiComandoTest, OgniFormatoDellElenco) {
    struct Caso {
        QStringList argomenti;
        std::string uscita;
    };
    // Calls are numbered from 2, as record 1 is the header. The totals are plain sums: 65 + 120 +
    // 1800 = 1985 seconds, or 00:33:05, and 2 + 3 + 16 = 21 pulses. The call across midnight
    // counts whole on the day it began, so the 12th has 65 + 120 = 185 seconds. A day without
    // calls gives an empty JSON array, a month without calls a total row of zeros.
    const std::vector<Caso> casi = {
        {{QStringLiteral("elenco")},
         "Record  Data        Ora Inizio  Ora Fine  Durata    Scatti         Costo\n"
         "     2  2026/12/12  09:05:03    09:06:08  00:01:05       2        302.26\n"
         "     3  2026/12/12  23:59:00    00:01:00  00:02:00       3        453.39\n"
         "     4  2026/12/13  10:00:00    10:30:00  00:30:00      16       2418.08\n"
         "Totale                                    00:33:05      21       3173.73\n"},
        {{QStringLiteral("elenco"), QStringLiteral("--formato"), QStringLiteral("csv")},
         "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo\r\n"
         "2,2026-12-12,09:05:03,09:06:08,00:01:05,65,2,302.26\r\n"
         "3,2026-12-12,23:59:00,00:01:00,00:02:00,120,3,453.39\r\n"
         "4,2026-12-13,10:00:00,10:30:00,00:30:00,1800,16,2418.08\r\n"},
        {{QStringLiteral("elenco"), QStringLiteral("--formato"), QStringLiteral("json")},
         "[\n"
         "{\"costo\":302.26,\"data\":\"2026-12-12\",\"durata\":\"PT1M5S\",\"ora_fine\":\"09:06:08\","
         "\"ora_inizio\":\"09:05:03\",\"record\":2,\"scatti\":2,\"secondi\":65},\n"
         "{\"costo\":453.39,\"data\":\"2026-12-12\",\"durata\":\"PT2M0S\",\"ora_fine\":\"00:01:00\","
         "\"ora_inizio\":\"23:59:00\",\"record\":3,\"scatti\":3,\"secondi\":120},\n"
         "{\"costo\":2418.08,\"data\":\"2026-12-13\",\"durata\":\"PT30M0S\",\"ora_fine\":\"10:30:00\","
         "\"ora_inizio\":\"10:00:00\",\"record\":4,\"scatti\":16,\"secondi\":1800}\n"
         "]\n"},
        {{QStringLiteral("elenco"), QStringLiteral("--giorno"), QStringLiteral("2026/12/13"),
          QStringLiteral("--formato"), QStringLiteral("csv")},
         "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo\r\n"
         "4,2026-12-13,10:00:00,10:30:00,00:30:00,1800,16,2418.08\r\n"},
        {{QStringLiteral("elenco"), QStringLiteral("--giorno"), QStringLiteral("2026/12/11"),
          QStringLiteral("--formato"), QStringLiteral("json")},
         "[]\n"},
        {{QStringLiteral("elenco"), QStringLiteral("--mese"), QStringLiteral("2026/11")},
         "Record  Data        Ora Inizio  Ora Fine  Durata    Scatti         Costo\n"
         "Totale                                    00:00:00       0             0\n"},
        {{QStringLiteral("mese"), QStringLiteral("2026/12"), QStringLiteral("--oggi"),
          QStringLiteral("2027/01/10"), QStringLiteral("--formato"), QStringLiteral("csv")},
         "giorno,tempo,secondi,chiamate,scatti,costo\r\n"
         "12,00:03:05,185,2,5,755.65\r\n"
         "13,00:30:00,1800,1,16,2418.08\r\n"
         "Totale,00:33:05,1985,3,21,3173.73\r\n"
         "Media,00:16:32,992,1.5,10.5,1586.87\r\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.argomenti.join(QLatin1Char(' ')).toStdString());
        // Con puts the log's path in front, so the cases hold only what changes between them.
        const Esito esito = Esegui(Con(caso.argomenti));
        EXPECT_EQ(esito.codice, 0) << esito.errori;
        EXPECT_EQ(esito.uscita, caso.uscita);
        // A sound log gives no warning: anything on standard error fails the case even when the
        // output is right.
        EXPECT_EQ(esito.errori, "");
    }
}

// The text form is the window's grid: every day's row, the totals and the averages as it writes them.
TEST_F(RigaDiComandoTest, IlMeseInTestoComeLaGriglia) {
    // A "today" after the month keeps the estimate line out and makes the result independent of
    // the day the tests run.
    const Esito esito = Esegui(Con({QStringLiteral("mese"), QStringLiteral("2026/12"),
                                    QStringLiteral("--oggi"), QStringLiteral("2027/01/10")}));
    ASSERT_EQ(esito.codice, 0) << esito.errori;
    std::string atteso = "Giorno  Tempo Giornaliero  N° Chiamate  Tot. Scatti  Costo Tot.\n";
    // The text form has a row for each of December's 31 days, and a day without calls is its bare
    // number with no trailing spaces. The CSV form of the same month lists just the 12th and the
    // 13th.
    for (int giorno = 1; giorno <= 31; ++giorno) {
        if (giorno == 12)
            atteso += "12      00:03:05                     2            5      755.65\n";
        else if (giorno == 13)
            atteso += "13      00:30:00                     1           16     2418.08\n";
        else
            atteso += std::to_string(giorno) + "\n";
    }
    // The averages divide by the 2 days that have calls, not by 31: 1985 / 2 = 992.5 seconds, cut
    // to 992 or 00:16:32, then 3 / 2 = 1.5 calls, 21 / 2 = 10.5 pulses, and 3173.73 / 2 =
    // 1586.865, written 1586.87.
    atteso += "\n"
              "Totale  00:33:05                     3           21     3173.73\n"
              "Media   00:16:32                   1.5         10.5     1586.87\n";
    EXPECT_EQ(esito.uscita, atteso);
}

// The month of "today" has its month-end estimate, in every form: 3173.73 lire in 13 days of a month of 31.
TEST_F(RigaDiComandoTest, SoloIlMeseInCorsoHaLaStimaInOgniFormato) {
    // Returns the output for the caller to search. A failed run is reported here by EXPECT, as a
    // lambda that returns a value can't use ASSERT.
    const auto mese = [&](const char* oggi, const char* formato) {
        const Esito esito = Esegui(
            Con({QStringLiteral("mese"), QStringLiteral("2026/12"), QStringLiteral("--oggi"),
                 QString::fromLatin1(oggi), QStringLiteral("--formato"), QString::fromLatin1(formato)}));
        EXPECT_EQ(esito.codice, 0) << esito.errori;
        return esito.uscita;
    };
    // The 13 days come from --oggi, not from the days with calls: 3173.73 / 13 * 31 = 7568.13,
    // written without decimals as 7568.
    const std::string testo = mese("2026/12/13", "testo");
    EXPECT_TRUE(testo.ends_with("Media   00:16:32                   1.5         10.5     1586.87\n"
                                "\n"
                                "Stima a fine mese: 7568 lire\n"))
        << testo;
    // The five commas leave the columns from tempo to scatti empty and put 7568 under costo, so
    // the row keeps the header's six columns.
    const std::string csv = mese("2026/12/13", "csv");
    EXPECT_TRUE(csv.ends_with("Media,00:16:32,992,1.5,10.5,1586.87\r\nStima,,,,,7568\r\n")) << csv;
    const std::string json = mese("2026/12/13", "json");
    EXPECT_NE(json.find("\n    \"stima\": 7568,\n"), std::string::npos) << json;

    // The day before the month begins and a day after it has ended: the estimate must be absent on
    // both sides.
    for (const char* oggi : {"2026/11/30", "2027/01/01"}) {
        SCOPED_TRACE(oggi);
        EXPECT_EQ(mese(oggi, "testo").find("Stima"), std::string::npos);
        EXPECT_EQ(mese(oggi, "csv").find("Stima"), std::string::npos);
        // In JSON the key stays, with null as its value, so a script can look it up whatever the
        // month.
        EXPECT_NE(mese(oggi, "json").find("\n    \"stima\": null,\n"), std::string::npos);
    }
}

TEST_F(RigaDiComandoTest, IlTestoHaIlSeparatoreDellUtenteIlCsvEIlJsonIlPunto) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test body, so nothing after it runs on Windows.
    GTEST_SKIP() << "Windows takes the user's separator from the user's settings, not from LC_ALL";
#endif
    const QString italiano = QStringLiteral("it_IT.UTF-8");
    EXPECT_NE(Esegui(Con({QStringLiteral("elenco")}), italiano).uscita.find("2418,08"), std::string::npos);
    // The averages go through the user's separator as well as the costs: 3 calls in 2 days become
    // 1,5.
    EXPECT_NE(Esegui(Con({QStringLiteral("mese"), QStringLiteral("2026/12"), QStringLiteral("--oggi"),
                          QStringLiteral("2027/01/10")}),
                     italiano)
                  .uscita.find("1,5"),
              std::string::npos);
    // A decimal comma would split a CSV field in two and make a JSON number invalid, so these
    // forms keep the point under the same Italian locale.
    for (const char* formato : {"csv", "json"}) {
        const Esito esito =
            Esegui(Con({QStringLiteral("elenco"), QStringLiteral("--formato"), QString::fromLatin1(formato)}),
                   italiano);
        EXPECT_NE(esito.uscita.find("2418.08"), std::string::npos) << formato;
        EXPECT_EQ(esito.uscita.find("2418,08"), std::string::npos) << formato;
    }
}

// Read back by Python's own csv and json modules: the same numbers for every call and every day.
TEST_F(RigaDiComandoTest, CsvEJsonSiRileggonoConINumeriGiusti) {
#ifdef _WIN32
    GTEST_SKIP() << "no Python on this Windows to read them back";
#endif
    // Runs the reader, feeds its output to a Python script on standard input and returns what the
    // script prints. A value the script can't convert raises an exception there, which shows up as
    // an exit code other than 0.
    const auto leggi = [&](const QStringList& argomenti, const char* programma) {
        const Esito prodotto = Esegui(Con(argomenti));
        EXPECT_EQ(prodotto.codice, 0) << prodotto.errori;
        QProcess python;
        // Needs python3 on the PATH; without it the wait below fails with the message given there.
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(programma)});
        python.write(prodotto.uscita.data(), static_cast<qint64>(prodotto.uscita.size()));
        // Closing the channel gives Python its end of input; without it the script would go on
        // waiting for more until the time limit.
        python.closeWriteChannel();
        EXPECT_TRUE(python.waitForFinished(30000)) << "python3 non parte";
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return python.readAllStandardOutput().toStdString();
    };
    // CSV fields arrive as strings, so int and float also check that each one is a clean number.
    const char* const elencoCsv =
        "import csv, sys\n"
        "for r in csv.DictReader(sys.stdin, lineterminator='\\r\\n'):\n"
        "    print(int(r['record']), r['data'], int(r['secondi']), int(r['scatti']), float(r['costo']))\n";
    // The seconds and pulses are printed as json loaded them, without int: a 65 written as 65.0
    // would print differently and fail. The cost goes through float in both scripts, so one
    // expected text serves both.
    const char* const elencoJson =
        "import json, sys\n"
        "for r in json.load(sys.stdin):\n"
        "    print(r['record'], r['data'], r['secondi'], r['scatti'], float(r['costo']))\n";
    const std::string chiamate = "2 2026-12-12 65 2 302.26\n"
                                 "3 2026-12-12 120 3 453.39\n"
                                 "4 2026-12-13 1800 16 2418.08\n";
    EXPECT_EQ(
        leggi({QStringLiteral("elenco"), QStringLiteral("--formato"), QStringLiteral("csv")}, elencoCsv),
        chiamate);
    EXPECT_EQ(
        leggi({QStringLiteral("elenco"), QStringLiteral("--formato"), QStringLiteral("json")}, elencoJson),
        chiamate);

    // The day stays a string, because the Totale and Media rows carry a word in that column. Calls
    // and pulses are read as float for the averages' sake, which is why whole counts print as 2.0.
    const char* const meseCsv = "import csv, sys\n"
                                "for r in csv.DictReader(sys.stdin):\n"
                                "    print(r['giorno'], int(r['secondi']), float(r['chiamate']), "
                                "float(r['scatti']), float(r['costo']))\n";
    // JSON keeps the total and the averages in objects of their own, outside the list of days.
    // Capitalising their keys gives the names of the CSV rows, so both forms are held to the same
    // lines.
    const char* const meseJson =
        "import json, sys\n"
        "m = json.load(sys.stdin)\n"
        "for r in m['giorni']:\n"
        "    print(r['giorno'], r['secondi'], float(r['chiamate']), float(r['scatti']), float(r['costo']))\n"
        "for k in ('totale', 'media'):\n"
        "    r = m[k]\n"
        "    print(k.capitalize(), r['secondi'], float(r['chiamate']), float(r['scatti']), "
        "float(r['costo']))\n";
    const std::string giorni = "12 185 2.0 5.0 755.65\n"
                               "13 1800 1.0 16.0 2418.08\n"
                               "Totale 1985 3.0 21.0 3173.73\n"
                               "Media 992 1.5 10.5 1586.87\n";
    // With a "today" in December the CSV would end in a Stima row whose secondi field is empty,
    // and int would fail on it.
    EXPECT_EQ(leggi({QStringLiteral("mese"), QStringLiteral("2026/12"), QStringLiteral("--oggi"),
                     QStringLiteral("2027/01/10"), QStringLiteral("--formato"), QStringLiteral("csv")},
                    meseCsv),
              giorni);
    EXPECT_EQ(leggi({QStringLiteral("mese"), QStringLiteral("2026/12"), QStringLiteral("--oggi"),
                     QStringLiteral("2027/01/10"), QStringLiteral("--formato"), QStringLiteral("json")},
                    meseJson),
              giorni);
}

// Each case has one mistake. All must end in the same way: exit code 2, nothing on standard
// output, and a message that names the program, the mistake and --help.
TEST_F(RigaDiComandoTest, ArgomentiSbagliatiDannoEsito2EUnMessaggio) {
    struct Caso {
        QStringList argomenti;
        std::string messaggio;
    };
    // The first case still gets --file from Con, so what it lacks is the command. 2026/02/30 has
    // the right form but is not in the calendar, and a single trailing space is enough to refuse a
    // day. --giorno, --mese and --formato are each right alone and wrong in these combinations.
    const std::vector<Caso> casi = {
        {{}, "manca il comando"},
        {{QStringLiteral("stampa")}, "comando sconosciuto: 'stampa'"},
        {{QStringLiteral("elenco"), QStringLiteral("--tutto")}, "opzione sconosciuta '--tutto'"},
        {{QStringLiteral("elenco"), QStringLiteral("--giorno")}, "manca il valore dopo '--giorno'"},
        {{QStringLiteral("elenco"), QStringLiteral("--giorno"), QStringLiteral("2026/02/30")},
         "giorno non valido: '2026/02/30'"},
        {{QStringLiteral("elenco"), QStringLiteral("--giorno"), QStringLiteral("2026/12/13 ")},
         "giorno non valido: '2026/12/13 '"},
        {{QStringLiteral("elenco"), QStringLiteral("--mese"), QStringLiteral("2026/12/01")},
         "mese non valido: '2026/12/01'"},
        {{QStringLiteral("elenco"), QStringLiteral("--giorno"), QStringLiteral("2026/12/13"),
          QStringLiteral("--mese"), QStringLiteral("2026/12")},
         "--giorno e --mese non vanno insieme"},
        {{QStringLiteral("elenco"), QStringLiteral("--formato"), QStringLiteral("xml")},
         "formato non valido: 'xml'"},
        {{QStringLiteral("elenco"), QStringLiteral("--formato"), QStringLiteral("csv"),
          QStringLiteral("--formato"), QStringLiteral("json")},
         "l'opzione --formato è data più volte"},
        {{QStringLiteral("elenco"), QStringLiteral("2026/12")}, "argomento inatteso per elenco: '2026/12'"},
        {{QStringLiteral("mese")}, "il comando mese vuole un mese"},
        {{QStringLiteral("mese"), QStringLiteral("12/2026")}, "mese non valido: '12/2026'"},
        {{QStringLiteral("mese"), QStringLiteral("2026/12"), QStringLiteral("--giorno"),
          QStringLiteral("2026/12/13")},
         "il comando mese prende il mese come argomento"},
        {{QStringLiteral("verifica"), QStringLiteral("--formato"), QStringLiteral("csv")},
         "il comando verifica non prende"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.argomenti.join(QLatin1Char(' ')).toStdString());
        // The path Con adds is that of a sound log, so the refusal can come only from the
        // arguments.
        const Esito esito = Esegui(Con(caso.argomenti));
        // 2 is kept for a wrong command line; a log that is damaged or can't be read gives 1.
        EXPECT_EQ(esito.codice, 2);
        // Whoever reads the output through a pipe must not receive an error message as if it were
        // data.
        EXPECT_EQ(esito.uscita, "");
        EXPECT_EQ(esito.errori.rfind("veltricanto-registro: ", 0), 0U) << esito.errori;
        EXPECT_NE(esito.errori.find(caso.messaggio), std::string::npos) << esito.errori;
        EXPECT_NE(esito.errori.find("--help"), std::string::npos) << esito.errori;
    }
}

// The arguments are right here and the file is what fails, hence 1 and not 2.
TEST(RigaDiComandoFileTest, UnFileMancanteDaEsito1ENonVieneCreato) {
    CartellaTemporanea cartella;
    const std::string mancante = (cartella / "mancante.rec").string();
    for (const char* comando : {"elenco", "verifica"}) {
        const Esito esito = Esegui(
            {QStringLiteral("--file"), QString::fromStdString(mancante), QString::fromLatin1(comando)});
        EXPECT_EQ(esito.codice, 1) << comando;
        EXPECT_EQ(esito.uscita, "") << comando;
        EXPECT_NE(esito.errori.find("Impossibile leggere il registro delle chiamate " + mancante),
                  std::string::npos)
            << esito.errori;
    }
    // Looked at after both commands have run: opening a log to read it must not leave an empty one
    // behind.
    EXPECT_FALSE(std::filesystem::exists(mancante));
}

// A FIFO would wait for a writer for ever, a device give what it gives: refused at once, saying why.
TEST(RigaDiComandoFileTest, CiòCheNonÈUnFileNonSiLegge) {
#ifdef _WIN32
    // No FIFO to make on Windows; its NUL device is no file either.
    const std::vector<std::string> percorsi{"NUL"};
#else
    CartellaTemporanea cartella;
    // The FIFO bears the usual name of a log, so it can be refused only for what it is.
    const std::string fifo = (cartella / "costi.rec").string();
    // Readable by its owner, so that missing permissions can't be the reason for the refusal.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // /dev/zero gives zeros without end, so a reader that waited for the end of the file would
    // never finish.
    const std::vector<std::string> percorsi{fifo, "/dev/zero"};
#endif
    for (const std::string& percorso : percorsi) {
        // A reader that blocked would be stopped by Esegui's limit of 30 seconds and come back as
        // -1, which the check on the code catches.
        const Esito esito =
            Esegui({QStringLiteral("--file"), QString::fromStdString(percorso), QStringLiteral("elenco")});
        EXPECT_EQ(esito.codice, 1) << percorso;
        EXPECT_EQ(esito.uscita, "");
        EXPECT_EQ(esito.errori, "veltricanto-registro: Impossibile leggere il registro delle chiamate " +
                                    percorso +
                                    ": non è un file regolare, ma una pipe, un dispositivo o simili\n");
    }
}

// An empty path is a mistake, not the data folder's log.
TEST(RigaDiComandoFileTest, UnPercorsoVuotoÈUnErrore) {
    // The argument is there but empty, which is a different case from --file with nothing after
    // it.
    const Esito esito = Esegui({QStringLiteral("--file"), QString(), QStringLiteral("elenco")});
    EXPECT_EQ(esito.codice, 2);
    EXPECT_EQ(esito.uscita, "");
    // Only the beginning is compared, so more text may follow the first line.
    EXPECT_EQ(esito.errori.rfind("veltricanto-registro: il percorso dopo --file è vuoto.\n", 0), 0U)
        << esito.errori;
}

// The averages as the monthly view shows them, also below 1: a pulse cost in euro.
TEST(RigaDiComandoRegistroTest, LeMedieSottoLUnoInCsvEJson) {
    CartellaTemporanea cartella;
    std::vector<RecordChiamata> chiamate;
    // Four days with one call each, then a second call on the last day, so that the averages don't
    // come out whole. Calls: 5 / 4 = 1.25. Pulses: 6 / 4 = 1.5. Time: 300 / 4 = 75 seconds. Cost:
    // (4 * 0.96 + 0.12) / 4 = 0.99.
    for (const char* giorno : {"2002/01/03", "2002/01/04", "2002/01/05", "2002/01/06"})
        chiamate.push_back(NuovaChiamata(giorno, "10.00.00", "10.01.00", "00.01.00", 1, 0.96));
    chiamate.push_back(NuovaChiamata("2002/01/06", "11.00.00", "11.01.00", "00.01.00", 2, 0.12));
    ScriviRegistro(cartella / "costi.rec", chiamate);
    const QString file = QString::fromStdString((cartella / "costi.rec").string());
    // Ends with --formato and no value: the CSV and JSON runs add theirs, while the text run takes
    // just the first four items and so leaves the option out.
    const QStringList mese{QStringLiteral("--file"), file, QStringLiteral("mese"), QStringLiteral("2002/01"),
                           QStringLiteral("--formato")};

    const Esito testo = Esegui(mese.mid(0, 4));
    // The text form writes the cost as .99, without the zero before the point.
    EXPECT_NE(testo.uscita.find("Media   00:01:15                  1.25          1.5         .99\n"),
              std::string::npos)
        << testo.uscita;
    const Esito csv = Esegui(mese + QStringList{QStringLiteral("csv")});
    EXPECT_NE(csv.uscita.find("\r\nMedia,00:01:15,75,1.25,1.5,0.99\r\n"), std::string::npos) << csv.uscita;
    const Esito json = Esegui(mese + QStringList{QStringLiteral("json")});
    // The zero is needed here, since JSON doesn't allow a number that begins with a point.
    EXPECT_NE(json.uscita.find("    \"media\": {\n"
                               "        \"chiamate\": 1.25,\n"
                               "        \"costo\": 0.99,\n"
                               "        \"durata\": \"PT1M15S\",\n"
                               "        \"scatti\": 1.5,\n"),
              std::string::npos)
        << json.uscita;
}

// One finding is named in the singular.
TEST(RigaDiComandoRegistroTest, UnSoloProblema) {
    CartellaTemporanea cartella;
    // The call of the 13th written before that of the 12th: one date out of order, and so exactly
    // one finding.
    ScriviRegistro(cartella / "costi.rec", {TreChiamate[2], TreChiamate[0]});
    const std::string file = (cartella / "costi.rec").string();
    const Esito esito =
        Esegui({QStringLiteral("--file"), QString::fromStdString(file), QStringLiteral("elenco")});
    // Damage sets the exit code to 1 even for a command that only lists the calls.
    EXPECT_EQ(esito.codice, 1);
    EXPECT_EQ(esito.errori, "veltricanto-registro: il registro " + file +
                                " è danneggiato (1 problema): veltricanto-registro verifica lo elenca.\n");
}

TEST(RigaDiComandoFileTest, AiutoEVersione) {
    const Esito aiuto = Esegui({QStringLiteral("--help")});
    EXPECT_EQ(aiuto.codice, 0);
    EXPECT_EQ(aiuto.uscita.rfind("Uso: veltricanto-registro", 0), 0U) << aiuto.uscita;
    // The help must name the three commands, the main options and the exit codes.
    for (const char* parola : {"elenco", "mese", "verifica", "--file", "--formato", "Esito"})
        EXPECT_NE(aiuto.uscita.find(parola), std::string::npos) << parola;
    const Esito versione = Esegui({QStringLiteral("--version")});
    EXPECT_EQ(versione.codice, 0);
    // Esegui evens out the line ends of standard error only, so the version, which is text on
    // standard output, needs it done here.
    EXPECT_EQ(RigheDiTesto(versione.uscita), "veltricanto-registro " VELTRICANTO_VERSIONE "\n");
}

// The help and the version to a device that is full: not written, so not done.
TEST(RigaDiComandoFileTest, UnUscitaPienaDaEsito1) {
    // Writing to /dev/full fails as on a full disk. Not every system has it, hence the check while
    // running instead of an #ifdef.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    for (const QString& opzione : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        // Started by hand because Esegui collects standard output through a pipe, while here it
        // has to go to the device.
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // The message compared below is the Italian one, whatever the language of whoever runs the
        // tests.
        ambiente.insert(QStringLiteral("LANGUAGE"), QStringLiteral("it"));
        processo.setProcessEnvironment(ambiente);
        processo.setStandardOutputFile(QStringLiteral("/dev/full"));
        processo.start(QStringLiteral(VELTRICANTO_REGISTRO), {opzione});
        ASSERT_TRUE(processo.waitForFinished(30000));
        EXPECT_EQ(processo.exitCode(), 1) << opzione.toStdString();
        // Standard error still has its own pipe, so the failure can be told even though the output
        // can't be written.
        EXPECT_EQ(processo.readAllStandardError().toStdString(),
                  "veltricanto-registro: impossibile scrivere l'uscita.\n");
    }
}

// Beside the meter: the log open for writing with a call in progress. The reader sees the calls, the file is
// the same byte for byte, and the meter goes on writing through its handle.
TEST_F(RigaDiComandoTest, LeggeMentreIlContatoreTieneApertoIlRegistro) {
    // Kept open until the end of the test, so each run of the reader below meets a log that
    // another process holds.
    RegistroChiamate contatore(cartella / "costi.rec");
    ASSERT_TRUE(contatore.Apri());
    // The record's number is kept, as the same call is written a second time further down.
    const long inCorso = contatore.NuovoRecord();
    ASSERT_TRUE(contatore.Scrivi(inCorso,
                                 NuovaChiamata("2026/12/13", "11.00.00", "11.00.00", "00.00.00", 1, 151.13)));
    // Taken after the meter's write and before the first run of the reader, so that any difference
    // found later is the reader's doing.
    const std::string prima = cartella.Leggi("costi.rec");

    for (const QStringList& argomenti :
         {QStringList{QStringLiteral("elenco"), QStringLiteral("--formato"), QStringLiteral("csv")},
          QStringList{QStringLiteral("mese"), QStringLiteral("2026/12")},
          QStringList{QStringLiteral("verifica")}}) {
        const Esito esito = Esegui(Con(argomenti));
        EXPECT_EQ(esito.codice, 0) << esito.errori;
        EXPECT_EQ(cartella.Leggi("costi.rec"), prima);
    }
    // None of the three starting calls has 11:00:00 among its times, so finding it proves that the
    // new record was read.
    EXPECT_NE(Esegui(Con({QStringLiteral("elenco")})).uscita.find("11:00:00"), std::string::npos);

    // Same record number, so the call in progress is overwritten with its new end and not added
    // again. That the write succeeds shows the reader's runs left the meter's handle usable.
    ASSERT_TRUE(contatore.Scrivi(inCorso,
                                 NuovaChiamata("2026/12/13", "11.00.00", "11.02.00", "00.02.00", 2, 302.26)));
    EXPECT_NE(Esegui(Con({QStringLiteral("elenco")})).uscita.find("11:02:00"), std::string::npos);
}

// Without its module the reader still lists a file it is given in CSV and JSON, which need nothing of Qt, and
// says what is missing for what does; with the module beside it, it reads the log of its own folder, as the
// window program would there.
TEST(RigaDiComandoModuloTest, SenzaModuloSoloCiòCheNonLoChiede) {
#ifdef _WIN32
    GTEST_SKIP() << "a copied program needs the runtime's libraries beside it on Windows";
#endif
    CartellaTemporanea cartella;
    // The copy is alone in a folder without the module; running the program from where it was
    // built could find the module beside it.
    const std::filesystem::path programma = cartella / "veltricanto-registro";
    std::filesystem::copy_file(VELTRICANTO_REGISTRO, programma);
    // Lies beside the copy, under the name the reader looks for by itself once the module is
    // there.
    ScriviRegistro(cartella / "costi.rec", TreChiamate);
    const QString copia = QString::fromStdString(programma.string());
    const QString file = QString::fromStdString((cartella / "costi.rec").string());
    // Esegui with the copy in place of the built program; the language stays the default Italian,
    // which the messages below rely on.
    const auto esegui = [&](const QStringList& argomenti) {
        return Esegui(argomenti, QStringLiteral("C"), {}, copia);
    };

    for (const char* formato : {"csv", "json"}) {
        const Esito esito = esegui({QStringLiteral("--file"), file, QStringLiteral("elenco"),
                                    QStringLiteral("--formato"), QString::fromLatin1(formato)});
        EXPECT_EQ(esito.codice, 0) << esito.errori;
        EXPECT_NE(esito.uscita.find("2418.08"), std::string::npos) << formato;
    }
    // The part the two messages share. It stops after the folder, with the bracket still open,
    // because only the start of each message is compared.
    const std::string manca = "il modulo " +
                              std::filesystem::path(VELTRICANTO_MODULO_SISTEMA).filename().string() +
                              " non c'è (cercato in " + cartella.Percorso().string();
    // The same list as above but as text, which needs the system's settings for its number format
    // and so can't do without the module.
    const Esito testo = esegui({QStringLiteral("--file"), file, QStringLiteral("elenco")});
    EXPECT_EQ(testo.codice, 1);
    EXPECT_EQ(testo.errori.rfind(
                  "veltricanto-registro: impossibile leggere le impostazioni del sistema: " + manca, 0),
              0U)
        << testo.errori;
    // Without --file the reader must first find the data folder, and that needs the module
    // whatever the command.
    const Esito senzaCartella = esegui({QStringLiteral("verifica")});
    EXPECT_EQ(senzaCartella.codice, 1);
    EXPECT_EQ(senzaCartella.errori.rfind(
                  "veltricanto-registro: impossibile trovare la cartella dei dati: " + manca, 0),
              0U)
        << senzaCartella.errori;

    // From here on the module is present, so the checks on its absence have to stay above this
    // line.
    std::filesystem::copy_file(VELTRICANTO_MODULO_SISTEMA,
                               cartella.Percorso() /
                                   std::filesystem::path(VELTRICANTO_MODULO_SISTEMA).filename());
    // No --file this time: the path in the answer shows that the log found is the one beside the
    // program.
    const Esito verifica = esegui({QStringLiteral("verifica")});
    EXPECT_EQ(verifica.codice, 0) << verifica.errori;
    EXPECT_EQ(verifica.uscita,
              "Il registro " + (cartella / "costi.rec").string() + " è integro: 3 chiamate.\n");
    // The text form, which failed before the module was copied, now works as well.
    EXPECT_EQ(esegui({QStringLiteral("elenco")}).codice, 0);
}

// The reader's Italian texts its English replaces, from its own translation: those of a whole word or more
// (" interi" or "data " would be found inside English words or paths), and whose English differs.

} // namespace
} // namespace veltricanto::test
