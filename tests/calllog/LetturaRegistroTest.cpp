// The call log read without writing, its fields read as dates and times, and its check.
#include "calllog/LetturaRegistro.h"
#include "calllog/CampiRegistro.h"
#include "calllog/ControlloRegistro.h"
#include "calllog/RegistroChiamate.h"

#include "supporto/CartellaTemporanea.h"
#include "supporto/Esiti.h"
#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace veltricanto::test {

// A failure shows the finding as the program prints it.
void PrintTo(const Rilievo& rilievo, std::ostream* uscita) {
    *uscita << "record " << rilievo.record << ": " << rilievo.descrizione;
}

namespace {

using test::CartellaTemporanea;

// The defaults make a call sound in every field, five minutes long with 2 pulses, so a case spells
// out only the field it is about. The date has no default, because the order of the dates is
// itself checked.
RecordChiamata Chiamata(const std::string& data, const std::string& inizio = "10.00.00",
                        const std::string& fine = "10.05.00", const std::string& durata = "00.05.00") {
    return test::NuovaChiamata(data, inizio, fine, durata, 2, 302.26);
}

// Goes through CodificaRecord, so the files built here have the layout of real records, and they
// can be joined, cut or extended as plain strings.
std::string Bytes(const RecordChiamata& record) {
    // The pair of iterators carries over every byte, zeros included; a C string would end at the
    // first zero.
    const BytesRecord bytes = CodificaRecord(record);
    return std::string(bytes.begin(), bytes.end());
}

// A header holding `ultimo`, then the calls.
std::string Registro(long ultimo, const std::vector<RecordChiamata>& chiamate) {
    // `ultimo` is not worked out from the calls, so a case can make the header disagree with the
    // file. In a sound log it is the number of calls plus one, as the header itself is record 1:
    // two calls, 3.
    std::string file = Bytes(RecordIntestazione(static_cast<std::int16_t>(ultimo)));
    for (const RecordChiamata& chiamata : chiamate)
        file += Bytes(chiamata);
    return file;
}

// Contents and modification time are both compared, since writing the same bytes back would leave
// the contents equal and move only the time.
TEST(LetturaRegistroTest, LeggeCiòCheIlContatoreHaScrittoENonToccaIlFile) {
    CartellaTemporanea cartella;
    test::ScriviRegistro(cartella / "costi.rec", {Chiamata("2026/12/12"), Chiamata("2026/12/13")});
    // A fatal assertion inside a helper returns from the helper alone; without this line the test
    // would go on with a log that was not written.
    ASSERT_FALSE(HasFatalFailure());
    const std::string prima = cartella.Leggi("costi.rec");
    // An hour back, so a write by the reader would show even within the file system's clock tick.
    const auto tempo = std::filesystem::last_write_time(cartella / "costi.rec") - std::chrono::hours(1);
    // The time is compared later with this same value, so it is set before the reader opens the
    // file.
    std::filesystem::last_write_time(cartella / "costi.rec", tempo);

    LetturaRegistro lettura(cartella / "costi.rec");
    ASSERT_TRUE(lettura.Apri());
    // The header is record 1 and the two calls are records 2 and 3, so the count from the file and
    // the header's number agree.
    EXPECT_EQ(lettura.UltimoRecord(), 3);
    EXPECT_EQ(lettura.Intestazione(), 3);
    EXPECT_EQ(lettura.Leggi(3)->DataRec, "2026/12/13");
    EXPECT_EQ(lettura.Leggi(3)->CostoRec, 302.26);
    // Numbers outside the file, one past the end as well as 0, give an empty result that the
    // caller has to test before using it.
    EXPECT_FALSE(lettura.Leggi(4));
    EXPECT_FALSE(lettura.Leggi(0));
    EXPECT_EQ(cartella.Leggi("costi.rec"), prima);
    EXPECT_EQ(std::filesystem::last_write_time(cartella / "costi.rec"), tempo);
}

// A user's folder may be named in any language; on Windows the name must not pass through the code page.
TEST(LetturaRegistroTest, UnaCartellaConLettereNonAscii) {
    CartellaTemporanea cartella;
    // A u8 literal is UTF-8 to std::filesystem::path on every system, whatever the encoding of the
    // narrow strings.
    const std::filesystem::path dentro = cartella.Percorso() / std::filesystem::path(u8"Città-Ω");
    std::filesystem::create_directory(dentro);
    {
        // The block ends the writer's life before the file is opened again, so what is read below
        // comes from the file and not from an object still holding it.
        RegistroChiamate scrittura(dentro / "costi.rec");
        ASSERT_TRUE(scrittura.Apri());
        ASSERT_TRUE(scrittura.Scrivi(scrittura.NuovoRecord(), Chiamata("2026/12/13")));
    }
    RegistroChiamate riaperto(dentro / "costi.rec");
    ASSERT_TRUE(riaperto.Apri());
    // Record 1 is the header, so the first call of a new log is record 2.
    EXPECT_EQ(riaperto.UltimoRecord(), 2);
    LetturaRegistro lettura(dentro / "costi.rec");
    ASSERT_TRUE(lettura.Apri());
    EXPECT_EQ(lettura.Leggi(2)->DataRec, "2026/12/13");
    // The folder must hold this one name: a log written under a garbled name, or any other file
    // left beside it, would show here.
    EXPECT_EQ(test::NomiNellaCartella(dentro), std::vector<std::string>{"costi.rec"});
}

// The reader counts the calls as the meter does, whatever the header says and whatever is left at the end.
TEST(LetturaRegistroTest, UltimoRecordComeQuelloDelContatore) {
    struct Caso {
        std::string nome;
        std::string file;
        long byteAvanzati;
    };
    // The header's number is wrong in both directions, 2 for three records and 9 for two. In
    // RecordTroncato the file has 2 * 44 + 20 = 108 bytes: two whole records and 20 bytes over.
    const std::vector<Caso> casi = {
        {"Vuoto", "", 0},
        {"SoloIntestazione", Registro(1, {}), 0},
        {"IntestazioneIndietro", Registro(2, {Chiamata("2026/12/12"), Chiamata("2026/12/13")}), 0},
        {"IntestazioneAvanti", Registro(9, {Chiamata("2026/12/12")}), 0},
        {"RecordTroncato", Registro(3, {Chiamata("2026/12/12")}) + std::string(20, 'x'), 20},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        CartellaTemporanea cartella;
        cartella.Scrivi("costi.rec", caso.file);
        LetturaRegistro lettura(cartella / "costi.rec");
        ASSERT_TRUE(lettura.Apri());
        // The meter's class gets a copy of its own, so nothing it does to its file can alter the
        // one the reader is being judged on.
        RegistroChiamate contatore(cartella / "copia.rec");
        cartella.Scrivi("copia.rec", caso.file);
        ASSERT_TRUE(contatore.Apri());
        EXPECT_EQ(lettura.UltimoRecord(), contatore.UltimoRecord());
        // The integer division drops an unfinished record: 108 / 44 gives 2.
        EXPECT_EQ(lettura.RecordInteri(), static_cast<long>(caso.file.size() / LunghezzaRecord));
        EXPECT_EQ(lettura.ByteAvanzati(), static_cast<std::size_t>(caso.byteAvanzati));
        // The record after the last whole one is refused even when some of its bytes are there, as
        // with the 20 of RecordTroncato.
        EXPECT_FALSE(lettura.Leggi(lettura.RecordInteri() + 1));
    }
}

// A folder exists but cannot be read as a log, so it has to fail with the same kind of message as
// a missing file.
TEST(LetturaRegistroTest, UnFileMancanteOUnaCartellaNonSiApronoENullaVieneCreato) {
    CartellaTemporanea cartella;
    std::filesystem::create_directory(cartella / "cartella.rec");
    for (const char* nome : {"mancante.rec", "cartella.rec"}) {
        SCOPED_TRACE(nome);
        LetturaRegistro lettura(cartella / nome);
        std::string errore;
        EXPECT_TRUE(Fallisce(lettura.Apri(), errore));
        EXPECT_NE(errore.find("Impossibile leggere il registro delle chiamate"), std::string::npos) << errore;
        EXPECT_NE(errore.find(nome), std::string::npos) << errore;
        // After a failed opening the last record is 1, as in a log with no calls, so a loop over
        // the calls from record 2 does not run at all. Record 1 cannot be read either.
        EXPECT_EQ(lettura.UltimoRecord(), 1);
        EXPECT_FALSE(lettura.Leggi(1));
    }
    // Checked after the reader has tried: opening in a mode that creates files would leave an
    // empty log behind.
    EXPECT_FALSE(std::filesystem::exists(cartella / "mancante.rec"));
}

#ifndef _WIN32
// A FIFO would make the read wait for a writer for ever; it is refused at once, and so is a device.
TEST(LetturaRegistroTest, CiòCheNonÈUnFileRegolareSiRifiutaSenzaAttendere) {
    CartellaTemporanea cartella;
    ASSERT_EQ(::mkfifo((cartella / "costi.rec").c_str(), 0600), 0);
    // Nobody writes to the pipe and /dev/zero has no end, so a reader that opened the first in the
    // ordinary way, or read the second to its end, would hang the test instead of failing it.
    for (const std::filesystem::path& percorso :
         {cartella / "costi.rec", std::filesystem::path("/dev/zero")}) {
        LetturaRegistro lettura(percorso);
        std::string errore;
        EXPECT_TRUE(Fallisce(lettura.Apri(), errore));
        EXPECT_EQ(errore, "Impossibile leggere il registro delle chiamate " + percorso.string() +
                              ": non è un file regolare, ma una pipe, un dispositivo o simili");
        EXPECT_EQ(lettura.RecordInteri(), 0);
    }
}
#endif

// Another file given by mistake is refused before it fills the memory; a full log is far below the bound.
TEST(LetturaRegistroTest, UnFileTroppoGrandePerEssereUnRegistroNonSiLegge) {
    CartellaTemporanea cartella;
    // Three sizes: a log with the greatest number of records, the bound itself, which is still
    // accepted, and one byte more, which is not.
    for (const auto& [dimensione, apribile] :
         {std::pair{std::uintmax_t{NumeroRecordMassimo * LunghezzaRecord}, true},
          std::pair{DimensioneMassimaRegistro, true}, std::pair{DimensioneMassimaRegistro + 1, false}}) {
        SCOPED_TRACE(dimensione);
        cartella.Scrivi("grande.rec", "");
        // Enlarging fills the file with zeros without building them in memory. The two accepted
        // sizes therefore also show that Apri does not refuse a log for a header of zeros.
        std::filesystem::resize_file(cartella / "grande.rec", dimensione);
        LetturaRegistro lettura(cartella / "grande.rec");
        const Risultato aperto = lettura.Apri();
        const std::string errore = aperto.Motivo();
        EXPECT_EQ(aperto.Riuscito(), apribile) << errore;
        // Compares two truth values: the message must be there when the file is refused and absent
        // when it is opened.
        EXPECT_EQ(errore.find("non è un registro delle chiamate") != std::string::npos, !apribile) << errore;
        EXPECT_EQ(lettura.RecordInteri(), apribile ? static_cast<long>(dimensione / LunghezzaRecord) : 0);
    }
}

// Each text goes through all three readers, as one may be valid for several: "09.05.03" is a time
// and also a duration of 32703 seconds, while "24.00.00" is no time of day but a duration of
// 86400. Trailing blanks or zeros are ignored, a leading blank is not, and the two separators must
// be the same.
TEST(CampiRegistroTest, DateOreEDurateSiLeggonoSoloQuandoLoSono) {
    struct Caso {
        std::string testo;
        bool data;
        bool ora;
        std::optional<long> durata;
    };
    const std::vector<Caso> casi = {
        {"2026/12/13", true, false, std::nullopt},
        {std::string("2026/12/13") + std::string(1, '\0'), true, false, std::nullopt},
        {"2024/02/29", true, false, std::nullopt},
        {"2023/02/29", false, false, std::nullopt},
        {"2000/02/29", true, false, std::nullopt},
        {"1900/02/29", false, false, std::nullopt},
        {"2026/13/01", false, false, std::nullopt},
        {"2026/04/31", false, false, std::nullopt},
        {"1996/6/1", false, false, std::nullopt},
        {"0000/01/01", false, false, std::nullopt},
        {"2026-12-13", false, false, std::nullopt},
        {"09.05.03", false, true, 9 * 3600 + 5 * 60 + 3},
        {"09:05:03", false, true, 9 * 3600 + 5 * 60 + 3},
        {"23.59.59  ", false, true, 23 * 3600 + 59 * 60 + 59},
        {"24.00.00", false, false, 24 * 3600},
        {"99.59.59", false, false, 99 * 3600 + 59 * 60 + 59},
        {"09.60.00", false, false, std::nullopt},
        {"09.05:03", false, false, std::nullopt},
        // The system's time text before 10 o'clock, stored with one trailing blank: a time, not a duration,
        // which the meter always writes with two digits of hours.
        {"9.05.03", false, true, std::nullopt},
        {"9.05.03 ", false, true, std::nullopt},
        {"9:05:03", false, true, std::nullopt},
        {" 9.05.03", false, false, std::nullopt},
        {"9.5.03", false, false, std::nullopt},
        {"9.05:03", false, false, std::nullopt},
        {"", false, false, std::nullopt},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE("\"" + caso.testo + "\"");
        EXPECT_EQ(LeggiDataRecord(caso.testo).has_value(), caso.data);
        EXPECT_EQ(LeggiOraRecord(caso.testo).has_value(), caso.ora);
        EXPECT_EQ(LeggiDurataRecord(caso.testo), caso.durata);
    }
    // The year keeps its four digits, and an hour stored with one digit comes out with two.
    EXPECT_EQ(TestoIso(*LeggiDataRecord("0996/01/05")), "0996-01-05");
    EXPECT_EQ(TestoIso(*LeggiOraRecord("07.08.09")), "07:08:09");
    EXPECT_EQ(TestoIso(*LeggiOraRecord("9.05.03 ")), "09:05:03");
}

// Units above the largest one needed are left out, but those below it are written even when zero:
// 65 gives PT1M5S and 3600 gives PT1H0M0S. Hours are not turned into days.
TEST(CampiRegistroTest, DurateIsoETestiLeggibili) {
    EXPECT_EQ(DurataIso(0), "PT0S");
    EXPECT_EQ(DurataIso(65), "PT1M5S");
    EXPECT_EQ(DurataIso(3600), "PT1H0M0S");
    EXPECT_EQ(DurataIso(99 * 3600 + 59 * 60 + 59), "PT99H59M59S");
    // The trailing blank and zeros go, while the control byte and the byte outside ASCII become a
    // question mark each. The explicit length 5 counts that blank.
    EXPECT_EQ(TestoLeggibile(std::string("ab\x01\xe9 ", 5) + std::string(3, '\0')), "ab??");
}

// `attesi` is compared in order, with record number and text both equal. PrintTo gives the name of
// the case, so a failure does not print the raw bytes of the file.
struct CasoControllo {
    std::string nome;
    std::string file;
    std::vector<Rilievo> attesi;
    friend void PrintTo(const CasoControllo& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class ControlloRegistroTest : public ::testing::TestWithParam<CasoControllo> {};

// The same findings must come from both ways of checking: the whole log in one go, and call by
// call while something else walks through it.
TEST_P(ControlloRegistroTest, OgniProblemaColSuoRecord) {
    CartellaTemporanea cartella;
    cartella.Scrivi("costi.rec", GetParam().file);
    LetturaRegistro lettura(cartella / "costi.rec");
    ASSERT_TRUE(lettura.Apri());
    EXPECT_EQ(ControllaRegistro(lettura), GetParam().attesi);

    // Made on the way through a list of every call, then ended: the same findings, none twice. A record given
    // out of turn is left to the end, which reads it again.
    ControlloRegistro controllo(lettura);
    // Starts at 2 because record 1 is the header. Record 4 is first offered early with the
    // contents of record 2, so a check that took it as done would miss or misplace what is wrong
    // in the real one.
    for (long numero = 2; numero <= lettura.UltimoRecord(); ++numero) {
        const RecordChiamata record = *lettura.Leggi(numero);
        controllo.Controlla(numero, record, LeggiCampi(record));
        controllo.Controlla(numero, record, LeggiCampi(record));
        controllo.Controlla(numero + 2, record, LeggiCampi(record));
    }
    // Findings that belong to no call given above must be here too: in Troncato the header's wrong
    // number and the 34 bytes at the end.
    EXPECT_EQ(controllo.Concludi(), GetParam().attesi);
}

// Date, times and duration stay valid, so whatever is found concerns the pulses or the cost alone.
RecordChiamata Danneggiata(int scatti, double costo) {
    RecordChiamata record = Chiamata("2026/12/13");
    record.ScattiRec = static_cast<std::int16_t>(scatti);
    record.CostoRec = costo;
    return record;
}

// Two calls share a date on purpose: equal dates are in order, and only an earlier one is a
// finding. With the header they make 4 records.
const std::vector<RecordChiamata> TreChiamate = {Chiamata("2026/12/12"), Chiamata("2026/12/12"),
                                                 Chiamata("2026/12/13")};

// Troncato has 4 * 44 - 10 = 166 bytes, three whole records and 34 bytes. A header of 0 gives one
// finding, and no call is then reported as beyond it. RecordIntestazione(0) serves as a blank
// record, which gets one finding instead of one for each field. An end earlier than the start is
// accepted, and so is a blank end, but an end of zero bytes is not. In CostoImpossibile the first
// record costs exactly the most allowed, 2 * 11898.81 = 23797.62, and passes; so does the last,
// with no pulses and the cost of one.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloRegistroTest,
    ::testing::Values(
        CasoControllo{"Integro", Registro(4, TreChiamate), {}}, CasoControllo{"Vuoto", "", {}},
        CasoControllo{"SoloIntestazione", Registro(1, {}), {}},
        CasoControllo{
            "Troncato",
            Registro(4, TreChiamate).substr(0, 4 * LunghezzaRecord - 10),
            {{1, "l'intestazione indica 4 come ultimo record in uso, ma il file contiene solo 3 record "
                 "interi"},
             {4, "incompleto: il file termina con 34 byte dopo l'ultimo record intero (la sua lunghezza "
                 "non è un multiplo di 44)"}}},
        CasoControllo{
            "DateFuoriOrdine",
            Registro(4, {Chiamata("2026/12/12"), Chiamata("2026/12/10"), Chiamata("2026/12/13")}),
            {{3, "data 2026-12-10 precedente a quella del record 2 (2026-12-12): la ricerca per data può "
                 "non trovare queste chiamate"}}},
        CasoControllo{
            "IntestazioneIndietro",
            Registro(2, TreChiamate),
            {{1, "l'intestazione indica 2 come ultimo record in uso, ma il file ne contiene 4 interi"},
             {3, "oltre l'ultimo record indicato dall'intestazione (2)"},
             {4, "oltre l'ultimo record indicato dall'intestazione (2)"}}},
        CasoControllo{
            "IntestazioneSenzaNumero",
            Registro(0, {Chiamata("2026/12/12")}),
            {{1, "l'intestazione indica 0 come ultimo record in uso, che non è un numero di record"}}},
        CasoControllo{"CampiIllegibili",
                      Registro(4, {Chiamata("2026/02/30", "25.00.00", "10.5.00", "00.61.00"),
                                   RecordIntestazione(0), Danneggiata(-3, -1)}),
                      {{2, "data non valida: \"2026/02/30\""},
                       {2, "ora di inizio non valida: \"25.00.00\""},
                       {2, "ora di fine non valida: \"10.5.00\""},
                       {2, "durata non valida: \"00.61.00\""},
                       {3, "record vuoto: data, ore e durata in bianco"},
                       {4, "numero di scatti negativo: -3"},
                       {4, "costo non valido: -1"}}},
        // Every form the meter writes: a start before 10 o'clock with one digit of hours, and a call in
        // progress, written at its start with its start as its end, then with the end of the run's previous
        // call, or blank for the run's first call.
        CasoControllo{"ComeLiScriveIlContatore",
                      Registro(5, {Chiamata("2026/12/12", "9.05.03 ", "9.06.08 "),
                                   Chiamata("2026/12/12", "10.00.00", "10.00.00", "00.00.00"),
                                   Chiamata("2026/12/13", "11.00.00", "9.06.08 ", "00.02.00"),
                                   Chiamata("2026/12/13", "12.00.00", "", "00.02.00")}),
                      {}},
        CasoControllo{"FineFattaDiZeri",
                      Registro(2, {Chiamata("2026/12/13", "12.00.00", std::string(8, '\0'))}),
                      {{2, "ora di fine non valida: \"\""}}},
        CasoControllo{"CostoNonNumerico",
                      Registro(2, {Danneggiata(1, std::numeric_limits<double>::quiet_NaN())}),
                      {{2, "costo non valido: nan"}}},
        // The dearest pulse is 9999 lire and VAT, 11898.81: two of them are the most two pulses cost.
        CasoControllo{
            "CostoImpossibile",
            Registro(5, {Danneggiata(2, 2 * 11898.81), Danneggiata(2, 3e17), Danneggiata(1, 1e300),
                         Danneggiata(0, 11898.81)}),
            {{3, "costo impossibile: 300000000000000000 lire per 2 scatti, più di quanto costino al "
                 "prezzo più alto che Veltricanto addebita (9999 lire a scatto più l'IVA)"},
             {4, "costo impossibile: 1" + std::string(300, '0') +
                     " lire per 1 scatti, più di quanto costino al prezzo più alto che Veltricanto "
                     "addebita (9999 lire a scatto più l'IVA)"}}},
        // All zero bytes, as a crash leaves records on some file systems: no call.
        CasoControllo{"RecordDiZeri",
                      Registro(3, {Chiamata("2026/12/13")}) + std::string(LunghezzaRecord, '\0'),
                      {{3, "record vuoto: data, ore e durata in bianco"}}}),
    test::NomeDelCaso{});

} // namespace
} // namespace veltricanto::test
