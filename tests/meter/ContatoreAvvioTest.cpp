// Start-up and Quit of the meter against a temporary folder.
#include "ContatoreTest.h"

#include "common/ValoreNumerico.h"

namespace veltricanto::test {
namespace {

TEST_F(ContatoreTest, PrimoAvvioInCartellaVuotaMostraIlContatoreARiposo) {
    Avvia();

    EXPECT_EQ(Testi().Titolo, "Veltricanto V. 1.2 Build 110");
    EXPECT_EQ(Testi().TempoConn, "00.00.00");
    EXPECT_EQ(Totali().TempoTot, "00.00.00");
    EXPECT_EQ(Totali().Label2_1, "Totale dal 03/06/96");
    EXPECT_EQ(Testi().Durata, " 170");
    EXPECT_EQ(Totali().Chiamate, "");
    EXPECT_EQ(Totali().CostoTot, "");
    EXPECT_EQ(Testi().Scatti, "");
    EXPECT_EQ(Testi().CostoL, "");
    EXPECT_EQ(Testi().CaptionStart, "&Start");
    // A zero total shows as an empty field on the display, while the setting behind it holds 0.
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherCostoTotale], "0");
    // The same day in two forms: day/month/year here and in the label, month-day-year in Cost.ini,
    // where it reads 06-03-1996.
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherDataTotali], "03/06/96");
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[1], "170");
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[5], "127");
    EXPECT_DOUBLE_EQ(contatore->Chiamata().CostoScattoIva, 151.13);
    // Record 1 is the header, so 1 means no calls yet and the first call goes to record 2.
    EXPECT_EQ(registro->UltimoRecord(), 1);
    EXPECT_FALSE(contatore->TimerAttivo());

    // Only the start date, the chosen type and where the totals start in the log are written at start-up.
    EXPECT_EQ(Chiave("Data", "Dal"), "06-03-1996");
    EXPECT_EQ(Chiave("Tipo Chiamata", "Tipo"), "0");
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "<assente>");

    contatore->Termina();

    // The log holds its header alone, counting itself as the last record in use.
    EXPECT_EQ(cartella.Leggi("costi.rec").size(), 44u);
    const auto intestazione = Record(1);
    ASSERT_TRUE(intestazione.has_value());
    EXPECT_EQ(intestazione->DataRec, std::string(10, ' '));
    EXPECT_EQ(intestazione->ScattiRec, 1);
    EXPECT_EQ(intestazione->CostoRec, 0);
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "00.00.00");
    EXPECT_EQ(Chiave("Costo Totale", "Totale"), "");
    EXPECT_EQ(Chiave("Chiamate Totali", "Numero"), "");
}

TEST_F(ContatoreTest, UnRiavvioRiportaITotaliEUnSecondoQuitLiRiscriveUguali) {
    // The totals are saved in other forms than the meter writes: colons in the time and a decimal
    // point in the cost. With ',' as the decimal sign they come back as 12.34.56 and 302,26. Dal
    // has the month first, so 06-01-1996 is 1 June.
    cartella.Scrivi("Cost.ini",
                    "[Data]\r\nDal=06-01-1996\r\n[Tempo Totale]\r\nTempo=12:34:56\r\n"
                    "[Costo Totale]\r\nTotale=302.26\r\n[Chiamate Totali]\r\nNumero=7\r\n"
                    "[Cost]\r\nLeft=1234\r\nTop=567\r\n[Programs]\r\nText2=  /usr/bin/dialer -x  \r\n");
    Avvia(',');

    EXPECT_EQ(Totali().TempoTot, "12.34.56");
    EXPECT_EQ(contatore->Somme().Tempo().Ore, 12);
    EXPECT_EQ(contatore->Somme().Tempo().Minuti, 34);
    EXPECT_EQ(contatore->Somme().Tempo().Secondi, 56);
    EXPECT_EQ(Totali().CostoTot, "302,26");
    EXPECT_EQ(Totali().Chiamate, "7");
    EXPECT_EQ(contatore->Somme().ChiamateTotali(), 7);
    EXPECT_EQ(Totali().Label2_1, "Totale dal 01/06/96");
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherTempoTotale], "12.34.56");
    EXPECT_EQ(contatore->Configurazione().Campi().Programs[2], "/usr/bin/dialer -x");
    contatore->Termina();

    // The first Quit rewrites the totals in the meter's own form, so the comparison starts from
    // this text and not from the one written above; from here on another start and Quit must
    // change nothing.
    const std::string dopoIlPrimo = cartella.Leggi("Cost.ini");
    Avvia(',');
    EXPECT_EQ(Totali().TempoTot, "12.34.56");
    EXPECT_EQ(Totali().CostoTot, "302,26");
    EXPECT_EQ(Totali().Chiamate, "7");
    contatore->Termina();
    EXPECT_EQ(cartella.Leggi("Cost.ini"), dopoIlPrimo);
    EXPECT_EQ(Chiave("Tempo Totale", "Tempo"), "12.34.56");
    EXPECT_EQ(Chiave("Costo Totale", "Totale"), "302,26");
}

TEST_F(ContatoreTest, TempoTotaleConTreCifreDiOre) {
    // The hours pass 99, so reading the time at fixed two-digit positions would get 123:04:05
    // wrong.
    cartella.Scrivi("Cost.ini", "[Tempo Totale]\r\nTempo=123:04:05\r\n[Costo Totale]\r\nTotale=0\r\n");
    Avvia();
    EXPECT_EQ(Totali().TempoTot, "123.04.05");
    EXPECT_EQ(contatore->Somme().Tempo().Ore, 123);
    EXPECT_EQ(contatore->Somme().Tempo().Minuti, 4);
    EXPECT_EQ(contatore->Somme().Tempo().Secondi, 5);
    EXPECT_EQ(Totali().CostoTot, "");
    EXPECT_EQ(contatore->Configurazione().Campi().Other[OtherCostoTotale], "0");
}

// One Cost.ini and what the start must make of it: ini is the whole file, tipo the type chosen,
// and fascia1 the text of the first duration, decimal comma included, as the setting keeps it.
struct CasoTipo {
    const char* nome;
    const char* ini;
    int tipo;
    const char* fascia1;
};

class SceltaTipoAllAvvio : public ContatoreTest, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(SceltaTipoAllAvvio, SceglieIlTipoSalvatoECaricaLeSueDurate) {
    cartella.Scrivi("Cost.ini", GetParam().ini);
    Avvia();
    EXPECT_EQ(contatore->Configurazione().Campi().TipoChiamata, GetParam().tipo);
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[1], GetParam().fascia1);
    // The chosen type is written back, so a saved 9 or x is replaced by 0 in the file.
    EXPECT_EQ(Chiave("Tipo Chiamata", "Tipo"), std::to_string(GetParam().tipo));
    // With no call running the countdown stands at one full pulse of the first duration. The
    // setting is text and the countdown a number, hence the conversion.
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), ValoreNumerico(GetParam().fascia1));
}

// A type without saved durations gets the built-in ones, 15,5 for type 4, and a saved duration
// wins over them. A missing, empty, out of range or non-numeric type falls back to 0.
INSTANTIATE_TEST_SUITE_P(
    Casi, SceltaTipoAllAvvio,
    ::testing::Values(CasoTipo{"ChiaveAssente", "[Data]\r\nDal=06-03-1996\r\n", 0, "170"},
                      CasoTipo{"ChiaveVuota", "[Tipo Chiamata]\r\nTipo=\r\n", 0, "170"},
                      CasoTipo{"TipoQuattroIntegrato", "[Tipo Chiamata]\r\nTipo=4\r\n", 4, "15,5"},
                      CasoTipo{"TipoQuattroSalvato",
                               "[Tipo Chiamata]\r\nTipo=4\r\n[60Km]\r\n8:30-13:00=15\r\n", 4, "15"},
                      CasoTipo{"FuoriIntervallo", "[Tipo Chiamata]\r\nTipo=9\r\n", 0, "170"},
                      CasoTipo{"NonNumerico", "[Tipo Chiamata]\r\nTipo=x\r\n", 0, "170"}),
    NomeDelCaso());

TEST_F(ContatoreTest, UnaDurataNullaUsaQuellaIntegrataInveceDiAddebitareAOgniSecondo) {
    cartella.Scrivi("Cost.ini", "[TUT]\r\n8:30-13:00=abc\r\n");
    Avvia();
    // The setting keeps the text as it was saved; only the countdown and its maximum fall back to
    // the built-in 170.
    EXPECT_EQ(contatore->Configurazione().Campi().Costo[1], "abc");
    EXPECT_DOUBLE_EQ(Tempi().RimanenzaScatto(), 170);
    EXPECT_DOUBLE_EQ(Tempi().ProgressMassimo(), 170);
}

TEST_F(ContatoreTest, LeChiamateDiUnaSessioneInterrottaNonVengonoSovrascritte) {
    // The header still counts 3 (the last Quit), but a run killed later wrote records 4 and 5.
    {
        // The inner scope ends the use of this log before the test appends to the file and the
        // meter opens it.
        RegistroChiamate registro(cartella / "costi.rec");
        ASSERT_TRUE(registro.Apri());
        ASSERT_TRUE(registro.Scrivi(1, RecordIntestazione(3)));
        RecordChiamata chiamata{"1996/06/02", "10.00.00", "10.05.00", "00.05.00", 2, 302.26};
        for (int n = 2; n <= 5; ++n)
            ASSERT_TRUE(registro.Scrivi(n, chiamata));
    }
    // Half a record from a crash in mid-write is not a record.
    cartella.Scrivi("costi.rec", cartella.Leggi("costi.rec") + std::string(20, 'x'));

    Avvia();
    // The file holds 5 records of 44 bytes and 20 stray bytes, 240 in all, so 5 whole records,
    // whatever the header's 3 says. Going by the header would put the next call on record 4, over
    // one already there.
    EXPECT_EQ(registro->UltimoRecord(), 5);
    contatore->PremiStart();
    contatore->PremiStart();
    EXPECT_EQ(Testo(Record(6)->DataRec), "1996/06/03");
    EXPECT_EQ(Testo(Record(5)->DataRec), "1996/06/02");
}

TEST_F(ContatoreTest, UnRegistroCheNonSiApreFallisceConUnMessaggioCheNominaIlFile) {
    // A folder with the log's name makes opening fail whatever the rights of the user running the
    // test.
    std::filesystem::create_directory(cartella / "costi.rec");
    Crea();
    EXPECT_FALSE(contatore->Avvia());
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("costi.rec"), std::string::npos);
}

TEST_F(ContatoreTest, UnaScritturaDelleImpostazioniFallitaVieneDetta) {
    Avvia();
    // Cost.ini replaced by a folder: every write of a setting now fails.
    std::filesystem::remove(cartella / "Cost.ini");
    std::filesystem::create_directory(cartella / "Cost.ini");
    contatore->Termina();
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u) << "one failure, told once";
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos);
    // The log is still closed properly with its header.
    EXPECT_EQ(cartella.Leggi("costi.rec").size(), 44u);
}

TEST_F(ContatoreTest, UnCostIniDiSolaLetturaRestaComEEVieneDettoUnaVolta) {
    cartella.Scrivi("Cost.ini", "[Data]\r\nDal=06-03-1996\r\n[Tipo Chiamata]\r\nTipo=0\r\n");
    std::filesystem::permissions(cartella / "Cost.ini", std::filesystem::perms::owner_read);
    const std::string prima = cartella.Leggi("Cost.ini");
    Avvia();
    contatore->PremiStart();
    Secondi(170 * 3); // three pulse ends, each saving the totals
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos);
    // Prendi has emptied the list, so a second message about Cost.ini would show up in the check
    // below.
    Secondi(170);
    contatore->PremiStart();
    EXPECT_TRUE(avvisi.Prendi().empty()) << "told once";
    EXPECT_EQ(cartella.Leggi("Cost.ini"), prima);
    // One pulse at the start of the call, three in the first 510 seconds and one in the last 170
    // make 5.
    EXPECT_EQ(Record(2)->ScattiRec, 5) << "the log goes on";
}

} // namespace
} // namespace veltricanto::test
