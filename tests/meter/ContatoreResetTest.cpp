// Reset, Quit and a session's save while a call runs or between calls: what the log, Cost.ini and the
// window keep.
#include "ContatoreTest.h"

#include "common/ValoreNumerico.h"

namespace veltricanto::test {
namespace {

// Totals stored in Cost.ini are loaded first, so every zero or blank seen after the Reset is a
// change the Reset made, in the window, in the sums and in the file.
TEST_F(ContatoreTest, ResetConfermatoAzzeraITotaliELiSalva) {
    cartella.Scrivi("Cost.ini", "[Tempo Totale]\r\nTempo=10:00:00\r\n[Chiamate Totali]\r\nNumero=4\r\n"
                                "[Costo Totale]\r\nTotale=500\r\n[Data]\r\nDal=01-01-1996\r\n");
    Avvia();
    // The clock moves only after the start-up, so 15 August can come from nothing but the time
    // read at the Reset.
    orologio.Imposta(1996, 8, 15, 9, 0, 0);
    contatore->PremiReset();

    ASSERT_EQ(conferma.domande.size(), 1u);
    EXPECT_EQ(conferma.domande[0].first, "Reset Contatori");
    EXPECT_EQ(conferma.domande[0].second, "Sei Sicuro di Voler Resettare i Contatori ?");
    EXPECT_EQ(conferma.tipi[0], Domanda::Distruttiva);
    EXPECT_EQ(Totali().TempoTot, "00.00.00");
    EXPECT_EQ(Testi().TempoConn, "00.00.00");
    EXPECT_EQ(Totali().CostoTot, "");
    EXPECT_EQ(Totali().Chiamate, "");
    EXPECT_EQ(Testi().Durata, "");
    EXPECT_EQ(Totali().Label2_1, "Totale dal 15/08/96");
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherDataTotali], "15/08/96");
    EXPECT_EQ(contatore->Somme().ChiamateTotali(), 0);
    EXPECT_EQ(contatore->Somme().Tempo().Ore, 0);
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.00");
    // The file keeps the date as month-day-year while the window shows day/month/year: 15 August
    // is 08-15-1996 here and 15/08/96 in the label.
    EXPECT_EQ(Chiave("Data", "Dal"), "08-15-1996");
    // A zero cost and a zero count read back as empty text; only the time keeps its written zero,
    // 00.00.00.
    EXPECT_EQ(Chiave("Costo Totale", "Totale"), "");
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "");
}

TEST_F(ContatoreTest, UnResetConfermatoQuandoIlProgrammaEGiaFinitoNonAzzeraNulla) {
    // The question is still open when a request of the system ends the program.
    struct ConfermaDopoLaFine : Conferma {
        Contatore* contatore = nullptr;
        // Ends the program inside the question and then answers yes, so PremiReset resumes on a
        // Contatore that has already saved its call and totals.
        bool Chiedi(const std::string&, const std::string&, Domanda) override {
            contatore->Termina();
            return true;
        }
    } conferma;
    Crea();
    // The local conferma hides the fixture's, so the Contatore is built again by hand around it,
    // on the same profile and log.
    contatore = std::make_unique<Contatore>(*profilo, *registro,
                                            ServiziContatore{.orologio = orologio,
                                                             .avvio = avvio,
                                                             .conferma = conferma,
                                                             .avvisi = avvisi,
                                                             .collegamento = collegamento},
                                            ',');
    // Each of the two needs the other, so the pointer is filled in after construction; it must be
    // set before PremiReset, which asks the question.
    conferma.contatore = contatore.get();
    ASSERT_TRUE(contatore->Avvia());
    contatore->PremiStart();
    Secondi(5);
    contatore->PremiReset();
    // These are the values Termina saved: one call of 5 s. A Reset carried through after it would
    // have left the number blank.
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "1");
    EXPECT_EQ(Record(2)->DurataRec, "00.00.05");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(ContatoreTest, ResetAnnullatoNonCambiaNulla) {
    Avvia();
    contatore->PremiStart();
    Secondi(3);
    const TestiTotali prima = Totali();
    // The whole file is compared, so a refused Reset must not write even a key with an unchanged
    // value.
    const std::string ini = cartella.Leggi("Cost.ini");
    conferma.risposta = false;
    contatore->PremiReset();
    EXPECT_EQ(Totali().TempoTot, prima.TempoTot);
    EXPECT_EQ(Totali().CostoTot, prima.CostoTot);
    EXPECT_TRUE(contatore->TimerAttivo());
    EXPECT_EQ(cartella.Leggi("Cost.ini"), ini);
}

TEST_F(ContatoreTest, ResetDuranteUnaChiamataLaFermaSenzaStopEAnnotaLaChiamata) {
    Avvia();
    contatore->PremiStart();
    Secondi(20);
    contatore->PremiReset();

    EXPECT_FALSE(contatore->TimerAttivo());
    EXPECT_EQ(Testi().CaptionStart, "&Start");
    EXPECT_EQ(Testi().Titolo, "00.00.20 - 150 - Veltricanto");         // the title keeps the last display
    EXPECT_TRUE(contatore->Configurazione().Campi().OtherSolaLettura); // until the next stop
    orologio.Avanza(1);
    // A tick delivered by hand after the Reset finds no running call, so the time shown stays at
    // zero instead of going on to 21 s.
    contatore->Battito();
    EXPECT_EQ(Testi().TempoConn, "00.00.00");

    // The call is in the log, ended at the Reset, so the next call does not leave a hole behind it.
    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->OraFineRec, "10.15.20");
    EXPECT_EQ(record->DurataRec, "00.00.20");
}

struct CasoQuit {
    const char* nome;
    int secondi; // how long the call ran before Quit
    const char* fine;
    const char* durata;
    int scatti;
    double costo;
};

class QuitDuranteUnaChiamata : public ContatoreTest, public ::testing::WithParamInterface<CasoQuit> {};

TEST_P(QuitDuranteUnaChiamata, AnnotaLaChiamataFinoAlQuitESalvaITotali) {
    const auto& caso = GetParam();
    Avvia();
    contatore->PremiStart();
    Secondi(caso.secondi);
    contatore->Termina();

    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->OraFineRec, caso.fine);
    EXPECT_EQ(record->DurataRec, caso.durata);
    EXPECT_EQ(record->ScattiRec, caso.scatti);
    EXPECT_DOUBLE_EQ(record->CostoRec, caso.costo);
    // Record 1 is the log's header: its pulse field holds the number of the last record, here 2
    // for the call just written.
    EXPECT_EQ(Record(1)->ScattiRec, 2);
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "1");
    // Stored with the blank of the hours below 100, read without it.
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), caso.durata);
    EXPECT_DOUBLE_EQ(ValoreNumerico(Chiave("Costo Totale", "Totale")), caso.costo);

    contatore->Termina(); // a second Quit does nothing
    // Two records of 44 bytes, the header and the call: the second Quit appended nothing.
    EXPECT_EQ(cartella.Leggi("costi.rec").size(), 88u);

    Avvia(); // and the next run continues after the call
    EXPECT_EQ(registro->UltimoRecord(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, QuitDuranteUnaChiamata,
    ::testing::Values(CasoQuit{"PrimaDellaFineDelPrimoScatto", 40, "10.15.40", "00.00.40", 1, 151.13},
                      CasoQuit{"DopoLaFineDelPrimoScatto", 175, "10.17.55", "00.02.55", 2, 302.26}),
    NomeDelCaso());

// The save writes the record, the header and the totals as a Quit would, but leaves the timer
// running and the call open.
TEST_F(ContatoreTest, SalvareLoStatoPerLaSessioneNonFermaLaChiamata) {
    Avvia();
    contatore->PremiStart();
    Secondi(40);
    contatore->SalvaStato();

    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->DurataRec, "00.00.40");
    EXPECT_EQ(Record(1)->ScattiRec, 2);
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.40");
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "1");
    EXPECT_TRUE(contatore->TimerAttivo());
    Secondi(1);
    EXPECT_EQ(Testi().TempoConn, "00.00.41");
    contatore->PremiStart();
    // The stop rewrites the record already saved, taking it from 40 s to 41 s, instead of adding
    // another for the same call.
    EXPECT_EQ(Record(2)->DurataRec, "00.00.41");
}

TEST_F(ContatoreTest, QuitEResetScrivonoLeChiaviNellOrdineGiusto) {
    // On a new file each first write of a key adds its section at the end, so the file shows the order.
    Avvia();
    contatore->PremiReset();
    std::string ini = cartella.Leggi("Cost.ini");
    EXPECT_LT(ini.find("[Tempo Totale]"), ini.find("[Costo Totale]"));
    EXPECT_LT(ini.find("[Costo Totale]"), ini.find("[Chiamate Totali]"));

    std::filesystem::remove(cartella / "Cost.ini");
    Avvia();
    // Removed again after the start-up, so that the new file holds only what Termina writes, in
    // its order.
    std::filesystem::remove(cartella / "Cost.ini");
    contatore->Termina();
    ini = cartella.Leggi("Cost.ini");
    // Position 0 means the total time is the very first key the Quit writes.
    EXPECT_EQ(ini.find("[Tempo Totale]"), 0u);
    EXPECT_LT(ini.find("[Tempo Totale]"), ini.find("[Costo Totale]"));
    EXPECT_LT(ini.find("[Costo Totale]"), ini.find("[Chiamate Totali]"));
}

} // namespace
} // namespace veltricanto::test
