// What a crash or a kill under the program leaves: the totals always agree with the log, and no call is
// counted twice.
#include "ContatoreGuasti.h"

namespace veltricanto::test {
namespace {

// Simulates a kill between the meter's write of the log and its write of Cost.ini, then starts a
// new meter on the same folder and checks that the totals have caught up with the log. A step runs
// to its end, the meter is destroyed without a Quit, and the Cost.ini saved before the step is put
// back. Other tests cover totals that cannot be tied to the log, leftover temporary files and
// writes grouped into one action. The class is declared ahead of its definition because the case
// struct takes it by reference and its own base names that struct.
class UccisioneTraRegistroECostIni;

struct CasoUccisione {
    const char* nome;
    std::function<void(UccisioneTraRegistroECostIni&)> prima; // what the run does before the step
    std::function<void(UccisioneTraRegistroECostIni&)> passo; // the step whose Cost.ini write is lost
};

// The using declarations make protected fixture members public, since the lambdas of the cases are
// not members and could not call them otherwise.
class UccisioneTraRegistroECostIni : public ContatoreGuastiTest,
                                     public ::testing::WithParamInterface<CasoUccisione> {
  public:
    using ContatoreGuastiTest::Chiamate;
    using ContatoreGuastiTest::Secondi;
    Contatore& Meter() { return *contatore; }
};

TEST_P(UccisioneTraRegistroECostIni, IlRiavvioPortaITotaliAlRegistroSenzaContareDueVolte) {
    Avvia();
    GetParam().prima(*this);
    // Only the step's changes to Cost.ini are undone; what the preparation saved stays, so the
    // restart has exactly the step to recover.
    UccisoPrimaDiCostIni([&] { GetParam().passo(*this); });

    Avvia();
    TotaliUgualiAlRegistro();
    EXPECT_TRUE(avvisi.Prendi().empty());

    // A second start, and a Quit, add nothing more.
    contatore->Termina();
    Avvia();
    TotaliUgualiAlRegistro();
    contatore->PremiStart();
    Secondi(200);
    contatore->PremiStart();
    TotaliUgualiAlRegistro();
}

// The clock stays in band 1, with pulses of 170 s, so the seconds choose the moment of the kill:
// 100 + 70 ends the first pulse inside the step, while 200 puts that pulse end in the preparation
// and leaves the step only the Stop or the Reset.
INSTANTIATE_TEST_SUITE_P(
    Casi, UccisioneTraRegistroECostIni,
    ::testing::Values(
        CasoUccisione{"AllaPartenzaDellaPrimaChiamata", [](auto&) {},
                      [](auto& m) { m.Meter().PremiStart(); }},
        CasoUccisione{"AllaPartenzaDiUnaChiamataSuccessiva", [](auto& m) { m.Chiamate(2); },
                      [](auto& m) { m.Meter().PremiStart(); }},
        CasoUccisione{"AllaFineDiUnoScatto",
                      [](auto& m) {
                          m.Chiamate(1);
                          m.Meter().PremiStart();
                          m.Secondi(100);
                      },
                      [](auto& m) { m.Secondi(70); }},
        CasoUccisione{"AlloStop",
                      [](auto& m) {
                          m.Meter().PremiStart();
                          m.Secondi(200);
                      },
                      [](auto& m) { m.Meter().PremiStart(); }},
        CasoUccisione{"DopoDueScattiEUnaNuovaChiamata", [](auto& m) { m.Chiamate(1); },
                      [](auto& m) {
                          m.Meter().PremiStart();
                          // Past two pulse ends, 170 and 340, so the call is in its third pulse
                          // when it stops. The restart then has to add this whole call and the one
                          // just begun after it.
                          m.Secondi(345);
                          m.Meter().PremiStart();
                          m.Meter().PremiStart();
                      }},
        // Reset ends the call first: a kill before the zeroed totals are saved leaves the Reset undone.
        CasoUccisione{"AlResetDuranteUnaChiamata",
                      [](auto& m) {
                          m.Meter().PremiStart();
                          m.Secondi(200);
                      },
                      [](auto& m) { m.Meter().PremiReset(); }}),
    NomeDelCaso());

// Reset zeroes the totals but leaves the log's records. Record 1 is the header and the two calls
// before the Reset are records 2 and 3, so the sums start from record 4.
TEST_F(ContatoreGuastiTest, DopoUnResetContanoSoloLeChiamateSeguenti) {
    Avvia();
    Chiamate(2);
    contatore->PremiReset();
    UccisoPrimaDiCostIni([&] { Chiamate(1); });

    Avvia();
    TotaliUgualiAlRegistro(4);
    EXPECT_EQ(Totali().Chiamate, "1");
}

// The typed 40 stands for the two calls already logged. The restart adds just the call that
// Cost.ini missed, giving 41, and does not recount the log from its beginning.
TEST_F(ContatoreGuastiTest, UnTotaleScrittoDallUtenteValePerTuttoIlRegistroFinoALi) {
    Avvia();
    Chiamate(2);
    contatore->Configurazione().ImpostaOther(OtherChiamate, "40");
    contatore->Configurazione().UscitaOther(OtherChiamate);
    UccisoPrimaDiCostIni([&] { Chiamate(1); });

    Avvia();
    EXPECT_EQ(Totali().Chiamate, "41");
}

struct CasoRegistroSconosciuto {
    const char* nome;
    const char* sezioneRegistro; // what Cost.ini says of the log
};

class TotaliSenzaSegnoDelRegistro : public ContatoreGuastiTest,
                                    public ::testing::WithParamInterface<CasoRegistroSconosciuto> {};

// Totals that cannot tell which calls they hold are left as the user had them.
TEST_P(TotaliSenzaSegnoDelRegistro, RestanoComeSono) {
    Avvia();
    Chiamate(3);
    contatore->Termina();
    cartella.Scrivi("Cost.ini",
                    std::string("[Chiamate Totali]\r\nNumero=7\r\n[Costo Totale]\r\nTotale=1000\r\n") +
                        GetParam().sezioneRegistro);

    Avvia();
    EXPECT_EQ(Totali().Chiamate, "7");
    EXPECT_EQ(Totali().CostoTot, "1000");
    // From now on they follow the log.
    contatore->Termina();
    // The start belongs to the step, so the Cost.ini put back is the one the Quit left. The total
    // of 8 needs that file to hold both the 7 and a valid point of the log.
    UccisoPrimaDiCostIni([&] {
        Avvia();
        Chiamate(1);
    });
    Avvia();
    EXPECT_EQ(Totali().Chiamate, "8");
}

// The log holds records 2 to 4. The second case names record 3, which exists but has another date
// and start time; the third has the first call's date and start but points to record 40, past the
// end.
INSTANTIATE_TEST_SUITE_P(
    Casi, TotaliSenzaSegnoDelRegistro,
    ::testing::Values(
        CasoRegistroSconosciuto{"DiUnaVersionePrecedente", ""},
        CasoRegistroSconosciuto{"DiUnAltroRegistro",
                                "[Registro]\r\nRecord=3\r\nData=1995/01/01\r\nInizio=10.00.00\r\n"
                                "Secondi=3\r\nCosto=151.13\r\n"},
        CasoRegistroSconosciuto{"OltreLaFineDelRegistro",
                                "[Registro]\r\nRecord=40\r\nData=1996/06/03\r\nInizio=10.15.00\r\n"
                                "Secondi=3\r\nCosto=151.13\r\n"}),
    NomeDelCaso());

// Just the two names with digits alone between "Cost.ini." and ".tmp" disappear. A letter among
// the digits, no digits, another file's name or a directory is enough to be kept.
TEST_F(ContatoreGuastiTest, LAvvioTogliSoloITemporaneiDiCostIni) {
    for (const char* nome : {"Cost.ini.123.tmp", "Cost.ini.4294967295.tmp", "Cost.ini.12a.tmp",
                             "Cost.ini..tmp", "costi.rec.5.tmp", "Altro.ini.7.tmp"})
        cartella.Scrivi(nome, "x");
    std::filesystem::create_directory(cartella / "Cost.ini.9.tmp");
    Avvia();
    EXPECT_EQ(NomiNellaCartella(cartella.Percorso()),
              (std::vector<std::string>{"Altro.ini.7.tmp", "Cost.ini", "Cost.ini..tmp", "Cost.ini.12a.tmp",
                                        "Cost.ini.9.tmp", "costi.rec", "costi.rec.5.tmp"}));
}

TEST_F(ContatoreGuastiTest, UnAzioneScriveCostIniUnaVoltaSolaTuttoONiente) {
    Avvia();
    // Cost.ini read-only: every write of the action fails, and the user hears of it once.
    std::filesystem::permissions(cartella / "Cost.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    {
        // The group must end with this block: the writes reach the disk when it closes, which is
        // where the single failure notice comes from.
        const GruppoScritture gruppo = contatore->Azione();
        for (int i = 0; i < NumeroProgrammi; ++i)
            contatore->Configurazione().ImpostaProgramma(i, "prog" + std::to_string(i));
        contatore->Configurazione().SalvaProgrammi();
        contatore->Configurazione().ImpostaCosto(IndiceCostoScatto, "200");
        contatore->Configurazione().Salva();
        posti->Scrivi("Config", {10, 20});
    }
    EXPECT_EQ(avvisi.Prendi().size(), 1u);
    EXPECT_EQ(Chiave("Programs", "Text0"), "<assente>");

    std::filesystem::permissions(cartella / "Cost.ini", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    const std::string prima = cartella.Leggi("Cost.ini");
    {
        // Nothing is typed again here: the values of the failed action are still in memory, and
        // saving them once more is enough to store them.
        const GruppoScritture gruppo = contatore->Azione();
        contatore->Configurazione().SalvaProgrammi();
        contatore->Configurazione().Salva();
        // Nothing is written until the action ends, though what it wrote reads back already.
        EXPECT_EQ(cartella.Leggi("Cost.ini"), prima);
        EXPECT_EQ(profilo->Leggi("Programs", "Text5", "", 200), "prog5");
    }
    EXPECT_EQ(Chiave("Programs", "Text5"), "prog5");
    EXPECT_EQ(Chiave("Costo Scatto", "Scatto"), "200");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

} // namespace
} // namespace veltricanto::test
