/*
 * Works out which days a telephone bill covers, sums the logged calls dated in them and sets the
 * result beside the figures of a bill typed in by the user. All period arithmetic rests on finding
 * the period that holds a given day; the previous period, a month's period and the list of periods
 * are derived from it. Sums start from an empty period with one zero cost a day, to which calls
 * are added one at a time. Calls without a calendar date are dropped before they reach the sums,
 * which rely on that to index the days.
 */
#include "stats/PeriodoBolletta.h"

#include "common/Calendario.h"
#include "common/FormeTesto.h"
#include "common/Traduzione.h"

#include <algorithm>
#include <map>

namespace veltricanto {

namespace {

// The first day of the period that starts in `mese`.
Giorno InizioNelMese(const RegolaPeriodo& regola, const MeseCalendario& mese) {
    // The last-day marker is 0, no day number, so it is resolved before a date is built. Days 1 to
    // 28 exist in every month and need no adjusting.
    return regola.inizio == RegolaPeriodo::UltimoGiorno ? mese.Ultimo()
                                                        : GiornoDi(mese.anno, mese.mese, regola.inizio);
}

std::string GiornoEMese(const Giorno& giorno) {
    return AlmenoDueCifre(NumeroDi(giorno)) + "/" + AlmenoDueCifre(MeseDi(giorno));
}

// The period's first and last days, each with its year, in the places of `modello`.
std::string ConAnni(const std::string& modello, const PeriodoBolletta& periodo) {
    return Componi(modello, {GiornoEMese(periodo.inizio), TestoIntero(AnnoDi(periodo.inizio)),
                             GiornoEMese(periodo.fine), TestoIntero(AnnoDi(periodo.fine))});
}

} // namespace

PeriodoBolletta PeriodoDelGiorno(const RegolaPeriodo& regola, const Giorno& giorno) {
    // Any length other than 2 is treated as one month.
    const int mesi = regola.mesi == 2 ? 2 : 1;
    // The integer division brings a month back to the first of its pair: with two months, April
    // gives (4 - 1) / 2 * 2 + 1 = 3, March. With one month it changes nothing.
    MeseCalendario mese{AnnoDi(giorno), (MeseDi(giorno) - 1) / mesi * mesi + 1};
    Giorno inizio = InizioNelMese(regola, mese);
    // The day may come before the start in its own month or pair. With two months from day 15,
    // 10/01/2027 precedes 15/01, so the start moves back to 15/11/2026 and the end is the day
    // before 15/01/2027.
    if (giorno < inizio) {
        mese = mese.Dopo(-mesi);
        inizio = InizioNelMese(regola, mese);
    }
    return {inizio, GiornoPrima(InizioNelMese(regola, mese.Dopo(mesi)))};
}

PeriodoBolletta PeriodoPrecedente(const RegolaPeriodo& regola, const PeriodoBolletta& periodo) {
    // Periods follow each other without gaps, so the day before the start is the last of the
    // previous one.
    return PeriodoDelGiorno(regola, GiornoPrima(periodo.inizio));
}

PeriodoBolletta PeriodoDelMese(const RegolaPeriodo& regola, const MeseCalendario& mese, const Giorno& oggi) {
    // On the 31st, April is looked up by its day 30, since 31/04 is no date.
    const int giorno = std::min(NumeroDi(oggi), GiorniDelMese(mese.mese, mese.anno));
    return PeriodoDelGiorno(regola, GiornoDi(mese.anno, mese.mese, std::max(giorno, 1)));
}

std::string TestoPeriodo(const PeriodoBolletta& periodo) {
    return Componi(Traduci("Statistiche", "dal %1 al %2"),
                   {GiornoEMese(periodo.inizio), GiornoEMese(periodo.fine)});
}

std::string TestoPeriodoIntero(const PeriodoBolletta& periodo) {
    return ConAnni(Traduci("Statistiche", "dal %1/%2 al %3/%4"), periodo);
}

std::string TestoPeriodoInteroAInizioFrase(const PeriodoBolletta& periodo) {
    return ConAnni(Traduci("Statistiche", "Dal %1/%2 al %3/%4"), periodo);
}

std::string PeriodoSpesa::Chiave() const {
    // The two forms differ in length, so a month and a period starting on its first day never
    // share a key.
    return bolletta ? TestoRicerca(giorni.inizio) : TestoRicerca(Mese());
}

PeriodoSpesa PeriodoDiSpesa(const std::optional<RegolaPeriodo>& regola, const Giorno& giorno) {
    if (!regola)
        return MeseDiSpesa(MeseCalendario::Di(giorno));
    // The flag keeps a bill's period distinct from a calendar month even when both cover the same
    // days.
    return {PeriodoDelGiorno(*regola, giorno), true};
}

PeriodoSpesa MeseDiSpesa(const MeseCalendario& mese) {
    return {{mese.Primo(), mese.Ultimo()}, false};
}

void PerOgniChiamataDelPeriodo(VistaRegistro& registro, const PeriodoBolletta& periodo,
                               const std::function<void(const ChiamataLetta&)>& funzione) {
    // Month by month, each found by the search as the monthly view finds it: a period spans three at most.
    const MeseCalendario ultimo = MeseCalendario::Di(periodo.fine);
    for (MeseCalendario mese = MeseCalendario::Di(periodo.inizio); mese.Primo() <= ultimo.Primo();
         mese = mese.Dopo(1)) {
        PerOgniChiamataLetta(registro, TestoRicerca(mese), [&](const ChiamataLetta& chiamata) {
            // The walk goes by whole months, so the first and last can bring days outside the
            // period. The date is tested for presence before it is read.
            if (chiamata.giorno && periodo.Contiene(*chiamata.giorno))
                funzione(chiamata);
        });
    }
}

namespace {

RiepilogoPeriodo PeriodoVuoto(const PeriodoBolletta& periodo) {
    RiepilogoPeriodo riepilogo;
    riepilogo.periodo = periodo;
    // The count includes both ends, so a period of a single day has one cost.
    riepilogo.costi.assign(static_cast<std::size_t>(GiorniTra(periodo.inizio, periodo.fine)), 0.0);
    return riepilogo;
}

void Aggiungi(RiepilogoPeriodo& riepilogo, const ChiamataLetta& chiamata) {
    riepilogo.totale.Aggiungi(chiamata.durata, chiamata.scatti, chiamata.costo);
    // The call must have a date inside the period, or the index falls outside the costs. The first
    // day counts as 1 and so takes index 0.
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
    // Bill 187000 against log 170000 gives 17000, or 10 per cent. With no cost logged there is
    // nothing to divide by and the percentage stays unset.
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
        // Checked before the conversion, which throws on an empty text or a number too large for
        // its type. Twelve digits always fit.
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
    // Missing is tested before unreadable, because an empty text gives no number either and would
    // get the wrong message. Only the first problem is reported, pulses before amount.
    if (scatti.empty())
        return {std::nullopt, Risultato::Fallito(Componi(Traduci("Statistiche", "Mancano gli scatti: %1"),
                                                         {servonoScatti}))};
    if (!numeroScatti)
        return {std::nullopt, Risultato::Fallito(Componi(Traduci("Statistiche", "%1 non sono scatti: %2"),
                                                         {Citazione(scatti, 20), servonoScatti}))};
    if (importo.empty())
        return {std::nullopt,
                Risultato::Fallito(Componi(Traduci("Statistiche", "Manca l'importo: %1"), {serveImporto}))};
    if (!lire)
        return {std::nullopt, Risultato::Fallito(Componi(Traduci("Statistiche", "%1 non è un importo: %2"),
                                                         {Citazione(importo, 20), serveImporto}))};
    return {BollettaInserita{*numeroScatti, *lire}, {}};
}

RiepilogoMese RiepilogaGiorniDelPeriodo(VistaRegistro& registro, const PeriodoBolletta& periodo) {
    RiepilogoMese riepilogo;
    PerOgniChiamataDelPeriodo(registro, periodo, [&](const ChiamataLetta& chiamata) {
        if (riepilogo.primoRecord == 0)
            riepilogo.primoRecord = chiamata.record;
        // The whole date is compared, not the day number, since a period of two months can hold
        // both 15/11 and 15/12. The last day always has a call to compare with, because each new
        // day receives one at once. A date met again after another one opens a second entry.
        if (riepilogo.giorni.empty() || riepilogo.giorni.back().chiamate.back().data != chiamata.data) {
            riepilogo.giorni.emplace_back();
            riepilogo.giorni.back().giorno = NumeroDi(*chiamata.giorno);
        }
        GiornoDelMese& giorno = riepilogo.giorni.back();
        giorno.somme.Aggiungi(chiamata.durata, chiamata.scatti, chiamata.costo);
        giorno.chiamate.push_back(chiamata);
    });
    for (const GiornoDelMese& giorno : riepilogo.giorni)
        riepilogo.totale.Aggiungi(giorno.somme);
    // The average divides by the number of entries, so a period without calls keeps its default
    // averages.
    if (!riepilogo.giorni.empty())
        riepilogo.medie = MedieDeiGiorni(riepilogo.totale, static_cast<long>(riepilogo.giorni.size()));
    return riepilogo;
}

std::vector<RiepilogoPeriodo> ElencoPeriodi(VistaRegistro& registro, const RegolaPeriodo& regola,
                                            const Giorno& oggi, const std::optional<Giorno>& primoGiorno) {
    // Keyed by first day, which identifies a period because those of one rule never overlap. The
    // ordering also gives the earliest and latest periods with calls at the two ends of the map.
    std::map<Giorno, RiepilogoPeriodo> conChiamate;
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
    Giorno primo = ultimo.inizio;
    if (!conChiamate.empty()) {
        // A call dated after today's period moves the newest end of the list forward.
        if (ultimo.inizio < conChiamate.rbegin()->first)
            ultimo = conChiamate.rbegin()->second.periodo;
        primo = std::min(primo, conChiamate.begin()->first);
    }
    if (primoGiorno)
        primo = std::min(primo, PeriodoDelGiorno(regola, *primoGiorno).inizio);

    std::vector<RiepilogoPeriodo> elenco;
    // Steps back one period at a time until the earliest start, so periods without calls appear
    // with zero sums. With monthly bills from day 15, today 20/03 and a first call on 02/01, the
    // starts are 15/03, 15/02, 15/01 and 15/12. Both ends are starts under the same rule, so the
    // walk lands exactly on the last one.
    for (PeriodoBolletta periodo = ultimo;; periodo = PeriodoPrecedente(regola, periodo)) {
        const auto trovato = conChiamate.find(periodo.inizio);
        // Each start is visited once, so its sums can be moved out of the map.
        elenco.push_back(trovato != conChiamate.end() ? std::move(trovato->second) : PeriodoVuoto(periodo));
        if (!(primo < periodo.inizio))
            break;
    }
    return elenco;
}

} // namespace veltricanto
