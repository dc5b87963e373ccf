// A call from Start to Stop: the clock, its resynchronisation, the pulses and the launches.
#include "ContatoreTest.h"

namespace veltricanto::test {
namespace {

TEST_F(ContatoreTest, IlPrimoTickMostraUnSecondoEIlTitoloDellaChiamata) {
    Avvia();
    contatore->PremiStart();
    EXPECT_TRUE(contatore->TimerAttivo());
    EXPECT_EQ(Testi().CaptionStart, "&Stop");
    EXPECT_TRUE(contatore->Configurazione().Campi().OtherSolaLettura);
    EXPECT_EQ(Totali().Chiamate, "1");
    EXPECT_EQ(Testi().Scatti, "1");
    EXPECT_EQ(Testi().CostoL, " 151.13");
    EXPECT_EQ(Totali().CostoTot, " 151.13");
    EXPECT_EQ(registro->UltimoRecord(), 2);
    EXPECT_EQ(TestoDataRecord(contatore->Chiamata().DataChiamata), "1996/06/03");
    EXPECT_EQ(TestoOraRecord(contatore->Chiamata().OraInizio), "10.15.00");

    Secondi(1);
    EXPECT_EQ(Testi().TempoConn, "00.00.01");
    EXPECT_EQ(Totali().TempoTot, " 00.00.01");
    EXPECT_EQ(Testi().Durata, " 169");
    EXPECT_EQ(Testi().Titolo, "00.00.01 - 169 - Veltricanto");
    EXPECT_DOUBLE_EQ(Tempi().ProgressValore(), 1);

    Secondi(126);
    EXPECT_EQ(Testi().Titolo, "00.02.07 - 43 - Veltricanto");
}

TEST_F(ContatoreTest, FineDiUnoScattoDa170SecondiAddebitaERiscriveIlRecord) {
    Avvia();
    contatore->PremiStart();
    // The first pulse is charged at the start, and written with the call's start as its end.
    auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->ScattiRec, 1);
    EXPECT_DOUBLE_EQ(record->CostoRec, 151.13);
    EXPECT_EQ(record->OraFineRec, "10.15.00");
    EXPECT_EQ(record->DurataRec, "00.00.00");
    // The header already counts the new record while the call runs, and the totals are saved along
    // with it, so a run cut short here has the first charge on disk.
    EXPECT_EQ(Record(1)->ScattiRec, 2);
    EXPECT_EQ(Chiave("Costo Totale", "Totale"), "151.13");
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "1");
    Secondi(169);
    EXPECT_EQ(Testi().Scatti, "1");
    // The 170th second brings the countdown to exactly 0, and that is enough to charge; 169
    // seconds, with 1 left, are not. The countdown restarts at 170 in the same tick while the
    // Durata text stays blank for that tick.
    Secondi(1);
    EXPECT_EQ(Testi().Scatti, "2");
    EXPECT_EQ(Testi().CostoL, " 302.26");
    EXPECT_EQ(Totali().CostoTot, " 302.26");
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), 170);
    EXPECT_DOUBLE_EQ(Tempi().ProgressValore(), 0);
    EXPECT_EQ(Testi().Durata, "");

    record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->ScattiRec, 2);
    EXPECT_DOUBLE_EQ(record->CostoRec, 302.26);
    EXPECT_EQ(record->DurataRec, "00.02.50");
    EXPECT_EQ(record->OraFineRec, std::string(8, ' ')); // first call of the run: no end time yet
    // The totals follow every record written.
    EXPECT_EQ(Chiave("Costo Totale", "Totale"), "302.26");
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.02.50");
}

TEST_F(ContatoreTest, UnoScattoSuperatoToglieIlSuperoAlSuccessivo) {
    orologio.Imposta(1996, 6, 3, 10, 15, 10);
    Avvia();
    contatore->PremiStart();
    Secondi(149);
    // At the 150th counted second the wall clock is 23 seconds ahead: the correction takes the countdown from
    // 20 to -3, the pulse is charged and the next one is 3 seconds shorter.
    // One second counted for 24 that passed, as only a timer of a fixed interval counts them (the timer's
    // Battito counts every second due): the count is behind the time, and the check brings it back.
    orologio.Avanza(24);
    contatore->ContaUnSecondo();
    EXPECT_EQ(Testi().Scatti, "2");
    EXPECT_EQ(Testi().TempoConn, "00.02.53");
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), 167);
}

TEST_F(ContatoreTest, UnoScattoDi52SecondiEMezzo) {
    orologio.Imposta(1996, 6, 3, 19, 0, 0); // band 3
    cartella.Scrivi("Cost.ini", "[Tipo Chiamata]\r\nTipo=3\r\n");
    Avvia();
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[3], "52,5");
    contatore->PremiStart();
    EXPECT_EQ(Testi().Durata, " 52.5");
    Secondi(52);
    EXPECT_EQ(Testi().Durata, " 0.5");
    EXPECT_EQ(Testi().Scatti, "1");
    Secondi(1); // -0.5: charged, and k = 0 so the next pulse is whole
    EXPECT_EQ(Testi().Scatti, "2");
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), 52.5);
    EXPECT_DOUBLE_EQ(Tempi().ProgressMassimo(), 52.5);
}

TEST_F(ContatoreTest, IlCostoTotaleCresceDagliStessiImporti) {
    cartella.Scrivi("Cost.ini", "[Costo Totale]\r\nTotale=1000\r\n");
    Avvia();
    contatore->PremiStart();
    EXPECT_EQ(Totali().CostoTot, " 1151.13");
    Secondi(170);
    EXPECT_EQ(Totali().CostoTot, " 1302.26");
}

TEST_F(ContatoreTest, UnCostoScattoModificatoArrivaUnoScattoDopo) {
    Avvia();
    contatore->PremiStart();
    contatore->Configurazione().ImpostaCosto(5, "200");
    Secondi(170); // charged at the price in force, 151.13; the new price is taken for the next
    EXPECT_EQ(Testi().CostoL, " 302.26");
    EXPECT_DOUBLE_EQ(contatore->Chiamata().CostoScattoIva, 238);
    contatore->Configurazione().ImpostaCosto(1, "100");
    Secondi(170);
    EXPECT_EQ(Testi().CostoL, " 540.26");
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), 100);
}

// Cost.ini keeps four characters of the price: a longer one typed would charge this run at a price the next
// start no longer has, and at more than the dearest pulse the log's check allows.
TEST_F(ContatoreTest, UnCostoScattoTieneQuattroCaratteriComeCostIni) {
    Avvia();
    contatore->Configurazione().ImpostaCosto(IndiceCostoScatto, "123456");
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[IndiceCostoScatto], "1234");
    contatore->PremiStart();
    EXPECT_DOUBLE_EQ(contatore->Chiamata().CostoScattoIva, 1234 * 1.19);
    contatore->Configurazione().ImpostaCosto(IndiceCostoScatto, "99,5");
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[IndiceCostoScatto], "99,5");
}

// One case of a start with launches: the clock's second at the start, how long the launches block,
// and the seconds the call must show when PremiStart() returns. The number of durations is also
// the number of programs set.
struct CasoAvvio {
    const char* nome;
    int secondoInizio;
    std::vector<int> durateLanci; // seconds each launch takes
    int secondiDopo;
};

class RecuperoDopoIlLancio : public ContatoreTest, public ::testing::WithParamInterface<CasoAvvio> {};

TEST_P(RecuperoDopoIlLancio, IlContoDellaChiamataRaggiungeLOrologio) {
    const auto& caso = GetParam();
    orologio.Imposta(1996, 6, 3, 10, 15, caso.secondoInizio);
    Avvia();
    for (std::size_t i = 0; i < caso.durateLanci.size(); ++i)
        contatore->Configurazione().ImpostaProgramma(static_cast<int>(i),
                                                     "/bin/programma" + std::to_string(i));
    std::size_t lancio = 0;
    avvio.azione = [&](const std::string&) {
        orologio.Avanza(caso.durateLanci[lancio++]);
        return true;
    };
    contatore->PremiStart();

    ASSERT_EQ(avvio.righe.size(), caso.durateLanci.size());
    EXPECT_EQ(avvio.righe[0], "/bin/programma0");
    const int secondi = caso.secondiDopo;
    EXPECT_EQ(Tempi().Conn().Secondi + 60 * Tempi().Conn().Minuti, secondi);
    EXPECT_EQ(contatore->Somme().Tempo().Secondi + 60 * contatore->Somme().Tempo().Minuti, secondi);
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), 170 - secondi);
    EXPECT_DOUBLE_EQ(Tempi().ProgressValore(), secondi);
    EXPECT_TRUE(contatore->TimerAttivo());
}

// From second 58 to second 1 the bare difference is -57, so the minute change has to be taken in
// to get 3. The case of 50 + 25 seconds goes past a full minute, where a difference of seconds
// alone would give 15 instead of 75.
INSTANTIATE_TEST_SUITE_P(Casi, RecuperoDopoIlLancio,
                         ::testing::Values(CasoAvvio{"UnLancioDiTreSecondi", 0, {3}, 3},
                                           CasoAvvio{"DueLanciFinitiA2E5", 0, {2, 3}, 5},
                                           CasoAvvio{"DaSecondo58ASecondo1", 58, {3}, 3},
                                           CasoAvvio{"LanciOltreIlMinuto", 20, {50, 25}, 75},
                                           CasoAvvio{"LancioIstantaneo", 0, {0}, 0}),
                         NomeDelCaso());

TEST_F(ContatoreTest, UnProgrammaCheNonParteVieneSaltato) {
    Avvia();
    contatore->Configurazione().ImpostaProgramma(0, "manca");
    contatore->Configurazione().ImpostaProgramma(3, "/bin/true");
    avvio.azione = [](const std::string& riga) { return riga != "manca"; };
    contatore->PremiStart();
    EXPECT_EQ(avvio.righe, (std::vector<std::string>{"manca", "/bin/true"}));
    EXPECT_TRUE(contatore->TimerAttivo());
    EXPECT_TRUE(avvisi.Prendi().empty());
}

TEST_F(ContatoreTest, StopUnSecondoDopoLoStartScriveIlRecordDellaChiamata) {
    Avvia();
    contatore->PremiStart();
    Secondi(1);
    contatore->PremiStart();

    EXPECT_FALSE(contatore->TimerAttivo());
    EXPECT_EQ(Testi().CaptionStart, "&Start");
    EXPECT_EQ(Testi().Titolo, "Veltricanto V. 1.2 Build 110");
    EXPECT_FALSE(contatore->Configurazione().Campi().OtherSolaLettura);
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherTempoTotale], Totali().TempoTot);
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherCostoTotale], " 151.13");
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherChiamate], "1");
    EXPECT_EQ(Testi().Durata, " 170");
    EXPECT_EQ(Testi().TempoConn, "00.00.01"); // the stopped call stays on show
    EXPECT_EQ(Tempi().Conn().Secondi, 0);

    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->DataRec, "1996/06/03");
    EXPECT_EQ(record->OraInizioRec, "10.15.00");
    EXPECT_EQ(record->OraFineRec, "10.15.01");
    EXPECT_EQ(record->DurataRec, "00.00.01");
    EXPECT_EQ(record->ScattiRec, 1);
    EXPECT_DOUBLE_EQ(record->CostoRec, 151.13);
}

TEST_F(ContatoreTest, IlRecordDiUnaChiamataDiTreMinutiDiSabato) {
    orologio.Imposta(1996, 6, 1, 15, 42, 10);                     // a Saturday: band 3
    cartella.Scrivi("Cost.ini", "[Tipo Chiamata]\r\nTipo=1\r\n"); // 168 s pulses
    Avvia();
    contatore->PremiStart();
    // 168 seconds use up the first pulse and 22 fall in the second, so two are charged: 2 * 151.13
    // = 302.26. The end is 15.42.10 plus 3 minutes 10, which is 15.45.20.
    Secondi(190);
    contatore->PremiStart();

    EXPECT_EQ(cartella.Leggi("costi.rec").size(), 88u);
    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->DataRec, "1996/06/01");
    EXPECT_EQ(record->OraInizioRec, "15.42.10");
    EXPECT_EQ(record->OraFineRec, "15.45.20");
    EXPECT_EQ(record->DurataRec, "00.03.10");
    EXPECT_EQ(record->ScattiRec, 2);
    EXPECT_DOUBLE_EQ(record->CostoRec, 302.26);
}

TEST_F(ContatoreTest, DueChiamateDannoRecordConsecutivi) {
    Avvia();
    contatore->PremiStart();
    Secondi(5);
    contatore->PremiStart();
    // The first call ends at 10.15.05, so with a pause of 60 seconds the second starts at
    // 10.16.05; 170 + 2 seconds later it is 10.18.57.
    orologio.Avanza(60);
    contatore->PremiStart();
    Secondi(170); // the second call's record is written at its first pulse end, with the first call's end
    EXPECT_EQ(Record(3)->OraFineRec, "10.15.05");
    Secondi(2);
    contatore->PremiStart();

    EXPECT_EQ(Record(2)->OraInizioRec, "10.15.00");
    EXPECT_EQ(Record(3)->OraInizioRec, "10.16.05");
    EXPECT_EQ(Record(3)->OraFineRec, "10.18.57");
    EXPECT_EQ(Record(3)->ScattiRec, 2);
    EXPECT_EQ(Totali().Chiamate, "2");
    contatore->Termina();
    EXPECT_EQ(Record(1)->ScattiRec, 3);
    EXPECT_EQ(cartella.Leggi("costi.rec").size(), 3u * 44);
}

struct CasoEvento {
    const char* nome;
    std::function<void(Contatore&)> azione;
};

class EventoDuranteILanci : public ContatoreTest, public ::testing::WithParamInterface<CasoEvento> {};

TEST_P(EventoDuranteILanci, LaChiamataFinisceEIlTimerNonParte) {
    Avvia();
    contatore->Configurazione().ImpostaProgramma(0, "/bin/uno");
    contatore->Configurazione().ImpostaProgramma(1, "/bin/due");
    avvio.azione = [this](const std::string&) {
        orologio.Avanza(2);
        return true;
    };
    int chiamate = 0;
    eventi = [&] {
        if (++chiamate == 2) // after the first launch
            GetParam().azione(*contatore);
    };
    contatore->PremiStart();

    EXPECT_FALSE(contatore->TimerAttivo());
    EXPECT_FALSE(contatore->ChiamataInCorso() && !contatore->Terminato());
    EXPECT_EQ(avvio.righe, std::vector<std::string>{"/bin/uno"}); // no launch after the call ended
    // Quit keeps the time the call had at its end; Stop and Reset clear it. Nothing is counted after.
    const std::int16_t allaFine = Tempi().Conn().Secondi;
    EXPECT_EQ(allaFine, GetParam().nome == std::string("Quit") ? 2 : 0);
    contatore->Battito();
    orologio.Avanza(5);
    contatore->Battito();
    EXPECT_EQ(Tempi().Conn().Secondi, allaFine);
    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->OraFineRec, "10.15.02");
}

INSTANTIATE_TEST_SUITE_P(Casi, EventoDuranteILanci,
                         ::testing::Values(CasoEvento{"Stop", [](Contatore& c) { c.PremiStart(); }},
                                           CasoEvento{"Reset", [](Contatore& c) { c.PremiReset(); }},
                                           CasoEvento{"Quit", [](Contatore& c) { c.Termina(); }}),
                         NomeDelCaso());

TEST_F(ContatoreTest, IlBattitoContaOgniSecondoScadutoAncheDopoUnBlocco) {
    Avvia();
    // The call starts 400 ms into a clock second, and the beats are measured from Start: the first
    // is due after a full 1000 ms, not at the clock's next second.
    orologio.AvanzaMs(400);
    contatore->PremiStart();
    EXPECT_EQ(contatore->MsAlProssimoBattito(), 1000);
    orologio.AvanzaMs(999);
    contatore->Battito();
    EXPECT_EQ(Tempi().Conn().Secondi, 0);
    EXPECT_EQ(contatore->MsAlProssimoBattito(), 1);
    orologio.AvanzaMs(1);
    contatore->Battito();
    EXPECT_EQ(Testi().TempoConn, "00.00.01");
    orologio.AvanzaMs(12'300); // a busy machine: one late timer event
    contatore->Battito();
    EXPECT_EQ(Testi().TempoConn, "00.00.13");
    EXPECT_EQ(contatore->MsAlProssimoBattito(), 700);
    orologio.AvanzaMs(28'000); // a stall across the check at the 30th second is not counted twice
    contatore->Battito();
    EXPECT_EQ(Testi().TempoConn, "00.00.41");
}

TEST_F(ContatoreTest, UnTimerInRitardoNonFaAvanzareIlContoOltreLOrologio) {
    orologio.Imposta(1996, 6, 3, 10, 15, 10, 900);
    Avvia();
    contatore->PremiStart();
    // Each event comes 150 ms after its second: the wall clock has already passed its next second mark.
    for (int i = 0; i < 95; ++i) {
        // Start is at 10.900 and the events come 150 ms after a full second of the call, so the
        // clock reads 12.050 at the first one: two second marks passed for one second counted.
        // Comparing bare seconds would add one too many. After 95 events the call must show
        // 00.01.35, with 170 - 95 = 75 left.
        orologio.AvanzaMs(contatore->MsAlProssimoBattito() + 150);
        contatore->Battito();
    }
    EXPECT_EQ(Testi().TempoConn, "00.01.35");
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), 75);
}

TEST_F(ContatoreTest, UnOrologioDiSistemaQualcheMillisecondoIndietroNonAggiungeSecondi) {
    orologio.Imposta(1996, 6, 3, 10, 15, 10, 300);
    Avvia();
    OrologioFinto vero = orologio; // the exact time, moving with the monotonic count
    contatore->PremiStart();
    unsigned seme = 12345;
    for (int i = 0; i < 3600; ++i) {
        // One millisecond past the due time makes sure the beat is due when it is called. At the
        // first beat a delay of 5 ms makes the clock show 996 ms instead of 1001, so a check in
        // whole seconds would see one second fewer than the count.
        const long long passo = contatore->MsAlProssimoBattito() + 1;
        vero.AvanzaMs(passo);
        orologio.AvanzaMs(passo);
        // The system clock reads 0 to 5 ms behind, as a clock updated at each system tick does.
        seme = seme * 1103515245u + 12345u;
        OrologioFinto letto = vero;
        letto.AvanzaMs(-static_cast<long long>((seme >> 16) % 6));
        const DataOra d = letto.Adesso();
        orologio.Imposta(d.anno, d.mese, d.giorno, d.ore, d.minuti, d.secondi, d.millisecondi);
        contatore->Battito();
    }
    EXPECT_EQ(Testi().TempoConn, "01.00.00");
}

TEST_F(ContatoreTest, IlTotaleOltreLeCentoOre) {
    cartella.Scrivi("Cost.ini", "[Tempo Totale]\r\nTempo=99:59:59\r\n");
    Avvia();
    contatore->PremiStart();
    // 99:59:59 plus one second carries through all three fields. With three digits of hours the
    // leading blank is gone.
    Secondi(1);
    EXPECT_EQ(Totali().TempoTot, "100.00.00");
}

TEST_F(ContatoreTest, SceltaDelTipoDuranteLaChiamataRiparteDalloScattoIntero) {
    Avvia();
    contatore->PremiStart();
    Secondi(100);
    contatore->Configurazione().ScegliTipoChiamata(1); // band 1 of "Settoriale": 84 s
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), 84);
    EXPECT_DOUBLE_EQ(Tempi().ProgressValore(), 0);
    EXPECT_EQ(Testi().Scatti, "1");
    EXPECT_EQ(Chiave("Tipo Chiamata", "Tipo"), "1");
}

struct CasoTotali {
    const char* nome;
    int indice;
    const char* digitato;
    const char* sezione;
    const char* chiave;
    const char* nelFile;
    std::string TestiTotali::*testo; // what the main window shows of it
    const char* mostrato;
    int minutiTot;
    int chiamateTotali;
};

class ModificaDeiTotali : public ContatoreTest, public ::testing::WithParamInterface<CasoTotali> {};

TEST_P(ModificaDeiTotali, UscendoDallaCasellaScriveIlFileEAggiornaLaFinestra) {
    const auto& caso = GetParam();
    Avvia();
    contatore->Configurazione().ImpostaOther(caso.indice, caso.digitato);
    EXPECT_NE(Chiave(caso.sezione, caso.chiave), caso.nelFile) << "written before leaving the box";
    contatore->Configurazione().UscitaOther(caso.indice);
    EXPECT_EQ(Chiave(caso.sezione, caso.chiave), caso.nelFile);
    EXPECT_EQ(contatore->Configurazione().Campi().Other[caso.indice], caso.digitato);
    EXPECT_EQ(Totali().*caso.testo, caso.mostrato);
    EXPECT_EQ(contatore->Somme().Tempo().Minuti, caso.minutiTot);
    EXPECT_EQ(contatore->Somme().ChiamateTotali(), caso.chiamateTotali);

    Avvia(); // and the next start shows it again
    EXPECT_EQ(Totali().*caso.testo, caso.mostrato);
}

// A typed day/month/year is saved as month-day-year with four digits, 96 as 1996 and 05 as 2005.
// The time stays as typed in the file, colons included, and is shown with points. A cost of 0 is
// saved as "0" but shown blank.
INSTANTIATE_TEST_SUITE_P(Casi, ModificaDeiTotali,
                         ::testing::Values(CasoTotali{"Data96", 0, "15/08/96", "Data", "Dal", "08-15-1996",
                                                      &TestiTotali::Label2_1, "Totale dal 15/08/96", 0, 0},
                                           CasoTotali{"Data05", 0, "01/02/05", "Data", "Dal", "02-01-2005",
                                                      &TestiTotali::Label2_1, "Totale dal 01/02/05", 0, 0},
                                           CasoTotali{"Tempo", 1, "00:45:10", "Tempo Totale", "Tempo",
                                                      "00:45:10", &TestiTotali::TempoTot, "00.45.10", 45, 0},
                                           CasoTotali{"CostoZero", 2, "0", "Costo Totale", "Totale", "0",
                                                      &TestiTotali::CostoTot, "", 0, 0},
                                           CasoTotali{"Chiamate", 3, "12", "Chiamate Totali", "Numero", "12",
                                                      &TestiTotali::Chiamate, "12", 0, 12}),
                         NomeDelCaso());

TEST_F(ContatoreTest, DuranteUnaChiamataITotaliNonSiModificano) {
    Avvia();
    contatore->PremiStart();
    Secondi(30);
    contatore->Configurazione().ImpostaOther(1, "01:00:00");
    contatore->Configurazione().UscitaOther(
        1); // leaving a locked box must not put back the totals of the last stop
    EXPECT_EQ(Totali().TempoTot, " 00.00.30");
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.00"); // as saved with the call's first record
    contatore->PremiStart();
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherTempoTotale], " 00.00.30");
}

} // namespace
} // namespace veltricanto::test
