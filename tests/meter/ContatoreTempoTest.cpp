// A call is charged for the time that passed, at the band each pulse fell in, whatever the wall clock and
// the process do meanwhile.
#include "ContatoreTest.h"

#include "calllog/ControlloRegistro.h"
#include "calllog/LetturaRegistro.h"
#include "common/ValoreNumerico.h"
#include "stats/Riepiloghi.h"

#include <string>

namespace veltricanto::test {
namespace {

// The real timer: one event a little after each second falls due.
void Battiti(Contatore& contatore, OrologioFinto& orologio, int secondi) {
    for (int i = 0; i < secondi; ++i) {
        orologio.AvanzaMs(contatore.MsAlProssimoBattito() + 3);
        contatore.Battito();
    }
}

struct CasoSalto {
    const char* nome;
    int salto; // seconds the wall clock is set at the call's 10th second
};

class SaltoDellOrologioDiSistema : public ContatoreTest, public ::testing::WithParamInterface<CasoSalto> {};

TEST_P(SaltoDellOrologioDiSistema, NonCambiaNeLaDurataNeGliScatti) {
    Avvia();
    contatore->Configurazione().ImpostaCosto(1, "25");
    contatore->PremiStart();
    Battiti(*contatore, orologio, 10);
    orologio.Salta(GetParam().salto);
    Battiti(*contatore, orologio, 34);
    contatore->PremiStart();

    const auto record = Record(2);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->DurataRec, "00.00.44");
    EXPECT_EQ(record->ScattiRec, 2);
    EXPECT_DOUBLE_EQ(record->CostoRec, 302.26);
    EXPECT_EQ(Totali().TempoTot, " 00.00.44");
}

INSTANTIATE_TEST_SUITE_P(Casi, SaltoDellOrologioDiSistema,
                         ::testing::Values(CasoSalto{"Avanti15", 15}, CasoSalto{"Avanti29", 29},
                                           CasoSalto{"Avanti75", 75}, CasoSalto{"Indietro15", -15},
                                           CasoSalto{"AvantiUnOra", 3600}),
                         NomeDelCaso());

struct CasoPausa {
    const char* nome;
    int anno, mese, giorno, ore, minuti, secondi; // the call's start
    int primaDellaPausa;                          // seconds counted on time first
    int pausa;                                    // seconds the process is held
    int durata;                                   // of the whole call
    int scattiDellaTariffa;
};

class PausaAttraversoLeFasce : public ContatoreTest, public ::testing::WithParamInterface<CasoPausa> {
  protected:
    // Pulses of 5 s in band 3 and 50 s in band 4, as in the evening's last minute and the night.
    RecordChiamata Chiamata(bool conPausa) {
        const CasoPausa& caso = GetParam();
        orologio.Imposta(caso.anno, caso.mese, caso.giorno, caso.ore, caso.minuti, caso.secondi);
        Avvia();
        contatore->Configurazione().ImpostaCosto(0, "40");
        contatore->Configurazione().ImpostaCosto(3, "5");
        contatore->Configurazione().ImpostaCosto(4, "50");
        contatore->PremiStart();
        Battiti(*contatore, orologio, caso.primaDellaPausa);
        int restano = caso.durata - caso.primaDellaPausa;
        if (conPausa) {
            // SIGSTOP: no event until SIGCONT, then one.
            orologio.AvanzaMs(contatore->MsAlProssimoBattito() + caso.pausa * 1000LL - 997);
            contatore->Battito();
            restano -= caso.pausa;
        }
        Battiti(*contatore, orologio, restano);
        contatore->PremiStart();
        return *Record(2);
    }
};

TEST_P(PausaAttraversoLeFasce, OgniScattoHaLaFasciaDelSuoMomento) {
    const RecordChiamata fermata = Chiamata(true);
    const RecordChiamata inOrario = Chiamata(false);
    EXPECT_EQ(fermata.ScattiRec, GetParam().scattiDellaTariffa);
    EXPECT_EQ(fermata.ScattiRec, inOrario.ScattiRec);
    EXPECT_DOUBLE_EQ(fermata.CostoRec, inOrario.CostoRec);
    EXPECT_EQ(fermata.DurataRec, inOrario.DurataRec);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, PausaAttraversoLeFasce,
    ::testing::Values(
        // 12 pulses of 5 s up to 22.00, then one of 50 s.
        CasoPausa{"Ottanta secondi attraverso le 22", 1996, 6, 3, 21, 59, 0, 10, 80, 108, 13},
        // On Christmas morning: the night's pulse of 07.59.30, the one due at 08.00.20 (still band 4, though
        // the process resumes at 08.01.05, in the holiday's band 3), then 10 of 5 s from 08.01.10.
        CasoPausa{"Natale alle otto", 1996, 12, 25, 7, 59, 30, 5, 90, 148, 12}),
    [](const ::testing::TestParamInfo<CasoPausa>& caso) {
        std::string nome = caso.param.nome;
        for (char& c : nome)
            if (c == ' ')
                c = '_';
        return nome;
    });

// Past ten million lire the old capacity cut a digit at every start, past 999 hours it kept the last three.
TEST_F(ContatoreTest, ITotaliGrandiTornanoEsattiDopoOgniRiavvio) {
    cartella.Scrivi("Cost.ini",
                    "[Tempo Totale]\r\nTempo=999:59:50\r\n[Costo Totale]\r\nTotale=9999999999.99\r\n");
    const char* tempi[] = {"1000.00.10", "1000.00.30", "1000.00.50"};
    const char* costi[] = {"10000000151.12", "10000000302.25", "10000000453.38"};
    for (int riavvio = 0; riavvio < 3; ++riavvio) {
        Avvia();
        contatore->PremiStart();
        Secondi(20);
        contatore->PremiStart();
        contatore->Termina();
        EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), tempi[riavvio]);
        EXPECT_EQ(Chiave("Costo Totale", "Totale"), costi[riavvio]);
    }
    Avvia();
    EXPECT_EQ(Totali().TempoTot, "1000.00.50");
    EXPECT_EQ(Totali().CostoTot, "10000000453,38"); // the plain text of the start-up, as ever
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherCostoTotale], "10000000453,38");
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherTempoTotale], "1000.00.50");
}

struct CasoTempoSalvato {
    const char* nome;
    const char* salvato;
    const char* mostrato;
};

class TempoTotaleSalvato : public ContatoreTest, public ::testing::WithParamInterface<CasoTempoSalvato> {};

// The files of earlier versions read as they always did; only hours of four digits or more are new.
TEST_P(TempoTotaleSalvato, SiLeggeComeEScritto) {
    cartella.Scrivi("Cost.ini", std::string("[Tempo Totale]\r\nTempo=") + GetParam().salvato + "\r\n");
    Avvia();
    EXPECT_EQ(Totali().TempoTot, GetParam().mostrato);
    contatore->PremiStart();
    Secondi(1);
    contatore->PremiStart();
    contatore->Termina();
    Avvia();
    EXPECT_EQ(Totali().TempoTot, std::string(Chiave("Tempo Totale", "Tempo")));
}

INSTANTIATE_TEST_SUITE_P(Casi, TempoTotaleSalvato,
                         ::testing::Values(CasoTempoSalvato{"DueCifre", "12:34:56", "12.34.56"},
                                           CasoTempoSalvato{"TreCifre", "123.04.05", "123.04.05"},
                                           CasoTempoSalvato{"QuattroCifre", "1000.00.05", "1000.00.05"},
                                           CasoTempoSalvato{"CinqueCifre", "32000:59:59", "32000.59.59"}),
                         NomeDelCaso());

// A line left connected over a long weekend: from Friday 7 June 1996 at 18.00 for 102 h 55 min 33 s.
TEST_F(ContatoreTest, UnaChiamataDiPiuDiCentoOreContinuaInUnNuovoRecord) {
    orologio.Imposta(1996, 6, 7, 18, 0, 0);
    Avvia();
    contatore->PremiStart();
    orologio.Avanza(SecondiMassimiDelRecord - 1); // one event after a long stall, then the timer on time
    contatore->Battito();
    EXPECT_EQ(Record(2)->DurataRec, "99.59.58");
    ASSERT_FALSE(Record(3).has_value());
    orologio.AvanzaMs(contatore->MsAlProssimoBattito());
    contatore->Battito();
    ASSERT_TRUE(Record(3).has_value());
    orologio.Avanza(102 * 3600L + 55 * 60 + 33 - SecondiMassimiDelRecord);
    contatore->Battito();
    contatore->PremiStart();

    const RecordChiamata primo = *Record(2);
    const RecordChiamata secondo = *Record(3);
    EXPECT_EQ(primo.DataRec, "1996/06/07");
    EXPECT_EQ(primo.OraInizioRec, "18.00.00");
    EXPECT_EQ(primo.DurataRec, "99.59.59");
    EXPECT_EQ(primo.OraFineRec, "21.59.59"); // Tuesday 11 June
    EXPECT_EQ(secondo.DataRec, "1996/06/11");
    EXPECT_EQ(secondo.OraInizioRec, "21.59.59");
    EXPECT_EQ(secondo.DurataRec, "02.55.34");
    EXPECT_EQ(secondo.OraFineRec, "00.55.33");
    // The pulse under way goes on: not charged again, and the call's pulses and cost are the two records'.
    EXPECT_EQ(primo.ScattiRec + secondo.ScattiRec, contatore->Chiamata().NumeroScatti);
    EXPECT_NEAR(primo.CostoRec + secondo.CostoRec, ValoreNumerico(Testi().CostoL), 1e-6);
    EXPECT_DOUBLE_EQ(secondo.CostoRec, secondo.ScattiRec * 151.13);
    EXPECT_EQ(Testi().TempoConn, "102.55.33");
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "102.55.33");
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "2");
    EXPECT_EQ(Chiave("Registro", "Record"), "3");

    contatore->Termina();
    LetturaRegistro lettura(cartella / "costi.rec");
    ASSERT_TRUE(lettura.Apri());
    EXPECT_TRUE(ControllaRegistro(lettura).empty());
    long secondi = 0;
    PerOgniChiamataLetta(lettura, "1996/06",
                         [&](const ChiamataLetta& chiamata) { secondi += *chiamata.secondi; });
    EXPECT_EQ(secondi, 102 * 3600L + 55 * 60 + 33);
    Avvia(); // the totals agree with the log
    EXPECT_EQ(Totali().TempoTot, "102.55.33");
    EXPECT_EQ(Totali().Chiamate, "2");
}

// The log's last record: no record is left to go on in, the user is told once, and the record stays one its
// readers read, at 99.59.59; the totals count the whole time.
TEST_F(ContatoreTest, UnaChiamataDiPiuDiCentoOreNellUltimoRecordDelRegistro) {
    std::string registroQuasiPieno;
    for (long numero = 1; numero <= 32766; ++numero) {
        std::string record(34, ' ');
        record += numero == 1 ? std::string("\xFE\x7F") : std::string(2, '\0'); // the header: 32766
        record += std::string(8, '\0');
        registroQuasiPieno += record;
    }
    cartella.Scrivi("costi.rec", registroQuasiPieno);
    Avvia();
    contatore->PremiStart();
    ASSERT_EQ(contatore->Chiamata().NumeroRecord, 32767);
    orologio.Avanza(101 * 3600L);
    contatore->Battito();
    orologio.Avanza(3600);
    contatore->Battito();
    contatore->PremiStart();

    EXPECT_EQ(Record(32767)->DurataRec, "99.59.59");
    EXPECT_FALSE(Record(32768).has_value());
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "102.00.00");
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("99.59.59"), std::string::npos);
}

} // namespace
} // namespace veltricanto::test
