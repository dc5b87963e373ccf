// veltricanto-registro's work over a full call log of 32767 records, without its start-up: reading the file,
// the check, and each list format.
#include "RegistroPieno.h"
#include "calllog/ControlloRegistro.h"
#include "calllog/LetturaRegistro.h"
#include "logtool/FormatiRegistro.h"
#include "logtool/UscitaJson.h"
#include "stats/Riepiloghi.h"
#include "supporto/CartellaTemporanea.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <streambuf>

namespace {

using namespace veltricanto;

struct Pieno {
    Pieno() { ScriviRegistroPieno(cartella / "costi.rec"); }
    test::CartellaTemporanea cartella;
};

// Built on the first call and kept to the end of the program, so the benchmarks here share one
// file, written once.
const Pieno& File() {
    static const Pieno pieno;
    return pieno;
}

// Hands each caller a reader of its own, already open. A log that does not open stops the run with
// its reason instead of being timed.
LetturaRegistro Aperto() {
    LetturaRegistro registro(File().cartella / "costi.rec");
    if (const Risultato aperto = registro.Apri(); !aperto)
        throw std::runtime_error(aperto.Motivo());
    return registro;
}

// A new reader at each iteration, so the opening is paid for every time; the other benchmarks open
// theirs once, before the loop.
void BM_Lettura(benchmark::State& stato) {
    for (auto _ : stato) {
        LetturaRegistro registro(File().cartella / "costi.rec");
        benchmark::DoNotOptimize(registro.Apri());
    }
}
BENCHMARK(BM_Lettura)->Unit(benchmark::kMillisecond);

void BM_Controllo(benchmark::State& stato) {
    LetturaRegistro registro = Aperto();
    for (auto _ : stato)
        benchmark::DoNotOptimize(ControllaRegistro(registro));
}
BENCHMARK(BM_Controllo)->Unit(benchmark::kMillisecond);

// The output counted and thrown away, as the program's is when it goes to /dev/null: a growing string would
// time its own copies.
class Contatore : public std::streambuf {
  public:
    std::size_t byte = 0;

  protected:
    // Takes a block whole and reports all of it as written, so the stream sees no failure.
    std::streamsize xsputn(const char*, std::streamsize quanti) override {
        byte += static_cast<std::size_t>(quanti);
        return quanti;
    }
    // No put area is ever set, so characters put singly arrive here one at a time. not_eof keeps
    // the answer from being taken for a failure, whatever the character.
    int_type overflow(int_type carattere) override {
        ++byte;
        return traits_type::not_eof(carattere);
    }
};

// Times one writer, called as scrivi(registro, uscita). Counter and stream are new at each
// iteration, so the count is that of a single output and no stream state carries over.
template <class Scrivi> void Elenco(benchmark::State& stato, Scrivi scrivi) {
    LetturaRegistro registro = Aperto();
    for (auto _ : stato) {
        Contatore contatore;
        std::ostream uscita(&contatore);
        scrivi(registro, uscita);
        benchmark::DoNotOptimize(contatore.byte);
    }
}

void BM_ElencoCsv(benchmark::State& stato) {
    Elenco(stato, [](LetturaRegistro& r, std::ostream& u) { ScriviElencoCsv(r, "", u); });
}
BENCHMARK(BM_ElencoCsv)->Unit(benchmark::kMillisecond);

void BM_ElencoTesto(benchmark::State& stato) {
    Elenco(stato, [](LetturaRegistro& r, std::ostream& u) { ScriviElencoTesto(r, "", ',', u); });
}
BENCHMARK(BM_ElencoTesto)->Unit(benchmark::kMillisecond);

// The month is summarised inside the timed call, so the figure holds both the summary and its
// formatting.
void BM_MeseTesto(benchmark::State& stato) {
    Elenco(stato, [](LetturaRegistro& r, std::ostream& u) {
        ScriviMeseTesto(RiepilogaMese(r, MeseCalendario{2005, 3}), std::nullopt, ',', u);
    });
}
BENCHMARK(BM_MeseTesto)->Unit(benchmark::kMillisecond);

void BM_ElencoJson(benchmark::State& stato) {
    Elenco(stato, [](LetturaRegistro& r, std::ostream& u) { ScriviElencoJson(r, "", u); });
}
BENCHMARK(BM_ElencoJson)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
