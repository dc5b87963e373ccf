// The files of another copy: told beside those in use, taken whole only on the user's word with the files in
// use kept in a dated folder, and a refusal remembered for those very files.
#include "config/CopiaPrecedente.h"

#include "supporto/CartellaTemporanea.h"
#include "supporto/RegistroInMemoria.h"
#include "supporto/ServiziFinti.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace veltricanto::test {
namespace {

namespace fs = std::filesystem;

const DataOra Adesso{2027, 1, 4, 1, 22, 40, 5, 0};

std::string LeggiFile(const fs::path& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Ini(const std::string& numero, const std::string& totale) {
    return "[Chiamate Totali]\r\nNumero=" + numero +
           "\r\n[Tempo Totale]\r\nTempo=01.02.03\r\n[Data]\r\nDal=03/06/96" +
           "\r\n[Costo Totale]\r\nTotale=" + totale + "\r\n";
}

class CopiaPrecedenteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The old program's folder: two calls; the folder in use: one, of another day.
        altra.Scrivi("Cost.ini", Ini("2", "755,65"));
        ScriviRegistro(altra / "costi.rec",
                       {NuovaChiamata("1996/05/02", "9.05.03", "9.06.08", "00.01.05", 2, 302.26),
                        NuovaChiamata("1996/05/03", "10.00.00", "10.03.00", "00.03.00", 3, 453.39)});
        dati.Scrivi("Cost.ini", Ini("1", "151,13"));
        ScriviRegistro(dati / "costi.rec",
                       {NuovaChiamata("2027/01/04", "22.00.00", "22.01.00", "00.01.00", 1, 151.13)});
        primaAltra = {altra.Leggi("Cost.ini"), altra.Leggi("costi.rec")};
        primaDati = {dati.Leggi("Cost.ini"), dati.Leggi("costi.rec")};
    }
    void Offri() { OffriCopiaAccanto(altra.Percorso(), dati.Percorso(), Adesso, conferma, avvisi); }
    fs::path Salvati() const { return dati / "Dati sostituiti il 2027-01-04 22.40.05"; }

    CartellaTemporanea altra;
    CartellaTemporanea dati;
    std::pair<std::string, std::string> primaAltra, primaDati;
    ConfermaFinta conferma;
    CodaAvvisi avvisi;
};

TEST_F(CopiaPrecedenteTest, LaDomandaDiceChiamateETotaliDaUnaParteEDallAltra) {
    const std::optional<std::string> domanda = DomandaImportazione(altra.Percorso(), dati.Percorso());
    ASSERT_TRUE(domanda);
    const std::string trovati =
        "2 chiamate registrate; totali: 2 chiamate, 01.02.03, 755,65 lire, dal 03/06/96";
    const std::string inUso =
        "1 chiamata registrata; totali: 1 chiamate, 01.02.03, 151,13 lire, dal 03/06/96";
    EXPECT_NE(domanda->find(trovati), std::string::npos) << *domanda;
    EXPECT_NE(domanda->find(inUso), std::string::npos) << *domanda;
    EXPECT_LT(domanda->find(trovati), domanda->find(inUso));
    EXPECT_NE(domanda->find("non vengono uniti"), std::string::npos);

    // Nothing to offer: the same files, or none.
    dati.Scrivi("Cost.ini", primaAltra.first);
    dati.Scrivi("costi.rec", primaAltra.second);
    EXPECT_FALSE(DomandaImportazione(altra.Percorso(), dati.Percorso()));
    CartellaTemporanea vuota;
    EXPECT_FALSE(DomandaImportazione(vuota.Percorso(), dati.Percorso()));
}

TEST_F(CopiaPrecedenteTest, AllOkIFileDellAltraCopiaPrendonoIlPostoEIPrecedentiRestanoDatati) {
    Offri();
    ASSERT_EQ(conferma.domande.size(), 1u);
    EXPECT_EQ(dati.Leggi("Cost.ini"), primaAltra.first);
    EXPECT_EQ(dati.Leggi("costi.rec"), primaAltra.second);
    EXPECT_EQ(LeggiFile(Salvati() / "Cost.ini"), primaDati.first);
    EXPECT_EQ(LeggiFile(Salvati() / "costi.rec"), primaDati.second);
    EXPECT_EQ(altra.Leggi("Cost.ini"), primaAltra.first); // the other copy's files stay as they were
    EXPECT_TRUE(avvisi.Prendi().empty());
    // The program starts on them and writes its Cost.ini: the files beside it are not offered again.
    dati.Scrivi("Cost.ini", primaAltra.first + "[Tipo Chiamata]\r\nTipo=0\r\n");
    Offri();
    EXPECT_EQ(conferma.domande.size(), 1u);
}

TEST_F(CopiaPrecedenteTest, UnRifiutoValeFinoACheIFileDellAltraCopiaCambiano) {
    conferma.risposta = false;
    Offri();
    Offri();
    EXPECT_EQ(conferma.domande.size(), 1u);
    EXPECT_EQ(dati.Leggi("Cost.ini"), primaDati.first);
    EXPECT_EQ(dati.Leggi("costi.rec"), primaDati.second);
    EXPECT_FALSE(fs::exists(Salvati()));

    altra.Scrivi("Cost.ini", Ini("3", "900"));
    conferma.risposta = true;
    Offri();
    EXPECT_EQ(conferma.domande.size(), 2u);
    EXPECT_EQ(dati.Leggi("Cost.ini"), Ini("3", "900"));
}

// Never half of each: a file the other copy lacks goes too (it is kept in the dated folder).
TEST_F(CopiaPrecedenteTest, SenzaIlCostIniDellAltraCopiaNonRestaQuelloInUso) {
    fs::remove(altra / "Cost.ini");
    fs::path salvati;
    ASSERT_TRUE(ImportaCopia(altra.Percorso(), dati.Percorso(), Adesso, salvati));
    EXPECT_EQ(salvati, Salvati());
    EXPECT_FALSE(fs::exists(dati / "Cost.ini"));
    EXPECT_EQ(dati.Leggi("costi.rec"), primaAltra.second);
    EXPECT_EQ(LeggiFile(Salvati() / "Cost.ini"), primaDati.first);
}

// A copy that cannot be made leaves the files in use as they are, and says why.
TEST_F(CopiaPrecedenteTest, SeLaCopiaDatataNonSiFaNullaCambiaEVieneDetto) {
    dati.Scrivi("Dati sostituiti il 2027-01-04 22.40.05", "un file al posto della cartella");
    Offri();
    EXPECT_EQ(dati.Leggi("Cost.ini"), primaDati.first);
    EXPECT_EQ(dati.Leggi("costi.rec"), primaDati.second);
    const std::vector<std::string> detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("Veltricanto continua con i suoi file"), std::string::npos) << detti[0];
}

} // namespace
} // namespace veltricanto::test
