// Calls that start and stop with the network link: the rules of when, and that such a call is the call Start
// and Stop make.
#include "ContatoreTest.h"

#include "common/FormeTesto.h"

#include <ostream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

constexpr const char* ConnessionePpp0 = "[Connessione]\r\nAutomatico=1\r\nInterfaccia=ppp0\r\n";

struct CasoCollegamento {
    const char* nome;
    const char* ini; // Cost.ini before the start
    // In order: A the program starts; U the link comes up, D goes down, V goes away; S Start (or Stop)
    // pressed; R Reset confirmed; O the option turned on for ppp0 and o off, each saved as the
    // configuration window's OK saves it; s one second with its tick; m half a second.
    const char* eventi;
    long chiamate; // records of calls in the log at the end
    bool inCorso;  // a call runs at the end
};

// A failing row is named by its name, not by its bytes.
void PrintTo(const CasoCollegamento& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class RegoleDelCollegamento : public ContatoreTest, public ::testing::WithParamInterface<CasoCollegamento> {
  protected:
    void Opzione(bool accesa) {
        {
            const GruppoScritture gruppo = contatore->Azione();
            contatore->Configurazione().ImpostaConnessioneAutomatica(accesa);
            contatore->Configurazione().ImpostaInterfaccia("ppp0");
            contatore->Configurazione().SalvaConnessione();
        }
    }
};

TEST_P(RegoleDelCollegamento, LeChiamateSeguonoIlCollegamentoELeMani) {
    const auto& caso = GetParam();
    cartella.Scrivi("Cost.ini", caso.ini);
    for (const char* e = caso.eventi; *e; ++e) {
        SCOPED_TRACE(std::string("evento ") + *e + " al posto " + std::to_string(e - caso.eventi));
        switch (*e) {
        case 'A':
            Avvia();
            break;
        case 'U':
            collegamento.Su();
            break;
        case 'D':
            collegamento.Giu();
            break;
        case 'V':
            collegamento.Sparisci();
            break;
        case 'S':
            contatore->PremiStart();
            break;
        case 'R':
            contatore->PremiReset();
            break;
        case 'O':
        case 'o':
            Opzione(*e == 'O');
            break;
        case 's':
            Secondi(1);
            break;
        case 'm':
            orologio.AvanzaMs(500);
            break;
        default:
            FAIL() << "evento sconosciuto";
        }
    }
    EXPECT_EQ(registro->UltimoRecord() - 1, caso.chiamate);
    EXPECT_EQ(contatore->ChiamataInCorso(), caso.inCorso);
    EXPECT_EQ(contatore->TimerAttivo(), caso.inCorso);
    EXPECT_EQ(Testi().CaptionStart, caso.inCorso ? "&Stop" : "&Start");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

constexpr const char* SpentaPpp0 = "[Connessione]\r\nAutomatico=0\r\nInterfaccia=ppp0\r\n";

INSTANTIATE_TEST_SUITE_P(
    Casi, RegoleDelCollegamento,
    ::testing::Values(
        CasoCollegamento{"SuEGiuFannoUnaChiamata", ConnessionePpp0, "AUsssD", 1, false},
        CasoCollegamento{"SparireFermaComeGiu", ConnessionePpp0, "AUsssV", 1, false},
        CasoCollegamento{"SuPerMezzoSecondoEUnaChiamata", ConnessionePpp0, "AUmD", 1, false},
        CasoCollegamento{"DueCollegamentiDueChiamate", ConnessionePpp0, "AUsDsUsD", 2, false},
        CasoCollegamento{"GiuSenzaChiamataNonFaNulla", ConnessionePpp0, "ADsVsD", 0, false},
        CasoCollegamento{"LoStopAManoColCollegamentoSuNonRiparte", ConnessionePpp0, "AUsSsss", 1, false},
        CasoCollegamento{"DopoLoStopAManoRiparteConGiuESu", ConnessionePpp0, "AUsSsDU", 2, true},
        CasoCollegamento{"LoStartAManoEFermatoDalGiu", ConnessionePpp0, "ASsUsD", 1, false},
        CasoCollegamento{"UnoStartAManoDopoLoStopEFermatoDalGiu", ConnessionePpp0, "AUsSSsD", 2, false},
        CasoCollegamento{"DopoUnResetColCollegamentoSuNonRiparte", ConnessionePpp0, "AUsRssDU", 2, true},
        CasoCollegamento{"GiaSuAllAvvioNonParte", ConnessionePpp0, "UAsss", 0, false},
        CasoCollegamento{"GiaSuAllAvvioIlGiuFermaLoStartAMano", ConnessionePpp0, "UASsD", 1, false},
        CasoCollegamento{"OpzioneSpentaNonParte", SpentaPpp0, "AUsD", 0, false},
        CasoCollegamento{"SenzaLeChiaviNonParte", "", "AUsD", 0, false},
        CasoCollegamento{"UnAltraInterfacciaNonConta",
                         "[Connessione]\r\nAutomatico=1\r\nInterfaccia=wwan0\r\n", "AUsD", 0, false},
        CasoCollegamento{"OpzioneSpentaIlGiuNonFermaLoStartAMano", SpentaPpp0, "ASUsD", 1, true},
        CasoCollegamento{"AccesaColCollegamentoSuNonParte", SpentaPpp0, "AUsOss", 0, false},
        CasoCollegamento{"AccesaEPoiSuParte", SpentaPpp0, "AOUs", 1, true},
        CasoCollegamento{"SpentaDuranteLaChiamataNonLaFerma", ConnessionePpp0, "AUsosD", 1, true}),
    NomeDelCaso());

// One run of the program with a folder, a clock and fakes of its own, so two runs can be compared.
struct Prova : ContatoreDiProva {
    explicit Prova(const std::string& ini) {
        cartella.Scrivi("Cost.ini", ini);
        Crea();
        EXPECT_TRUE(contatore->Avvia());
        // Each program takes 2 seconds to start.
        avvio.azione = [this](const std::string&) {
            orologio.Avanza(2);
            return true;
        };
    }
    using ContatoreDiProva::collegamento;
    using ContatoreDiProva::contatore;
    using ContatoreDiProva::orologio;
    using ContatoreDiProva::Secondi;

    // What the user and the files see of the meter.
    std::vector<std::string> Stato() const {
        const TestiCost& t = Testi();
        const TestiTotali& totali = Totali();
        const ValoriChiamata& c = contatore->Chiamata();
        std::vector<std::string> righe{"Titolo=" + t.Titolo,
                                       "TempoConn=" + t.TempoConn,
                                       "Durata=" + t.Durata,
                                       "Scatti=" + t.Scatti,
                                       "CostoL=" + t.CostoL,
                                       "Caption=" + t.CaptionStart,
                                       "TempoTot=" + totali.TempoTot,
                                       "CostoTot=" + totali.CostoTot,
                                       "Chiamate=" + totali.Chiamate,
                                       "Timer=" + std::to_string(contatore->TimerAttivo()),
                                       "Data=" + TestoDataRecord(c.DataChiamata),
                                       "Inizio=" + TestoOraRecord(c.OraInizio),
                                       "Fine=" + (c.OraFine ? TestoOraRecord(*c.OraFine) : ""),
                                       "Numero=" + std::to_string(c.NumeroRecord),
                                       "Tempo=" + Chiave("Tempo Totale", "Tempo"),
                                       "Totale=" + Chiave("Costo Totale", "Totale"),
                                       "NumeroChiamate=" + Chiave("Chiamate Totali", "Numero")};
        for (int i = 0; i < static_cast<int>(contatore->Configurazione().Campi().Other.size()); ++i)
            righe.push_back("Other" + std::to_string(i) + "=" + contatore->Configurazione().Campi().Other[i]);
        righe.push_back("OtherSolaLettura=" +
                        std::to_string(contatore->Configurazione().Campi().OtherSolaLettura));
        for (long n = 1; n <= registro->UltimoRecord(); ++n) {
            const auto r = Record(n);
            righe.push_back("Record" + std::to_string(n) + "=" +
                            (r ? r->DataRec + "|" + r->OraInizioRec + "|" + r->OraFineRec + "|" +
                                     r->DurataRec + "|" + std::to_string(r->ScattiRec) + "|" +
                                     TestoContatore(r->CostoRec)
                               : "illeggibile"));
        }
        for (const auto& riga : avvio.righe)
            righe.push_back("Avviato=" + riga);
        return righe;
    }
};

TEST(ChiamataColCollegamento, ELaChiamataCheFannoStartEStop) {
    const std::string ini = std::string(ConnessionePpp0) +
                            "[Programs]\r\nText0=/bin/uno\r\nText3=/bin/due\r\n[Costo Totale]\r\n"
                            "Totale=1000\r\n[Chiamate Totali]\r\nNumero=4\r\n";
    Prova aMano(ini);
    Prova colCollegamento(ini);
    aMano.orologio.AvanzaMs(700);
    colCollegamento.orologio.AvanzaMs(700);

    aMano.contatore->PremiStart();
    colCollegamento.collegamento.Su();
    EXPECT_EQ(colCollegamento.Stato(), aMano.Stato());
    EXPECT_EQ(TestoOraRecord(colCollegamento.contatore->Chiamata().OraInizio),
              "10.15.00"); // the moment the link was seen up

    aMano.Secondi(200);
    colCollegamento.Secondi(200);
    EXPECT_EQ(colCollegamento.Stato(), aMano.Stato());

    aMano.contatore->PremiStart();
    colCollegamento.collegamento.Giu();
    EXPECT_EQ(colCollegamento.Stato(), aMano.Stato());
    EXPECT_EQ(colCollegamento.contatore->Testi().Scatti, "2"); // 204 seconds: a pulse end on the way
}

// A link up for half a second is a call the tariff charges: its first pulse, in the log and in the totals.
TEST_F(ContatoreTest, UnCollegamentoSuPerMezzoSecondoPagaIlPrimoScatto) {
    cartella.Scrivi("Cost.ini", ConnessionePpp0);
    Avvia();
    collegamento.Su();
    orologio.AvanzaMs(500);
    collegamento.Giu();

    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->OraInizioRec, "10.15.00");
    EXPECT_EQ(record->OraFineRec, "10.15.00");
    EXPECT_EQ(record->DurataRec, "00.00.00");
    EXPECT_EQ(record->ScattiRec, 1);
    EXPECT_DOUBLE_EQ(record->CostoRec, 151.13);
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "1");
    EXPECT_EQ(Chiave("Costo Totale", "Totale"), "151.13");
    EXPECT_EQ(Testi().CaptionStart, "&Start");
}

TEST_F(ContatoreTest, QuitDuranteUnaChiamataDelCollegamentoLaChiudeComeOggi) {
    cartella.Scrivi("Cost.ini", ConnessionePpp0);
    Avvia();
    collegamento.Su();
    Secondi(5);
    contatore->Termina();
    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->OraFineRec, "10.15.05");
    EXPECT_EQ(record->DurataRec, "00.00.05");
    EXPECT_EQ(Record(1)->ScattiRec, 2);
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.05");
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "1");

    // The link going down after Quit writes nothing more.
    const std::string log = cartella.Leggi("costi.rec");
    const std::string ini = cartella.Leggi("Cost.ini");
    orologio.Avanza(1);
    collegamento.Giu();
    collegamento.Su();
    EXPECT_EQ(cartella.Leggi("costi.rec"), log);
    EXPECT_EQ(cartella.Leggi("Cost.ini"), ini);
    EXPECT_TRUE(avvisi.Prendi().empty());
}

// The watch sees the link go down while the meter is held (a frozen desktop): the call ends when it was seen
// down, with the seconds up to then, not when the meter hears of it 80 seconds later.
TEST_F(ContatoreTest, UnCollegamentoVistoGiuMentreIlContatoreEraFermoFinisceAllora) {
    cartella.Scrivi("Cost.ini", ConnessionePpp0);
    Avvia();
    collegamento.Su();
    for (int i = 0; i < 10; ++i) {
        orologio.AvanzaMs(contatore->MsAlProssimoBattito() + 5);
        contatore->Battito();
    }
    orologio.AvanzaMs(600);
    collegamento.visto = orologio.MillisecondiMonotoni();
    orologio.Avanza(80);
    collegamento.Giu();

    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->OraFineRec, "10.15.10");
    EXPECT_EQ(record->DurataRec, "00.00.10");
    EXPECT_EQ(record->ScattiRec, 1);
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.10");
    EXPECT_FALSE(contatore->ChiamataInCorso());
}

// The link goes down while the call's programs are being started: the call ends there, as a Stop pressed
// then ends it, and the meter's timer never runs.
TEST_F(ContatoreTest, UnCollegamentoGiuDuranteILanciFermaLaChiamata) {
    cartella.Scrivi("Cost.ini",
                    std::string(ConnessionePpp0) + "[Programs]\r\nText0=/bin/uno\r\nText1=/bin/due\r\n");
    Avvia();
    avvio.azione = [this](const std::string&) {
        orologio.Avanza(1);
        return true;
    };
    eventi = [this] {
        if (avvio.righe.size() == 1)
            collegamento.Giu();
    };
    collegamento.Su();
    EXPECT_EQ(avvio.righe, (std::vector<std::string>{"/bin/uno"}));
    EXPECT_FALSE(contatore->ChiamataInCorso());
    EXPECT_FALSE(contatore->TimerAttivo());
    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->OraFineRec, "10.15.01");
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "1");
}

TEST_F(ContatoreTest, LaSceltaDelCollegamentoSiSalvaAllOkEVieneSeguitaDaAllora) {
    Avvia();
    EXPECT_EQ(collegamento.seguiti, (std::vector<std::string>{})); // off: nothing to follow, nothing watched
    EXPECT_EQ(contatore->Configurazione().InterfacceDiRete(),
              (std::vector<InterfacciaDiRete>{{"lo", "lo"}, {"eth0", "eth0"}}));

    contatore->Configurazione().ImpostaConnessioneAutomatica(true);
    contatore->Configurazione().ImpostaInterfaccia(" usb0 ");
    EXPECT_TRUE(collegamento.seguiti.empty()); // typing is not choosing
    EXPECT_EQ(Chiave("Connessione", "Automatico"), "<assente>");
    contatore->Configurazione().SalvaConnessione();
    EXPECT_EQ(collegamento.seguito, "usb0");
    EXPECT_EQ(Chiave("Connessione", "Automatico"), "1");
    EXPECT_EQ(Chiave("Connessione", "Interfaccia"), "usb0");

    // The next start follows it again.
    Avvia();
    EXPECT_TRUE(contatore->Configurazione().Campi().ConnessioneAutomatica);
    EXPECT_EQ(contatore->Configurazione().Campi().Interfaccia, "usb0");
    EXPECT_EQ(collegamento.seguito, "usb0");

    contatore->Configurazione().ImpostaConnessioneAutomatica(false);
    contatore->Configurazione().SalvaConnessione();
    EXPECT_EQ(collegamento.seguito, "");
    EXPECT_EQ(Chiave("Connessione", "Automatico"), "0");
    EXPECT_EQ(Chiave("Connessione", "Interfaccia"), "usb0");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

} // namespace
} // namespace veltricanto::test
