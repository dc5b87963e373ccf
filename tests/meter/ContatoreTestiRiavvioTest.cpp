// The meter's texts across restarts, after a crash, with totals typed in or taken from Cost.ini, and Reset.
#include "ContatoreTesti.h"

namespace veltricanto::test {
namespace {

// Feeds TestiDelContatore with rows whose calls end in a restart, a crash or a Reset, or whose
// totals come from Cost.ini or the keyboard. The TEST_P in ContatoreTestiTest.cpp plays each row,
// so both files must be linked into one test program. A Riavvio step runs Termina and falls
// through to Crollo, which only makes a new meter and starts it. The folder and the test clock
// carry over, so what a photo shows right after a restart has come from the disk.
INSTANTIATE_TEST_SUITE_P(
    Riavvii, TestiDelContatore,
    testing::Values(
        CasoTesti{
            .nome = "TotaliGrandiDaCostIni",
            .ini = "[Costo Totale]\r\nTotale=123456789,123\r\n[Tempo Totale]\r\nTempo=999.59.50\r\n"
                   "[Chiamate Totali]\r\nNumero=32766\r\n",
            .passi = {{P::Foto},
                      {P::Start},
                      {P::Foto},
                      {P::Secondi, 20},
                      {P::Start},
                      {P::Foto},
                      {P::Start},
                      {P::Secondi, 1},
                      {P::Start},
                      {P::Foto}},
            .foto =
                {"Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=|CostoL=|"
                 "Start=&Start|TempoTot=999.59.50|Label2_1=Totale dal 03/06/96|CostoTot=123456789,123|"
                 "Chiamate=32766|Other=03/06/96|Other=999.59.50|Other=123456789,123|Other=32766|"
                 "Cost.ini=[Costo Totale];Totale=123456789,123;[Tempo Totale];Tempo=999.59.50;"
                 "[Chiamate Totali];Numero=32766;[Tipo Chiamata];Tipo=0;[Registro];Record=1;Data=;Inizio=;"
                 "Secondi=0;Costo=0;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=1|"
                 "CostoL= 151.13|Start=&Stop|TempoTot=999.59.50|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 123456940.253|Chiamate=32767|Other=03/06/96|Other=999.59.50|"
                 "Other=123456789,123|Other=32766|1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,10.15.00,00.00.00,1,151.13|Cost.ini=[Costo Totale];"
                 "Totale= 123456940.253;[Tempo Totale];Tempo=999.59.50;[Chiamate Totali];Numero=32767;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=0;"
                 "Costo=151.13;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.20|Durata= 170|Scatti=1|"
                 "CostoL= 151.13|Start=&Start|TempoTot=1000.00.10|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 123456940.253|Chiamate=32767|Other=03/06/96|Other=1000.00.10|"
                 "Other= 123456940.253|Other=32767|1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,10.15.20,00.00.20,1,151.13|Cost.ini=[Costo Totale];"
                 "Totale= 123456940.253;[Tempo Totale];Tempo=1000.00.10;[Chiamate Totali];Numero=32767;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=20;"
                 "Costo=151.13;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.01|Durata= 170|Scatti=1|"
                 "CostoL= 151.13|Start=&Start|TempoTot=1000.00.11|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 123457091.383|Chiamate=32767|Other=03/06/96|Other=1000.00.11|"
                 "Other= 123457091.383|Other=32767|1:          ,        ,        ,        ,3,0|"
                 "2:1996/06/03,10.15.00,10.15.20,00.00.20,1,151.13|"
                 "3:1996/06/03,10.15.20,10.15.21,00.00.01,1,151.13|Cost.ini=[Costo Totale];"
                 "Totale= 123457091.383;[Tempo Totale];Tempo=1000.00.11;[Chiamate Totali];Numero=32767;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=3;Data=1996/06/03;Inizio=10.15.20;Secondi=1;"
                 "Costo=151.13;"}},
        CasoTesti{
            .nome = "UnRiavvioDopoLoStopEUnQuitDuranteLaChiamata",
            .passi = {{P::Start},
                      {P::Secondi, 400},
                      {P::Start},
                      {P::Riavvio},
                      {P::Foto},
                      {P::Start},
                      {P::Secondi, 30},
                      {P::Riavvio},
                      {P::Foto}},
            .foto = {"Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=|CostoL=|"
                     "Start=&Start|TempoTot=00.06.40|Label2_1=Totale dal 03/06/96|CostoTot=453,39|Chiamate=1|"
                     "Other=03/06/96|Other=00.06.40|Other=453,39|Other=1|"
                     "1:          ,        ,        ,        ,2,0|"
                     "2:1996/06/03,10.15.00,10.21.40,00.06.40,3,453.39|Cost.ini=[Data];Dal=06-03-1996;"
                     "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=400;"
                     "Costo=453.39;[Tempo Totale];Tempo= 00.06.40;[Costo Totale];Totale= 453.39;"
                     "[Chiamate Totali];Numero=1;",
                     "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=|CostoL=|"
                     "Start=&Start|TempoTot=00.07.10|Label2_1=Totale dal 03/06/96|CostoTot=604,52|Chiamate=2|"
                     "Other=03/06/96|Other=00.07.10|Other=604,52|Other=2|"
                     "1:          ,        ,        ,        ,3,0|"
                     "2:1996/06/03,10.15.00,10.21.40,00.06.40,3,453.39|"
                     "3:1996/06/03,10.21.40,10.22.10,00.00.30,1,151.13|Cost.ini=[Data];Dal=06-03-1996;"
                     "[Tipo Chiamata];Tipo=0;[Registro];Record=3;Data=1996/06/03;Inizio=10.21.40;Secondi=30;"
                     "Costo=151.13;[Tempo Totale];Tempo= 00.07.10;[Costo Totale];Totale= 604.52;"
                     "[Chiamate Totali];Numero=2;"}},
        CasoTesti{
            .nome = "UnRiavvioDopoUnCrolloDuranteLaChiamata",
            .passi = {{P::Start},
                      {P::Secondi, 400},
                      {P::Crollo},
                      {P::Foto},
                      {P::Start},
                      {P::Secondi, 10},
                      {P::Start},
                      {P::Foto}},
            .foto = {"Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=|CostoL=|"
                     "Start=&Start|TempoTot=00.05.40|Label2_1=Totale dal 03/06/96|CostoTot=453,39|Chiamate=1|"
                     "Other=03/06/96|Other=00.05.40|Other=453,39|Other=1|"
                     "1:          ,        ,        ,        ,2,0|"
                     "2:1996/06/03,10.15.00,        ,00.05.40,3,453.39|Cost.ini=[Data];Dal=06-03-1996;"
                     "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=340;"
                     "Costo=453.39;[Tempo Totale];Tempo= 00.05.40;[Costo Totale];Totale= 453.39;"
                     "[Chiamate Totali];Numero=1;",
                     "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.10|Durata= 170|Scatti=1|"
                     "CostoL= 151.13|Start=&Start|TempoTot= 00.05.50|Label2_1=Totale dal 03/06/96|"
                     "CostoTot= 604.52|Chiamate=2|Other=03/06/96|Other= 00.05.50|Other= 604.52|Other=2|"
                     "1:          ,        ,        ,        ,3,0|"
                     "2:1996/06/03,10.15.00,        ,00.05.40,3,453.39|"
                     "3:1996/06/03,10.21.40,10.21.50,00.00.10,1,151.13|Cost.ini=[Data];Dal=06-03-1996;"
                     "[Tipo Chiamata];Tipo=0;[Registro];Record=3;Data=1996/06/03;Inizio=10.21.40;Secondi=10;"
                     "Costo=151.13;[Tempo Totale];Tempo= 00.05.50;[Costo Totale];Totale= 604.52;"
                     "[Chiamate Totali];Numero=2;"}},
        // A total typed is shown and saved as typed until a call adds to it.
        CasoTesti{
            .nome = "TotaliDigitatiFinoAlPrimoAddebito",
            .passi = {{P::Totale, 2, "1.234,5"},
                      {P::Foto},
                      {P::Totale, 1, "12:34:56"},
                      {P::Totale, 3, "7"},
                      {P::Totale, 0, "01/02/95"},
                      {P::Foto},
                      {P::Start},
                      {P::Foto},
                      {P::Secondi, 170},
                      {P::Start},
                      {P::Foto}},
            .foto =
                {"Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=|CostoL=|"
                 "Start=&Start|TempoTot=00.00.00|Label2_1=Totale dal 03/06/96|CostoTot=1.234,5|Chiamate=|"
                 "Other=03/06/96|Other=00.00.00|Other=1.234,5|Other=|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=1;Data=;Inizio=;Secondi=0;Costo=0;"
                 "[Costo Totale];Totale=1.234,5;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=|CostoL=|"
                 "Start=&Start|TempoTot=12.34.56|Label2_1=Totale dal 01/02/95|CostoTot=1.234,5|Chiamate=7|"
                 "Other=01/02/95|Other=12:34:56|Other=1.234,5|Other=7|Cost.ini=[Data];Dal=02-01-1995;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=1;Data=;Inizio=;Secondi=0;Costo=0;"
                 "[Costo Totale];Totale=1.234,5;[Tempo Totale];Tempo=12:34:56;[Chiamate Totali];Numero=7;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.00|Durata= 170|Scatti=1|"
                 "CostoL= 151.13|Start=&Stop|TempoTot=12.34.56|Label2_1=Totale dal 01/02/95|"
                 "CostoTot= 152.364|Chiamate=8|Other=01/02/95|Other=12:34:56|Other=1.234,5|Other=7|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,10.15.00,00.00.00,1,151.13|Cost.ini=[Data];Dal=02-01-1995;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=0;"
                 "Costo=151.13;[Costo Totale];Totale= 152.364;[Tempo Totale];Tempo=12.34.56;"
                 "[Chiamate Totali];Numero=8;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.02.50|Durata= 170|Scatti=2|"
                 "CostoL= 302.26|Start=&Start|TempoTot= 12.37.46|Label2_1=Totale dal 01/02/95|"
                 "CostoTot= 303.494|Chiamate=8|Other=01/02/95|Other= 12.37.46|Other= 303.494|Other=8|"
                 "1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,10.17.50,00.02.50,2,302.26|Cost.ini=[Data];Dal=02-01-1995;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=170;"
                 "Costo=302.26;[Costo Totale];Totale= 303.494;[Tempo Totale];Tempo= 12.37.46;"
                 "[Chiamate Totali];Numero=8;"}},
        CasoTesti{
            .nome = "UnResetDuranteLaChiamata",
            .passi = {{P::Start},
                      {P::Secondi, 20},
                      {P::Reset},
                      {P::Foto},
                      {P::Start},
                      {P::Secondi, 5},
                      {P::Start},
                      {P::Foto}},
            .foto =
                {"Titolo=00.00.20 - 150 - Veltricanto|TempoConn=00.00.00|Durata=|Scatti=|CostoL=|"
                 "Start=&Start|TempoTot=00.00.00|Label2_1=Totale dal 03/06/96|CostoTot=|Chiamate=|"
                 "Other=03/06/96|Other=00.00.00|Other=|Other=|1:          ,        ,        ,        ,2,0|"
                 "2:1996/06/03,10.15.00,10.15.20,00.00.20,1,151.13|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=2;Data=1996/06/03;Inizio=10.15.00;Secondi=20;"
                 "Costo=151.13;[Tempo Totale];Tempo=00.00.00;[Costo Totale];Totale=;[Chiamate Totali];"
                 "Numero=;",
                 "Titolo=Veltricanto V. 1.2 Build 110|TempoConn=00.00.05|Durata= 170|Scatti=1|"
                 "CostoL= 151.13|Start=&Start|TempoTot= 00.00.05|Label2_1=Totale dal 03/06/96|"
                 "CostoTot= 151.13|Chiamate=1|Other=03/06/96|Other= 00.00.05|Other= 151.13|Other=1|"
                 "1:          ,        ,        ,        ,3,0|"
                 "2:1996/06/03,10.15.00,10.15.20,00.00.20,1,151.13|"
                 "3:1996/06/03,10.15.20,10.15.25,00.00.05,1,151.13|Cost.ini=[Data];Dal=06-03-1996;"
                 "[Tipo Chiamata];Tipo=0;[Registro];Record=3;Data=1996/06/03;Inizio=10.15.20;Secondi=5;"
                 "Costo=151.13;[Tempo Totale];Tempo= 00.00.05;[Costo Totale];Totale= 151.13;"
                 "[Chiamate Totali];Numero=1;"}}),
    NomeDelCaso{});

} // namespace
} // namespace veltricanto::test
