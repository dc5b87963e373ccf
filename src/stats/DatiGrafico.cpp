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

} // namespace

ScalaAsse ScalaDellAsse(double massimo) {
    if (!std::isfinite(massimo) || massimo <= 0)
        return ScalaVuota;
    // The smallest round step that reaches the top in at most five steps.
    const double grezzo = massimo / PassiMassimi;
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
                           const std::optional<double>& limite, const DataChiamata& oggi) {
    DatiGrafico dati;
    dati.mese = mese;
    dati.totale = riepilogo.totale.costo;
    dati.chiamate = riepilogo.totale.chiamate;
    dati.limite = limite;
    if (!mese) {
        dati.scala = ScalaDellAsse(0);
        return dati;
    }
    const int giorni = GiorniDelMese(mese->mese, mese->anno);
    dati.costi.assign(static_cast<std::size_t>(giorni), 0.0);
    for (const GiornoDelMese& giorno : riepilogo.giorni) {
        if (giorno.giorno >= 1 && giorno.giorno <= giorni)
            dati.costi[static_cast<std::size_t>(giorno.giorno - 1)] += giorno.somme.costo;
    }
    for (double& costo : dati.costi)
        costo = Disegnabile(costo);

    double massimo = *std::max_element(dati.costi.begin(), dati.costi.end());
    if (limite) {
        dati.limiteGiornaliero = *limite / giorni;
        massimo = std::max(massimo, *dati.limiteGiornaliero);
    }
    dati.stima = StimaFineMese(dati.totale, *mese, oggi);
    if (dati.stima) {
        dati.ritmo = *dati.stima / giorni;
        massimo = std::max(massimo, Disegnabile(*dati.ritmo));
    }
    dati.scala = ScalaDellAsse(massimo);
    return dati;
}

} // namespace veltricanto
