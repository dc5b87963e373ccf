// How long one counted second of a running call takes, with and without the end of a pulse.
#include "calllog/RegistroChiamate.h"
#include "meter/Contatore.h"
#include "meter/OrologioChiamata.h"
#include "meter/TestiContatore.h"
#include "settings/FileProfilo.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/OrologioFinto.h"
#include "supporto/ServiziFinti.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace veltricanto;

struct Banco {
    test::CartellaTemporanea cartella;
    test::OrologioFinto orologio{1996, 6, 3, 10, 15, 0};
    test::AvvioRegistrato avvio;
    test::ConfermaFinta conferma;
    CodaAvvisi avvisi;
    test::CollegamentoFinto collegamento;
    FileProfilo profilo{cartella / "Cost.ini"};
    RegistroChiamate registro{cartella / "costi.rec"};
    Contatore contatore{profilo, registro,
                        ServiziContatore{.orologio = orologio,
                                         .avvio = avvio,
                                         .conferma = conferma,
                                         .avvisi = avvisi,
                                         .collegamento = collegamento},
                        ','};

    // Every band's pulse of the call type in use is `durataFascia` seconds long (four digits at most, as the
    // settings hold them), whatever bands the ticks cross.
    explicit Banco(const char* durataFascia) {
        std::string ini = "[TUT]\r\n";
        for (const char* fascia : {"8:00-8:30", "8:30-13:00", "13:00-18:30", "18:30-22:00", "22:00-8:00"})
            ini += std::string(fascia) + "=" + durataFascia + "\r\n";
        cartella.Scrivi("Cost.ini", ini);
        contatore.Avvia();
        contatore.PremiStart();
    }
};

// A tick inside a pulse: counters, carries, texts, and the resynchronisation every 30 seconds. The call is
// ended and started again, off the clock, before its 9999 s pulse would end.
void TickSenzaFineScatto(benchmark::State& stato) {
    Banco banco("9999");
    int secondi = 0;
    for (auto _ : stato) {
        if (++secondi == 9000) {
            stato.PauseTiming();
            banco.contatore.PremiStart();
            banco.contatore.PremiStart();
            secondi = 0;
            stato.ResumeTiming();
        }
        banco.orologio.Avanza(1);
        banco.contatore.ContaUnSecondo();
        benchmark::DoNotOptimize(banco.contatore.Testi().TempoConn.data());
    }
}
BENCHMARK(TickSenzaFineScatto);

// Every tick ends a pulse: the band is selected anew and the call's record is written and synced to the disk.
void TickConFineScatto(benchmark::State& stato) {
    Banco banco("1");
    for (auto _ : stato) {
        banco.orologio.Avanza(1);
        banco.contatore.ContaUnSecondo();
    }
}
BENCHMARK(TickConFineScatto)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
