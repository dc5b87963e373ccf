// The settings file read: the value each file on disk gives back for a key, its default and its capacity.
#include "settings/FileProfilo.h"

#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace veltricanto::test {
namespace {

// A file as found on disk, the value asked for and what must come back; the name says what the row proves.
struct CasoLettura {
    // Labels the row in the test report, so a failing case is known by this text without reading
    // its file contents.
    const char* nome;
    // What the file holds before the read, with the line ends spelled out because they are part of
    // what is tested: CRLF, a bare LF, a bare CR or none after the last line. One row begins with
    // the UTF-8 byte order mark EF BB BF and must still find [Data]. It is a std::string so that a
    // row can be built by joining pieces, as the 250-character one is.
    std::string contenuto;
    // Matched without regard to case or to blanks inside the brackets, so "[costo SCATTO]" and "[
    // Costo Scatto ]" both answer to "Costo Scatto". Only the first section of that name counts:
    // when it lacks the key and a second [Costo Scatto] has Scatto=200, the default 99 comes back.
    const char* sezione;
    // Ends at the first '=' of the line, which may itself be part of the value: "Text0=prog
    // --modo=2" gives "prog --modo=2". Colons and dashes are ordinary characters here, as in
    // "8:00-8:30". A line whose first character after the blanks is ';' is no key.
    const char* chiave;
    // Comes back when the file, the section or the key gives nothing, but not for "Numero=", which
    // is an empty value. It is shaped on its way out too: trailing blanks go and leading ones
    // stay, so " 12 " gives " 12", and the capacity cuts it as it cuts a value.
    const char* predefinito;
    // Counts one place more than the characters that can come back, as a C buffer does for its
    // terminator: 5 turns "100,25" into "100,", and "1234" just fits. With 1 or 0 the result is
    // empty, even when the key exists or the default would apply.
    std::size_t capacita;
    // The result after blanks and one pair of matching quotes are taken off, and only then cut.
    // The order shows in "12345" written between quotes with capacity 5: the result is 1234, while
    // cutting first would leave an opening quote and three digits.
    std::string atteso;
};

// Holds no state, so rows cannot influence one another; what a row needs is built inside the test
// body.
class LetturaProfiloTest : public testing::TestWithParam<CasoLettura> {};

// Runs once for each row of the table, so a new reading rule needs a new row and no new code.
TEST_P(LetturaProfiloTest, DaIlValoreAtteso) {
    const CasoLettura& caso = GetParam();
    // A new folder for each row, so that no Cost.ini of an earlier row can be read by mistake.
    test::CartellaTemporanea cartella;
    // Written before the profile object exists, so the row's contents are already there for its
    // first read.
    cartella.Scrivi("Cost.ini", caso.contenuto);
    // Const on purpose to the test: the read has to work on a profile that the caller may not
    // change.
    const FileProfilo profilo(cartella / "Cost.ini");
    EXPECT_EQ(profilo.Leggi(caso.sezione, caso.chiave, caso.predefinito, caso.capacita), caso.atteso);
}

// Longer than the 200 capacity it is read with, so 199 characters must remain. The count comes
// first in this constructor; swapping the two arguments would still compile and build another
// string.
const std::string Lungo250(250, 'p');

// NomeDelCaso is the name generator, and googletest wants the names it returns to be unique in the
// suite and made of letters, digits and underscores. In the rows kept off Windows "/Città" takes 7
// bytes: capacity 7 leaves room for 6, which would end inside the "à", so "/Citt" is expected,
// while capacity 8 holds it whole. When adding bytes as \x escapes, mind that an escape swallows
// every hexadecimal digit after it.
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaProfiloTest,
    testing::Values(
        // Files as a Windows program writes them and as they may be edited by hand.
        CasoLettura{"FileScrittoDaWindows", "[Costo Scatto]\r\nScatto=127\r\n", "Costo Scatto", "Scatto",
                    "99", 5, "127"},
        CasoLettura{"RigheConSoloLF", "[Data]\nDal=06-01-1996\n", "Data", "Dal", "", 11, "06-01-1996"},
        CasoLettura{"ByteOrderMarkSaltato", "\xEF\xBB\xBF[Data]\r\nDal=06-01-1996\r\n", "Data", "Dal", "", 11,
                    "06-01-1996"},
        CasoLettura{"UltimaRigaSenzaACapo", "[Tipo Chiamata]\r\nTipo=3", "Tipo Chiamata", "Tipo", "0", 2,
                    "3"},
        CasoLettura{"MaiuscoleIgnorate", "[costo SCATTO]\r\nsCATTO=127\r\n", "Costo Scatto", "Scatto", "", 5,
                    "127"},
        CasoLettura{"SpaziAttornoANomiEValori", "  [ Costo Scatto ]  \r\n \t Scatto \t=\t 127  \r\n",
                    "Costo Scatto", "Scatto", "", 5, "127"},
        CasoLettura{"SpaziInterniConservati", "[Programs]\r\nText0=  /usr/bin/a b  -x  \r\n", "Programs",
                    "Text0", "", 200, "/usr/bin/a b  -x"},
        CasoLettura{"SezioneConCommentoDopo", "[Data] ; inizio dei totali\r\nDal=06-01-1996\r\n", "Data",
                    "Dal", "", 11, "06-01-1996"},
        CasoLettura{"UgualeNelValore", "[Programs]\r\nText0=prog --modo=2\r\n", "Programs", "Text0", "", 200,
                    "prog --modo=2"},
        CasoLettura{"ByteNonAsciiIntatti", "[Programs]\r\nText0=C:\\Citt\xE0\\\xE8.exe\r\n", "Programs",
                    "Text0", "", 200, "C:\\Citt\xE0\\\xE8.exe"},
        // Quotes.
        CasoLettura{"VirgoletteDoppieTolte", "[Programs]\r\nText0=\"  a b  \"\r\n", "Programs", "Text0", "",
                    200, "  a b  "},
        CasoLettura{"VirgoletteSingoleTolte", "[Programs]\r\nText0='abc'\r\n", "Programs", "Text0", "", 200,
                    "abc"},
        CasoLettura{"SoloUnaCoppiaTolta", "[Programs]\r\nText0=\"\"abc\"\"\r\n", "Programs", "Text0", "", 200,
                    "\"abc\""},
        CasoLettura{"VirgoletteDiverseRestano", "[Programs]\r\nText0=\"abc'\r\n", "Programs", "Text0", "",
                    200, "\"abc'"},
        CasoLettura{"VirgolettaSolaResta", "[Programs]\r\nText0=\"\r\n", "Programs", "Text0", "", 200, "\""},
        CasoLettura{"VirgoletteInternaRestano", "[Programs]\r\nText0=a \"b\" c\r\n", "Programs", "Text0", "",
                    200, "a \"b\" c"},
        // Missing pieces give the default, an empty value does not.
        CasoLettura{"FileVuoto", "", "Tipo Chiamata", "Tipo", "0", 2, "0"},
        CasoLettura{"SezioneAssente", "[Data]\r\nDal=06-01-1996\r\n", "Tipo Chiamata", "Tipo", "0", 2, "0"},
        CasoLettura{"ChiaveAssente", "[Tipo Chiamata]\r\nAltro=4\r\n", "Tipo Chiamata", "Tipo", "0", 2, "0"},
        CasoLettura{"ChiaveDiUnAltraSezione", "[Tipo Chiamata]\r\n[Data]\r\nTipo=4\r\n", "Tipo Chiamata",
                    "Tipo", "0", 2, "0"},
        CasoLettura{"ChiavePrimaDiOgniSezione", "Tipo=4\r\n[Tipo Chiamata]\r\n", "Tipo Chiamata", "Tipo", "0",
                    2, "0"},
        CasoLettura{"ValoreVuotoNonEAssente", "[Chiamate Totali]\r\nNumero=\r\n", "Chiamate Totali", "Numero",
                    "7", 6, ""},
        CasoLettura{"ValoreDiSoliSpaziEVuoto", "[Chiamate Totali]\r\nNumero=  \t \r\n", "Chiamate Totali",
                    "Numero", "7", 6, ""},
        CasoLettura{"VirgoletteVuote", "[Chiamate Totali]\r\nNumero=\"\"\r\n", "Chiamate Totali", "Numero",
                    "7", 6, ""},
        // Comments and lines that are not keys.
        CasoLettura{"CommentoNonEUnaChiave", "[Costo Scatto]\r\n;Scatto=200\r\nScatto=127\r\n",
                    "Costo Scatto", "Scatto", "", 5, "127"},
        CasoLettura{"CommentoRientrato", "[Costo Scatto]\r\n  ; Scatto=200\r\n", "Costo Scatto", "Scatto",
                    "99", 5, "99"},
        CasoLettura{"SezioneCommentata", ";[Costo Scatto]\r\nScatto=200\r\n", "Costo Scatto", "Scatto", "99",
                    5, "99"},
        CasoLettura{"RigaSenzaUgualeIgnorata", "[Costo Scatto]\r\nrumore qualsiasi\r\nScatto=127\r\n",
                    "Costo Scatto", "Scatto", "", 5, "127"},
        // Duplicates: the first wins.
        CasoLettura{"PrimaChiaveDuplicata", "[Costo Scatto]\r\nScatto=127\r\nscatto=200\r\n", "Costo Scatto",
                    "Scatto", "", 5, "127"},
        CasoLettura{"PrimaSezioneDuplicata",
                    "[Costo Scatto]\r\nScatto=127\r\n[costo scatto]\r\nScatto=200\r\n", "Costo Scatto",
                    "Scatto", "", 5, "127"},
        CasoLettura{"ChiaveInSezioneDuplicataNonVista",
                    "[Costo Scatto]\r\nAltro=1\r\n[Data]\r\n[Costo Scatto]\r\nScatto=200\r\n", "Costo Scatto",
                    "Scatto", "99", 5, "99"},
        // Capacity.
        CasoLettura{"ValoreTagliatoAllaCapacita", "[Programs]\r\nText0=" + Lungo250 + "\r\n", "Programs",
                    "Text0", "", 200, std::string(199, 'p')},
        CasoLettura{"DurataDiCinqueCaratteri", "[TUT]\r\n8:00-8:30=100,25\r\n", "TUT", "8:00-8:30", "", 5,
                    "100,"},
        CasoLettura{"ValoreCheStaGiusto", "[TUT]\r\n8:00-8:30=1234\r\n", "TUT", "8:00-8:30", "", 5, "1234"},
        CasoLettura{"TaglioDopoLeVirgolette", "[TUT]\r\n8:00-8:30=\"12345\"\r\n", "TUT", "8:00-8:30", "", 5,
                    "1234"},
        CasoLettura{"CapacitaUno", "[Tipo Chiamata]\r\nTipo=3\r\n", "Tipo Chiamata", "Tipo", "0", 1, ""},
        CasoLettura{"CapacitaZero", "[Tipo Chiamata]\r\nTipo=3\r\n", "Tipo Chiamata", "Tipo", "0", 0, ""},
        CasoLettura{"PredefinitoConCapacitaUno", "", "Tipo Chiamata", "Tipo", "0", 1, ""},
        // The default.
        CasoLettura{"PredefinitoSenzaBlanchiFinali", "", "Tempo Totale", "Tempo", "00.00.00 \t ", 10,
                    "00.00.00"},
        CasoLettura{"PredefinitoConBlanchiInizialiTenuti", "", "Costo Scatto", "Scatto", " 12 ", 5, " 12"},
        CasoLettura{"PredefinitoTagliato", "", "Costo Scatto", "Scatto", "123456", 5, "1234"},
#ifndef _WIN32
        // Where the system's text is UTF-8 a cut never splits a character: "à" is two bytes.
        CasoLettura{"TaglioPrimaDiUnCarattereDiDueByte", "[Programs]\r\nText0=/Città\r\n", "Programs",
                    "Text0", "", 7, "/Citt"},
        CasoLettura{"TaglioDopoUnCarattereDiDueByte", "[Programs]\r\nText0=/Città\r\n", "Programs", "Text0",
                    "", 8, "/Città"},
#endif
        // Line ends of old editors: a bare CR ends a line as CRLF and LF do.
        CasoLettura{"RigheChiuseDaCr", "[Data]\rDal=01-02-1996\r[Tipo Chiamata]\rTipo=3\r", "Tipo Chiamata",
                    "Tipo", "0", 2, "3"},
        CasoLettura{"RigheMiste", "[Data]\r\nDal=01-02-1996\n[Tipo Chiamata]\rTipo=3", "Data", "Dal", "", 11,
                    "01-02-1996"}),
    NomeDelCaso());

} // namespace
} // namespace veltricanto::test
