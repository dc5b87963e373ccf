// veltricanto-registro in English: no Italian text in any command, CSV and JSON the same bytes in every
// language, the language from the user's environment.
#include "RigaDiComandoProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// Walks the translation file's source and translation pairs in document order and keeps the
// sources that can be searched for in English output without chance matches.
std::vector<std::string> TestiItalianiDelLettore() {
    QFile file(QStringLiteral(VELTRICANTO_TRADUZIONE_REGISTRO));
    // EXPECT, since gtest's ASSERT macros need a function that returns void. If the file doesn't
    // open the list stays empty, and the caller's check on its size ends the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << VELTRICANTO_TRADUZIONE_REGISTRO;
    QXmlStreamReader xml(&file);
    std::vector<std::string> testi;
    QString sorgente;
    while (!xml.atEnd()) {
        // False comes at a closing tag too, so the loop goes on until atEnd, which is also true
        // after an XML error.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            sorgente = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString traduzione = xml.readElementText();
            const QString parole = sorgente.trimmed();
            // A text of 6 letters is kept as it stands, but with a space at either end it needs 8.
            // One the translation leaves unchanged may rightly appear in English, so it is
            // skipped.
            if (traduzione != sorgente && (parole.size() >= 8 || (parole.size() >= 4 && sorgente == parole)))
                testi.push_back(sorgente.toStdString());
        }
    }
    return testi;
}

// A log with a note and damage, and a Cost.ini with a bill: every kind of line the reader writes.
class RegistroInIngleseTest : public RigaDiComandoTest {
  protected:
    void SetUp() override {
        RigaDiComandoTest::SetUp();
        std::vector<RecordChiamata> danneggiate = TreChiamate;
        // Wrong in three ways: a date before the previous call's 2026/12/13, a letter in the start
        // time and a negative pulse count.
        danneggiate.push_back(NuovaChiamata("2026/12/11", "1x.00.00", "10.30.00", "00.30.00", -1, 5.0));
        ScriviRegistro(cartella / "danneggiato.rec", danneggiate);
        cartella.Scrivi("Cost.ini", "[Bollette]\r\n2026/12/01=20;3000\r\n");
    }
    // The counterpart of Con for the damaged log; costi.rec stays sound beside it, so one test can
    // run both.
    QStringList Danneggiato(QStringList argomenti) const {
        return QStringList{QStringLiteral("--file"),
                           QString::fromStdString((cartella / "danneggiato.rec").string())} +
               argomenti;
    }
};

TEST_F(RegistroInIngleseTest, NessunTestoItalianoInOgniComando) {
    const std::vector<std::string> italiani = TestiItalianiDelLettore();
    // With a short or empty list the searches below would pass without having checked anything.
    ASSERT_GT(italiani.size(), 30u);
    // A "today" inside the month asked for makes the estimate line appear, so its text is checked
    // too.
    const auto mese = [](const char* oggi) {
        return QStringList{QStringLiteral("mese"), QStringLiteral("2026/12"), QStringLiteral("--oggi"),
                           QString::fromLatin1(oggi)};
    };
    const std::vector<QStringList> righe = {
        {QStringLiteral("--help")},
        Con({QStringLiteral("elenco")}),
        Con(mese("2026/12/20")),
        Con({QStringLiteral("bollette"), QStringLiteral("--oggi"), QStringLiteral("2026/12/20")}),
        Con({QStringLiteral("verifica")}),
        Danneggiato({QStringLiteral("verifica")}),
        Danneggiato({QStringLiteral("elenco")}),
        {QStringLiteral("--formato"), QStringLiteral("xml"), QStringLiteral("elenco")},
        {QStringLiteral("--file"), QString::fromStdString((cartella / "nessuno.rec").string()),
         QStringLiteral("elenco")},
    };
    // The shared code's texts the reader writes too, translated in the windows' file.
    const std::vector<std::string> condivisi = {"Stima a fine", "Periodo", "Chiamate", "Scatti bolletta",
                                                "Impossibile leggere il registro"};
    for (const QStringList& argomenti : righe) {
        const std::string nome = argomenti.join(QLatin1Char(' ')).toStdString();
        // The locale is "C" in both runs, so only the language tells them apart.
        const Esito inglese = Esegui(argomenti, QStringLiteral("C"), {}, QStringLiteral(VELTRICANTO_REGISTRO),
                                     QStringLiteral("en"));
        const Esito italiano = Esegui(argomenti);
        // -1 is what Esegui gives for a run that crashed or timed out; two such runs would
        // otherwise agree on their code.
        ASSERT_NE(inglese.codice, -1) << nome;
        EXPECT_EQ(inglese.codice, italiano.codice) << nome;
        const std::string scritto = inglese.uscita + inglese.errori;
        ASSERT_FALSE(scritto.empty()) << nome;
        // The two must differ somewhere, or the English run could be printing text that neither
        // list holds and still pass.
        EXPECT_NE(scritto, italiano.uscita + italiano.errori) << nome;
        for (const std::vector<std::string>* testi : {&italiani, &condivisi})
            for (const std::string& testo : *testi)
                EXPECT_EQ(scritto.find(testo), std::string::npos) << nome << ": \"" << testo << "\" in\n"
                                                                  << scritto;
    }
}

// What scripts read is the same in every language, byte for byte.
TEST_F(RegistroInIngleseTest, CsvEJsonUgualiInOgniLingua) {
    for (const char* formato : {"csv", "json"}) {
        for (const QStringList& comando :
             {QStringList{QStringLiteral("elenco")},
              QStringList{QStringLiteral("elenco"), QStringLiteral("--mese"), QStringLiteral("2026/12")},
              QStringList{QStringLiteral("mese"), QStringLiteral("2026/12"), QStringLiteral("--oggi"),
                          QStringLiteral("2026/12/20")},
              QStringList{QStringLiteral("bollette"), QStringLiteral("--oggi"),
                          QStringLiteral("2026/12/20")}}) {
            const QStringList argomenti =
                Con(comando + QStringList{QStringLiteral("--formato"), QString::fromLatin1(formato)});
            const std::string nome = argomenti.join(QLatin1Char(' ')).toStdString();
            const Esito italiano = Esegui(argomenti);
            // Checked before the comparison, so that two failed runs with the same empty output
            // don't count as equal.
            ASSERT_EQ(italiano.codice, 0) << nome << italiano.errori;
            ASSERT_FALSE(italiano.uscita.empty()) << nome;
            for (const char* lingua : {"en", "en_GB"}) {
                const Esito altra = Esegui(argomenti, QStringLiteral("C"), {},
                                           QStringLiteral(VELTRICANTO_REGISTRO), QString::fromLatin1(lingua));
                EXPECT_EQ(altra.codice, 0) << nome;
                // Esegui leaves standard output as it came, so the line ends are compared too.
                EXPECT_EQ(altra.uscita, italiano.uscita) << nome << " in " << lingua;
            }
        }
    }
}

// The language as the windows take it: English only where the user's language is English.
TEST(RegistroLinguaTest, DallAmbienteDellUtente) {
    struct Caso {
        const char* language;
        const char* locale;
        bool inglese;
    };
    // LANGUAGE goes before the locale: "en" wins over it_IT, and "it:en" stays Italian under
    // en_US. A list is followed in order, so "de:en" reaches English, while "fr" alone ends in
    // Italian.
    for (const Caso& caso : std::vector<Caso>{{"", "C", false},
                                              {"", "it_IT.UTF-8", false},
                                              {"", "en_US.UTF-8", true},
                                              {"en", "it_IT.UTF-8", true},
                                              {"de:en", "C", true},
                                              {"it:en", "en_US.UTF-8", false},
                                              {"fr", "C", false}}) {
        const Esito aiuto = Esegui({QStringLiteral("--help")}, QString::fromLatin1(caso.locale), {},
                                   QStringLiteral(VELTRICANTO_REGISTRO), QString::fromLatin1(caso.language));
        EXPECT_EQ(aiuto.codice, 0);
        // rfind from position 0 can match only at the very start, so 0 means the output begins
        // with that word.
        EXPECT_EQ(aiuto.uscita.rfind(caso.inglese ? "Usage: " : "Uso: ", 0), 0u)
            << "LANGUAGE=" << caso.language << " LC_ALL=" << caso.locale << "\n"
            << aiuto.uscita;
    }
}

} // namespace
} // namespace veltricanto::test
