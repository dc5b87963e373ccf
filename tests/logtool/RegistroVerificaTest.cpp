// veltricanto-registro's check of a log: each problem named, the original program's log and one a running
// call leaves.
#include "RigaDiComandoProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

TEST(RigaDiComandoVerificaTest, OgniProblemaNominatoEdEsito1) {
    struct Caso {
        std::string nome;
        std::vector<RecordChiamata> chiamate;
        // Applied to the file's bytes after the calls are written.
        std::string (*danno)(std::string);
        int codice;
        std::string uscita;
    };
    const auto nessuno = [](std::string bytes) { return bytes; };
    const std::vector<Caso> casi = {
        {"Integro", TreChiamate, nessuno, 0, ""},
        {"Troncato", TreChiamate, [](std::string bytes) { return bytes.substr(0, bytes.size() - 4); }, 1,
         "record 1: danno: l'intestazione indica 4 come ultimo record in uso, ma il file contiene solo 3 "
         "record "
         "interi\n"
         "record 4: danno: incompleto: il file termina con 40 byte dopo l'ultimo record intero (la sua "
         "lunghezza "
         "non è "
         "un multiplo di 44)\n"},
        {"FuoriOrdine",
         {TreChiamate[2], TreChiamate[0]},
         nessuno,
         1,
         "record 3: danno: data 2026-12-12 precedente a quella del record 2 (2026-12-13): la ricerca per "
         "data può "
         "non "
         "trovare queste chiamate\n"},
        // A run that ended without Quit after the header was last written.
        {"IntestazioneIndietro", TreChiamate,
         [](std::string bytes) {
             bytes[34] = 2;
             return bytes;
         },
         1,
         "record 1: danno: l'intestazione indica 2 come ultimo record in uso, ma il file ne contiene 4 "
         "interi\n"
         "record 3: danno: oltre l'ultimo record indicato dall'intestazione (2)\n"
         "record 4: danno: oltre l'ultimo record indicato dall'intestazione (2)\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaTemporanea cartella;
        ScriviRegistro(cartella / "costi.rec", caso.chiamate);
        cartella.Scrivi("costi.rec", caso.danno(cartella.Leggi("costi.rec")));
        const QString file = QString::fromStdString((cartella / "costi.rec").string());
        const Esito esito = Esegui({QStringLiteral("--file"), file, QStringLiteral("verifica")});
        EXPECT_EQ(esito.codice, caso.codice) << esito.errori;
        if (caso.codice == 0)
            EXPECT_EQ(esito.uscita, "Il registro " + file.toStdString() + " è integro: 3 chiamate.\n");
        else
            EXPECT_EQ(esito.uscita, caso.uscita);

        // The other commands still list what can be read, and say the log is damaged.
        const Esito elenco = Esegui({QStringLiteral("--file"), file, QStringLiteral("elenco")});
        EXPECT_EQ(elenco.codice, caso.codice);
        EXPECT_NE(elenco.uscita.find("Totale"), std::string::npos);
        EXPECT_EQ(elenco.errori.find("danneggiato") != std::string::npos, caso.codice != 0) << elenco.errori;
    }
}

// A log of the original program's: a Quit during a call before its first pulse left the header one ahead, and
// the next run wrote its first call one record further on, the system filling the record skipped with zeros.
// Sound, told as notes, and read by every command.
TEST(RigaDiComandoRegistroTest, IlRegistroDelProgrammaOriginaleEIntegroConLeSueNote) {
    CartellaTemporanea cartella;
    ScriviRegistro(cartella / "costi.rec", {TreChiamate[0], TreChiamate[1]});
    std::string bytes = cartella.Leggi("costi.rec") + std::string(LunghezzaRecord, '\0');
    const BytesRecord ultima = CodificaRecord(TreChiamate[2]);
    bytes += std::string(ultima.begin(), ultima.end());
    bytes[34] = 6; // the header: the last record in use, one past the file's five
    cartella.Scrivi("costi.rec", bytes);
    const QString file = QString::fromStdString((cartella / "costi.rec").string());

    const Esito verifica = Esegui({QStringLiteral("--file"), file, QStringLiteral("verifica")});
    EXPECT_EQ(verifica.codice, 0) << verifica.uscita;
    EXPECT_EQ(verifica.uscita,
              "record 1: nota: l'intestazione indica 6 come ultimo record in uso, ma il file contiene solo 5 "
              "record interi (lo scrive il programma originale quando si esce durante una chiamata prima del "
              "suo primo scatto)\n"
              "record 4: nota: record vuoto: data, ore e durata in bianco (lo lascia il programma originale "
              "dopo un'uscita durante una chiamata, scrivendo la chiamata seguente un record più avanti)\n"
              "Il registro " +
                  file.toStdString() + " è integro: 3 chiamate, con le note qui sopra.\n");
    const Esito elenco = Esegui({QStringLiteral("--file"), file, QStringLiteral("elenco")});
    EXPECT_EQ(elenco.codice, 0) << elenco.errori;
    EXPECT_EQ(elenco.errori, "");
}

// A log as the meter leaves it while a call runs, or after a kill during one: the call in progress has no end
// yet, and the system's time text gave one digit of hours before 10 o'clock. Sound, and listed whole.
TEST(RigaDiComandoRegistroTest, ComeLoScriveIlContatoreDuranteUnaChiamata) {
    CartellaTemporanea cartella;
    ScriviRegistro(cartella / "costi.rec",
                   {NuovaChiamata("2026/12/12", "9.05.03", "9.06.08", "00.01.05", 2, 302.26),
                    NuovaChiamata("2026/12/13", "10.00.00", "", "00.02.00", 2, 302.26)});
    const QString file = QString::fromStdString((cartella / "costi.rec").string());

    const Esito verifica = Esegui({QStringLiteral("--file"), file, QStringLiteral("verifica")});
    EXPECT_EQ(verifica.codice, 0) << verifica.uscita;
    EXPECT_EQ(verifica.uscita, "Il registro " + file.toStdString() + " è integro: 2 chiamate.\n");

    const Esito json = Esegui({QStringLiteral("--file"), file, QStringLiteral("elenco"),
                               QStringLiteral("--formato"), QStringLiteral("json")});
    EXPECT_EQ(json.codice, 0) << json.errori;
    EXPECT_EQ(json.errori, "");
    EXPECT_EQ(json.uscita,
              "[\n"
              "{\"costo\":302.26,\"data\":\"2026-12-12\",\"durata\":\"PT1M5S\",\"ora_fine\":\"09:06:08\","
              "\"ora_inizio\":\"09:05:03\",\"record\":2,\"scatti\":2,\"secondi\":65},\n"
              "{\"costo\":302.26,\"data\":\"2026-12-13\",\"durata\":\"PT2M0S\",\"ora_fine\":null,"
              "\"ora_inizio\":\"10:00:00\",\"record\":3,\"scatti\":2,\"secondi\":120}\n"
              "]\n");

    for (const QString& comando : {QStringLiteral("elenco"), QStringLiteral("mese")}) {
        QStringList argomenti{QStringLiteral("--file"), file, comando};
        if (comando == QLatin1StringView("mese"))
            argomenti << QStringLiteral("2026/12");
        const Esito esito = Esegui(argomenti);
        EXPECT_EQ(esito.codice, 0) << esito.errori;
        EXPECT_EQ(esito.errori, "");
    }
}

} // namespace
} // namespace veltricanto::test
