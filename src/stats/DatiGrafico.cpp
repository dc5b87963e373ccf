/*
 * Turns the sums of a month or of a bill's period into the bars, levels and axis of a cost chart.
 * Each builder copies the totals, lays out one cost and one day number for each bar and counts the
 * days up to today. Unless no month is named, a shared last step then cleans the costs, spreads
 * the limit and the estimate over the days and fits the axis, so the bars must be in place before
 * it runs.
 */
#include "stats/DatiGrafico.h"

#include "common/Orologio.h"
#include "stats/StimaMese.h"

#include <algorithm>
#include <cmath>

namespace veltricanto {

namespace {

constexpr int PassiMassimi = 5;
constexpr ScalaAsse ScalaVuota{1000, 200};

// What a bar can show of a cost.
double Disegnabile(double costo) {
    return std::isfinite(costo) && costo > 0 ? costo : 0;
}

// The bars drawable, the limit and the pace spread over the days, and the axis that holds them.
void Completa(DatiGrafico& dati, const std::optional<double>& stima) {
    // Cleaned before the search for the maximum, since a NaN compares false with everything and
    // would upset it. That search also needs at least one bar.
    for (double& costo : dati.costi)
        costo = Disegnabile(costo);
    const auto giorni = static_cast<double>(dati.costi.size());
    double massimo = *std::max_element(dati.costi.begin(), dati.costi.end());
    if (dati.limite) {
        dati.limiteGiornaliero = *dati.limite / giorni;
        massimo = std::max(massimo, *dati.limiteGiornaliero);
    }
    dati.stima = stima;
    if (dati.stima) {
        // The estimate divided evenly: 60000 lire over 30 days is 2000 a day. The pace is kept as
        // computed; only its effect on the axis is filtered.
        dati.ritmo = *dati.stima / giorni;
        massimo = std::max(massimo, Disegnabile(*dati.ritmo));
    }
    dati.scala = ScalaDellAsse(massimo);
}

} // namespace

ScalaAsse ScalaDellAsse(double massimo) {
    if (!std::isfinite(massimo) || massimo <= 0)
        return ScalaVuota;
    // The smallest round step that reaches the top in at most five steps.
    const double grezzo = massimo / PassiMassimi;
    // The power of ten at or below the raw step. A top of 1300 gives a raw step of 260 and a power
    // of 100: 100 and 200 fall short, 500 reaches, and the axis ends at 1500. A raw step of 700 is
    // beyond all three factors and keeps the preset 1000.
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    double passo = 10 * potenza;
    for (const double fattore : {1.0, 2.0, 5.0}) {
        if (fattore * potenza >= grezzo) {
            passo = fattore * potenza;
            break;
        }
    }
    // Next to the largest double the round top is past it: the top is the cost itself.
    const double cima = std::ceil(massimo / passo) * passo;
    return {std::isfinite(cima) ? cima : massimo, passo};
}

DatiGrafico GraficoDelMese(const RiepilogoMese& riepilogo, const std::optional<MeseCalendario>& mese,
                           const std::optional<double>& limite, const Giorno& oggi) {
    DatiGrafico dati;
    dati.mese = mese;
    dati.totale = riepilogo.totale.costo;
    dati.chiamate = riepilogo.totale.chiamate;
    dati.limite = limite;
    // Without a month there are no bars to search or divide by, so the shared last step is
    // skipped.
    if (!mese) {
        dati.scala = ScalaDellAsse(0);
        return dati;
    }
    const int giorni = GiorniDelMese(mese->mese, mese->anno);
    dati.costi.assign(static_cast<std::size_t>(giorni), 0.0);
    for (const GiornoDelMese& giorno : riepilogo.giorni) {
        // Keeps the index inside the bars. The total comes from the summary, so a day left out
        // here does not lower it.
        if (giorno.giorno >= 1 && giorno.giorno <= giorni)
            dati.costi[static_cast<std::size_t>(giorno.giorno - 1)] += giorno.somme.costo;
    }
    for (int giorno = 1; giorno <= giorni; ++giorno) {
        dati.numeriGiorni.push_back(giorno);
        if (GiornoDi(mese->anno, mese->mese, giorno) <= oggi)
            ++dati.giorniPassati;
    }
    Completa(dati, StimaFineMese(dati.totale, *mese, oggi));
    return dati;
}

DatiGrafico GraficoDelPeriodo(const RiepilogoPeriodo& riepilogo, const MeseCalendario& mese,
                              const std::optional<double>& limite, const Giorno& oggi) {
    DatiGrafico dati;
    dati.mese = mese;
    dati.periodo = riepilogo.periodo;
    dati.totale = riepilogo.totale.costo;
    dati.chiamate = riepilogo.totale.chiamate;
    dati.limite = limite;
    dati.costi = riepilogo.costi;
    // Both ends are included, to pair each number with a cost copied above: 15/11 to 14/01 gives
    // 15 to 30, 1 to 31 and 1 to 14, 61 bars.
    for (Giorno giorno = riepilogo.periodo.inizio; giorno <= riepilogo.periodo.fine;
         giorno = GiornoDopo(giorno)) {
        dati.numeriGiorni.push_back(NumeroDi(giorno));
        if (giorno <= oggi)
            ++dati.giorniPassati;
    }
    Completa(dati, StimaFinePeriodo(dati.totale, riepilogo.periodo, oggi));
    return dati;
}

} // namespace veltricanto
