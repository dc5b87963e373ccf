// The holidays the meter chooses bands with: read at start-up, saved from the configuration window, and taken
// by a running call at its next pulse.
#include "ContatoreTest.h"

#include <filesystem>
#include <string>

namespace veltricanto::test {
namespace {

// TUT's pulse lengths: band 1 (a weekday morning) 170 s, band 3 (a holiday morning) 300 s.
constexpr double ScattoFeriale = 170;
constexpr double ScattoFestivo = 300;

TEST_F(ContatoreTest, SenzaSezioneValgonoLeOttoDateENienteVieneScritto) {
    Avvia();
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), FestiviPredefiniti());
    EXPECT_EQ(contatore->Configurazione().Campi().Festivi, "01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12");
    EXPECT_FALSE(contatore->Configurazione().Campi().Pasquetta);
    EXPECT_TRUE(avvisi.Prendi().empty());

    // An OK that changed no holiday leaves the file without the section.
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaFestivi();
    }
    contatore->Termina();
    EXPECT_EQ(Chiave("Festivi", "Date"), "<assente>");
    EXPECT_EQ(Chiave("Festivi", "Pasquetta"), "<assente>");
}

TEST_F(ContatoreTest, LaListaDelFileDecideLaFasciaGiaAllAvvio) {
    // Tuesday 2 June 1998, 10.15: a weekday unless the list says otherwise.
    orologio.Imposta(1998, 6, 2, 10, 15, 0);
    cartella.Scrivi("Cost.ini", "[Festivi]\r\nDate=02/06,08/12\r\nPasquetta=1\r\n");
    Avvia();
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}, {8, 12}}, true}));
    EXPECT_EQ(contatore->Configurazione().Campi().Festivi, "02/06,08/12");
    EXPECT_TRUE(contatore->Configurazione().Campi().Pasquetta);
    EXPECT_EQ(Testi().Durata, " 300");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(ContatoreTest, UnaSezioneGuastaSiDiceUnaVoltaEIlContatoreVaAvanti) {
    orologio.Imposta(1998, 6, 2, 10, 15, 0);
    cartella.Scrivi("Cost.ini", "[Festivi]\r\nDate=31/04,02/06,Natale\r\nPasquetta=forse\r\n");
    Avvia();
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    for (const char* nominato : {"Cost.ini", "[Festivi]", "«31/04»", "«Natale»", "«forse»"})
        EXPECT_NE(detti[0].find(nominato), std::string::npos) << nominato << " in: " << detti[0];
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}}, false}));
    // The window shows the list as stored, so the user can mend it.
    EXPECT_EQ(contatore->Configurazione().Campi().Festivi, "31/04,02/06,Natale");

    contatore->PremiStart();
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), ScattoFestivo);
    Secondi(300);
    EXPECT_EQ(Testi().Scatti, "2");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(ContatoreTest, UnaListaSalvataValeDalProssimoScattoDellaChiamataInCorso) {
    // Monday 3 June 1996, 10.15: a weekday's 170 s pulse.
    Avvia();
    contatore->PremiStart();
    Secondi(100);

    contatore->Configurazione().ImpostaFestivi("03/06");
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), FestiviPredefiniti()) << "typed, not yet saved";
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaFestivi();
    }
    EXPECT_EQ(Chiave("Festivi", "Date"), "03/06");
    EXPECT_EQ(Chiave("Festivi", "Pasquetta"), "0");
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{3, 6}}, false}));

    // The running pulse keeps its length and nothing is charged for the change.
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), ScattoFeriale - 100);
    EXPECT_EQ(Testi().Scatti, "1");
    Secondi(70);
    EXPECT_EQ(Testi().Scatti, "2");
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), ScattoFestivo);

    // Back to the historical list halfway through the holiday's pulse: the next one is a weekday's again.
    contatore->Configurazione().ImpostaFestivi("01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12");
    Secondi(150);
    contatore->Configurazione().SalvaFestivi();
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), ScattoFestivo - 150);
    Secondi(150);
    EXPECT_EQ(Testi().Scatti, "3");
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), ScattoFeriale);
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(ContatoreTest, LaPasquettaSalvataRendeFestivoIlLunediDiPasqua) {
    // Monday 1 April 2024, Easter Monday, not in the historical list.
    orologio.Imposta(2024, 4, 1, 10, 15, 0);
    Avvia();
    EXPECT_EQ(Testi().Durata, " 170");
    contatore->Configurazione().ImpostaPasquetta(true);
    contatore->Configurazione().SalvaFestivi();
    EXPECT_EQ(Chiave("Festivi", "Pasquetta"), "1");
    EXPECT_EQ(Chiave("Festivi", "Date"), "01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12");
    contatore->PremiStart();
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), ScattoFestivo);
}

TEST_F(ContatoreTest, UnaListaConDateNonValideSiSalvaComeScrittaEDiceCosaNonConta) {
    Avvia();
    contatore->Configurazione().ImpostaFestivi("02/06, 31/04 ,08/12");
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaFestivi();
    }
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("«31/04» non è una data: aprile ha i giorni da 01 a 30."), std::string::npos)
        << detti[0];
    EXPECT_EQ(Chiave("Festivi", "Date"), "02/06, 31/04 ,08/12");
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}, {8, 12}}, false}));

    // The next OK, with nothing changed, says nothing again.
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaFestivi();
    }
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(ContatoreTest, UnSalvataggioFallitoSiRiprovaAlProssimoOk) {
    Avvia();
    const std::string prima = cartella.Leggi("Cost.ini");
    std::filesystem::permissions(cartella / "Cost.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    contatore->Configurazione().ImpostaFestivi("02/06");
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaFestivi();
    }
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos);
    EXPECT_EQ(cartella.Leggi("Cost.ini"), prima);
    // The list stays in use for this run, as every edited setting does.
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}}, false}));

    std::filesystem::permissions(cartella / "Cost.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaFestivi();
    }
    EXPECT_EQ(Chiave("Festivi", "Date"), "02/06");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

} // namespace
} // namespace veltricanto::test
