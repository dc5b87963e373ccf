// The settings file read and written against real files in a fresh folder.
#include "settings/FileProfilo.h"

#include "supporto/CartellaTemporanea.h"
#include "supporto/Esiti.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <tuple>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace veltricanto::test {
namespace {

namespace fs = std::filesystem;

using test::NomiNellaCartella;

// Each test gets its own folder, and the fixture writes nothing in it: Cost.ini is missing until
// the test makes it.
class ProfiloTest : public testing::Test {
  protected:
    fs::path Percorso() const { return cartella_ / "Cost.ini"; }
    // The file's text as it stands on disk, read without FileProfilo, so that what was written is
    // checked apart from what the class says it holds.
    std::string Contenuto() const { return cartella_.Leggi("Cost.ini"); }

    test::CartellaTemporanea cartella_;
    // Built from cartella_, so it has to stay declared after it: members are initialised in the
    // order of their declarations.
    FileProfilo profilo_{cartella_ / "Cost.ini"};
};

TEST_F(ProfiloTest, FileAssenteDaIlPredefinitoENonVieneCreato) {
    EXPECT_FALSE(profilo_.Esiste());
    // The default loses its two trailing blanks. The 10 characters left just fit a capacity of 11,
    // which counts one place beyond the text.
    EXPECT_EQ(profilo_.Leggi("Data", "Dal", "06-01-1996  ", 11), "06-01-1996");
    // Asked again after the reading, which must not create the file as a side effect.
    EXPECT_FALSE(profilo_.Esiste());
    EXPECT_EQ(profilo_.Percorso(), Percorso());
}

TEST_F(ProfiloTest, LaPrimaScritturaCreaIlFileConLaSolaChiave) {
    std::string errore;
    ASSERT_TRUE(Riesce(profilo_.Scrivi("Data", "Dal", "06-01-1996")));
    EXPECT_TRUE(profilo_.Esiste());
    EXPECT_EQ(Contenuto(), "[Data]\r\nDal=06-01-1996\r\n");
    // The folder's list shows that the write leaves no temporary file next to Cost.ini.
    EXPECT_EQ(NomiNellaCartella(cartella_.Percorso()), std::vector<std::string>{"Cost.ini"});
}

// A file as it may be found, one write, and the whole file expected after it.
struct CasoScrittura {
    const char* nome;
    // The text written to the file before the test. An empty one still makes a file, which is not
    // the same case as a missing file.
    std::string prima;
    const char* sezione;
    const char* chiave;
    const char* valore;
    // The whole file expected, not just the changed line, so a change to any other byte fails the
    // case.
    std::string dopo;
};

// Not derived from ProfiloTest: the test below makes its own folder and profile, since the file
// must hold the case's text first.
class ScritturaProfiloTest : public testing::TestWithParam<CasoScrittura> {};

TEST_P(ScritturaProfiloTest, CambiaSoloCioCheDeve) {
    const CasoScrittura& caso = GetParam();
    test::CartellaTemporanea cartella;
    cartella.Scrivi("Cost.ini", caso.prima);
    FileProfilo profilo(cartella / "Cost.ini");
    std::string errore;
    ASSERT_TRUE(Riesce(profilo.Scrivi(caso.sezione, caso.chiave, caso.valore)));
    EXPECT_EQ(cartella.Leggi("Cost.ini"), caso.dopo);
    // The default differs from all the values written, so a key that is not found cannot pass for
    // one. With ValoreVuoto this tells an empty value, returned as it is, from an absent key.
    EXPECT_EQ(profilo.Leggi(caso.sezione, caso.chiave, "assente", 200), caso.valore);
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()), std::vector<std::string>{"Cost.ini"});
}

// Every other line, odd ones included, must survive a write byte for byte.
const std::string FileVario = "; impostazioni di prova\r\n"
                              "chiave senza sezione=1\r\n"
                              "[Costo Scatto]\r\n"
                              "Scatto=127\r\n"
                              "\r\n"
                              "[Sconosciuta]\r\n"
                              "  Strana = \"  valore  \"  \r\n"
                              "riga senza uguale\r\n"
                              "\t; commento rientrato\r\n"
                              "[Tipo Chiamata]\r\n"
                              "Tipo=2\r\n";

// Changes the first occurrence only, in its own copy of the text. The old text must be there:
// otherwise find gives npos and replace throws std::out_of_range.
std::string Sostituito(std::string testo, const std::string& vecchio, const std::string& nuovo) {
    testo.replace(testo.find(vecchio), vecchio.size(), nuovo);
    return testo;
}

// The cases fix where a write lands. Names match whatever their case, and the spelling and
// indentation in the file stay, but not the blanks around the equals sign: "  SCATTO = 127"
// becomes "  SCATTO=150". Of duplicates only the first is changed. A new key goes after the last
// key of the first section of that name, or right under its header if it has none; comments and
// lines without an equals sign do not count as keys. A new section goes at the end, after a line
// break if the last line lacks one. Line ends become CRLF throughout.
INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaProfiloTest,
    testing::Values(
        CasoScrittura{"SostituisceIlValoreETieneIlResto", FileVario, "Tipo Chiamata", "Tipo", "5",
                      Sostituito(FileVario, "Tipo=2", "Tipo=5")},
        CasoScrittura{"ValoreDiUnaSezioneInMezzo", FileVario, "Costo Scatto", "Scatto", "150",
                      Sostituito(FileVario, "Scatto=127", "Scatto=150")},
        CasoScrittura{"ChiaveNuovaDopoLUltimaChiaveDellaSezione", FileVario, "costo scatto", "Nuova", "x",
                      Sostituito(FileVario, "Scatto=127\r\n", "Scatto=127\r\nNuova=x\r\n")},
        CasoScrittura{"ChiaveNuovaPrimaDelleRigheStraneDellaSezione", FileVario, "Sconosciuta", "Nuova", "x",
                      Sostituito(FileVario, "\"  \r\n", "\"  \r\nNuova=x\r\n")},
        CasoScrittura{"ChiaveNuovaInSezioneSenzaChiavi", "[A]\r\n; solo un commento\r\n\r\n[B]\r\nb=2\r\n",
                      "A", "a", "1", "[A]\r\na=1\r\n; solo un commento\r\n\r\n[B]\r\nb=2\r\n"},
        CasoScrittura{"ChiaveNuovaNellUltimaSezione", FileVario, "Tipo Chiamata", "Nuova", "x",
                      FileVario + "Nuova=x\r\n"},
        CasoScrittura{"SezioneNuovaInFondo", FileVario, "Data", "Dal", "06-01-1996",
                      FileVario + "[Data]\r\nDal=06-01-1996\r\n"},
        CasoScrittura{"SezioneNuovaDopoUnaRigaSenzaACapo", "[A]\r\na=1", "B", "b", "2",
                      "[A]\r\na=1\r\n[B]\r\nb=2\r\n"},
        CasoScrittura{"NomiScrittiComeNelFile", "[costo scatto]\r\n  SCATTO = 127\r\n", "Costo Scatto",
                      "Scatto", "150", "[costo scatto]\r\n  SCATTO=150\r\n"},
        CasoScrittura{"SoloIlPrimoDuplicato", "[S]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\n", "S", "k", "9",
                      "[S]\r\nk=9\r\nk=2\r\n[s]\r\nk=3\r\n"},
        CasoScrittura{"ChiaveDellaSezioneDuplicataAggiuntaAllaPrima", "[S]\r\na=1\r\n[S]\r\nk=3\r\n", "S",
                      "k", "9", "[S]\r\na=1\r\nk=9\r\n[S]\r\nk=3\r\n"},
        CasoScrittura{"CommentoConLaStessaChiaveNonToccato", "[S]\r\n;k=1\r\n", "S", "k", "2",
                      "[S]\r\nk=2\r\n;k=1\r\n"},
        CasoScrittura{"FileLFRiscrittoInCRLF", "[A]\na=1\n; nota\n[B]\nb=2\n", "B", "b", "3",
                      "[A]\r\na=1\r\n; nota\r\n[B]\r\nb=3\r\n"},
        CasoScrittura{"ByteOrderMarkConservato", "\xEF\xBB\xBF[A]\r\na=1\r\n", "A", "a", "2",
                      "\xEF\xBB\xBF[A]\r\na=2\r\n"},
        CasoScrittura{"ValoreVuoto", "[Chiamate Totali]\r\nNumero=12\r\n", "Chiamate Totali", "Numero", "",
                      "[Chiamate Totali]\r\nNumero=\r\n"},
        CasoScrittura{"ByteNonAsciiScrittiTaliEQuali", "", "Programs", "Text0", "C:\\Citt\xE0\\\xE8.exe",
                      "[Programs]\r\nText0=C:\\Citt\xE0\\\xE8.exe\r\n"}),
    NomeDelCaso());

TEST_F(ProfiloTest, ScrittureInSequenzaSiConservanoAVicenda) {
    // The order of the writes at Quit.
    ASSERT_TRUE(profilo_.Scrivi("Tempo Totale", "Tempo", "01.02.03"));
    ASSERT_TRUE(profilo_.Scrivi("Costo Totale", "Totale", "302,26"));
    ASSERT_TRUE(profilo_.Scrivi("Chiamate Totali", "Numero", "2"));
    ASSERT_TRUE(profilo_.Scrivi("Cost", "Left", "8730"));
    ASSERT_TRUE(profilo_.Scrivi("Cost", "Top", "8730"));
    // The first key is written again after the others: it must change where it stands, in the
    // first section, and not be added at the end.
    ASSERT_TRUE(profilo_.Scrivi("Tempo Totale", "Tempo", "01.02.04"));
    // Sections follow the order in which they were first written, and Left and Top share one
    // header.
    EXPECT_EQ(Contenuto(), "[Tempo Totale]\r\nTempo=01.02.04\r\n"
                           "[Costo Totale]\r\nTotale=302,26\r\n"
                           "[Chiamate Totali]\r\nNumero=2\r\n"
                           "[Cost]\r\nLeft=8730\r\nTop=8730\r\n");
    EXPECT_EQ(profilo_.Leggi("Costo Totale", "Totale", "", 11), "302,26");
    EXPECT_EQ(profilo_.Leggi("Tempo Totale", "Tempo", "", 10), "01.02.04");
}

TEST_F(ProfiloTest, UnValoreLungoTornaTagliatoAllaCapacita) {
    const std::string riga(250, 'c');
    ASSERT_TRUE(profilo_.Scrivi("Programs", "Text0", riga));
    // The cut is made on reading, to one character less than the capacity: 200 gives the first 199
    // of the 250.
    EXPECT_EQ(profilo_.Leggi("Programs", "Text0", "", 200), riga.substr(0, 199));
}

TEST_F(ProfiloTest, CartellaCheNonPuoEsistereFallisceConIlMotivo) {
    // A regular file where the folder should be: this fails even with every permission.
    cartella_.Scrivi("non una cartella", "x");
    // The path passes through a regular file, so neither the folder nor Cost.ini can be created
    // under it.
    FileProfilo profilo(cartella_ / "non una cartella" / "Cost.ini");
    std::string errore;
    EXPECT_TRUE(Fallisce(profilo.Scrivi("Data", "Dal", "06-01-1996"), errore));
    const std::string inizio =
        "Impossibile scrivere il file delle impostazioni " + profilo.Percorso().string() + ": ";
    // The reason must follow the fixed beginning. Its words are not compared, as they depend on
    // the system.
    ASSERT_GT(errore.size(), inizio.size());
    EXPECT_EQ(errore.substr(0, inizio.size()), inizio);
    // A path that cannot be followed counts as a missing file, and reading it gives the default.
    EXPECT_FALSE(profilo.Esiste());
    EXPECT_EQ(profilo.Leggi("Data", "Dal", "assente", 11), "assente");
    EXPECT_FALSE(profilo.Scrivi("Data", "Dal", "06-01-1996")); // without a place for the reason
    // The file that stood in the way is neither replaced nor emptied to make room for a folder.
    EXPECT_EQ(cartella_.Leggi("non una cartella"), "x");
}

TEST_F(ProfiloTest, CartellaDiSolaLetturaLasciaIntattoIlFile) {
    const std::string originale = "[Costo Scatto]\r\nScatto=127\r\n";
    cartella_.Scrivi("Cost.ini", originale);
    // Only the folder loses its write bits and the file keeps its own, so what is refused is
    // creating another file beside it.
    fs::permissions(cartella_.Percorso(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    {
        // With the rights to ignore permissions the write would succeed and prove nothing.
        std::ofstream prova(cartella_ / "prova", std::ios::binary);
        // If the trial file opens, the permissions do not bind this user. It is removed before the
        // test is skipped.
        if (prova) {
            prova.close();
            fs::remove(cartella_ / "prova");
            GTEST_SKIP() << "folder permissions are not enforced for this user";
        }
    }
    std::string errore;
    EXPECT_TRUE(Fallisce(profilo_.Scrivi("Costo Scatto", "Scatto", "150"), errore));
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that the
    // message begins with this sentence.
    EXPECT_EQ(
        errore.rfind("Impossibile scrivere il file delle impostazioni " + Percorso().string() + ": ", 0), 0u)
        << errore;
    EXPECT_EQ(Contenuto(), originale);
    // The failed write must not leave a partial file behind either.
    EXPECT_EQ(NomiNellaCartella(cartella_.Percorso()), std::vector<std::string>{"Cost.ini"});
    EXPECT_EQ(profilo_.Leggi("Costo Scatto", "Scatto", "", 5), "127");
}

TEST_F(ProfiloTest, UnFileNuovoCheNonPuoNascereLasciaIntattoIlVecchio) {
    // A name of the longest length a folder allows: the new text, written next to it under a longer name,
    // cannot be created, whoever runs the test.
    const std::string nome(255, 'c');
    const std::string originale = "[A]\r\na=1\r\n";
    cartella_.Scrivi(nome, originale);
    // Reading the text back shows whether the file was really made, as the write above reports
    // nothing here. On a system that refuses the name the test would have no old file to protect.
    if (cartella_.Leggi(nome) != originale) {
        GTEST_SKIP() << "this file system does not take names of 255 characters";
    }
    FileProfilo profilo(cartella_ / nome);
    std::string errore;
    EXPECT_TRUE(Fallisce(profilo.Scrivi("A", "a", "2"), errore));
    EXPECT_EQ(errore.rfind(
                  "Impossibile scrivere il file delle impostazioni " + profilo.Percorso().string() + ": ", 0),
              0u)
        << errore;
    EXPECT_EQ(cartella_.Leggi(nome), originale);
    // The old file is alone in the folder: the attempt left nothing under another name.
    EXPECT_EQ(NomiNellaCartella(cartella_.Percorso()), std::vector<std::string>{nome});
}

TEST_F(ProfiloTest, UnFileIlleggibileNonVieneSovrascritto) {
    const std::string originale = "[A]\r\na=1\r\n[B]\r\nb=2\r\n";
    cartella_.Scrivi("Cost.ini", originale);
    // Without a further argument the permissions are replaced, not added to: the owner can still
    // write the file but no longer read it. A write that skipped the reading would therefore
    // succeed.
    fs::permissions(Percorso(), fs::perms::owner_write);
    if (std::ifstream(Percorso(), std::ios::binary)) {
        GTEST_SKIP() << "file permissions are not enforced for this user";
    }
    // A file that cannot be read gives the default, as a missing one does; only the write below
    // tells the two apart.
    EXPECT_EQ(profilo_.Leggi("A", "a", "assente", 10), "assente");
    // Rewriting it from what could be read would lose every other setting.
    std::string errore;
    EXPECT_TRUE(Fallisce(profilo_.Scrivi("A", "a", "3"), errore));
    // The message speaks of reading, not of writing: Scrivi needs the present text first and stops
    // there.
    EXPECT_EQ(errore.rfind("Impossibile leggere il file delle impostazioni " + Percorso().string() + ": ", 0),
              0u)
        << errore;
    // The right to read comes back before the comparison, which could not open the file otherwise.
    fs::permissions(Percorso(), fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(Contenuto(), originale);
}

TEST_F(ProfiloTest, UnACapoNelTestoVieneRifiutato) {
    const std::string originale = "[A]\r\na=1\r\n";
    cartella_.Scrivi("Cost.ini", originale);
    // A line break would let one value add lines of its own: "2\r\n[B]" would open a section and
    // "2\nb=3" would add a key. The last two put the break in the section's name and in the key,
    // there as a lone CR.
    for (const auto& [sezione, chiave, valore] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"A", "a", "2\r\n[B]"}, {"A", "a", "2\nb=3"}, {"A\n", "a", "2"}, {"A", "a\r", "2"}}) {
        SCOPED_TRACE(sezione + "|" + chiave + "|" + valore);
        std::string errore;
        EXPECT_TRUE(Fallisce(profilo_.Scrivi(sezione, chiave, valore), errore));
        // Only the file's path is required in this message; its wording is left free.
        EXPECT_NE(errore.find(Percorso().string()), std::string::npos) << errore;
        // Checked at each round, so a refused write that still changed the file is found with the
        // case that did it.
        EXPECT_EQ(Contenuto(), originale);
    }
}

TEST_F(ProfiloTest, PiuChiaviInUnaScritturaComeInScrittureSuccessive) {
    // The third value finds section A through "a", and the fourth finds key a through "A" and
    // replaces its 1 with 4. The key keeps the spelling of its first write, so the file has a=4
    // and c=3 under [A], then [B].
    ASSERT_TRUE(profilo_.Scrivi({{"A", "a", "1"}, {"B", "b", "2"}, {"a", "c", "3"}, {"A", "A", "4"}}));
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), "[A]\r\na=4\r\nc=3\r\n[B]\r\nb=2\r\n");
    test::CartellaTemporanea altra;
    FileProfilo unaAllaVolta(altra / "Cost.ini");
    // The same four values in the same order, one write each, must give the same bytes as the
    // single call.
    for (auto [sezione, chiave, valore] : {std::tuple{"A", "a", "1"}, std::tuple{"B", "b", "2"},
                                           std::tuple{"a", "c", "3"}, std::tuple{"A", "A", "4"}})
        ASSERT_TRUE(unaAllaVolta.Scrivi(sezione, chiave, valore));
    EXPECT_EQ(altra.Leggi("Cost.ini"), cartella_.Leggi("Cost.ini"));
    // One bad value and nothing is written.
    EXPECT_FALSE(profilo_.Scrivi({{"A", "a", "5"}, {"B", "b", "due\nrighe"}}));
    // The first value of the refused call was good, yet a is still 4: one bad value holds back
    // those before it too.
    EXPECT_EQ(profilo_.Leggi("A", "a", "", 10), "4");
}

TEST_F(ProfiloTest, UnCambioFattoDaAltriVieneLetto) {
    cartella_.Scrivi("Cost.ini", "[A]\r\na=1\r\n");
    EXPECT_EQ(profilo_.Leggi("A", "a", "", 10), "1");
    // Nothing has changed between these two reads, so the second must give the same value.
    EXPECT_EQ(profilo_.Leggi("A", "a", "", 10), "1");
    const auto prima = fs::last_write_time(Percorso());
    cartella_.Scrivi("Cost.ini", "[A]\r\na=2\r\n"); // the same size
    // With equal sizes only the time can show the change, and two writes close together may get
    // the same one. Moving it a second past the first makes the difference certain.
    fs::last_write_time(Percorso(), prima + std::chrono::seconds(1));
    EXPECT_EQ(profilo_.Leggi("A", "a", "", 10), "2");
    // This write must start from the text with a=2. Starting from what was read earlier would
    // bring back a=1 and undo the outside change.
    ASSERT_TRUE(profilo_.Scrivi("A", "b", "3"));
    EXPECT_EQ(profilo_.Leggi("A", "a", "", 10), "2");
    // A new object has read nothing before, so its answer comes from the file and not from what
    // profilo_ may remember.
    EXPECT_EQ(FileProfilo(Percorso()).Leggi("A", "b", "", 10), "3");
}

// The file's own write permission is asked before the replacement, and that is what keeps it: a rename over a
// read-only file succeeds on POSIX systems and under Wine (though not on Windows), so Wine shows this check,
// not Windows' refusal.
TEST_F(ProfiloTest, UnFileDiSolaLetturaNonVieneSostituito) {
    const std::string originale = "[Costo Scatto]\r\nScatto=127\r\n";
    cartella_.Scrivi("Cost.ini", originale);
    // Read permission stays for everyone and the folder can still be written, so only the file's
    // own missing write bit stands against the change.
    fs::permissions(Percorso(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string errore;
    EXPECT_TRUE(Fallisce(profilo_.Scrivi("Costo Scatto", "Scatto", "200"), errore));
    EXPECT_EQ(
        errore.rfind("Impossibile scrivere il file delle impostazioni " + Percorso().string() + ": ", 0), 0u)
        << errore;
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), originale);
    // The refusal leaves no temporary behind.
    EXPECT_EQ(NomiNellaCartella(cartella_.Percorso()), std::vector<std::string>{"Cost.ini"});
}

TEST_F(ProfiloTest, IlTemporaneoNonSegueUnCollegamentoPiantatoAlSuoPosto) {
    // The old fixed name of the temporary, and a file of someone else's it points to.
    cartella_.Scrivi("altrui", "non toccare");
    std::error_code ec;
    // Whoever opened Cost.ini.tmp for writing would follow the link and overwrite altrui.
    fs::create_symlink(cartella_ / "altrui", cartella_ / "Cost.ini.tmp", ec);
    // MinGW-w64's standard library makes no symbolic links on Windows: skipped there, and under Wine.
    if (ec) {
        GTEST_SKIP() << "symbolic links are not available here: " << ec.message();
    }
    ASSERT_TRUE(profilo_.Scrivi("Data", "Dal", "06-01-1996"));
    // The first write creates Cost.ini and the second replaces it, so both ways are tried with the
    // link in place.
    ASSERT_TRUE(profilo_.Scrivi("Data", "Dal", "06-02-1996"));
    EXPECT_EQ(cartella_.Leggi("altrui"), "non toccare");
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), "[Data]\r\nDal=06-02-1996\r\n");
    // The planted link is still in the list because it belongs to the test. A temporary of the two
    // writes would appear as a fourth name.
    EXPECT_EQ(NomiNellaCartella(cartella_.Percorso()),
              (std::vector<std::string>{"Cost.ini", "Cost.ini.tmp", "altrui"}))
        << "no temporary is left behind";
}

TEST_F(ProfiloTest, UnFileConRigheChiuseDaCrVieneRiscrittoARigheIntere) {
    // Each line ends with a CR alone. If that did not count as a line end, the whole file would be
    // one line and the section Tipo Chiamata would not be found.
    cartella_.Scrivi("Cost.ini", "[Data]\rDal=01-02-1996\r[Tipo Chiamata]\rTipo=3\r");
    ASSERT_TRUE(profilo_.Scrivi("Tipo Chiamata", "Tipo", "4"));
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), "[Data]\r\nDal=01-02-1996\r\n[Tipo Chiamata]\r\nTipo=4\r\n");
}

TEST_F(ProfiloTest, NienteDaScrivereNonCreaIlFile) {
    // An empty list is a success, not an error, and it must not leave an empty file either.
    ASSERT_TRUE(profilo_.Scrivi(std::vector<FileProfilo::Valore>{}));
    EXPECT_FALSE(fs::exists(Percorso()));
}

TEST_F(ProfiloTest, LaScritturaTieneIPermessiDelFile) {
    cartella_.Scrivi("Cost.ini", "[A]\r\na=1\r\n");
    // Read for the group and nothing for others: under the common umask of 022 a new file would be
    // readable by others too, so permissions not carried over would show.
    fs::permissions(Percorso(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Windows keeps only whether the file may be written: the bits read back are those it holds, and the
    // replaced file must have the same.
    const auto permessi = fs::status(Percorso()).permissions();
#ifndef _WIN32
    EXPECT_EQ(permessi, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    ASSERT_TRUE(profilo_.Scrivi("A", "a", "2"));
    // Compared with the bits read back before the write, not with those asked for, so the check
    // holds where the system keeps fewer of them.
    EXPECT_EQ(fs::status(Percorso()).permissions(), permessi);
    EXPECT_EQ(cartella_.Leggi("Cost.ini"), "[A]\r\na=2\r\n");
}

#ifndef _WIN32
// A new Cost.ini has the permissions the user gives new files: a private umask keeps it private.
TEST_F(ProfiloTest, UnFileNuovoHaIPermessiDellaUmask) {
    // A umask and the permissions a new file must get under it.
    struct Caso {
        mode_t umask;
        fs::perms attesi;
    };
    // The umask takes bits away from read and write for everyone: 666 less 022 leaves 644, and 666
    // less 077 leaves 600.
    const Caso casi[] = {
        {022,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read},
        {077, fs::perms::owner_read | fs::perms::owner_write},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.umask);
        // The file of the round before must go, or this write would replace it and keep its
        // permissions instead of using the new umask.
        fs::remove(Percorso());
        // The umask belongs to the whole process. It is put back right after the write and before
        // the result is asserted, so a failure cannot leave it changed for later tests.
        const mode_t prima = ::umask(caso.umask);
        const Risultato scritto = profilo_.Scrivi("A", "a", "1");
        ::umask(prima);
        ASSERT_TRUE(Riesce(scritto));
        EXPECT_EQ(fs::status(Percorso()).permissions(), caso.attesi);
    }
}
#endif

// A user's folder may be named in any language; on Windows the name must not pass through the code page.
TEST(ProfiloCartellaTest, UnaCartellaConLettereNonAscii) {
    test::CartellaTemporanea cartella;
    // The omega is not in Windows-1252, so a name passed through that code page would not come
    // back the same.
    const fs::path dentro = cartella.Percorso() / fs::path(u8"Città-Ω");
    fs::create_directory(dentro);
    {
        FileProfilo profilo(dentro / "Cost.ini");
        ASSERT_TRUE(profilo.Scrivi("Chiamate Totali", "Numero", "7"));
        // The second write replaces a file that exists, so the odd folder name is used for the
        // replacement as well as for the creation.
        ASSERT_TRUE(profilo.Scrivi("Chiamate Totali", "Numero", "8"));
    }
    // A second object reads the value, so it must have reached the disk under the right name.
    FileProfilo riletto(dentro / "Cost.ini");
    EXPECT_EQ(riletto.Leggi("Chiamate Totali", "Numero", "0", 256), "8");
    // Nothing left under another name: the temporary file was renamed over the file.
    EXPECT_EQ(NomiNellaCartella(dentro), std::vector<std::string>{"Cost.ini"});
}

TEST_F(ProfiloTest, UnCollegamentoSimbolicoRestaTale) {
    cartella_.Scrivi("vero.ini", "[A]\r\na=1\r\n");
    std::error_code ec;
    // The target is a relative name, resolved from the folder of the link and not from the
    // program's current one.
    fs::create_symlink("vero.ini", Percorso(), ec);
    // MinGW-w64's standard library makes no symbolic links on Windows: skipped there, and under Wine.
    if (ec) {
        GTEST_SKIP() << "symbolic links are not available here: " << ec.message();
    }
    ASSERT_TRUE(profilo_.Scrivi("A", "a", "2"));
    // A replacement made at the link's own path would leave a regular file there and the old text
    // in vero.ini. The new text has to reach the file the link points to.
    EXPECT_TRUE(fs::is_symlink(Percorso()));
    EXPECT_EQ(cartella_.Leggi("vero.ini"), "[A]\r\na=2\r\n");
}

} // namespace
} // namespace veltricanto::test
