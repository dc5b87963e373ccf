// What a crash, a full disk or a call log taken away under the program leaves: the totals always agree with
// the log, and no call is lost, cut short or left as a blank record.
#include "ContatoreTest.h"

#include "calllog/CampiRegistro.h"
#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"
#include "supporto/RegistroInMemoria.h"

#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace veltricanto::test {
namespace {

struct Somme {
    long chiamate = 0;
    long secondi = 0;
    double costo = 0;
};

// "hh.mm.ss", " hh.mm.ss" or "hhh.mm.ss" as seconds.
long SecondiDelTesto(const std::string& testo) {
    std::string cifre;
    for (char c : testo) {
        if (c >= '0' && c <= '9')
            cifre += c;
    }
    if (cifre.size() < 5)
        return -1;
    const auto n = cifre.size();
    return std::stol(cifre.substr(0, n - 4)) * 3600 + std::stol(cifre.substr(n - 4, 2)) * 60 +
           std::stol(cifre.substr(n - 2));
}

class ContatoreGuastiTest : public ContatoreTest {
  protected:
    // Every call the log holds, read as another reader would.
    Somme SommeDelRegistro(long dalRecord = 2) const {
        RegistroChiamate altro(cartella / "costi.rec");
        Somme somme;
        if (!altro.Apri())
            return somme;
        for (long n = dalRecord; n <= altro.RecordInteri(); ++n) {
            const auto record = altro.Leggi(n);
            if (!record || Testo(record->DataRec).empty())
                continue;
            ++somme.chiamate;
            somme.secondi += LeggiDurataRecord(record->DurataRec).value_or(-1000000);
            somme.costo += record->CostoRec;
        }
        return somme;
    }

    Somme SommeDiCostIni() const {
        Somme somme;
        somme.chiamate = static_cast<long>(ValoreNumerico(Chiave("Chiamate Totali", "Numero")));
        somme.secondi = SecondiDelTesto(Chiave("Tempo Totale", "Tempo"));
        somme.costo = ValoreNumerico(Chiave("Costo Totale", "Totale"));
        return somme;
    }

    void CostIniUgualeAlRegistro(long dalRecord = 2) const {
        const Somme registro = SommeDelRegistro(dalRecord);
        const Somme ini = SommeDiCostIni();
        EXPECT_EQ(ini.chiamate, registro.chiamate);
        EXPECT_EQ(ini.secondi, registro.secondi);
        EXPECT_NEAR(ini.costo, registro.costo, 0.005);
    }

    // Between calls.
    void TotaliUgualiAlRegistro(long dalRecord = 2) const {
        CostIniUgualeAlRegistro(dalRecord);
        const Somme registro = SommeDelRegistro(dalRecord);
        // The window shows what the file holds.
        EXPECT_EQ(ValoreNumerico(Totali().Chiamate), registro.chiamate);
        EXPECT_EQ(SecondiDelTesto(Totali().TempoTot), registro.secondi);
        EXPECT_NEAR(ValoreNumerico(Totali().CostoTot), registro.costo, 0.005);
    }

    // Quick calls, a Start and a Stop each.
    void Chiamate(int quante) {
        for (int i = 0; i < quante; ++i) {
            contatore->PremiStart();
            Secondi(3);
            contatore->PremiStart();
        }
    }

    // The step runs, the log is written, but Cost.ini stays as it was before the step: a kill between the
    // two writes.
    void UccisoPrimaDiCostIni(const std::function<void()>& passo) {
        const std::string prima = cartella.Leggi("Cost.ini");
        passo();
        contatore.reset(); // no Quit: the program is gone
        cartella.Scrivi("Cost.ini", prima);
    }

    bool Avvisato(const std::vector<std::string>& avvisi, const std::string& parte) const {
        return std::any_of(avvisi.begin(), avvisi.end(),
                           [&](const std::string& a) { return a.find(parte) != std::string::npos; });
    }
};

class UccisioneTraRegistroECostIni;

struct CasoUccisione {
    const char* nome;
    std::function<void(UccisioneTraRegistroECostIni&)> prima; // what the run does before the step
    std::function<void(UccisioneTraRegistroECostIni&)> passo; // the step whose Cost.ini write is lost
};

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

TEST_F(ContatoreGuastiTest, DopoUnResetContanoSoloLeChiamateSeguenti) {
    Avvia();
    Chiamate(2);
    contatore->PremiReset();
    UccisoPrimaDiCostIni([&] { Chiamate(1); });

    Avvia();
    TotaliUgualiAlRegistro(4);
    EXPECT_EQ(Totali().Chiamate, "1");
}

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
    UccisoPrimaDiCostIni([&] {
        Avvia();
        Chiamate(1);
    });
    Avvia();
    EXPECT_EQ(Totali().Chiamate, "8");
}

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

#ifndef _WIN32
// The disk is full past the file's length: a write there fails part way, as on a full disk.
class DiscoPieno {
  public:
    explicit DiscoPieno(std::uintmax_t spazio) {
        previsto_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit limite = prima_;
        limite.rlim_cur = spazio;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DiscoPieno() { SpazioTornato(); }
    void SpazioTornato() {
        ::setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, previsto_);
    }

  private:
    rlimit prima_{};
    void (*previsto_)(int) = nullptr;
};

TEST_F(ContatoreGuastiTest, UnaChiamataCheNonSiPuoAnnotareRestaInMemoriaEArrivaQuandoCeSpazio) {
    Avvia();
    Chiamate(10); // a log longer than Cost.ini, so only the log meets the full disk
    avvisi.Prendi();
    const auto lunghezza = std::filesystem::file_size(cartella / "costi.rec");
    DiscoPieno pieno(lunghezza + 4);

    contatore->PremiStart();
    EXPECT_EQ(std::filesystem::file_size(cartella / "costi.rec"), lunghezza); // no partial record
    auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("La chiamata del 03/06/1996 iniziata alle 10.15.30 non è ancora annotata"),
              std::string::npos)
        << detti[0];
    CostIniUgualeAlRegistro(); // Cost.ini keeps the totals of the log
    EXPECT_EQ(ValoreNumerico(Chiave("Chiamate Totali", "Numero")), 10);

    Secondi(170); // a pulse end that cannot write either: said once
    EXPECT_TRUE(avvisi.Prendi().empty());
    contatore->PremiStart(); // nor can the Stop
    EXPECT_TRUE(avvisi.Prendi().empty());
    EXPECT_EQ(std::filesystem::file_size(cartella / "costi.rec"), lunghezza);

    pieno.SpazioTornato();
    contatore->PremiStart(); // the next call writes the one before first, in its own record
    detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("è ora annotata"), std::string::npos) << detti[0];
    Secondi(5);
    contatore->PremiStart();
    EXPECT_EQ(Record(12)->ScattiRec, 2);
    EXPECT_EQ(Record(12)->DurataRec, "00.02.50");
    EXPECT_EQ(Record(13)->ScattiRec, 1);
    TotaliUgualiAlRegistro();
    EXPECT_EQ(ValoreNumerico(Chiave("Chiamate Totali", "Numero")), 12);
}

TEST_F(ContatoreGuastiTest, UnQuitColDiscoPienoDiceLaChiamataPersaETieneITotaliDelRegistro) {
    Avvia();
    Chiamate(10);
    avvisi.Prendi();
    DiscoPieno pieno(std::filesystem::file_size(cartella / "costi.rec"));
    contatore->PremiStart();
    Secondi(200);
    contatore->Termina();
    pieno.SpazioTornato();

    const auto detti = avvisi.Prendi();
    ASSERT_FALSE(detti.empty());
    EXPECT_TRUE(
        Avvisato(detti, "03/06/1996 dalle 10.15.30 alle 10.18.50, durata 00.03.20, 2 scatti, costo 302.26"));
    Avvia();
    TotaliUgualiAlRegistro();
    EXPECT_FALSE(Record(12).has_value());
}

struct CasoAttesaAlQuit {
    const char* nome;
    bool reset; // the call is ended by Reset rather than by Stop
};

class RecordInAttesaAlQuit : public ContatoreGuastiTest,
                             public ::testing::WithParamInterface<CasoAttesaAlQuit> {};

// The record of a call ended on a full disk waits in memory; space comes back before Quit, which writes it,
// and the totals then agree with the log without a later start counting it again.
TEST_P(RecordInAttesaAlQuit, IlQuitLoScriveEITotaliLoContanoUnaVolta) {
    Avvia();
    Chiamate(10);
    contatore->PremiStart();
    Secondi(100);
    {
        DiscoPieno pieno(std::filesystem::file_size(cartella / "costi.rec") - 1);
        Secondi(70); // the pulse end cannot rewrite the record
        if (GetParam().reset)
            contatore->PremiReset();
        else
            contatore->PremiStart();
    }
    avvisi.Prendi();
    contatore->Termina();
    EXPECT_TRUE(Avvisato(avvisi.Prendi(), "è ora annotata"));
    EXPECT_EQ(Record(12)->ScattiRec, 2);
    const long dal = GetParam().reset ? 13 : 2;
    CostIniUgualeAlRegistro(dal);
    Avvia();
    TotaliUgualiAlRegistro(dal);
}

INSTANTIATE_TEST_SUITE_P(Casi, RecordInAttesaAlQuit,
                         ::testing::Values(CasoAttesaAlQuit{"DopoLoStop", false},
                                           CasoAttesaAlQuit{"DopoIlReset", true}),
                         NomeDelCaso());
#endif

struct CasoRegistroTolto {
    const char* nome;
    // False when the system does not let it happen (Windows keeps an open file from being deleted or
    // replaced).
    std::function<bool(const CartellaTemporanea&)> togli;
    const char* avviso;
    long record; // where the running call goes in the log found at its path
};

class RegistroToltoDuranteLaChiamata : public ContatoreGuastiTest,
                                       public ::testing::WithParamInterface<CasoRegistroTolto> {};

TEST_P(RegistroToltoDuranteLaChiamata, SiRiapreESiAnnotaLaChiamataAlSuoPosto) {
    Avvia();
    Chiamate(3);
    contatore->PremiStart();
    Secondi(100);
    avvisi.Prendi();
    if (!GetParam().togli(cartella))
        GTEST_SKIP() << "the system keeps the open log where it is";

    Secondi(70); // the pulse end writes the call
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find(GetParam().avviso), std::string::npos) << detti[0];
    EXPECT_EQ(contatore->Chiamata().NumeroRecord, GetParam().record);
    contatore->PremiStart();
    const auto record = Record(GetParam().record);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->OraInizioRec, "10.15.09");
    EXPECT_EQ(record->ScattiRec, 2);
    EXPECT_EQ(Record(1)->ScattiRec, GetParam().record);
    EXPECT_EQ(Totali().Chiamate, "4"); // the totals lose nothing of what was paid

    // A restart finds the totals in step with the log they now follow.
    contatore.reset();
    Avvia();
    EXPECT_EQ(Totali().Chiamate, "4");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RegistroToltoDuranteLaChiamata,
    ::testing::Values(CasoRegistroTolto{"Cancellato",
                                        [](const auto& c) {
                                            std::error_code errore;
                                            return std::filesystem::remove(c / "costi.rec", errore);
                                        },
                                        "è stato cancellato, spostato o sostituito", 2},
                      CasoRegistroTolto{"Sostituito",
                                        [](const auto& c) {
                                            c.Scrivi("altro.rec", std::string(44 * 2, ' '));
                                            std::error_code errore;
                                            std::filesystem::rename(c / "altro.rec", c / "costi.rec", errore);
                                            return !errore;
                                        },
                                        "è stato cancellato, spostato o sostituito", 3},
                      CasoRegistroTolto{"Accorciato",
                                        [](const auto& c) {
                                            std::filesystem::resize_file(c / "costi.rec", 44 * 2 + 10);
                                            return true;
                                        },
                                        "è stato accorciato", 3}),
    NomeDelCaso());

// Zero bytes appended to the log, as a crash leaves them on some file systems, are no calls.
TEST_F(ContatoreGuastiTest, IRecordDiZeriNonCambianoITotali) {
    Avvia();
    Chiamate(1);
    contatore->Termina();
    const std::string prima = cartella.Leggi("Cost.ini");
    cartella.Scrivi("costi.rec", cartella.Leggi("costi.rec") + std::string(3 * LunghezzaRecord, '\0'));

    Avvia();
    EXPECT_EQ(Totali().Chiamate, "1");
    EXPECT_EQ(SommeDiCostIni().costo, ValoreNumerico(" 151.13"));
    EXPECT_TRUE(avvisi.Prendi().empty());
    contatore->Termina();
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "1");
}

struct CasoSegnoDanneggiato {
    const char* nome;
    const char* riga;  // the line of [Registro] changed
    const char* nuova; // what takes its place; empty to delete it
    friend void PrintTo(const CasoSegnoDanneggiato& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class SegnoDanneggiato : public ContatoreGuastiTest,
                         public ::testing::WithParamInterface<CasoSegnoDanneggiato> {};

// A point of the log edited by hand or damaged is not used: nothing is counted twice, no total moves by a
// figure the log does not hold, and the user is told once.
TEST_P(SegnoDanneggiato, NonContaNullaDueVolteELoDiceUnaVolta) {
    Avvia();
    contatore->PremiStart();
    Secondi(520); // four pulses: 604.52 lire
    contatore->PremiStart();
    contatore->Termina();
    ASSERT_EQ(Chiave("Registro", "Costo"), "604.52");
    const Somme prima = SommeDiCostIni();
    ASSERT_EQ(prima.chiamate, 1);

    std::string ini = cartella.Leggi("Cost.ini");
    const std::size_t riga = ini.find(GetParam().riga);
    ASSERT_NE(riga, std::string::npos);
    const std::size_t fineRiga = ini.find('\n', riga) + 1;
    ini.replace(riga, fineRiga - riga, std::string(GetParam().nuova));
    cartella.Scrivi("Cost.ini", ini);

    Avvia();
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("[Registro]"), std::string::npos) << detti[0];
    const Somme dopo = SommeDiCostIni();
    EXPECT_EQ(dopo.chiamate, prima.chiamate);
    EXPECT_EQ(dopo.secondi, prima.secondi);
    EXPECT_NEAR(dopo.costo, prima.costo, 0.005);

    // Once: the point is the log's own again, and the totals follow it.
    contatore->Termina();
    Avvia();
    EXPECT_TRUE(avvisi.Prendi().empty());
    Chiamate(1);
    TotaliUgualiAlRegistro();
}

INSTANTIATE_TEST_SUITE_P(
    Casi, SegnoDanneggiato,
    ::testing::Values(CasoSegnoDanneggiato{"SenzaCosto", "Costo=", ""},
                      CasoSegnoDanneggiato{"SenzaSecondi", "Secondi=", ""},
                      CasoSegnoDanneggiato{"SenzaRecord", "Record=", ""},
                      CasoSegnoDanneggiato{"CostoConLaVirgola", "Costo=", "Costo=604,52\r\n"},
                      CasoSegnoDanneggiato{"CostoNegativo", "Costo=", "Costo=-1000000\r\n"},
                      CasoSegnoDanneggiato{"CostoOltreLaChiamata", "Costo=", "Costo=604.53\r\n"},
                      CasoSegnoDanneggiato{"SecondiOltreLaChiamata", "Secondi=", "Secondi=521\r\n"},
                      CasoSegnoDanneggiato{"RecordCheNonENumero", "Record=", "Record=1e30\r\n"},
                      CasoSegnoDanneggiato{"AltraOraDiInizio", "Inizio=", "Inizio=10.15.01\r\n"}),
    NomeDelCaso());

// The notice of a full log asks to move it away: done while the program runs, the next Start begins a new
// log at the same path, without a restart.
TEST_F(ContatoreGuastiTest, UnRegistroPienoSpostatoVieneRifattoAlloStartSeguente) {
    const RecordChiamata chiamata =
        NuovaChiamata("1996/06/02", "10.00.00", "10.01.00", "00.01.00", 1, 151.13);
    const BytesRecord bytes = CodificaRecord(chiamata);
    const BytesRecord intestazione = CodificaRecord(RecordIntestazione(NumeroRecordMassimo));
    std::string pieno(intestazione.begin(), intestazione.end());
    for (long numero = 2; numero <= NumeroRecordMassimo; ++numero)
        pieno.append(bytes.begin(), bytes.end());
    cartella.Scrivi("costi.rec", pieno);
    Avvia();
    avvisi.Prendi();

    contatore->PremiStart();
    EXPECT_FALSE(contatore->ChiamataInCorso());
    auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("è pieno"), std::string::npos) << detti[0];
#ifdef _WIN32
    EXPECT_NE(detti[0].find("dopo aver chiuso Veltricanto"), std::string::npos) << detti[0];
    GTEST_SKIP() << "Windows non lascia spostare un file aperto: il registro si sposta dopo aver chiuso "
                    "Veltricanto";
#else
    EXPECT_NE(detti[0].find("mentre Veltricanto è aperto o dopo averlo chiuso"), std::string::npos);
#endif

    std::filesystem::rename(cartella / "costi.rec", cartella / "costi-1996.rec");
    contatore->PremiStart();
    ASSERT_TRUE(contatore->ChiamataInCorso());
    detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("spostato"), std::string::npos) << detti[0];
    EXPECT_EQ(contatore->Chiamata().NumeroRecord, 2);
    Secondi(3);
    contatore->PremiStart();
    EXPECT_EQ(std::filesystem::file_size(cartella / "costi.rec"), 2 * LunghezzaRecord);
    EXPECT_EQ(Record(2)->OraInizioRec, "10.15.00");
    EXPECT_EQ(std::filesystem::file_size(cartella / "costi-1996.rec"), pieno.size());
    TotaliUgualiAlRegistro();
}

} // namespace
} // namespace veltricanto::test
