#include "about/FigureMemoria.h"

#include "common/FormeTesto.h"

namespace veltricanto {

namespace {

std::string TestoKb(double kilobyte) {
    return TestoIntero(static_cast<long long>(ArrotondaPari(kilobyte))) + " Kb";
}

} // namespace

FigureMemoria CalcolaFigureMemoria(const StatoMemoria& stato) {
    // A double holds every whole number of kilobytes up to 8 EiB exactly, so no machine's total is cut.
    const double totaleKb = static_cast<double>(stato.totaleByte) / 1024.0;
    // The available figure is derived from the load, not asked of the system, so the two always agree.
    const double disponibileKb = totaleKb - stato.caricoPercento * totaleKb / 100.0;
    return {TestoKb(totaleKb), TestoKb(disponibileKb)};
}

} // namespace veltricanto
