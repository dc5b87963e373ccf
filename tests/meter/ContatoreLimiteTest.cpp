// The monthly spending limit: each threshold told once, at the pulse end or the start-up that finds it
// reached, remembered across restarts and started afresh in a new month or with a new limit.
#include "ContatoreTest.h"

#include "stats/PeriodoBolletta.h"
#include "supporto/RegistroInMemoria.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

// The days before Monday 3 June 1996 (the fixture's today): 650 lire in June, more in May that do not count.
const std::vector<RecordChiamata> PrimaDiOggi = {
    NuovaChiamata("1996/05/31", "20.00.00", "21.00.00", "01.00.00", 30, 4533.90),
    NuovaChiamata("1996/06/01", "10.00.00", "10.20.00", "00.20.00", 4, 650),
};

std::string Limite(const std::string& chiavi) {
    return "[Limite Spesa]\r\n" + chiavi;
}

class ContatoreLimiteTest : public ContatoreTest {
  protected:
    void Prepara(const std::vector<RecordChiamata>& chiamate, const std::string& ini) {
        ScriviRegistro(cartella / "costi.rec", chiamate);
        cartella.Scrivi("Cost.ini", ini);
    }
    void Riavvia() {
        contatore->Termina();
        Avvia();
    }
    // Every notice given since the last look, which must be one.
    std::string UnAvviso() {
        const auto detti = avvisi.Prendi();
        EXPECT_EQ(detti.size(), 1U);
        return detti.empty() ? std::string() : detti.front();
    }
    void SalvaLimite(const std::string& testo) {
        contatore->Configurazione().ImpostaLimiteSpesa(testo);
        {
            const GruppoScritture gruppo = contatore->Azione();
            contatore->Configurazione().SalvaLimiteSpesa();
        }
    }
};

// A pulse costs 151.13 lire with VAT and lasts 170 s on a weekday morning.
TEST_F(ContatoreLimiteTest, OgniSogliaUnaVoltaAncheDopoUnRiavvioEIlMeseNuovoRicomincia) {
    Prepara(PrimaDiOggi, Limite("Mensile=1000\r\n"));
    Avvia();
    EXPECT_TRUE(avvisi.Prendi().empty()) << "65 % of the limit";

    // The first pulse, charged at the start, reaches 80 %.
    contatore->PremiStart();
    EXPECT_EQ(UnAvviso(), "Spese di Giugno 1996: raggiunto l'80 % del limite di spesa mensile.\n"
                          "Spesa finora: 801,13 lire su un limite di 1000 lire.\n"
                          "Stima a fine mese: 8011 lire.");
    Secondi(170);
    EXPECT_EQ(UnAvviso(), "Spese di Giugno 1996: raggiunto il 90 % del limite di spesa mensile.\n"
                          "Spesa finora: 952,26 lire su un limite di 1000 lire.\n"
                          "Stima a fine mese: 9523 lire.");
    Secondi(170);
    EXPECT_EQ(UnAvviso(), "Spese di Giugno 1996: raggiunto il limite di spesa mensile (100 %).\n"
                          "Spesa finora: 1103,39 lire su un limite di 1000 lire.\n"
                          "Stima a fine mese: 11034 lire.");
    // Told, not stopped: the call and its pulses go on, and nothing more is said.
    Secondi(3 * 170);
    EXPECT_TRUE(avvisi.Prendi().empty());
    EXPECT_TRUE(contatore->ChiamataInCorso());
    EXPECT_TRUE(contatore->TimerAttivo());
    EXPECT_EQ(Testi().Scatti, "6");
    contatore->PremiStart();
    EXPECT_EQ(Chiave("Limite Spesa", "Mese"), "1996/06");
    EXPECT_EQ(Chiave("Limite Spesa", "Avvisato"), "100");

    Riavvia();
    contatore->PremiStart();
    Secondi(170);
    contatore->PremiStart();
    EXPECT_TRUE(avvisi.Prendi().empty()) << "June's thresholds were all told before the restart";

    // July starts afresh; a pulse that passes 80 % and 90 % at once tells the higher one only.
    contatore->Termina();
    orologio.Imposta(1996, 7, 1, 10, 15, 0);
    Avvia();
    EXPECT_TRUE(avvisi.Prendi().empty());
    contatore->PremiStart();
    Secondi(4 * 170);
    EXPECT_TRUE(avvisi.Prendi().empty()) << "755,65 lire, 75 %";
    Secondi(170);
    EXPECT_EQ(UnAvviso(), "Spese di Luglio 1996: raggiunto il 90 % del limite di spesa mensile.\n"
                          "Spesa finora: 906,78 lire su un limite di 1000 lire.\n"
                          "Stima a fine mese: 28110 lire.");
    EXPECT_EQ(Chiave("Limite Spesa", "Mese"), "1996/07");
    EXPECT_EQ(Chiave("Limite Spesa", "Avvisato"), "90");
}

// The running call's record is in the log from its start: counted once, with its cost so far.
TEST_F(ContatoreLimiteTest, UnLimiteSalvatoDuranteLaChiamataContaLaChiamataUnaVolta) {
    Prepara(PrimaDiOggi, "");
    Avvia();
    contatore->PremiStart();
    Secondi(170);
    EXPECT_TRUE(avvisi.Prendi().empty()) << "no limit, no notice";

    SalvaLimite("1000");
    EXPECT_EQ(UnAvviso(), "Spese di Giugno 1996: raggiunto il 90 % del limite di spesa mensile.\n"
                          "Spesa finora: 952,26 lire su un limite di 1000 lire.\n"
                          "Stima a fine mese: 9523 lire.");
    Secondi(170);
    EXPECT_NE(UnAvviso().find("1103,39 lire"), std::string::npos);
}

// Cost.ini that cannot take what was told: said once, and the thresholds are still told once each in this
// run.
TEST_F(ContatoreLimiteTest, SeCostIniNonSiScriveLoDiceUnaVoltaESenzaRipetereLeSoglie) {
    Prepara(PrimaDiOggi, Limite("Mensile=1000\r\n"));
    Avvia();
    std::filesystem::permissions(cartella / "Cost.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    contatore->PremiStart();
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 2U) << "the failure and the threshold";
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos) << detti[0];
    EXPECT_EQ(detti[1].find("Spese di Giugno 1996: raggiunto l'80 %"), 0U) << detti[1];
    Secondi(170);
    EXPECT_EQ(UnAvviso().find("Spese di Giugno 1996: raggiunto il 90 %"), 0U);
    Secondi(170);
    EXPECT_EQ(UnAvviso().find("Spese di Giugno 1996: raggiunto il limite"), 0U);
    Secondi(170);
    EXPECT_TRUE(avvisi.Prendi().empty());
    std::filesystem::permissions(cartella / "Cost.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

// A call that began in June and goes on past midnight into July still spends June's money, as the monthly
// view counts it; June is over, so there is no estimate to make.
TEST_F(ContatoreLimiteTest, UnaChiamataOltreLaMezzanotteDiFineMeseContaNelSuoMese) {
    Prepara(PrimaDiOggi, Limite("Mensile=1000\r\n"));
    orologio.Imposta(1996, 6, 30, 23, 59, 0);
    Avvia();
    contatore->PremiStart();
    EXPECT_NE(UnAvviso().find("raggiunto l'80 %"), std::string::npos);
    for (int secondi = 0; secondi < 3600 && Testi().Scatti == "1"; ++secondi)
        Secondi(1);
    ASSERT_EQ(Testi().Scatti, "2");
    ASSERT_EQ(orologio.Adesso().mese, 7);
    EXPECT_EQ(UnAvviso(), "Spese di Giugno 1996: raggiunto il 90 % del limite di spesa mensile.\n"
                          "Spesa finora: 952,26 lire su un limite di 1000 lire.");
}

struct CasoAvvio {
    std::string nome;
    std::vector<RecordChiamata> chiamate;
    std::string ini;
    std::vector<std::string> detto; // what the start-up's one notice says; empty for none
    bool aOgniAvvio = false;        // a fault of the file, told at every start-up until it is mended
    friend void PrintTo(const CasoAvvio& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class ContatoreLimiteAvvioTest : public ::testing::TestWithParam<CasoAvvio>, protected ContatoreDiProva {};

// 950 lire in June, 95 % of a limit of 1000.
const std::vector<RecordChiamata> NovecentoCinquanta = {
    NuovaChiamata("1996/06/01", "10.00.00", "10.20.00", "00.20.00", 4, 650),
    NuovaChiamata("1996/06/02", "10.00.00", "10.20.00", "00.20.00", 2, 300),
};

TEST_P(ContatoreLimiteAvvioTest, UnaSogliaRaggiuntaAProgrammaChiusoSiDiceAllAvvioUnaVolta) {
    const CasoAvvio& caso = GetParam();
    ScriviRegistro(cartella / "costi.rec", caso.chiamate);
    if (!caso.ini.empty())
        cartella.Scrivi("Cost.ini", caso.ini);
    Crea();
    ASSERT_TRUE(contatore->Avvia());
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), caso.detto.empty() ? 0U : 1U);
    for (const std::string& parte : caso.detto)
        EXPECT_NE(detti[0].find(parte), std::string::npos) << parte << " in: " << detti[0];

    contatore->Termina();
    Crea();
    ASSERT_TRUE(contatore->Avvia());
    EXPECT_EQ(avvisi.Prendi(), caso.aOgniAvvio ? detti : std::vector<std::string>{}) << "after a restart";
    contatore->Termina();
    // A file that had no limit gets no section: it behaves as before.
    if (caso.ini.find("[Limite Spesa]") == std::string::npos) {
        EXPECT_EQ(cartella.Leggi("Cost.ini").find("Limite"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ContatoreLimiteAvvioTest,
    ::testing::Values(
        CasoAvvio{"SenzaLimiteNienteComePrima", PrimaDiOggi, "", {}},
        CasoAvvio{"SenzaLimiteConUnFileDiPrima", PrimaDiOggi, "[Costo Totale]\r\nTotale=650\r\n", {}},
        CasoAvvio{"SottoLOttantaNiente", PrimaDiOggi, Limite("Mensile=1000\r\n"), {}},
        CasoAvvio{"LaPiuAltaRaggiunta",
                  NovecentoCinquanta,
                  Limite("Mensile=1000\r\n"),
                  {"Spese di Giugno 1996: raggiunto il 90 %", "950 lire su un limite di 1000 lire",
                   "Stima a fine mese: 9500 lire."}},
        CasoAvvio{"DopoLOttantaGiaDetto",
                  NovecentoCinquanta,
                  Limite("Mensile=1000\r\nMese=1996/06\r\nAvvisato=80\r\n"),
                  {"raggiunto il 90 %"}},
        CasoAvvio{
            "GiaDetta", NovecentoCinquanta, Limite("Mensile=1000\r\nMese=1996/06\r\nAvvisato=90\r\n"), {}},
        CasoAvvio{"DettaIlMesePrimaSiRicomincia",
                  NovecentoCinquanta,
                  Limite("Mensile=1000\r\nMese=1996/05\r\nAvvisato=100\r\n"),
                  {"raggiunto il 90 %"}},
        CasoAvvio{
            "ConIPuntiDelleMigliaia", NovecentoCinquanta, Limite("Mensile=1.000\r\n"), {"raggiunto il 90 %"}},
        CasoAvvio{
            "UnLimiteNonValidoSiDiceENonSiUsa",
            NovecentoCinquanta,
            Limite("Mensile=mille\r\n"),
            {"Cost.ini", "[Limite Spesa]", "«mille» non è un limite di spesa", "Nessun limite è in uso"},
            true}),
    NomeDelCaso{});

TEST_F(ContatoreLimiteTest, LOkSalvaIlLimiteConLeAltreChiaviEUnoNuovoRicominciaLeSoglie) {
    Prepara(NovecentoCinquanta, Limite("Mensile=2000\r\n"));
    Avvia();
    EXPECT_EQ(contatore->Configurazione().Campi().LimiteSpesa, "2000");
    EXPECT_TRUE(avvisi.Prendi().empty()) << "47,5 %";

    // Lowered below what June has spent: told at the OK, and written at its end with what was told.
    contatore->Configurazione().ImpostaLimiteSpesa(" 1.000 ");
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaLimiteSpesa();
        EXPECT_EQ(Chiave("Limite Spesa", "Mensile"), "2000") << "written only at the end of the OK";
    }
    EXPECT_EQ(UnAvviso(), "Spese di Giugno 1996: raggiunto il 90 % del limite di spesa mensile.\n"
                          "Spesa finora: 950 lire su un limite di 1000 lire.\n"
                          "Stima a fine mese: 9500 lire.");
    EXPECT_EQ(Chiave("Limite Spesa", "Mensile"), "1000");
    EXPECT_EQ(Chiave("Limite Spesa", "Mese"), "1996/06");
    EXPECT_EQ(Chiave("Limite Spesa", "Avvisato"), "90");
    EXPECT_EQ(contatore->Configurazione().Campi().LimiteSpesa, "1000") << "shown as saved";
    EXPECT_EQ(contatore->LimiteSpesa(), 1000.0);

    // Raised: its thresholds are all still to come.
    SalvaLimite("1100");
    EXPECT_EQ(UnAvviso(), "Spese di Giugno 1996: raggiunto l'80 % del limite di spesa mensile.\n"
                          "Spesa finora: 950 lire su un limite di 1100 lire.\n"
                          "Stima a fine mese: 9500 lire.");
    EXPECT_EQ(Chiave("Limite Spesa", "Avvisato"), "80");

    // An OK that changed nothing writes and says nothing.
    const std::string prima = cartella.Leggi("Cost.ini");
    SalvaLimite("1100");
    EXPECT_EQ(cartella.Leggi("Cost.ini"), prima);
    EXPECT_TRUE(avvisi.Prendi().empty());

    // Not a limit: told, kept in the box as typed, and the limit in use stays.
    SalvaLimite("12,5");
    EXPECT_EQ(UnAvviso(), "Il limite di spesa mensile non è stato salvato: «12,5» non è un limite di spesa: "
                          "serve un numero intero di lire maggiore di zero, come 50000 o 50.000, oppure "
                          "niente per nessun limite.\nResta in uso il limite di 1100 lire.");
    EXPECT_EQ(contatore->Configurazione().Campi().LimiteSpesa, "12,5");
    EXPECT_EQ(Chiave("Limite Spesa", "Mensile"), "1100");
    EXPECT_EQ(contatore->LimiteSpesa(), 1100.0);

    // Emptied: no limit, and nothing more is told.
    SalvaLimite("");
    EXPECT_TRUE(avvisi.Prendi().empty());
    EXPECT_EQ(Chiave("Limite Spesa", "Mensile"), "");
    EXPECT_FALSE(contatore->LimiteSpesa());
    contatore->PremiStart();
    Secondi(170);
    EXPECT_TRUE(avvisi.Prendi().empty());
}

// A bimonthly bill from the 15th: the limit is the period's, its calls those dated from 15 May to 14 July,
// and its thresholds are told once in the period, which every notice names.
TEST_F(ContatoreLimiteTest, ConIlPeriodoDellaBollettaContaLeChiamateDelPeriodo) {
    std::vector<RecordChiamata> chiamate = PrimaDiOggi;
    chiamate.insert(chiamate.begin(),
                    NuovaChiamata("1996/05/14", "20.00.00", "21.00.00", "01.00.00", 30, 4533.90));
    Prepara(chiamate, Limite("Mensile=6000\r\n") + "[Periodo Bolletta]\r\nMesi=2\r\nInizio=15\r\n");
    Avvia();
    EXPECT_EQ(UnAvviso(), "Spese del periodo dal 15/05 al 14/07: raggiunto l'80 % del limite di spesa del "
                          "periodo.\nSpesa finora: 5183,9 lire su un limite di 6000 lire.\n"
                          "Stima a fine periodo (dal 15/05 al 14/07): 15811 lire.");
    EXPECT_EQ(Chiave("Limite Spesa", "Mese"), "1996/05/15");
    contatore->PremiStart();
    EXPECT_TRUE(avvisi.Prendi().empty()) << "88 %";
    Secondi(170);
    EXPECT_NE(UnAvviso().find("raggiunto il 90 % del limite di spesa del periodo.\nSpesa finora: 5486,16"),
              std::string::npos);
    contatore->PremiStart();

    // Back to the calendar month from the window: June's 650 lire and the call's two pulses only.
    contatore->Configurazione().ImpostaPeriodoBolletta(0, 1);
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaPeriodoBolletta();
    }
    EXPECT_EQ(Chiave("Periodo Bolletta", "Mesi"), "");
    EXPECT_FALSE(contatore->PeriodoBolletta());
    SalvaLimite("1000");
    EXPECT_EQ(UnAvviso(), "Spese di Giugno 1996: raggiunto il 90 % del limite di spesa mensile.\n"
                          "Spesa finora: 952,26 lire su un limite di 1000 lire.\n"
                          "Stima a fine mese: 9523 lire.");
    EXPECT_EQ(Chiave("Limite Spesa", "Mese"), "1996/06");

    contatore->Configurazione().ImpostaPeriodoBolletta(1, RegolaPeriodo::UltimoGiorno);
    {
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaPeriodoBolletta();
    }
    EXPECT_EQ(Chiave("Periodo Bolletta", "Mesi"), "1");
    EXPECT_EQ(Chiave("Periodo Bolletta", "Inizio"), "ultimo");
    EXPECT_EQ(contatore->PeriodoBolletta(), (RegolaPeriodo{1, RegolaPeriodo::UltimoGiorno}));
}

// A stored period that is no period is told at start-up, and the calendar month holds.
TEST_F(ContatoreLimiteTest, UnPeriodoSalvatoNonValidoLoDiceEContaIlMese) {
    Prepara(PrimaDiOggi, Limite("Mensile=700\r\n") + "[Periodo Bolletta]\r\nMesi=3\r\nInizio=15\r\n");
    Avvia();
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 2U);
    EXPECT_NE(detti[0].find("Il periodo della bolletta nella sezione [Periodo Bolletta] di"),
              std::string::npos);
    EXPECT_NE(detti[1].find("Spese di Giugno 1996: raggiunto il 90 %"), std::string::npos);
    EXPECT_FALSE(contatore->PeriodoBolletta());
}

// A call started on the period's last day and going on past midnight spends that period's money, as the
// statistics count it by its record's date; the period after it starts afresh.
TEST_F(ContatoreLimiteTest, UnaChiamataOltreLaFineDelPeriodoContaNelSuoPeriodo) {
    Prepara(PrimaDiOggi, Limite("Mensile=1000\r\n") + "[Periodo Bolletta]\r\nMesi=1\r\nInizio=Ultimo\r\n");
    // The period from 31 May to 29 June holds both calls of the log: 5183,90 lire, beyond the limit.
    orologio.Imposta(1996, 6, 29, 23, 59, 0);
    Avvia();
    EXPECT_NE(
        UnAvviso().find("Spese del periodo dal 31/05 al 29/06: raggiunto il limite di spesa del periodo"),
        std::string::npos);
    contatore->PremiStart();
    for (int secondi = 0; secondi < 3600 && Testi().Scatti == "1"; ++secondi)
        Secondi(1);
    ASSERT_EQ(Testi().Scatti, "2");
    ASSERT_EQ(orologio.Adesso().giorno, 30);
    EXPECT_TRUE(avvisi.Prendi().empty()) << "still the period of 29 June, all told";
    contatore->PremiStart();

    // The next call is the new period's alone: its sixth pulse is 90 % of the limit.
    contatore->PremiStart();
    const auto finoAScatti = [&](const char* scatti) {
        for (int secondi = 0; secondi < 7200 && Testi().Scatti != scatti; ++secondi)
            Secondi(1);
        ASSERT_EQ(Testi().Scatti, scatti);
    };
    finoAScatti("5");
    EXPECT_TRUE(avvisi.Prendi().empty()) << "755,65 lire, 75 %";
    finoAScatti("6");
    EXPECT_NE(UnAvviso().find("Spese del periodo dal 30/06 al 30/07: raggiunto il 90 %"), std::string::npos);
    EXPECT_EQ(Chiave("Limite Spesa", "Mese"), "1996/06/30");
}

} // namespace
} // namespace veltricanto::test
