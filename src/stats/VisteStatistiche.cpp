/*
 * Turns the indices picked in the selectors into a day or month of the calendar, and writes a
 * day's calls or a month's sums as text in a grid. A grid is built first from a table of columns,
 * with the headings in row 0; the writers then fill the rows below and can run again on the same
 * grid for another day or month. Columns and rows are addressed by fixed numbers, so the tables,
 * the constants and the writers have to change together.
 */
#include "stats/VisteStatistiche.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "common/Orologio.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace veltricanto {

namespace {

constexpr int UltimoAnnoElencato = 2020;

// A column of a view: its heading, its width in twips (0 for the grid's default) and its alignment.
struct ColonnaVista {
    std::string_view intestazione;
    double larghezza;
    Allineamento allineamento;
};

// The order here is the order in the grid: ColonnaOre, ColonnaScatti and ColonnaCosto below are
// positions in this table.
constexpr std::array<ColonnaVista, 6> ColonneVistaGiornaliera{{
    {TESTO_TRADUCIBILE("Statistiche", "Numero"), 0, Allineamento::Predefinito},
    {TESTO_TRADUCIBILE("Statistiche", "Ora Inizio"), 1050, Allineamento::Predefinito},
    {TESTO_TRADUCIBILE("Statistiche", "Ora Fine"), 1050, Allineamento::Predefinito},
    {TESTO_TRADUCIBILE("Statistiche", "Durata"), 1100, Allineamento::Predefinito},
    {TESTO_TRADUCIBILE("Statistiche", "Scatti"), 650, Allineamento::Destra},
    {TESTO_TRADUCIBILE("Statistiche", "Costo"), 1300, Allineamento::Destra},
}};
constexpr int ColonneGiornaliere = static_cast<int>(ColonneVistaGiornaliera.size());
constexpr int RigheGiornaliereIniziali = 2;

// ScriviSomme and ScriviMedie write columns 1 to 4 by bare number, so a column moved here must be
// moved there too.
constexpr std::array<ColonnaVista, 5> ColonneVistaMensile{{
    {TESTO_TRADUCIBILE("Statistiche", "Giorno"), 0, Allineamento::Predefinito},
    {TESTO_TRADUCIBILE("Statistiche", "Tempo Giornaliero"), 1650, Allineamento::Predefinito},
    {TESTO_TRADUCIBILE("Statistiche", "N° Chiamate "), 1160, Allineamento::Destra},
    {TESTO_TRADUCIBILE("Statistiche", "Tot. Scatti "), 1160, Allineamento::Destra},
    {TESTO_TRADUCIBILE("Statistiche", "Costo Tot. "), 1160, Allineamento::Destra},
}};
constexpr int ColonneMensili = static_cast<int>(ColonneVistaMensile.size());
// Row 0 has the headings, rows 1 to 31 the days, row 32 stays empty, then come the total and the
// average.
constexpr int RigheMensili = 35;
constexpr int RigaTotale = 33;
constexpr int RigaMedia = 34;

constexpr int ColonnaOre = 3;
constexpr int ColonnaScatti = 4;
constexpr int ColonnaCosto = 5;

// The headings' row and the columns' widths and alignments.
Griglia GrigliaVista(std::span<const ColonnaVista> colonne, int righe) {
    Griglia griglia(static_cast<int>(colonne.size()), righe);
    int indice = 0;
    for (const ColonnaVista& colonna : colonne) {
        // data() drops the view's length, so a heading has to end in a null character, as a string
        // literal does.
        griglia.ImpostaTesto(0, indice, Traduci("Statistiche", colonna.intestazione.data()));
        griglia.ImpostaLarghezzaColonna(indice, colonna.larghezza);
        griglia.ImpostaAllineamento(indice, colonna.allineamento);
        ++indice;
    }
    return griglia;
}

void ScriviSomme(Griglia& griglia, int riga, const SommeChiamate& somme, char separatoreDecimale) {
    griglia.ImpostaTesto(riga, 1, somme.durata.Testo());
    griglia.ImpostaTesto(riga, 2, TestoIntero(somme.chiamate));
    griglia.ImpostaTesto(riga, 3, TestoIntero(somme.scatti));
    griglia.ImpostaTesto(riga, 4, TestoSemplice(somme.costo, separatoreDecimale));
}

void ScriviMedie(Griglia& griglia, const MedieMese& medie, char separatoreDecimale) {
    griglia.ImpostaTesto(RigaMedia, 1, medie.durata.Testo());
    griglia.ImpostaTesto(RigaMedia, 2, FormatoNumerico(medie.chiamate, "###.##", separatoreDecimale));
    griglia.ImpostaTesto(RigaMedia, 3, FormatoNumerico(medie.scatti, "###.##", separatoreDecimale));
    griglia.ImpostaTesto(RigaMedia, 4, FormatoNumerico(medie.costo, "#######.##", separatoreDecimale));
}

} // namespace

std::optional<Giorno> GiornoDaiSelettori(const GiornoScelto& scelto) {
    const std::optional<MeseCalendario> mese = MeseDaiSelettori({scelto.mese, scelto.anno});
    if (!mese) {
        return std::nullopt;
    }
    // The index counts from 0: 31 April comes as index 30, and 30 >= 30 days turns it away. The
    // year matters too, for 29 February.
    if (scelto.giorno < 0 || scelto.giorno >= GiorniDelMese(mese->mese, mese->anno)) {
        return std::nullopt;
    }
    return GiornoDi(mese->anno, mese->mese, scelto.giorno + 1);
}

std::optional<MeseCalendario> MeseDaiSelettori(const MeseScelto& scelto) {
    if (scelto.mese < 0 || scelto.mese >= static_cast<int>(NomiMesi.size()) || scelto.anno < 0) {
        return std::nullopt;
    }
    // Month index 3 with year index 5 gives April 2000.
    return MeseCalendario{PrimoAnnoStatistiche + scelto.anno, scelto.mese + 1};
}

// There are 31 items whatever the month, so an item's index is the day less 1; GiornoDaiSelettori
// rejects the days a month lacks.
std::vector<std::string> ElencoGiorni() {
    std::vector<std::string> giorni;
    for (long giorno = 1; giorno <= 31; ++giorno) {
        giorni.push_back(TestoIntero(giorno));
    }
    return giorni;
}

// An item's index is the year less 1995, which MeseDaiSelettori reverses. With 2010 as the current
// year the list still ends at 2020, 26 items; with 2026 it has 32.
std::vector<std::string> ElencoAnni(int annoCorrente) {
    std::vector<std::string> anni;
    for (int anno = PrimoAnnoStatistiche; anno <= std::max(UltimoAnnoElencato, annoCorrente); ++anno) {
        anni.push_back(TestoIntero(anno));
    }
    return anni;
}

Griglia NuovaGrigliaGiornaliera() {
    return GrigliaVista(ColonneVistaGiornaliera, RigheGiornaliereIniziali);
}

Griglia NuovaGrigliaMensile() {
    Griglia griglia = GrigliaVista(ColonneVistaMensile, RigheMensili);
    for (int giorno = 1; giorno <= 31; ++giorno) {
        griglia.ImpostaTesto(giorno, 0, TestoIntero(giorno));
    }
    griglia.ImpostaTesto(RigaTotale, 0, Traduci("Statistiche", "Totale"));
    griglia.ImpostaTesto(RigaMedia, 0, Traduci("Statistiche", "Media"));
    return griglia;
}

void ScriviVistaGiornaliera(Griglia& griglia, const RiepilogoGiorno& giorno, char separatoreDecimale) {
    // One row a call, then an empty row and the total: rows 1 to k, k + 1 and k + 2.
    const int chiamate = static_cast<int>(giorno.chiamate.size());
    // Cutting the grid back drops the rows of the day shown before, but row 1 survives and is
    // cleared by hand. On a day without calls it is the empty row above the total, which nothing
    // below writes, so old text would stay in it.
    griglia.ImpostaRighe(RigheGiornaliereIniziali);
    for (int colonna = 0; colonna < ColonneGiornaliere; ++colonna) {
        griglia.ImpostaTesto(1, colonna, {});
    }
    // The headings, the calls, the empty row and the total: 5 calls make 8 rows, with the total in
    // row 7.
    griglia.ImpostaRighe(chiamate + 3);

    int riga = 1;
    for (const ChiamataLetta& chiamata : giorno.chiamate) {
        griglia.ImpostaTesto(riga, 0, TestoIntero(riga));
        griglia.ImpostaTesto(riga, 1, FormatoOrario(chiamata.inizio));
        griglia.ImpostaTesto(riga, 2, FormatoOrario(chiamata.fine));
        griglia.ImpostaTesto(riga, ColonnaOre, FormatoOrario(chiamata.durata));
        griglia.ImpostaTesto(riga, ColonnaScatti, TestoIntero(chiamata.scatti));
        griglia.ImpostaTesto(riga, ColonnaCosto, TestoSemplice(chiamata.costo, separatoreDecimale));
        ++riga;
    }

    const int totale = chiamate + 2;
    griglia.ImpostaTesto(totale, 0, Traduci("Statistiche", "Totale"));
    griglia.ImpostaTesto(totale, ColonnaOre, giorno.totale.durata.Testo());
    griglia.ImpostaTesto(totale, ColonnaScatti, TestoIntero(giorno.totale.scatti));
    griglia.ImpostaTesto(totale, ColonnaCosto, TestoSemplice(giorno.totale.costo, separatoreDecimale));
}

void ScriviVistaMensile(Griglia& griglia, const RiepilogoMese& mese, char separatoreDecimale) {
    // The grid keeps its size from month to month, so the old figures are wiped first: days
    // without calls are not written below. Column 0 is skipped to keep the labels.
    for (int riga = 1; riga <= RigaMedia; ++riga) {
        for (int colonna = 1; colonna < ColonneMensili; ++colonna) {
            griglia.ImpostaTesto(riga, colonna, {});
        }
    }
    // A damaged date may name no day of a month: its calls count in the month, but have no row. A day met
    // twice has its row written twice, the second run's sums replacing the first's.
    for (const GiornoDelMese& giorno : mese.giorni) {
        // The day is used as the row number: 0 would overwrite the headings and 33 the total.
        if (giorno.giorno >= 1 && giorno.giorno <= 31) {
            ScriviSomme(griglia, static_cast<int>(giorno.giorno), giorno.somme, separatoreDecimale);
        }
    }
    ScriviSomme(griglia, RigaTotale, mese.totale, separatoreDecimale);
    // Without averages the row keeps its label and the blanks left by the clearing above.
    if (mese.medie) {
        ScriviMedie(griglia, *mese.medie, separatoreDecimale);
    }
}

} // namespace veltricanto
