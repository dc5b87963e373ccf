/*
 * Prepares the bill comparison for the screen: a grid with one row a period, and sentences about a
 * single row. PeriodiConBollette joins each period's sums with the bill entered for it, if there
 * is one, and with the estimate. NuovaGrigliaBollette makes the grid with its headings, which
 * LeggiBollette then fills from those rows, while DescriviConfronto words one of them. A row
 * without a bill is normal throughout: its comparison is empty, and both the grid and the
 * sentences allow for it.
 */
#include "stats/VistaBollette.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "stats/StimaMese.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace veltricanto {

namespace {

struct ColonnaBollette {
    // Handed on through data() as a C string, so it must view a whole literal that ends in a null,
    // never a slice of one.
    std::string_view intestazione;
    double larghezza;
};
// The position here is the column number that LeggiBollette writes to, 0 to 9: a column added or
// moved means renumbering there too.
constexpr std::array<ColonnaBollette, 10> ColonneBollette{{
    {TESTO_TRADUCIBILE("Statistiche", "Periodo"), 1500},
    {TESTO_TRADUCIBILE("Statistiche", "Chiamate"), 750},
    {TESTO_TRADUCIBILE("Statistiche", "Tempo"), 900},
    {TESTO_TRADUCIBILE("Statistiche", "Scatti"), 650},
    {TESTO_TRADUCIBILE("Statistiche", "Costo"), 1000},
    {TESTO_TRADUCIBILE("Statistiche", "Scatti bolletta"), 1100},
    {TESTO_TRADUCIBILE("Statistiche", "Importo bolletta"), 1200},
    {TESTO_TRADUCIBILE("Statistiche", "Diff. scatti"), 950},
    {TESTO_TRADUCIBILE("Statistiche", "Diff. lire"), 1000},
    {TESTO_TRADUCIBILE("Statistiche", "Diff. %"), 750},
}};

// "15/11/26-14/01/27": the screen's short dates.
std::string DateBrevi(const PeriodoBolletta& periodo) {
    const auto breve = [](const Giorno& giorno) {
        return AlmenoDueCifre(NumeroDi(giorno)) + "/" + AlmenoDueCifre(MeseDi(giorno)) + "/" +
               AlmenoDueCifre(AnnoDi(giorno) % 100);
    };
    return breve(periodo.inizio) + "-" + breve(periodo.fine);
}

std::string ConSegno(long long valore) {
    // Zero goes without a sign, and a negative number brings its own minus.
    return valore > 0 ? "+" + TestoIntero(valore) : TestoIntero(valore);
}

std::string ConSegno(double valore, char separatore) {
    // Rounded before the sign is chosen, so that 0.004 counts as zero and gets no plus.
    const double arrotondato = ArrotondaDecimali(valore, 2);
    const std::string testo = TestoSemplice(arrotondato, separatore);
    return arrotondato > 0 ? "+" + testo : testo;
}

std::string Percento(const ConfrontoBolletta& confronto, char separatore) {
    return confronto.percento ? ConSegno(*confronto.percento, separatore) + " %" : std::string("-");
}

std::string Scatti(long long scatti) {
    // Singular for -1 as well as 1; zero takes the plural.
    return Componi(scatti == 1 || scatti == -1 ? Traduci("Statistiche", "%1 scatto")
                                               : Traduci("Statistiche", "%1 scatti"),
                   {TestoIntero(scatti)});
}

} // namespace

std::vector<RigaBollette>
PeriodiConBollette(VistaRegistro& registro, const RegolaPeriodo& regola, const Giorno& oggi,
                   const std::function<std::optional<BollettaInserita>(const Giorno&)>& bolletta) {
    std::vector<RigaBollette> righe;
    // Taken by non-const reference because each summary is moved into its row at the end of the
    // pass.
    for (RiepilogoPeriodo& periodo : ElencoPeriodi(registro, regola, oggi)) {
        RigaBollette riga;
        // A bill is looked up by the first day of its period, so one entered under another start
        // date is not found.
        if (const std::optional<BollettaInserita> inserita = bolletta(periodo.periodo.inizio))
            riga.confronto = Confronta(periodo, *inserita);
        riga.stima = StimaFinePeriodo(periodo.totale.costo, periodo.periodo, oggi);
        // Moved only after the comparison and the estimate have read it.
        riga.periodo = std::move(periodo);
        righe.push_back(std::move(riga));
    }
    return righe;
}

Griglia NuovaGrigliaBollette() {
    Griglia griglia(static_cast<int>(ColonneBollette.size()), 1);
    int indice = 0;
    for (const ColonnaBollette& colonna : ColonneBollette) {
        griglia.ImpostaTesto(0, indice, Traduci("Statistiche", colonna.intestazione.data()));
        griglia.ImpostaLarghezzaColonna(indice, colonna.larghezza);
        // The period is text and sits on the left; the figures are aligned on the right so that
        // their digits line up.
        griglia.ImpostaAllineamento(indice, indice == 0 ? Allineamento::Sinistra : Allineamento::Destra);
        ++indice;
    }
    return griglia;
}

void LeggiBollette(Griglia& griglia, const std::vector<RigaBollette>& righe, char separatoreDecimale) {
    // Cut back to the heading row first, so the rows of an earlier fill go. Cells 5 to 9 are not
    // written for a period without a bill, and an old bill's figures could otherwise stay in them.
    griglia.ImpostaRighe(1);
    // One row more than the periods, for the headings: six periods make seven rows, filled from
    // row 1.
    griglia.ImpostaRighe(static_cast<int>(righe.size()) + 1);
    int riga = 1;
    for (const RigaBollette& periodo : righe) {
        const SommeChiamate& totale = periodo.periodo.totale;
        griglia.ImpostaTesto(riga, 0, DateBrevi(periodo.periodo.periodo));
        griglia.ImpostaTesto(riga, 1, TestoIntero(totale.chiamate));
        griglia.ImpostaTesto(riga, 2, totale.durata.Testo());
        griglia.ImpostaTesto(riga, 3, TestoIntero(totale.scatti));
        griglia.ImpostaTesto(riga, 4, TestoSemplice(ArrotondaDecimali(totale.costo, 2), separatoreDecimale));
        if (const std::optional<ConfrontoBolletta>& confronto = periodo.confronto) {
            griglia.ImpostaTesto(riga, 5, TestoIntero(confronto->bolletta.scatti));
            griglia.ImpostaTesto(riga, 6, TestoIntero(confronto->bolletta.importo));
            // Positive when the bill charges more pulses than were measured, as DescriviConfronto
            // also reads it.
            griglia.ImpostaTesto(riga, 7, ConSegno(confronto->differenzaScatti));
            griglia.ImpostaTesto(riga, 8, ConSegno(confronto->differenzaCosto, separatoreDecimale));
            griglia.ImpostaTesto(riga, 9, Percento(*confronto, separatoreDecimale));
        }
        ++riga;
    }
}

TestiConfronto DescriviConfronto(const RigaBollette& riga, char separatoreDecimale) {
    const SommeChiamate& totale = riga.periodo.totale;
    TestiConfronto testi;
    testi.periodo =
        Componi(totale.chiamate == 1 ? Traduci("Statistiche", "%1: %2 chiamata, %3, %4, %5 lire.")
                                     : Traduci("Statistiche", "%1: %2 chiamate, %3, %4, %5 lire."),
                {TestoPeriodoInteroAInizioFrase(riga.periodo.periodo), TestoIntero(totale.chiamate),
                 totale.durata.Testo(), Scatti(totale.scatti),
                 TestoSemplice(ArrotondaDecimali(totale.costo, 2), separatoreDecimale)});
    // Without a bill there is nothing to compare: the second text becomes an invitation to enter
    // one and the explanation is left as it was made.
    if (!riga.confronto) {
        testi.bolletta = Traduci(
            "Statistiche", "Nessuna bolletta inserita: scrivere sotto gli scatti e l'importo che addebita.");
        return testi;
    }
    const ConfrontoBolletta& confronto = *riga.confronto;
    // The difference is a bare signed number inside the sentence, so the whole sentence is chosen
    // for singular or plural, and +1 and -1 both take the singular. The bill's own pulses are
    // worded by Scatti, which picks its form by itself.
    testi.bolletta = Componi(
        std::llabs(confronto.differenzaScatti) == 1
            ? Traduci("Statistiche", "Bolletta: %1, %2 lire. Differenza: %3 scatto, %4 lire (%5).")
            : Traduci("Statistiche", "Bolletta: %1, %2 lire. Differenza: %3 scatti, %4 lire (%5)."),
        {Scatti(confronto.bolletta.scatti), TestoIntero(confronto.bolletta.importo),
         ConSegno(confronto.differenzaScatti), ConSegno(confronto.differenzaCosto, separatoreDecimale),
         Percento(confronto, separatoreDecimale)});
    if (!confronto.Discorde())
        return testi;
    // The wording already says more or less, so the count goes in without its sign: a difference
    // of -3 reads "3 scatti in meno".
    const long long scarto = std::llabs(confronto.differenzaScatti);
    testi.spiegazione =
        confronto.differenzaScatti > 0
            ? Componi(Traduci("Statistiche",
                              "La bolletta addebita %1 in più di quelli misurati: chiamate fatte "
                              "senza il contatore acceso, oppure un tipo di chiamata o una tariffa "
                              "che non sono quelli del contratto."),
                      {Scatti(scarto)})
            : Componi(Traduci("Statistiche",
                              "La bolletta addebita %1 in meno di quelli misurati: una chiamata "
                              "misurata che non è stata addebitata (non riuscita, o fatta da "
                              "un'altra linea), oppure un tipo di chiamata o una tariffa che non "
                              "sono quelli del contratto."),
                      {Scatti(scarto)});
    return testi;
}

std::string TestoRegola(const std::optional<RegolaPeriodo>& regola) {
    // No rule means that the periods are the calendar months, and the text says where a rule can
    // be chosen.
    if (!regola)
        return Traduci(
            "Statistiche",
            "Periodi: i mesi solari (il periodo della bolletta si sceglie nella configurazione, scheda "
            "Totali)");
    // Two months is the one length with its own wording; any other value is described as monthly.
    const bool bimestrale = regola->mesi == 2;
    // UltimoGiorno is a marker kept in the same field as the day number, so it is tested before
    // that field is printed as a day.
    if (regola->inizio == RegolaPeriodo::UltimoGiorno)
        return bimestrale ? Traduci("Statistiche", "Bolletta bimestrale dall'ultimo giorno del mese")
                          : Traduci("Statistiche", "Bolletta mensile dall'ultimo giorno del mese");
    return Componi(bimestrale ? Traduci("Statistiche", "Bolletta bimestrale dal giorno %1")
                              : Traduci("Statistiche", "Bolletta mensile dal giorno %1"),
                   {TestoIntero(regola->inizio)});
}

} // namespace veltricanto
