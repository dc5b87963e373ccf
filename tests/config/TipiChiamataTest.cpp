// Choosing a call type loads its pulse lengths and the pulse cost from Cost.ini or the built-in table; Save
// stores them.
#include "config/TipiChiamata.h"

#include "settings/FileProfilo.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/Esiti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

using test::CartellaTemporanea;

using Durate = std::array<std::string, NumeroFasce>;

// Checks how a call type's five band lengths and the pulse cost travel between Cost.ini, the
// built-in table and the Costo array of the settings. CaricaTipoChiamata stores the chosen type
// and fills Costo; SalvaCostiScatto writes Costo back, the lengths under the section of the
// current TipoChiamata. Several tests make more than one call on the same settings, because what
// Costo held before a load can survive it. The last test covers the step before all this, turning
// stored text into a type from 0 to 5.
Durate DurateDi(const Impostazioni& impostazioni) {
    Durate durate;
    for (std::size_t i = 0; i < durate.size(); ++i) {
        durate[i] = impostazioni.Costo[i];
    }
    return durate;
}

class TipiChiamataTest : public ::testing::Test {
  protected:
    std::string Leggi(std::string_view sezione, std::string_view chiave) const {
        // The default is a text that no test stores, so a missing key can be recognised. The
        // capacity of 200 is far above the values used, so this read does not shorten them itself.
        return profilo.Leggi(sezione, chiave, "<assente>", 200);
    }

    CartellaTemporanea cartella;
    // Must stay below cartella: members are built in declaration order and this path needs the
    // folder. The fixture writes no Cost.ini, so a test that wants stored values writes them
    // first.
    FileProfilo profilo{cartella / "Cost.ini"};
    Impostazioni impostazioni;
};

struct TipoIncorporato {
    int indice;
    std::string didascalia;
    std::string sezione;
    Durate durate;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class SceltaSenzaFile : public TipiChiamataTest, public ::testing::WithParamInterface<TipoIncorporato> {};

TEST_P(SceltaSenzaFile, CaricaLaTabellaIncorporataEScriveIlTipo) {
    const TipoIncorporato& atteso = GetParam();
    const TipoChiamataDati& dati = TipiChiamata[static_cast<std::size_t>(atteso.indice)];
    EXPECT_EQ(dati.didascalia, atteso.didascalia);
    EXPECT_EQ(dati.sezione, atteso.sezione);

    std::string errore;
    ASSERT_TRUE(Riesce(CaricaTipoChiamata(atteso.indice, profilo, impostazioni)));
    EXPECT_EQ(impostazioni.TipoChiamata, atteso.indice);
    EXPECT_EQ(DurateDi(impostazioni), atteso.durate);
    EXPECT_EQ(impostazioni.Costo[IndiceCostoScatto], "127");
    EXPECT_EQ(Leggi("Tipo Chiamata", "Tipo"), std::to_string(atteso.indice));
    // Only the choice is stored; the lengths stay built in until Save.
    EXPECT_EQ(Leggi(atteso.sezione, "8:00-8:30"), "<assente>");
}

// Lengths are compared as text, with the decimal comma kept, and the longest, such as "22,5", just
// fit the four characters a stored length may have. The section completes the test name, as in
// "Tipo_15Km", so it must differ in every row and hold only characters valid there.
INSTANTIATE_TEST_SUITE_P(
    Tipi, SceltaSenzaFile,
    ::testing::Values(
        TipoIncorporato{0, "TUT - Tariffa Urbana a Tempo", "TUT", {"220", "170", "220", "300", "400"}},
        TipoIncorporato{
            1, "Comunicazioni Interurbane Settoriali", "Settoriale", {"120", "84", "120", "168", "240"}},
        TipoIncorporato{2, "Teleselezione - fino a 15 Km", "15Km", {"75", "43", "75", "100", "150"}},
        TipoIncorporato{3, "Teleselezione - dai 15 Km ai 30 Km", "30Km", {"40", "24", "40", "52,5", "80"}},
        TipoIncorporato{
            4, "Teleselezione - dai 30 Km ai 60 Km", "60Km", {"22,5", "15,5", "22,5", "35", "45"}},
        TipoIncorporato{5, "Teleselezione - oltre i 60 Km", "Oltre", {"20", "13,1", "20", "32", "40"}}),
    [](const ::testing::TestParamInfo<TipoIncorporato>& riga) { return "Tipo_" + riga.param.sezione; });

// The order matters because a band's index links everything: Costo[i] is stored under
// ChiaviFasce[i]. Captions begin with a space and keys do not, so one cannot stand in for the
// other.
TEST(FasceDiTariffa, ChiaviEDidascalieNellOrdineDelleFasce) {
    const std::array<std::string_view, NumeroFasce> chiavi{"8:00-8:30", "8:30-13:00", "13:00-18:30",
                                                           "18:30-22:00", "22:00-8:00"};
    const std::array<std::string_view, NumeroFasce> didascalie{
        " 8:00 - 8:30", " 8:30 - 13:00", " 13:00 - 18:30", " 18:30 - 22:00", " 22:00 - 8:00"};
    EXPECT_EQ(ChiaviFasce, chiavi);
    EXPECT_EQ(DidascalieFasce, didascalie);
}

TEST_F(TipiChiamataTest, ChiaviSalvateAssentiEVuote) {
    // Only bands 1 and 4 of "TUT" have a key, so 220, 220 and 300 below come from the built-in
    // table.
    cartella.Scrivi("Cost.ini", "[TUT]\r\n"
                                "8:30-13:00=200\r\n"
                                "22:00-8:00=100,25\r\n"
                                "[Settoriale]\r\n"
                                "8:30-13:00=\r\n"
                                "[Costo Scatto]\r\n"
                                "Scatto=150\r\n");
    ASSERT_TRUE(CaricaTipoChiamata(0, profilo, impostazioni));
    // A stored length wins over the built-in one; one longer than four characters is cut.
    EXPECT_EQ(DurateDi(impostazioni), (Durate{"220", "200", "220", "300", "100,"}));
    EXPECT_EQ(impostazioni.Costo[IndiceCostoScatto], "150");

    // The empty key of "Settoriale" keeps type 0's length for band 1.
    ASSERT_TRUE(CaricaTipoChiamata(1, profilo, impostazioni));
    // A missing key and an empty one differ: bands 0, 2, 3 and 4 have no key and take the built-in
    // lengths of type 1, while band 1 has an empty key and keeps 200 instead of taking 84.
    EXPECT_EQ(DurateDi(impostazioni), (Durate{"120", "200", "120", "168", "240"}));
    EXPECT_EQ(impostazioni.TipoChiamata, 1);
    EXPECT_EQ(Leggi("Tipo Chiamata", "Tipo"), "1");
}

TEST_F(TipiChiamataTest, IlCostoDelloScattoTornaQuelloSalvatoOQuelloIncorporato) {
    struct Caso {
        const char* nome;
        const char* file;
        std::string atteso;
    };
    // The same three cases as for the lengths: no key gives the built-in 127, an empty key leaves
    // the field alone, and "127,50" is cut to four characters, comma included.
    const Caso casi[] = {
        {"assente", "", "127"},
        {"salvato", "[Costo Scatto]\r\nScatto=135\r\n", "135"},
        {"vuoto: resta quello scritto", "[Costo Scatto]\r\nScatto=\r\n", "99"},
        {"troppo lungo", "[Costo Scatto]\r\nScatto=127,50\r\n", "127,"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        cartella.Scrivi("Cost.ini", caso.file);
        // Set again on every pass, since the load before may have replaced it. Being neither built
        // in nor stored, 99 can only remain if the load left the field untouched.
        impostazioni.Costo[IndiceCostoScatto] = "99"; // typed and not saved
        ASSERT_TRUE(CaricaTipoChiamata(2, profilo, impostazioni));
        EXPECT_EQ(impostazioni.Costo[IndiceCostoScatto], caso.atteso);
    }
}

TEST_F(TipiChiamataTest, UnTipoFuoriIntervalloDiventaIlTipoZero) {
    ASSERT_TRUE(CaricaTipoChiamata(7, profilo, impostazioni));
    EXPECT_EQ(impostazioni.TipoChiamata, 0);
    EXPECT_EQ(Leggi("Tipo Chiamata", "Tipo"), "0");
    // 170 is type 0's own length for band 1, so the fallback loads that type's values and does not
    // just correct the number.
    EXPECT_EQ(impostazioni.Costo[1], "170");
}

TEST_F(TipiChiamataTest, UnaScritturaFallitaSiDiceMaICampiSiCaricanoLoStesso) {
    // The folder "manca" does not exist, so the type cannot be written, and reads find no key and
    // fall back to the built-in table.
    FileProfilo irraggiungibile(cartella / "manca" / "Cost.ini");
    std::string errore;
    EXPECT_TRUE(Fallisce(CaricaTipoChiamata(3, irraggiungibile, impostazioni), errore));
    EXPECT_FALSE(errore.empty());
    // A failed load still changes the settings, so a caller must not take the failure to mean that
    // the old type and lengths are in place.
    EXPECT_EQ(impostazioni.TipoChiamata, 3);
    EXPECT_EQ(DurateDi(impostazioni), (Durate{"40", "24", "40", "52,5", "80"}));
    EXPECT_EQ(impostazioni.Costo[IndiceCostoScatto], "127");
}

TEST_F(TipiChiamataTest, SalvaScriveCostoTipoEDurateInQuestOrdine) {
    impostazioni.TipoChiamata = 3;
    // The first five entries are the bands and the sixth is the pulse cost. "8o" ends in a letter,
    // so it would not survive a check for numbers.
    impostazioni.Costo = {"41", "25", "41", "52.5", "8o", "130"};
    std::string errore;
    ASSERT_TRUE(Riesce(SalvaCostiScatto(impostazioni, profilo)));

    // As typed, with no check, and only in the selected type's section.
    EXPECT_EQ(Leggi("Costo Scatto", "Scatto"), "130");
    EXPECT_EQ(Leggi("Tipo Chiamata", "Tipo"), "3");
    for (std::size_t fascia = 0; fascia < NumeroFasce; ++fascia) {
        EXPECT_EQ(Leggi("30Km", ChiaviFasce[fascia]), impostazioni.Costo[fascia]) << ChiaviFasce[fascia];
    }
    const std::string testo = cartella.Leggi("Cost.ini");
    EXPECT_EQ(testo.find("[TUT]"), std::string::npos);

    // A fresh file gets its sections and keys in the order of the writes.
    std::vector<std::size_t> posizioni;
    for (std::string_view parte : {"[Costo Scatto]", "[Tipo Chiamata]", "[30Km]", "8:00-8:30", "8:30-13:00",
                                   "13:00-18:30", "18:30-22:00", "22:00-8:00"}) {
        // find gives the first match, which is enough here: only one type's section is written, so
        // each band key occurs once.
        posizioni.push_back(testo.find(parte));
        // npos is the largest possible position, so without this check a missing last key would
        // still look sorted.
        ASSERT_NE(posizioni.back(), std::string::npos) << parte;
    }
    EXPECT_TRUE(std::is_sorted(posizioni.begin(), posizioni.end())) << testo;
}

TEST_F(TipiChiamataTest, QuelloCheSalvaTornaAllaSceltaSuccessiva) {
    ASSERT_TRUE(CaricaTipoChiamata(0, profilo, impostazioni));
    impostazioni.Costo[1] = "200";
    ASSERT_TRUE(SalvaCostiScatto(impostazioni, profilo));
    // Loading type 1 overwrites band 1 with 84, so the 200 expected at the end can only have come
    // from the file.
    ASSERT_TRUE(CaricaTipoChiamata(1, profilo, impostazioni));
    EXPECT_EQ(impostazioni.Costo[1], "84");
    ASSERT_TRUE(CaricaTipoChiamata(0, profilo, impostazioni));
    EXPECT_EQ(impostazioni.Costo[1], "200");
}

TEST_F(TipiChiamataTest, SalvaSiFermaAllaPrimaScritturaFallita) {
    FileProfilo irraggiungibile(cartella / "manca" / "Cost.ini");
    std::string errore;
    impostazioni.Costo = {"1", "2", "3", "4", "5", "6"};
    EXPECT_TRUE(Fallisce(SalvaCostiScatto(impostazioni, irraggiungibile), errore));
    EXPECT_FALSE(errore.empty());
    // A failed save must not create the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
}

TEST(TipoChiamataValido, SoloDaZeroACinqueArrotondatoAlPari) {
    struct Caso {
        const char* testo;
        int atteso;
    };
    // Comma and point both mark decimals, and halves go to the even number: 2,5 gives 2, 3,5 gives
    // 4 and 4.5 gives 4. The range is checked after rounding, so 5,4 becomes 5 and is kept, while
    // 5,5 becomes 6 and falls back to 0. Reading stops at the first character that does not fit:
    // "2x" gives 2 and "1e9" gives 1, with no exponent. Text without a number, or with one far too
    // large, gives 0.
    const Caso casi[] = {
        {"", 0},
        {"0", 0},
        {"3", 3},
        {"5", 5},
        {" 4", 4},
        {"6", 0},
        {"-1", 0},
        {"2,5", 2},
        {"3,5", 4},
        {"4.5", 4},
        {"5,4", 5},
        {"5,5", 0},
        {"-0,4", 0},
        {"abc", 0},
        {"2x", 2},
        {"1e9", 1},
        {"99999999999999999999", 0},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.testo);
        EXPECT_EQ(TipoChiamataValido(caso.testo), caso.atteso);
    }
}

} // namespace
} // namespace veltricanto::test
