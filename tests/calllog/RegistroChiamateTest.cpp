// The call log: the bytes of each record, numbering by record, lengthening, partial and skipped records.
#include "calllog/RegistroChiamate.h"
#include "common/FormeTesto.h"

#include "supporto/CartellaTemporanea.h"
#include "supporto/Esiti.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace veltricanto::test {
namespace {

using test::CartellaTemporanea;

// The IEEE-754 pattern of 302.26, written down on its own so the test does not share the code's conversion.
constexpr std::uint64_t Bit30226 = 0x4072E428F5C28F5CULL;

// Turns the fixed byte array into a string, so that a record can be joined to others, compared
// with a whole file's contents and printed by a failed check. Iterators carry the length, so zero
// bytes inside the record survive.
std::string ComeTesto(const BytesRecord& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Takes the lowest byte first by shifting and masking, so the result does not depend on the byte
// order of the machine running the test. With Bit30226 and 8 the bytes come out as 5C 8F C2 F5 28
// E4 72 40.
std::string BytesLittleEndian(std::uint64_t valore, int quanti) {
    std::string bytes;
    for (int i = 0; i < quanti; ++i) {
        bytes += static_cast<char>((valore >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// 34 blanks and ten zero bytes: a record that holds nothing.
std::string RecordVuoto() {
    // The 34 blanks are the four texts, 10 + 8 + 8 + 8; the ten zeros are the 2-byte count and the
    // 8-byte cost. The length is given apart because a zero byte would otherwise end the string.
    return std::string(34, ' ') + std::string(10, '\0');
}

// The sample call shared by most of these tests. BytesChiamataDel1Giugno spells out the same
// record as bytes, so a change to a field here must be made there too.
RecordChiamata ChiamataDel1Giugno() {
    RecordChiamata r;
    r.DataRec = "1996/06/01";
    r.OraInizioRec = "15.42.10";
    r.OraFineRec = "15.45.20";
    r.DurataRec = "00.03.10";
    r.ScattiRec = 2;
    // Two units, each 127 plus 19 per cent: 24.13 + 127 = 151.13, and twice that is 302.26. The
    // sum is left as arithmetic because the byte test needs this very double, down to the last
    // bit.
    r.CostoRec = 127.0 / 100 * 19 + 127 + (127.0 / 100 * 19 + 127);
    return r;
}

// The expected 44 bytes, written without CodificaRecord so that a mistake in the encoder cannot
// also hide in the expectation.
std::string BytesChiamataDel1Giugno() {
    // The four texts have no separators because their widths are fixed. The count is built with an
    // explicit length of 2: from the literal alone the string would stop at the zero byte and the
    // record would be one byte short.
    return "1996/06/01"
           "15.42.10"
           "15.45.20"
           "00.03.10" +
           std::string("\x02\x00", 2) + BytesLittleEndian(Bit30226, 8);
}

// The header is a record like the others, with blank texts and a zero cost; its count sits in the
// same two bytes that hold a call's units, at offset 34.
TEST(CodificaRecord, IntestazioneSonoBlankPoiConteggioLittleEndianPoiZeri) {
    struct Caso {
        std::int16_t numero;
        std::string conteggio;
    };
    // The values try both bytes and the sign: 300 is 0x012C and is stored as 2C 01, 32767 is
    // 0x7FFF and gives FF 7F, and -2 is 0xFFFE in two's complement and gives FE FF.
    for (const Caso& caso : {Caso{1, std::string("\x01\x00", 2)}, Caso{2, std::string("\x02\x00", 2)},
                             Caso{300, std::string("\x2C\x01", 2)}, Caso{32767, std::string("\xFF\x7F", 2)},
                             Caso{-2, std::string("\xFE\xFF", 2)}}) {
        SCOPED_TRACE(caso.numero);
        const std::string atteso = std::string(34, ' ') + caso.conteggio + std::string(8, '\0');
        EXPECT_EQ(ComeTesto(CodificaRecord(RecordIntestazione(caso.numero))), atteso);
    }
}

TEST(CodificaRecord, ChiamataDel1Giugno1996ByteAByte) {
    const RecordChiamata r = ChiamataDel1Giugno();
    // Checked first and exactly: if the sum in ChiamataDel1Giugno rounded to a neighbouring
    // double, the byte comparison below would fail for a reason that has nothing to do with the
    // encoder.
    ASSERT_EQ(r.CostoRec, 302.26);
    EXPECT_EQ(ComeTesto(CodificaRecord(r)), BytesChiamataDel1Giugno());
}

// A text shorter than its field is filled with blanks on the right, and a longer one is cut at the
// field's width, so no text can push the following fields out of place.
TEST(CodificaRecord, TestiAllineatiASinistraRiempitiDiBlankETagliati) {
    RecordChiamata r;
    r.DataRec = "1996/06/01 e oltre";
    r.OraInizioRec = "9.05.03";
    r.OraFineRec = "";
    r.DurataRec = "123.04.05.6";
    const std::string bytes = ComeTesto(CodificaRecord(r));
    EXPECT_EQ(bytes.substr(0, 10), "1996/06/01");
    EXPECT_EQ(bytes.substr(10, 8), "9.05.03 ");
    EXPECT_EQ(bytes.substr(18, 8), std::string(8, ' '));
    // Eleven characters in a field of eight: the first eight stay and the rest is dropped, without
    // spilling into the count at offset 34.
    EXPECT_EQ(bytes.substr(26, 8), "123.04.0");
    // The units and cost were not set, so this also holds RecordChiamata to starting them at zero.
    EXPECT_EQ(bytes.substr(34), std::string(10, '\0'));
}

// Decoding does not trim: a text of seven characters comes back with the blank that filled its
// field, so whoever compares a decoded text with the original must allow for the padding.
TEST(DecodificaRecord, RestituisceOgniCampoConIlSuoRiempimento) {
    RecordChiamata r;
    r.DataRec = "1996/06/01";
    r.OraInizioRec = "9.05.03";
    r.OraFineRec = "9.08.13";
    r.DurataRec = "00.03.10";
    r.ScattiRec = -12345;
    // A negative value with no exact binary form: the equality below holds just if all eight bytes
    // travel unchanged, sign included.
    r.CostoRec = -0.1;
    const RecordChiamata letto = DecodificaRecord(CodificaRecord(r));
    EXPECT_EQ(letto.DataRec, "1996/06/01");
    EXPECT_EQ(letto.OraInizioRec, "9.05.03 ");
    EXPECT_EQ(letto.OraFineRec, "9.08.13 ");
    EXPECT_EQ(letto.DurataRec, "00.03.10");
    EXPECT_EQ(letto.ScattiRec, -12345);
    EXPECT_EQ(letto.CostoRec, -0.1);
}

// Starts from the handwritten bytes and not from CodificaRecord, since an encoder and a decoder
// that shared the same wrong byte order would still agree in a round trip.
TEST(DecodificaRecord, LeggeIlCostoDaiByteLittleEndian) {
    BytesRecord bytes{};
    const std::string sorgente = BytesChiamataDel1Giugno();
    std::copy(sorgente.begin(), sorgente.end(), bytes.begin());
    const RecordChiamata letto = DecodificaRecord(bytes);
    EXPECT_EQ(letto.ScattiRec, 2);
    EXPECT_EQ(letto.CostoRec, 302.26);
}

// Gives each test its own folder and a log on costi.rec that is built but not yet open: the tests
// call Apri themselves, after putting in place whatever file they want it to find.
class RegistroChiamateTest : public ::testing::Test {
  protected:
    std::filesystem::path Percorso() const { return cartella / "costi.rec"; }
    std::string Contenuto() const { return cartella.Leggi("costi.rec"); }

    // Must stay declared before the log: members are built in this order and the log's path comes
    // from the folder. They are destroyed in reverse, so the log goes while the folder object
    // still exists.
    CartellaTemporanea cartella;
    RegistroChiamate registro{cartella / "costi.rec"};
};

// Opening is enough to make the file. A new log has no records, not even a header, so reading
// record 1 gives an empty result.
TEST_F(RegistroChiamateTest, UnRegistroMancanteVieneCreatoVuoto) {
    std::string errore;
    ASSERT_TRUE(Riesce(registro.Apri()));
    EXPECT_TRUE(registro.Aperto());
    EXPECT_EQ(registro.Percorso(), Percorso());
    EXPECT_TRUE(std::filesystem::exists(Percorso()));
    EXPECT_EQ(registro.RecordInteri(), 0);
    EXPECT_FALSE(registro.Leggi(1).has_value());
}

// The log must be opened without truncating. The last check compares the whole file, so opening
// and reading must also leave its bytes as they were.
TEST_F(RegistroChiamateTest, AprireUnRegistroEsistenteNonLoCancella) {
    const std::string esistente =
        ComeTesto(CodificaRecord(RecordIntestazione(2))) + BytesChiamataDel1Giugno();
    cartella.Scrivi("costi.rec", esistente);
    ASSERT_TRUE(registro.Apri());
    EXPECT_EQ(registro.RecordInteri(), 2);
    const auto intestazione = registro.Leggi(1);
    ASSERT_TRUE(intestazione.has_value());
    EXPECT_EQ(intestazione->ScattiRec, 2);
    const auto chiamata = registro.Leggi(2);
    ASSERT_TRUE(chiamata.has_value());
    EXPECT_EQ(chiamata->DataRec, "1996/06/01");
    EXPECT_EQ(chiamata->CostoRec, 302.26);
    EXPECT_EQ(Contenuto(), esistente);
}

// The call goes in before its header, so record 1 is first filled in as a skipped record and then
// overwritten. Two records of 44 bytes make 88.
TEST_F(RegistroChiamateTest, UnaChiamataEIlQuitDannoUnFileDi88Byte) {
    ASSERT_TRUE(registro.Apri());
    std::string errore;
    ASSERT_TRUE(Riesce(registro.Scrivi(2, ChiamataDel1Giugno())));
    ASSERT_TRUE(Riesce(registro.Scrivi(1, RecordIntestazione(2))));
    // Each write is already in the file while the log is still open.
    EXPECT_EQ(Contenuto(), ComeTesto(CodificaRecord(RecordIntestazione(2))) + BytesChiamataDel1Giugno());
    registro.Chiudi();
    EXPECT_EQ(Contenuto().size(), 88u);
}

// Rewriting record 2 must replace its 44 bytes in place: the count stays at three and both
// neighbours keep theirs. The header still says 1 at the end, because writing to a number chosen
// by the caller does not move it; NuovoRecord is what ties a write to the header.
TEST_F(RegistroChiamateTest, UnRecordRiscrittoSostituisceQuelloDiPrima) {
    ASSERT_TRUE(registro.Apri());
    RecordChiamata chiamata = ChiamataDel1Giugno();
    chiamata.ScattiRec = 1;
    ASSERT_TRUE(registro.Scrivi(1, RecordIntestazione(1)));
    ASSERT_TRUE(registro.Scrivi(2, chiamata));
    ASSERT_TRUE(registro.Scrivi(3, chiamata));
    ASSERT_EQ(registro.Leggi(2)->ScattiRec, 1);
    chiamata.ScattiRec = 2;
    ASSERT_TRUE(registro.Scrivi(2, chiamata));
    EXPECT_EQ(registro.RecordInteri(), 3);
    EXPECT_EQ(registro.Leggi(2)->ScattiRec, 2);
    EXPECT_EQ(registro.Leggi(3)->ScattiRec, 1);
    EXPECT_EQ(registro.Leggi(1)->ScattiRec, 1);
}

TEST_F(RegistroChiamateTest, UnRecordOltreLaFineAllungaIlFile) {
    ASSERT_TRUE(registro.Apri());
    ASSERT_TRUE(registro.Scrivi(1, RecordIntestazione(1)));
    // Record by record the file grows by exactly one length, up to 5 x 44 = 220 bytes. Each turn
    // also reads just past the end, and the next write must succeed in spite of that empty read.
    for (int numero = 2; numero <= 5; ++numero) {
        SCOPED_TRACE(numero);
        RecordChiamata r = ChiamataDel1Giugno();
        r.ScattiRec = static_cast<std::int16_t>(numero * 10);
        ASSERT_TRUE(registro.Scrivi(numero, r));
        EXPECT_EQ(registro.RecordInteri(), numero);
        EXPECT_EQ(Contenuto().size(), static_cast<std::size_t>(numero) * LunghezzaRecord);
        EXPECT_FALSE(registro.Leggi(numero + 1).has_value());
    }
    // Read again once the file is complete, to see that later writes did not disturb the earlier
    // records.
    for (int numero = 2; numero <= 5; ++numero) {
        EXPECT_EQ(registro.Leggi(numero)->ScattiRec, numero * 10);
    }
}

TEST_F(RegistroChiamateTest, UnRecordParzialeAllaFineNonEUnRecord) {
    // A crash in mid-write left ten bytes of a third record.
    const std::string intero = ComeTesto(CodificaRecord(RecordIntestazione(3))) + BytesChiamataDel1Giugno();
    // Two whole records and ten bytes make 98 bytes; divided by 44 that is 2 whole records, and
    // the remainder does not count.
    cartella.Scrivi("costi.rec", intero + "1996/06/02");
    ASSERT_TRUE(registro.Apri());
    EXPECT_EQ(registro.RecordInteri(), 2);
    EXPECT_TRUE(registro.Leggi(2).has_value());
    EXPECT_FALSE(registro.Leggi(3).has_value());
    // Reading after the end leaves the log usable.
    EXPECT_TRUE(registro.Leggi(1).has_value());
    // Record 3 starts at byte 88, where the ten leftover bytes are, and covers them all. Appending
    // at the end of the file instead would put the record at byte 98, out of step with its number.
    ASSERT_TRUE(registro.Scrivi(3, ChiamataDel1Giugno()));
    EXPECT_EQ(registro.RecordInteri(), 3);
    EXPECT_EQ(Contenuto(), intero + BytesChiamataDel1Giugno());
}

// Records are numbered from 1. Zero, negative numbers and numbers beyond the last record give an
// empty result, not an error or a blank record.
TEST_F(RegistroChiamateTest, NumeriDiRecordFuoriDalFileNonDannoNulla) {
    ASSERT_TRUE(registro.Apri());
    ASSERT_TRUE(registro.Scrivi(1, RecordIntestazione(1)));
    for (int numero : {0, -1, 2, 1000, 32767}) {
        SCOPED_TRACE(numero);
        EXPECT_FALSE(registro.Leggi(numero).has_value());
    }
}

// Writing record 4 into an empty file leaves three records that nobody wrote. They are filled with
// blanks and zeros, so that no field is left to chance and the texts read like those of a header.
TEST_F(RegistroChiamateTest, IRecordSaltatiHannoContenutoDefinito) {
    ASSERT_TRUE(registro.Apri());
    ASSERT_TRUE(registro.Scrivi(4, ChiamataDel1Giugno()));
    EXPECT_EQ(Contenuto(), RecordVuoto() + RecordVuoto() + RecordVuoto() + BytesChiamataDel1Giugno());
    EXPECT_EQ(registro.RecordInteri(), 4);
    // A skipped record lies inside the file and is therefore read as a record: the caller gets a
    // value with blank texts and zeros, unlike a number past the end.
    const auto saltato = registro.Leggi(2);
    ASSERT_TRUE(saltato.has_value());
    EXPECT_EQ(saltato->DataRec, std::string(10, ' '));
    EXPECT_EQ(saltato->ScattiRec, 0);
    EXPECT_EQ(saltato->CostoRec, 0.0);
}

// The six leftover bytes stand at the start of record 2, which this write skips. They must be
// blanked with the rest of the gap; filling from the old end of the file would leave "1996/0" as
// the beginning of a date.
TEST_F(RegistroChiamateTest, UnaScritturaOltreUnRecordParzialeLoSostituisce) {
    const std::string intestazione = ComeTesto(CodificaRecord(RecordIntestazione(2)));
    cartella.Scrivi("costi.rec", intestazione + "1996/0");
    ASSERT_TRUE(registro.Apri());
    ASSERT_TRUE(registro.Scrivi(4, ChiamataDel1Giugno()));
    EXPECT_EQ(Contenuto(), intestazione + RecordVuoto() + RecordVuoto() + BytesChiamataDel1Giugno());
}

TEST_F(RegistroChiamateTest, IlContenutoRestaDopoChiusuraERiapertura) {
    ASSERT_TRUE(registro.Apri());
    ASSERT_TRUE(registro.Scrivi(1, RecordIntestazione(2)));
    ASSERT_TRUE(registro.Scrivi(2, ChiamataDel1Giugno()));
    registro.Chiudi();
    // Closing twice is allowed. A closed log answers as an empty one, with no records and nothing
    // to read, even though its file still holds two.
    registro.Chiudi();
    EXPECT_FALSE(registro.Aperto());
    EXPECT_FALSE(registro.Leggi(1).has_value());
    EXPECT_EQ(registro.RecordInteri(), 0);

    // A second object on the same path has nothing in memory from the first, so what it reads must
    // have come from the file.
    RegistroChiamate altro(Percorso());
    ASSERT_TRUE(altro.Apri());
    EXPECT_EQ(altro.Leggi(1)->ScattiRec, 2);
    EXPECT_EQ(altro.Leggi(2)->DurataRec, "00.03.10");
}

// Two ways for the opening to fail: the parent folder does not exist, or the path is itself a
// folder. Both must give a message that names the path and leave the log closed.
TEST_F(RegistroChiamateTest, UnRegistroCheNonSiApreLoDiceNominandoIlFile) {
    struct Caso {
        const char* nome;
        std::filesystem::path percorso;
    };
    for (const Caso& caso : {Caso{"cartella mancante", cartella / "manca" / "costi.rec"},
                             Caso{"una cartella al posto del file", cartella.Percorso()}}) {
        SCOPED_TRACE(caso.nome);
        std::string errore;
        RegistroChiamate altro(caso.percorso);
        EXPECT_TRUE(Fallisce(altro.Apri(), errore));
        EXPECT_FALSE(altro.Aperto());
        // The text after the colon is the reason and may differ from one system to another, so the
        // test fixes the words up to it and then asks just that something follows.
        const std::string inizio =
            "Impossibile aprire il registro delle chiamate " + caso.percorso.string() + ": ";
        EXPECT_EQ(errore.substr(0, inizio.size()), inizio);
        EXPECT_GT(errore.size(), inizio.size());
    }
    // The failed opening must not have made the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
}

TEST_F(RegistroChiamateTest, UnaScritturaImpossibileLoDiceNominandoIlFile) {
    std::string errore;
    // The log has not been opened yet: the write must report failure and not open the file by
    // itself.
    EXPECT_TRUE(Fallisce(registro.Scrivi(2, ChiamataDel1Giugno()), errore));
    // Searching backwards from position 0 can match at the very start and nowhere else, so this
    // asks whether the message begins with these words.
    EXPECT_EQ(errore.rfind("Impossibile scrivere il registro delle chiamate", 0), 0u) << errore;

    ASSERT_TRUE(registro.Apri());
    // Numbers below 1 have no place in the file: record 0 would start 44 bytes before its
    // beginning. They are refused with the log open, and the file stays empty.
    for (int numero : {0, -3}) {
        SCOPED_TRACE(numero);
        errore.clear();
        EXPECT_TRUE(Fallisce(registro.Scrivi(numero, ChiamataDel1Giugno()), errore));
        EXPECT_EQ(errore.rfind("Impossibile scrivere il registro delle chiamate " + Percorso().string(), 0),
                  0u)
            << errore;
    }
    EXPECT_EQ(Contenuto(), "");
}

TEST_F(RegistroChiamateTest, UnaLetturaDopoUnaScritturaVedeCioCheEStatoScritto) {
    ASSERT_TRUE(registro.Apri());
    RecordChiamata chiamata = ChiamataDel1Giugno();
    // Writes records 2 to 300, each holding its own number in the units, so a read that returns a
    // neighbour's record is recognised at once. Record 1 is left as a skipped record.
    for (long numero = 2; numero <= 300; ++numero) {
        chiamata.ScattiRec = static_cast<std::int16_t>(numero);
        ASSERT_TRUE(registro.Scrivi(numero, chiamata));
    }
    // Backwards and forwards across the records read together, as the searches walk.
    for (long numero : {150L, 149L, 80L, 81L, 300L, 2L, 299L}) {
        SCOPED_TRACE(numero);
        ASSERT_TRUE(registro.Leggi(numero).has_value());
        EXPECT_EQ(registro.Leggi(numero)->ScattiRec, numero);
    }
    EXPECT_FALSE(registro.Leggi(301).has_value());

    // The loop has just read 299, and 301 has just been found missing. Both are now written, so
    // anything the log remembers from those reads must be refreshed or the old answers would come
    // back.
    chiamata.ScattiRec = 7;
    ASSERT_TRUE(registro.Scrivi(299, chiamata));
    ASSERT_TRUE(registro.Scrivi(301, chiamata));
    EXPECT_EQ(registro.Leggi(299)->ScattiRec, 7);
    ASSERT_TRUE(registro.Leggi(301).has_value());
    EXPECT_EQ(registro.Leggi(301)->ScattiRec, 7);
    // Record 300 lies between the two just written and must keep its own value.
    EXPECT_EQ(registro.Leggi(300)->ScattiRec, 300);
}

// One file as found at opening, made of a header's claim and a number of real calls, with the last
// record the log should work out from it.
struct CasoUltimoRecord {
    const char* nome;
    int intestazione; // the header's count; 0 for no header at all
    int chiamate;     // whole call records after the header
    // One more than the calls, since the header takes record 1; an empty log also gives 1, so that
    // the first call goes to record 2.
    long atteso;
};

// The last record in use comes from the whole records of the file, whatever the header claims.
class UltimoRecordAllApertura : public RegistroChiamateTest,
                                public ::testing::WithParamInterface<CasoUltimoRecord> {};

TEST_P(UltimoRecordAllApertura, VieneDaiRecordInteriDelFile) {
    const auto& caso = GetParam();
    std::string contenuto;
    // A header of zero is still written when calls follow, otherwise the first call would take
    // record 1. The file is left without a header just when both numbers are zero.
    if (caso.intestazione != 0 || caso.chiamate > 0)
        contenuto =
            ComeTesto(CodificaRecord(RecordIntestazione(static_cast<std::int16_t>(caso.intestazione))));
    for (int i = 0; i < caso.chiamate; ++i)
        contenuto += BytesChiamataDel1Giugno();
    contenuto += "mezzo record"; // a partial record never counts
    cartella.Scrivi("costi.rec", contenuto);

    ASSERT_TRUE(registro.Apri());
    EXPECT_EQ(registro.UltimoRecord(), caso.atteso);
    EXPECT_EQ(registro.Pieno(), caso.atteso == NumeroRecordMassimo);
    // A full log has no further number to give, so this part is left out for it. With a header of
    // 9 and two calls, the last record is 3, the new one is 4, and writing it turns the header's 9
    // into 4.
    if (!registro.Pieno()) {
        // A header that disagrees is put right by the next call written.
        const long nuovo = registro.NuovoRecord();
        ASSERT_TRUE(registro.Scrivi(nuovo, ChiamataDel1Giugno()));
        EXPECT_EQ(registro.Leggi(1)->ScattiRec, nuovo);
    }
}

// Headers too low, zero, negative and too high all give the calls plus one. A header of 32767 over
// three records must not make the log look full; it is full when the records are really there,
// 32766 calls and the header.
INSTANTIATE_TEST_SUITE_P(Casi, UltimoRecordAllApertura,
                         ::testing::Values(CasoUltimoRecord{"RegistroVuoto", 0, 0, 1},
                                           CasoUltimoRecord{"IntestazioneComeIRecord", 3, 2, 3},
                                           CasoUltimoRecord{"ChiamateOltreLIntestazione", 3, 4, 5},
                                           CasoUltimoRecord{"IntestazioneAZero", 0, 2, 3},
                                           CasoUltimoRecord{"IntestazioneNegativa", -5, 0, 1},
                                           CasoUltimoRecord{"IntestazioneOltreIRecord", 9, 2, 3},
                                           CasoUltimoRecord{"IntestazionePienaSuTreRecord", 32767, 2, 3},
                                           CasoUltimoRecord{"RegistroDavveroPieno", 32767, 32766,
                                                            NumeroRecordMassimo}),
                         NomeDelCaso());

// NuovoRecord gives the number after the last, starting from 2 because 1 belongs to the header.
// Writing to that number then brings the header's count up to it, without the caller writing
// record 1.
TEST_F(RegistroChiamateTest, UnNuovoRecordSegueLUltimoELIntestazioneLoSegue) {
    ASSERT_TRUE(registro.Apri());
    EXPECT_EQ(registro.NuovoRecord(), 2);
    ASSERT_TRUE(registro.Scrivi(2, ChiamataDel1Giugno()));
    EXPECT_EQ(registro.Leggi(1)->ScattiRec, 2) << "the header follows the call's first write";
    EXPECT_EQ(registro.NuovoRecord(), 3);
    ASSERT_TRUE(registro.Scrivi(3, ChiamataDel1Giugno()));
    EXPECT_EQ(registro.Leggi(1)->ScattiRec, 3);
    registro.Chiudi();

    // After reopening, the last record is worked out again from the file and agrees with the count
    // the first object left.
    RegistroChiamate altro(Percorso());
    ASSERT_TRUE(altro.Apri());
    EXPECT_EQ(altro.UltimoRecord(), 3);
}

#ifdef __linux__
// On Linux /dev/full can be opened but refuses written bytes as a full disk would. Opening
// therefore succeeds, and Scrivi has to push its bytes out before answering: a write left in a
// buffer would look successful.
TEST(RegistroChiamateDiscoPieno, UnaScritturaCheNonArrivaSulDiscoRestituisceFalse) {
    const std::filesystem::path pieno = "/dev/full";
    if (!std::filesystem::exists(pieno)) {
        GTEST_SKIP() << "no /dev/full here";
    }
    RegistroChiamate registro(pieno);
    ASSERT_TRUE(registro.Apri());
    std::string errore;
    EXPECT_TRUE(Fallisce(registro.Scrivi(1, RecordIntestazione(1)), errore));
    EXPECT_EQ(errore.rfind("Impossibile scrivere il registro delle chiamate /dev/full: ", 0), 0u) << errore;
}
#endif

#ifndef _WIN32
// In a folder everyone can write (mode 1777, as /tmp), another user plants costi.rec as a link to a file of
// the user's: the log would write its records over that file. Such a link is refused, and told; the user's
// own link is followed, as before.
TEST_F(RegistroChiamateTest, UnCollegamentoDiUnAltroUtenteNonSiSegue) {
    // The mode has to be set by hand, because the case is about a shared folder with the sticky
    // bit.
    std::filesystem::permissions(cartella.Percorso(),
                                 std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::string prezioso = "lettera importante, da non toccare\n";
    cartella.Scrivi("lettera.txt", prezioso);
    std::filesystem::create_symlink(cartella / "lettera.txt", Percorso());
    std::filesystem::create_symlink(cartella / "mancante.rec", cartella / "mancante-link.rec");
    // Giving a file to another user takes root's rights, so for others the test ends here as
    // skipped.
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    // lchown changes the owner of the link itself, where chown would follow it and change the
    // letter's owner. The second link needs it too, since its target does not exist.
    ASSERT_EQ(::lchown(Percorso().c_str(), 4242, 4242), 0);
    ASSERT_EQ(::lchown((cartella / "mancante-link.rec").c_str(), 4242, 4242), 0);

    const Risultato aperto = registro.Apri();
    ASSERT_FALSE(aperto.Riuscito());
    EXPECT_EQ(aperto.Motivo(), "Impossibile aprire il registro delle chiamate " + TestoPercorso(Percorso()) +
                                   ": al suo posto c'è un collegamento simbolico a " +
                                   TestoPercorso(cartella / "lettera.txt") +
                                   " di un altro utente, e Veltricanto non lo segue, perché scriverebbe le "
                                   "chiamate nel file a cui porta");
    // A caller that goes on after the refused opening must not reach the letter either: the write
    // fails and the text stays as it was.
    long numero = 2;
    EXPECT_FALSE(registro.ScriviChiamata(numero, ChiamataDel1Giugno()).scritto.Riuscito());
    EXPECT_EQ(cartella.Leggi("lettera.txt"), prezioso);

    // A link that leads nowhere is not made into a file either.
    RegistroChiamate altroRegistro(cartella / "mancante-link.rec");
    EXPECT_FALSE(altroRegistro.Apri().Riuscito());
    EXPECT_FALSE(std::filesystem::exists(cartella / "mancante.rec"));

    // The user's own link, and root's, lead to the log as they always did.
    ASSERT_EQ(::lchown(Percorso().c_str(), 0, 0), 0);
    // The same object that was refused can be opened once the link belongs to the user running the
    // test, here root.
    ASSERT_TRUE(Riesce(registro.Apri()));
    EXPECT_TRUE(Riesce(registro.Scrivi(2, ChiamataDel1Giugno())));
    // The letter is 35 bytes, less than one record, so it counts as no record at all. Record 2
    // starts at byte 44, and the comparison to the end of the file shows that nothing follows it.
    EXPECT_EQ(cartella.Leggi("lettera.txt").substr(44), BytesChiamataDel1Giugno());
}
#endif

} // namespace
} // namespace veltricanto::test
