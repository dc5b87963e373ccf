// How long one counted second of a running call takes, with and without the end of a pulse.
#include "meter/Contatore.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/OrologioFinto.h"
#include "supporto/ServiziFinti.h"

#include <benchmark/benchmark.h>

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
                        ServiziContatore{orologio, avvio, conferma, avvisi, collegamento, {}}, ','};

    explicit Banco(const char* durataFascia) {
        cartella.Scrivi("Cost.ini", std::string("[TUT]\r\n8:30-13:00=") + durataFascia + "\r\n");
        contatore.Avvia();
        contatore.PremiStart();
    }
};

// A tick inside a pulse: counters, carries, texts, and the resynchronisation every 30 seconds.
void TickSenzaFineScatto(benchmark::State& stato) {
    Banco banco("1000000");
    for (auto _ : stato) {
        banco.orologio.Avanza(1);
        banco.contatore.Tick();
        benchmark::DoNotOptimize(banco.contatore.Testi().TempoConn.data());
    }
}
BENCHMARK(TickSenzaFineScatto);

// Every tick ends a pulse: the band is selected anew and the call's record is written and synced to the disk.
void TickConFineScatto(benchmark::State& stato) {
    Banco banco("1");
    for (auto _ : stato) {
        banco.orologio.Avanza(1);
        banco.contatore.Tick();
    }
}
BENCHMARK(TickConFineScatto)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
