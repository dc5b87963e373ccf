// The meter's texts through the pulses of a call and the checks of its count against the time.
#include "ContatoreTesti.h"

#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace veltricanto::test {
namespace {

// Plays a row of steps on a freshly started meter and compares the photos taken on the way with
// the row's texts; a second test holds SommaCosto to the number its text would give. The rows come
// from the Scatti table below and from the Riavvii table in ContatoreTestiRiavvioTest.cpp. The
// order inside a run matters: the clock and Cost.ini are set first, then the meter is made and
// started, then the steps act one after another on that same meter, clock and folder.
TEST_P(TestiDelContatore, SonoQuelliDiSempre) {
    const CasoTesti& caso = GetParam();
    // The start is at a quarter past the row's hour, which is where the 10.15.00 and 19.15.00 of
    // the expected records come from. With ore = 18 it leaves 900 seconds before the band that
    // begins at 18.30. It is set before the meter starts, since a first start writes the day into
    // Cost.ini as Dal=06-03-1996.
    orologio.Imposta(1996, 6, 3, caso.ore, 15, 0);
    // A row without a text gets no file at all, so the meter starts as on a new folder and writes
    // its own [Data] section. The rows that give a Cost.ini have no such section in it, and their
    // photos show that none is added. The file must be there before Avvia for the meter to start
    // from it.
    if (!caso.ini.empty())
        cartella.Scrivi("Cost.ini", caso.ini);
    // Uses the default separator, as do the restarts in Esegui, so a row runs with one separator
    // from its start to its end.
    Crea();
    // A meter that does not start ends the test here, before any step is played on it.
    ASSERT_TRUE(contatore->Avvia());
    // Collects the photos in the order of the row's Foto steps, so the first Foto step is compared
    // with the first text of caso.foto, and so on.
    std::vector<std::string> foto;
    // A step starts from what the steps before it left, so moving one changes each later photo.
    // Taking a photo does not drive the meter: it reads the texts, opens the log a second time and
    // reads Cost.ini from the folder. That is why a photo can show a window that is ahead of the
    // files.
    for (const Passo& passo : caso.passi)
        Esegui(passo, foto);
    // Must come before the loop, which uses one index for both lists. A row with more Foto steps
    // than texts would otherwise read past the end of caso.foto, and one with fewer would leave
    // texts unchecked.
    ASSERT_EQ(foto.size(), caso.foto.size());
    // Goes on after a photo that differs, so one run shows whether the later ones differ too. The
    // index in the message counts from 0: "foto 2" is the third Foto step of the row.
    for (std::size_t i = 0; i < foto.size(); ++i)
        EXPECT_EQ(foto[i], caso.foto[i]) << "foto " << i;
}

// The first pulse is charged when the call starts, and the next when its interval has run out: at
// 170 seconds the second makes 302.26. The log and Cost.ini are written at the start, at pulses
// and at Stop, not each second. So after 1 second the window shows 00.00.01 while the record still
// has 00.00.00. Until Stop the record's end is the start time, or empty once a later pulse has
// been written. Stop at 175 seconds fills in 10.17.55 and brings the Other fields up to date.
INSTANTIATE_TEST_SUITE_P(
    Scatti, TestiDelContatore,
    testing::Values(
        CasoTesti{
            .nome = "UnoScattoDa170SecondiEDopoLoStop",
            .passi = {{P::Foto},
                      {P::Start},
                      {P::Foto},
                      {P::Secondi, 1},
                      {P::Foto},
                      {P::Secondi, 169},
                      {P::Foto},
                      {P::Secondi, 5},
                      {P::Start},
                      {P::Foto}},
            .foto =
                {"Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=|CostoL=|"
                 "Start=&Start|TempoTot=00.00.00|Label2_1=Totale dal 03/06/96|CostoTot=|Chiamate=|"
                 "Other=03/06/96|Other=00.00.00|Other=0|Other=|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=1;Data=;Inizio=;Secondi=0;Costo=0;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=1|"
                 "CostoL= 151.13|Start=&Stop|TempoTot=00.00.00|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 151.13|Chiamate=1|Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,10.15.00,00.00.00,1,151.13|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=0;"
                 "Costo=151.13;[Tempo Totale];Tempo=00.00.00;[Costo Totale];Totale= 151.13;"
                 "[Chiamate Totali];Numero=1;",
                 "Titolo=00.00.01 - 169 - Veltricanto|TempoConn=00.00.01|Durata= 169|Scatti=1|"
                 "CostoL= 151.13|Start=&Stop|TempoTot= 00.00.01|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 151.13|Chiamate=1|Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,10.15.00,00.00.00,1,151.13|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=0;"
                 "Costo=151.13;[Tempo Totale];Tempo=00.00.00;[Costo Totale];Totale= 151.13;"
                 "[Chiamate Totali];Numero=1;",
                 "Titolo=00.02.50 - 0 - Veltricanto|TempoConn=00.02.50|Durata=|Scatti=2|CostoL= 302.26|"
                 "Start=&Stop|TempoTot= 00.02.50|Label2_1=Totale dal 03/06/96|CostoTot= 302.26|Chiamate=1|"
                 "Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,        ,00.02.50,2,302.26|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=170;"
                 "Costo=302.26;[Tempo Totale];Tempo= 00.02.50;[Costo Totale];Totale= 302.26;"
                 "[Chiamate Totali];Numero=1;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.02.55|Durata= 170|Scatti=2|"
                 "CostoL= 302.26|Start=&Start|TempoTot= 00.02.55|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 302.26|Chiamate=1|Other=03/06/96|Other= 00.02.55|Other= 302.26|Other=1|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,10.17.55,00.02.55,2,302.26|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=175;"
                 "Costo=302.26;[Tempo Totale];Tempo= 00.02.55;[Costo Totale];Totale= 302.26;"
                 "[Chiamate Totali];Numero=1;"}},
        CasoTesti{
            .nome = "UnoScattoDi52SecondiEMezzo",
            .ini = "[Tipo Chiamata]\r\nTipo=3\r\n",
            .ore = 19,
            .passi = {{P::Start},
                      {P::Secondi, 52},
                      {P::Foto},
                      {P::Secondi, 1},
                      {P::Foto},
                      {P::Secondi, 200},
                      {P::Start},
                      {P::Foto}},
            .foto =
                {"Titolo=00.00.52 - 0.5 - Veltricanto|TempoConn=00.00.52|Durata= 0.5|Scatti=1|"
                 "CostoL= 151.13|Start=&Stop|TempoTot= 00.00.52|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 151.13|Chiamate=1|Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,19.15.00,19.15.00,00.00.00,1,151.13|Cost.ini=[Tipo Chiamata];Tipo=3;"
                 "[Registro];Record=2;Data=1996/06/03;Inizio=19.15.00;Secondi=0;Costo=151.13;"
                 "[Tempo Totale];Tempo=00.00.00;[Costo Totale];Totale= 151.13;[Chiamate Totali];Numero=1;",
                 "Titolo=00.00.53 - -0.5 - Veltricanto|TempoConn=00.00.53|Durata=|Scatti=2|CostoL= 302.26|"
                 "Start=&Stop|TempoTot= 00.00.53|Label2_1=Totale dal 03/06/96|CostoTot= 302.26|Chiamate=1|"
                 "Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,19.15.00,        ,00.00.53,2,302.26|Cost.ini=[Tipo Chiamata];Tipo=3;"
                 "[Registro];Record=2;Data=1996/06/03;Inizio=19.15.00;Secondi=53;Costo=302.26;"
                 "[Tempo Totale];Tempo= 00.00.53;[Costo Totale];Totale= 302.26;[Chiamate Totali];Numero=1;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.04.13|Durata= 52.5|Scatti=5|"
                 "CostoL= 755.65|Start=&Start|TempoTot= 00.04.13|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 755.65|Chiamate=1|Other=03/06/96|Other= 00.04.13|Other= 755.65|Other=1|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,19.15.00,19.19.13,00.04.13,5,755.65|Cost.ini=[Tipo Chiamata];Tipo=3;"
                 "[Registro];Record=2;Data=1996/06/03;Inizio=19.15.00;Secondi=253;Costo=755.65;"
                 "[Tempo Totale];Tempo= 00.04.13;[Costo Totale];Totale= 755.65;[Chiamate Totali];Numero=1;"}},
        // Prices whose sums a double does not hold exactly, over many pulses.
        CasoTesti{
            .nome = "MoltiScattiAPrezziCheNonTornanoTondi",
            .ini = "[Tipo Chiamata]\r\nTipo=3\r\n",
            .ore = 19,
            .passi = {{P::Prezzo, 0, "33,3"},
                      {P::Start},
                      {P::Secondi, 3000},
                      {P::Foto},
                      {P::Prezzo, 0, "0,07"},
                      {P::Secondi, 3000},
                      {P::Start},
                      {P::Foto}},
            .foto = {"Titolo=00.50.00 - 20.5 - Veltricanto|TempoConn=00.50.00|Durata= 20.5|Scatti=57|"
                     "CostoL= 2258.739|Start=&Stop|TempoTot= 00.50.00|Label2_1=Totale dal 03/06/96|"
                     "CostoTot= 2258.739|Chiamate=1|Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                     "1:          ,        ,        ,        ,2,0|"
                     "2:1996/06/03,19.15.00,        ,00.49.28,57,2258.739|Cost.ini=[Tipo Chiamata];Tipo=3;"
                     "[Registro];Record=2;Data=1996/06/03;Inizio=19.15.00;Secondi=2968;Costo=2258.739;"
                     "[Tempo Totale];Tempo= 00.49.28;[Costo Totale];Totale= 2258.739;[Chiamate Totali];"
                     "Numero=1;",
                     "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=01.40.00|Durata= 52.5|Scatti=114|"
                     "CostoL= 2303.0308|Start=&Start|TempoTot= 01.40.00|Label2_1=Totale dal 03/06/96|"
                     "CostoTot= 2303.0308|Chiamate=1|Other=03/06/96|Other= 01.40.00|Other= 2303.0308|Other=1|"
                     "1:          ,        ,        ,        ,2,0|"
                     "2:1996/06/03,19.15.00,20.55.00,01.40.00,114,2303.0308|Cost.ini=[Tipo Chiamata];Tipo=3;"
                     "[Registro];Record=2;Data=1996/06/03;Inizio=19.15.00;Secondi=6000;Costo=2303.0308;"
                     "[Tempo Totale];Tempo= 01.40.00;[Costo Totale];Totale= 2303.0308;[Chiamate Totali];"
                     "Numero=1;"}},
        CasoTesti{
            .nome = "UnBattitoInRitardoContaOgniSecondo",
            .passi = {{P::Start},
                      {P::Secondi, 10},
                      {P::Ritardo, 400},
                      {P::Foto},
                      {P::Ritardo, 1},
                      {P::Start},
                      {P::Foto}},
            .foto = {"Titolo=00.06.50 - 100 - Veltricanto|TempoConn=00.06.50|Durata= 100|Scatti=3|"
                     "CostoL= 453.39|Start=&Stop|TempoTot= 00.06.50|Label2_1=Totale dal 03/06/96|"
                     "CostoTot= 453.39|Chiamate=1|Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                     "1:          ,        ,        ,        ,2,0|"
                     "2:1996/06/03,10.15.00,        ,00.06.50,3,453.39|Cost.ini=[Data];Dal=06-03-1996;"
                     "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=410;"
                     "Costo=453.39;[Tempo Totale];Tempo= 00.06.50;[Costo Totale];Totale= 453.39;"
                     "[Chiamate Totali];Numero=1;",
                     "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.06.51|Durata= 170|Scatti=3|"
                     "CostoL= 453.39|Start=&Start|TempoTot= 00.06.51|Label2_1=Totale dal 03/06/96|"
                     "CostoTot= 453.39|Chiamate=1|Other=03/06/96|Other= 00.06.51|Other= 453.39|Other=1|"
                     "1:          ,        ,        ,        ,2,0|"
                     "2:1996/06/03,10.15.00,10.21.51,00.06.51,3,453.39|Cost.ini=[Data];Dal=06-03-1996;"
                     "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=411;"
                     "Costo=453.39;[Tempo Totale];Tempo= 00.06.51;[Costo Totale];Totale= 453.39;"
                     "[Chiamate Totali];Numero=1;"}},
        CasoTesti{
            .nome = "LOrologioDiSistemaSpostato",
            .passi = {{P::Start},
                      {P::Secondi, 20},
                      {P::Salto, 3600},
                      {P::Secondi, 200},
                      {P::Foto},
                      {P::Salto, -7200},
                      {P::Secondi, 100},
                      {P::Start},
                      {P::Foto}},
            .foto = {"Titolo=00.03.40 - 120 - Veltricanto|TempoConn=00.03.40|Durata= 120|Scatti=2|"
                     "CostoL= 302.26|Start=&Stop|TempoTot= 00.03.40|Label2_1=Totale dal 03/06/96|"
                     "CostoTot= 302.26|Chiamate=1|Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                     "1:          ,        ,        ,        ,2,0|"
                     "2:1996/06/03,10.15.00,        ,00.02.50,2,302.26|Cost.ini=[Data];Dal=06-03-1996;"
                     "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=170;"
                     "Costo=302.26;[Tempo Totale];Tempo= 00.02.50;[Costo Totale];Totale= 302.26;"
                     "[Chiamate Totali];Numero=1;",
                     "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.05.20|Durata= 170|Scatti=2|"
                     "CostoL= 302.26|Start=&Start|TempoTot= 00.05.20|Label2_1=Totale dal 03/06/96|"
                     "CostoTot= 302.26|Chiamate=1|Other=03/06/96|Other= 00.05.20|Other= 302.26|Other=1|"
                     "1:          ,        ,        ,        ,2,0|"
                     "2:1996/06/03,10.15.00,09.20.20,00.05.20,2,302.26|Cost.ini=[Data];Dal=06-03-1996;"
                     "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=320;"
                     "Costo=302.26;[Tempo Totale];Tempo= 00.05.20;[Costo Totale];Totale= 302.26;"
                     "[Chiamate Totali];Numero=1;"}},
        // From 18.15, into the evening band at 18.30.
        CasoTesti{
            .nome = "UnaChiamataAttraversoDueFasce",
            .ore = 18,
            .passi = {{P::Start}, {P::Secondi, 1200}, {P::Foto}, {P::Start}, {P::Foto}},
            .foto =
                {"Titolo=00.20.00 - 200 - Veltricanto|TempoConn=00.20.00|Durata= 200|Scatti=6|"
                 "CostoL= 906.78|Start=&Stop|TempoTot= 00.20.00|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 906.78|Chiamate=1|Other=03/06/96|Other=00.00.00|Other=0|Other=|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,18.15.00,        ,00.18.20,6,906.78|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=18.15.00;Secondi=1100;"
                 "Costo=906.78;[Tempo Totale];Tempo= 00.18.20;[Costo Totale];Totale= 906.78;"
                 "[Chiamate Totali];Numero=1;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.20.00|Durata= 300|Scatti=6|"
                 "CostoL= 906.78|Start=&Start|TempoTot= 00.20.00|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 906.78|Chiamate=1|Other=03/06/96|Other= 00.20.00|Other= 906.78|Other=1|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,18.15.00,18.35.00,00.20.00,6,906.78|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=18.15.00;Secondi=1200;"
                 "Costo=906.78;[Tempo Totale];Tempo= 00.20.00;[Costo Totale];Totale= 906.78;"
                 "[Chiamate Totali];Numero=1;"}}),
    NomeDelCaso{});

// A sum the meter keeps as a figure is the number its text shows, bit for bit, as when the sums lived in
// their texts: over running sums of pulse prices, and over numbers of every size and sign.
TEST(SommaCosto, ELaCifraCheIlSuoTestoMostra) {
    // Gives the expected value the long way: the sum is written as the meter's text and that text
    // is read back as a number. Digits the text does not show are lost here, and SommaCosto must
    // lose the same ones.
    const auto comeIlTesto = [](double somma) { return ValoreNumerico(TestoContatore(somma)); };
    // Compares the bytes because == is too weak here: it takes -0.0 and 0.0 as equal, and the -0
    // check below depends on telling them apart.
    const auto uguali = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // 151.13 is the pulse cost in most of the rows above; 39.627 and 0.0833 are what the typed
    // prices 33,3 and 0,07 come to. Each price gets a running sum of its own, from 0.
    for (const double prezzo : {151.13, 39.627, 0.0833, 238.0, 11899.81}) {
        double costo = 0;
        // The result of one pulse is the start of the next, as in a call, so a difference in the
        // last bit at any pulse would be carried into those after it.
        for (int scatto = 0; scatto < 20000; ++scatto) {
            // Taken before costo is overwritten, so both ways start from the same sum. As the
            // pulse before was found equal bit for bit, that sum is also the one the texts alone
            // would have reached.
            const double atteso = comeIlTesto(costo + prezzo);
            costo = SommaCosto(costo, prezzo);
            // Stops at the first pulse that differs: the later sums would start from a wrong one
            // and say nothing new.
            ASSERT_TRUE(uguali(costo, atteso)) << prezzo << " at pulse " << scatto;
        }
    }
    // A fixed seed gives the same engine output on each run, so a value that fails comes back on
    // the next run.
    std::mt19937_64 generatore(36);
    std::uniform_real_distribution<double> uniforme(0, 1);
    for (int i = 0; i < 200000; ++i) {
        // The random part is the exponent, from -20 to 20, so small and large sizes get an equal
        // share; drawing the value itself evenly up to 1e20 would hardly give a small one. Values
        // are negative when i is 0, 10, 20 and so on, one in ten.
        const double valore = std::pow(10.0, uniforme(generatore) * 40 - 20) * (i % 10 == 0 ? -1 : 1);
        // Adding 0 leaves the value as it is, so this checks the rounding to the text alone, apart
        // from the addition that the running sums above include.
        ASSERT_TRUE(uguali(SommaCosto(valore, 0), comeIlTesto(valore))) << valore;
    }
    // -0 shows as " 0"; a sum no double holds shows as "inf", which reads as 0.
    EXPECT_TRUE(uguali(SommaCosto(-0.0, 0), 0.0));
    // The largest double added to itself overflows to infinity. The sum is compared after
    // CostoLetto has read it, not as SommaCosto returns it, so what is fixed here is the number a
    // reader gets. Plain equality is enough for that.
    EXPECT_EQ(CostoLetto(SommaCosto(std::numeric_limits<double>::max(), std::numeric_limits<double>::max())),
              comeIlTesto(std::numeric_limits<double>::infinity()));
}

} // namespace
} // namespace veltricanto::test
