// What a full disk or a call log taken away under the program leaves: no call is lost, cut short or left as a
// blank record, and the totals agree with the log.
#include "ContatoreGuasti.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace veltricanto::test {
namespace {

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
