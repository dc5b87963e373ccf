// What a running call costs the processor: the main window shown and a call under way, each iteration a
// minute of it on a clock the benchmark sets, every second's tick and the repaint it causes, pulse ends (one
// every 170 s in the weekday band, with their writes) included as they come.
#include "supporto/AvvioCost.h"
#include "supporto/ContatoreDiProva.h"
#include "supporto/StampanteRegistrata.h"
#include "ui/Cost.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using namespace veltricanto;

class ChiamataInCorso : protected test::ContatoreDiProva {
  public:
    ChiamataInCorso() {
        Crea();
        finestra_ = std::make_unique<Cost>(
            *contatore, *posti, ServiziStatistiche{*registro, orologio, ',', conferma, stampante_, avvisi},
            [] { return std::optional<StatoMemoria>(); });
        if (!test::AvvioCompleto(*contatore, *finestra_))
            throw std::runtime_error("il registro non si apre");
        finestra_->show();
        QApplication::processEvents();
        finestra_->findChild<QPushButton*>(QStringLiteral("Start"))->click();
        QApplication::processEvents();
    }

    // One second of the call: the clock moves, the meter's timer fires, the window repaints.
    void Secondo() {
        orologio.AvanzaMs(1000);
        contatore->Battito();
        QApplication::processEvents();
    }

  private:
    test::StampanteRegistrata stampante_;
    std::unique_ptr<Cost> finestra_;
};

// With a pause between the seconds, as in a real call, where each tick finds the caches cold: without it the
// loop runs hot and shows a fraction of what a second really costs.
void MinutoDiChiamata(benchmark::State& stato) {
    const auto pausa = std::chrono::milliseconds(stato.range(0));
    ChiamataInCorso chiamata;
    for (auto _ : stato) {
        for (int secondo = 0; secondo < 60; ++secondo) {
            chiamata.Secondo();
            if (pausa.count() > 0)
                std::this_thread::sleep_for(pausa);
        }
    }
    stato.counters["per_secondo"] =
        benchmark::Counter(static_cast<double>(stato.iterations()) * 60,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MinutoDiChiamata)
    ->ArgName("pausa_ms")
    ->Arg(0)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK(MinutoDiChiamata)
    ->ArgName("pausa_ms")
    ->Arg(100)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // On the display the environment names, where the repaint reaches a real window system; offscreen
    // without.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
