#include "stats/PeriodoBolletta.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "common/Orologio.h"

#include <algorithm>
#include <chrono>
#include <map>

namespace veltricanto {

namespace {

std::chrono::sys_days Giorni(const DataChiamata& giorno) {
    return std::chrono::year_month_day{std::chrono::year{giorno.anno},
                                       std::chrono::month{static_cast<unsigned>(giorno.mese)},
                                       std::chrono::day{static_cast<unsigned>(giorno.giorno)}};
}

DataChiamata Data(std::chrono::sys_days giorni) {
    const std::chrono::year_month_day data{giorni};
    return {static_cast<int>(data.year()), static_cast<int>(static_cast<unsigned>(data.month())),
            static_cast<int>(static_cast<unsigned>(data.day()))};
}

// The first day of the period that starts in `mese` of `anno`.
DataChiamata InizioNelMese(const RegolaPeriodo& regola, int anno, int mese) {
    const int giorno =
        regola.inizio == RegolaPeriodo::UltimoGiorno ? GiorniDelMese(mese, anno) : regola.inizio;
    return {anno, mese, giorno};
}

// `mesi` months after (or before, when negative) `mese` of `anno`.
void SpostaMesi(int& anno, int& mese, int mesi) {
    const int indice = anno * 12 + (mese - 1) + mesi;
    anno = indice / 12;
    mese = indice % 12 + 1;
}

std::string GiornoEMese(const DataChiamata& giorno) {
    return AlmenoDueCifre(giorno.giorno) + "/" + AlmenoDueCifre(giorno.mese);
}

} // namespace

DataChiamata GiornoDopo(const DataChiamata& giorno) {
    return Data(Giorni(giorno) + std::chrono::days{1});
}

DataChiamata GiornoPrima(const DataChiamata& giorno) {
    return Data(Giorni(giorno) - std::chrono::days{1});
}

long GiorniTra(const DataChiamata& da, const DataChiamata& a) {
    const auto giorni = (Giorni(a) - Giorni(da)).count() + 1;
    return giorni > 0 ? static_cast<long>(giorni) : 0;
}

PeriodoBolletta PeriodoDelGiorno(const RegolaPeriodo& regola, const DataChiamata& giorno) {
    const int mesi = regola.mesi == 2 ? 2 : 1;
    int anno = giorno.anno;
    int mese = (giorno.mese - 1) / mesi * mesi + 1;
    DataChiamata inizio = InizioNelMese(regola, anno, mese);
    if (giorno < inizio) {
        SpostaMesi(anno, mese, -mesi);
        inizio = InizioNelMese(regola, anno, mese);
    }
    SpostaMesi(anno, mese, mesi);
    return {inizio, GiornoPrima(InizioNelMese(regola, anno, mese))};
}

PeriodoBolletta PeriodoPrecedente(const RegolaPeriodo& regola, const PeriodoBolletta& periodo) {
    return PeriodoDelGiorno(regola, GiornoPrima(periodo.inizio));
}

PeriodoBolletta PeriodoDelMese(const RegolaPeriodo& regola, const MeseCalendario& mese,
                               const DataChiamata& oggi) {
    const int giorno = std::min(oggi.giorno, GiorniDelMese(mese.mese, mese.anno));
    return PeriodoDelGiorno(regola, {mese.anno, mese.mese, std::max(giorno, 1)});
}

std::string TestoPeriodo(const PeriodoBolletta& periodo) {
    return Traduci("Statistiche", "dal ") + GiornoEMese(periodo.inizio) + Traduci("Statistiche", " al ") +
           GiornoEMese(periodo.fine);
}

std::string TestoPeriodoIntero(const PeriodoBolletta& periodo) {
    return Traduci("Statistiche", "dal ") + GiornoEMese(periodo.inizio) + "/" +
           TestoIntero(periodo.inizio.anno) + Traduci("Statistiche", " al ") + GiornoEMese(periodo.fine) +
           "/" + TestoIntero(periodo.fine.anno);
}

std::string PeriodoSpesa::Chiave() const {
    return bolletta ? TestoRicerca(giorni.inizio) : TestoRicerca(Mese());
}

PeriodoSpesa PeriodoDiSpesa(const std::optional<RegolaPeriodo>& regola, const DataChiamata& giorno) {
    if (!regola)
        return MeseDiSpesa({giorno.anno, giorno.mese});
    return {PeriodoDelGiorno(*regola, giorno), true};
}

PeriodoSpesa MeseDiSpesa(const MeseCalendario& mese) {
    return {{{mese.anno, mese.mese, 1}, {mese.anno, mese.mese, GiorniDelMese(mese.mese, mese.anno)}}, false};
}

void PerOgniChiamataDelPeriodo(VistaRegistro& registro, const PeriodoBolletta& periodo,
                               const std::function<void(const ChiamataLetta&)>& funzione) {
    // Month by month, each found by the search as the monthly view finds it: a period spans three at most.
    const MeseCalendario ultimo{periodo.fine.anno, periodo.fine.mese};
    for (MeseCalendario mese{periodo.inizio.anno, periodo.inizio.mese};
         DataChiamata{mese.anno, mese.mese, 1} <= DataChiamata{ultimo.anno, ultimo.mese, 1};
         SpostaMesi(mese.anno, mese.mese, 1)) {
        PerOgniChiamataLetta(registro, TestoRicerca(mese), [&](const ChiamataLetta& chiamata) {
            if (chiamata.giorno && periodo.Contiene(*chiamata.giorno))
                funzione(chiamata);
        });
    }
}

namespace {

RiepilogoPeriodo PeriodoVuoto(const PeriodoBolletta& periodo) {
    RiepilogoPeriodo riepilogo;
    riepilogo.periodo = periodo;
    riepilogo.costi.assign(static_cast<std::size_t>(GiorniTra(periodo.inizio, periodo.fine)), 0.0);
    return riepilogo;
}

void Aggiungi(RiepilogoPeriodo& riepilogo, const ChiamataLetta& chiamata) {
    riepilogo.totale.Aggiungi(chiamata.durata, chiamata.scatti, chiamata.costo);
    const long giorno = GiorniTra(riepilogo.periodo.inizio, *chiamata.giorno) - 1;
    riepilogo.costi[static_cast<std::size_t>(giorno)] += chiamata.costo;
}

} // namespace

RiepilogoPeriodo RiepilogaPeriodo(VistaRegistro& registro, const PeriodoBolletta& periodo) {
    RiepilogoPeriodo riepilogo = PeriodoVuoto(periodo);
    PerOgniChiamataDelPeriodo(registro, periodo,
                              [&](const ChiamataLetta& chiamata) { Aggiungi(riepilogo, chiamata); });
    return riepilogo;
}

ConfrontoBolletta Confronta(const RiepilogoPeriodo& periodo, const BollettaInserita& bolletta) {
    ConfrontoBolletta confronto;
    confronto.bolletta = bolletta;
    confronto.differenzaScatti = bolletta.scatti - periodo.totale.scatti;
    confronto.differenzaCosto = static_cast<double>(bolletta.importo) - periodo.totale.costo;
    if (periodo.totale.costo > 0)
        confronto.percento = confronto.differenzaCosto / periodo.totale.costo * 100;
    return confronto;
}

BollettaLetta LeggiBollettaInserita(std::string_view scatti, std::string_view importo) {
    scatti = SenzaBlanchi(scatti);
    importo = SenzaBlanchi(importo);
    if (scatti.empty() && importo.empty())
        return {};
    // Up to 999 999 999 999: whole, and exact in a double.
    const auto numero = [](std::string_view testo) -> std::optional<long long> {
        const std::optional<std::string> cifre = CifreRaggruppate(testo);
        if (!cifre || cifre->empty() || cifre->size() > 12)
            return std::nullopt;
        return std::stoll(*cifre);
    };
    const std::optional<long long> numeroScatti = numero(scatti);
    const std::optional<long long> lire = numero(importo);
    const std::string servonoScatti =
        Traduci("Statistiche", "serve il numero intero di scatti che la bolletta addebita, come 1234.");
    const std::string serveImporto = Traduci(
        "Statistiche", "serve il totale in lire, IVA compresa, come la bolletta lo scrive, come 187.000.");
    if (scatti.empty())
        return {std::nullopt, Traduci("Statistiche", "Mancano gli scatti: ") + servonoScatti};
    if (!numeroScatti)
        return {std::nullopt,
                Citazione(scatti, 20) + Traduci("Statistiche", " non sono scatti: ") + servonoScatti};
    if (importo.empty())
        return {std::nullopt, Traduci("Statistiche", "Manca l'importo: ") + serveImporto};
    if (!lire)
        return {std::nullopt,
                Citazione(importo, 20) + Traduci("Statistiche", " non è un importo: ") + serveImporto};
    return {BollettaInserita{*numeroScatti, *lire}, {}};
}

RiepilogoMese RiepilogaGiorniDelPeriodo(VistaRegistro& registro, const PeriodoBolletta& periodo) {
    RiepilogoMese riepilogo;
    PerOgniChiamataDelPeriodo(registro, periodo, [&](const ChiamataLetta& chiamata) {
        if (riepilogo.primoRecord == 0)
            riepilogo.primoRecord = chiamata.record;
        if (riepilogo.giorni.empty() || riepilogo.giorni.back().chiamate.back().data != chiamata.data) {
            riepilogo.giorni.emplace_back();
            riepilogo.giorni.back().giorno = chiamata.giorno->giorno;
        }
        GiornoDelMese& giorno = riepilogo.giorni.back();
        giorno.somme.Aggiungi(chiamata.durata, chiamata.scatti, chiamata.costo);
        giorno.chiamate.push_back(chiamata);
    });
    for (const GiornoDelMese& giorno : riepilogo.giorni)
        riepilogo.totale.Aggiungi(giorno.somme);
    if (!riepilogo.giorni.empty())
        riepilogo.medie = MedieDeiGiorni(riepilogo.totale, static_cast<long>(riepilogo.giorni.size()));
    return riepilogo;
}

std::vector<RiepilogoPeriodo> ElencoPeriodi(VistaRegistro& registro, const RegolaPeriodo& regola,
                                            const DataChiamata& oggi,
                                            const std::optional<DataChiamata>& primoGiorno) {
    std::map<DataChiamata, RiepilogoPeriodo> conChiamate;
    PerOgniChiamataLetta(registro, "", [&](const ChiamataLetta& chiamata) {
        if (!chiamata.giorno)
            return;
        const PeriodoBolletta periodo = PeriodoDelGiorno(regola, *chiamata.giorno);
        auto trovato = conChiamate.find(periodo.inizio);
        if (trovato == conChiamate.end())
            trovato = conChiamate.emplace(periodo.inizio, PeriodoVuoto(periodo)).first;
        Aggiungi(trovato->second, chiamata);
    });

    PeriodoBolletta ultimo = PeriodoDelGiorno(regola, oggi);
    DataChiamata primo = ultimo.inizio;
    if (!conChiamate.empty()) {
        if (ultimo.inizio < conChiamate.rbegin()->first)
            ultimo = conChiamate.rbegin()->second.periodo;
        primo = std::min(primo, conChiamate.begin()->first);
    }
    if (primoGiorno)
        primo = std::min(primo, PeriodoDelGiorno(regola, *primoGiorno).inizio);

    std::vector<RiepilogoPeriodo> elenco;
    for (PeriodoBolletta periodo = ultimo;; periodo = PeriodoPrecedente(regola, periodo)) {
        const auto trovato = conChiamate.find(periodo.inizio);
        elenco.push_back(trovato != conChiamate.end() ? std::move(trovato->second) : PeriodoVuoto(periodo));
        if (!(primo < periodo.inizio))
            break;
    }
    return elenco;
}

} // namespace veltricanto
