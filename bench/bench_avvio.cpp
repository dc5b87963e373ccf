// Start-up of the meter over a normal Cost.ini and over one of 1 MB (a long line an editor or a fault left in
// it): the second should cost little more, since the file is read once for the whole start-up.
#include "calllog/RegistroChiamate.h"
#include "common/Servizi.h"
#include "meter/Contatore.h"
#include "meter/OrologioChiamata.h"
#include "meter/TestiContatore.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"
#include "settings/PostiFinestre.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/OrologioFinto.h"
#include "supporto/ServiziFinti.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace veltricanto;

const std::string IniNormale =
    "[Data]\r\nDal=06-01-1996\r\n[Tipo Chiamata]\r\nTipo=0\r\n[Tempo Totale]\r\nTempo=12.34.56\r\n"
    "[Costo Totale]\r\nTotale=302,26\r\n[Chiamate Totali]\r\nNumero=7\r\n[Cost]\r\nLeft=1234\r\n"
    "Top=567\r\n[Programs]\r\nText0=/usr/bin/dialer\r\n";

// Start-up as the program runs it: the windows read their places, then the meter starts.
void Avvio(benchmark::State& stato, std::string ini) {
    test::CartellaTemporanea cartella;
    cartella.Scrivi("Cost.ini", ini);
    test::OrologioFinto orologio{1996, 6, 3, 10, 15, 0};
    test::AvvioRegistrato avvio;
    test::ConfermaFinta conferma;
    CodaAvvisi avvisi;
    test::CollegamentoFinto collegamento;
    for (auto _ : stato) {
        FileProfilo profilo(cartella / "Cost.ini");
        RegistroChiamate registro(cartella / "costi.rec");
        PostiFinestre posti(profilo, avvisi);
        for (auto sezione :
             {chiavi::SezioneConfig, chiavi::SezioneSceltaFile, chiavi::SezioneAbout, chiavi::SezioneCost})
            benchmark::DoNotOptimize(posti.Leggi(sezione, {0, 0}));
        Contatore contatore(profilo, registro,
                            ServiziContatore{.orologio = orologio,
                                             .avvio = avvio,
                                             .conferma = conferma,
                                             .avvisi = avvisi,
                                             .collegamento = collegamento},
                            ',');
        benchmark::DoNotOptimize(contatore.Avvia());
    }
    stato.counters["byte"] = static_cast<double>(ini.size());
}

} // namespace

BENCHMARK_CAPTURE(Avvio, CostIniNormale, IniNormale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Avvio, CostIniDi1MB, IniNormale + "[Note]\r\nTesto=" + std::string(1 << 20, 'x') + "\r\n")
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
