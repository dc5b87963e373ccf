// What a running call costs the processor: the main window shown and a call under way, each iteration a
// minute of it on a clock the benchmark sets, every second's tick and the repaint it causes, pulse ends (one
// every 170 s in the weekday band, with their writes) included as they come. Beside it, its floor: a bare Qt
// window that each second sets the same three figures, the pulse's bar and the title, and does nothing else.
#include "supporto/AvvioCost.h"
#include "supporto/ContatoreDiProva.h"
#include "supporto/StampanteRegistrata.h"
#include "ui/Caratteri.h"
#include "ui/Cost.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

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

// The least a second of a call shown in a window needs: the call's time, the total and the countdown set in
// their places and fonts, the pulse's bar moved and the window's title set, as the main window does each
// second.
class PavimentoDellaChiamata {
  public:
    PavimentoDellaChiamata() {
        finestra_.setFixedSize(313, 193); // the main window at 96 dots an inch
        tempo_ = Etichetta({168, 8, 129, 40}, FontTimes(24, true));
        totale_ = Etichetta({160, 48, 137, 33}, FontTimes(21.75, true));
        rimanenza_ = Etichetta({120, 88, 105, 25}, FontTimes(14.25));
        barra_ = new QProgressBar(&finestra_);
        barra_->setGeometry(123, 92, 54, 17);
        barra_->setTextVisible(false);
        barra_->setRange(0, 1700);
        finestra_.show();
        QApplication::processEvents();
    }

    void Secondo() {
        ++secondi_;
        const QString tempo = Orario(secondi_);
        const QString rimanenza = QString::number(170 - secondi_ % 170);
        finestra_.setWindowTitle(tempo + QStringLiteral(" - ") + rimanenza +
                                 QStringLiteral(" - Veltricanto"));
        tempo_->setText(tempo);
        totale_->setText(Orario(secondi_ + 3600));
        rimanenza_->setText(rimanenza);
        barra_->setValue(secondi_ % 170 * 10);
        QApplication::processEvents();
    }

  private:
    static QString Orario(int secondi) {
        return QString::asprintf("%02d.%02d.%02d", secondi / 3600, secondi / 60 % 60, secondi % 60);
    }
    QLabel* Etichetta(const QRect& posto, const QFont& font) {
        auto* etichetta = new QLabel(&finestra_);
        etichetta->setGeometry(posto);
        etichetta->setFont(font);
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return etichetta;
    }

    QWidget finestra_;
    QLabel* tempo_ = nullptr;
    QLabel* totale_ = nullptr;
    QLabel* rimanenza_ = nullptr;
    QProgressBar* barra_ = nullptr;
    int secondi_ = 0;
};

// With a pause between the seconds, as in a real call, where each tick finds the caches cold: without it the
// loop runs hot and shows a fraction of what a second really costs.
template <class Chiamata> void Minuto(benchmark::State& stato) {
    const auto pausa = std::chrono::milliseconds(stato.range(0));
    Chiamata chiamata;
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

// Each hot, the caches warm from the second before, and cold, with a pause after each second as in a real
// call; the program and its floor in turn, so that the machine's drift touches both.
void Registra() {
    const std::pair<const char*, void (*)(benchmark::State&)> minuti[] = {
        {"MinutoDiChiamata", Minuto<ChiamataInCorso>},
        {"MinutoDelPavimento", Minuto<PavimentoDellaChiamata>},
    };
    for (const int pausa : {0, 100}) {
        for (const auto& [nome, minuto] : minuti) {
            auto* minutoRegistrato = benchmark::RegisterBenchmark(nome, minuto)
                                         ->ArgName("pausa_ms")
                                         ->Arg(pausa)
                                         ->MeasureProcessCPUTime()
                                         ->Unit(benchmark::kMillisecond);
            // A minute with pauses lasts six seconds: three of them are enough.
            if (pausa > 0)
                minutoRegistrato->Iterations(3);
            else
                minutoRegistrato->MinTime(2.0);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // On the display the environment names, where the repaint reaches a real window system; offscreen
    // without.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Registra();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
