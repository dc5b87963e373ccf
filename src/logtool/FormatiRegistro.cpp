/*
 * Lays out the calls of a period, or the days of a month, as aligned columns or as CSV. The call
 * lists are streamed: a visitor run by PerOgniRecordLetto appends each line to the buffer of one
 * UscitaAPezzi and reports it with Riga(), so of the calls already listed only the text form's
 * running total is kept. The month arrives already summed, and both its forms find the days
 * through RigheDeiGiorni. Titles on screen are translated, while CSV keeps fixed names and a
 * decimal point.
 */
#include "logtool/FormatiRegistro.h"

#include "logtool/UscitaAPezzi.h"

#include "calllog/CampiRegistro.h"
#include "common/FormeTesto.h"
#include "common/Traduzione.h"
#include "stats/Riepiloghi.h"
#include "stats/StimaMese.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <ostream>
#include <vector>

namespace veltricanto {

namespace {

// RFC 4180 ends every line with CR LF.
constexpr std::string_view FineRigaCsv = "\r\n";

// Characters on screen: the bytes of UTF-8 that do not continue a character ("N°" is two).
std::size_t Larghezza(std::string_view testo) {
    // A continuation byte has 10 as its top two bits, so the mask leaves 0x80. "N°" is 4E C2 B0 in
    // UTF-8: B0 is skipped and the count is 2, where size() would give 3 and pad the cell one
    // space short.
    return static_cast<std::size_t>(std::count_if(testo.begin(), testo.end(), [](char carattere) {
        return (static_cast<unsigned char>(carattere) & 0xC0) != 0x80;
    }));
}

void Allinea(std::string& riga, std::string_view testo, std::size_t larghezza, bool aDestra) {
    // The sizes are unsigned, so the comparison must come before the subtraction, or a text wider
    // than its column would ask for an enormous padding. Such a text is not cut: it pushes the
    // rest of its line right. "Costo" in a width of 12 gets 7 spaces.
    const std::size_t riempimento = Larghezza(testo) < larghezza ? larghezza - Larghezza(testo) : 0;
    if (aDestra)
        riga.append(riempimento, ' ');
    riga += testo;
    if (!aDestra)
        riga.append(riempimento, ' ');
}

struct Colonna {
    // Must end with a zero, as the literals in the tables do: Titolo hands its data() to Traduci
    // as a C string.
    std::string_view titolo;
    // In characters, not bytes; 0 in the monthly table, whose columns ScriviMeseTesto measures
    // itself.
    std::size_t larghezza;
    bool aDestra;
};

// The text form's headings in the language in use, within the widths of the Italian ones.
constexpr std::array<Colonna, 7> ColonneElenco = {
    {{TESTO_TRADUCIBILE("FormatiRegistro", "Record"), 6, true},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Data"), 10, false},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Ora Inizio"), 10, false},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Ora Fine"), 8, false},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Durata"), 8, false},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Scatti"), 6, true},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Costo"), 12, true}}};

// The total's label in the records' column starts the line, whatever its length in the language in use.
void RigaAllineata(UscitaAPezzi& uscita, const std::array<std::string, ColonneElenco.size()>& celle,
                   bool etichetta = false) {
    std::string& riga = uscita.Testo();
    for (std::size_t colonna = 0; colonna < ColonneElenco.size(); ++colonna) {
        if (colonna > 0)
            riga += "  ";
        Allinea(riga, celle[colonna], ColonneElenco[colonna].larghezza,
                ColonneElenco[colonna].aDestra && !(etichetta && colonna == 0));
    }
    riga += '\n';
    uscita.Riga();
}

// The monthly view's columns: the day and the times on the left, the counts and the cost on the right.
constexpr std::array<Colonna, 5> ColonneMese = {
    {{TESTO_TRADUCIBILE("FormatiRegistro", "Giorno"), 0, false},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Tempo Giornaliero"), 0, false},
     {TESTO_TRADUCIBILE("FormatiRegistro", "N° Chiamate"), 0, true},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Tot. Scatti"), 0, true},
     {TESTO_TRADUCIBILE("FormatiRegistro", "Costo Tot."), 0, true}}};
// Row 0 holds the titles and rows 1 to 31 the days, so a day's number is its row; row 32 stays
// empty and sets the sums apart.
constexpr std::size_t RigaTotale = 33;
constexpr std::size_t RigaMedia = 34;

using RigaMese = std::array<std::string, ColonneMese.size()>;

std::string Titolo(const Colonna& colonna) {
    return Traduci("FormatiRegistro", colonna.titolo.data());
}

RigaMese Somme(std::string etichetta, const SommeChiamate& somme, char separatoreDecimale) {
    return {std::move(etichetta), somme.durata.Testo(), TestoIntero(somme.chiamate),
            TestoIntero(somme.scatti), TestoSemplice(somme.costo, separatoreDecimale)};
}

void AggiungiCampoCsv(std::string& riga, std::string_view testo) {
    const auto speciale = [](char carattere) {
        return carattere == ',' || carattere == '"' || carattere == '\r' || carattere == '\n';
    };
    if (std::none_of(testo.begin(), testo.end(), speciale)) {
        riga += testo;
        return;
    }
    riga += '"';
    for (const char carattere : testo) {
        // A quote inside a quoted field is written twice: a"b,c becomes "a""b,c".
        if (carattere == '"')
            riga += '"';
        riga += carattere;
    }
    riga += '"';
}

void AggiungiNumero(std::string& riga, long long numero) {
    // The longest long long, -9223372036854775808, takes 20 characters, so the conversion fits and
    // its error code need not be looked at. to_chars writes no final zero, hence the length taken
    // from the returned pointer.
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, numero).ptr;
    riga.append(cifre, static_cast<std::size_t>(fine - cifre));
}

// Fills the six columns of the month's header in their order, the duration twice: as text and in
// seconds. The counts are doubles because the averages pass through here too.
void RigaMeseCsv(std::string& riga, std::string_view etichetta, const DurataSommata& durata, double chiamate,
                 double scatti, double costo) {
    AggiungiCampoCsv(riga, etichetta);
    riga += ',';
    riga += durata.Testo();
    riga += ',';
    AggiungiNumero(riga, durata.InSecondi());
    for (const double numero : {chiamate, scatti, costo}) {
        riga += ',';
        riga += TestoSemplice(numero, '.');
    }
    riga += FineRigaCsv;
}

} // namespace

std::string CampoCsv(std::string_view testo) {
    std::string campo;
    AggiungiCampoCsv(campo, testo);
    return campo;
}

void ScriviElencoTesto(VistaRegistro& registro, std::string_view periodo, char separatoreDecimale,
                       std::ostream& uscitaStandard, const OgniRecordLetto& letto) {
    UscitaAPezzi uscita(uscitaStandard);
    std::array<std::string, ColonneElenco.size()> celle;
    // The widths are fixed in ColonneElenco because this header is composed before the first call
    // is read, with no later pass in which to measure the cells.
    std::transform(ColonneElenco.begin(), ColonneElenco.end(), celle.begin(), Titolo);
    RigaAllineata(uscita, celle);

    SommeChiamate totale;
    PerOgniRecordLetto(registro, periodo, [&](const RecordChiamata& record, const ChiamataLetta& chiamata) {
        if (letto)
            letto(record, chiamata);
        RigaAllineata(uscita, {TestoIntero(chiamata.record), TestoLeggibile(chiamata.data),
                               FormatoOrario(chiamata.inizio), FormatoOrario(chiamata.fine),
                               FormatoOrario(chiamata.durata), TestoIntero(chiamata.scatti),
                               TestoSemplice(chiamata.costo, separatoreDecimale)});
        // Each duration added as shown, as the daily view adds it.
        totale.Aggiungi(chiamata.durata, chiamata.scatti, chiamata.costo);
    });
    // Composed once the reading ends, so a period without calls still gives the header and this
    // line. The date and the two times have no total and stay blank.
    RigaAllineata(uscita,
                  {Traduci("FormatiRegistro", "Totale"), "", "", "", totale.durata.Testo(),
                   TestoIntero(totale.scatti), TestoSemplice(totale.costo, separatoreDecimale)},
                  true);
}

void ScriviElencoCsv(VistaRegistro& registro, std::string_view periodo, std::ostream& uscitaStandard,
                     const OgniRecordLetto& letto) {
    UscitaAPezzi uscita(uscitaStandard);
    std::string& riga = uscita.Testo();
    riga += "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo";
    riga += FineRigaCsv;
    PerOgniRecordLetto(registro, periodo, [&](const RecordChiamata& record, const ChiamataLetta& chiamata) {
        if (letto)
            letto(record, chiamata);
        AggiungiNumero(riga, chiamata.record);
        riga += ',';
        // A date that could be read goes out in ISO form; otherwise the record's own text is
        // shown, quoted if need be, so a damaged date stays visible in its column.
        if (chiamata.giorno)
            AggiungiIso(riga, *chiamata.giorno);
        else
            AggiungiCampoCsv(riga, TestoLeggibile(chiamata.data));
        // The times as the window shows them: digits and ':' alone, never quoted.
        for (const TempoLetto* tempo : {&chiamata.inizio, &chiamata.fine, &chiamata.durata}) {
            riga += ',';
            AggiungiFormatoOrario(riga, *tempo);
        }
        riga += ',';
        // Without a count of seconds the field stays empty, but its commas are written all the
        // same, so the line keeps the eight columns of the header.
        if (chiamata.secondi)
            AggiungiNumero(riga, *chiamata.secondi);
        riga += ',';
        AggiungiNumero(riga, chiamata.scatti);
        riga += ',';
        AggiungiTestoSemplice(riga, chiamata.costo, '.');
        riga += FineRigaCsv;
        uscita.Riga();
    });
}

std::array<const GiornoDelMese*, 32> RigheDeiGiorni(const RiepilogoMese& mese) {
    // Slot 0 is never filled: 32 places let the day's number be the index. The pointers lead into
    // `mese.giorni`, so they are good only while `mese` lives and that list is unchanged.
    std::array<const GiornoDelMese*, 32> righe{};
    for (const GiornoDelMese& giorno : mese.giorni)
        if (giorno.giorno >= 1 && giorno.giorno <= 31)
            righe[static_cast<std::size_t>(giorno.giorno)] = &giorno;
    return righe;
}

void ScriviMeseTesto(const RiepilogoMese& mese, const std::optional<double>& stima, char separatoreDecimale,
                     std::ostream& uscita) {
    // The rows of the monthly view: the titles, the 31 days, an empty row, "Totale" and "Media".
    std::vector<RigaMese> righe(RigaMedia + 1);
    std::transform(ColonneMese.begin(), ColonneMese.end(), righe[0].begin(), Titolo);
    const std::array<const GiornoDelMese*, 32> giorni = RigheDeiGiorni(mese);
    for (std::size_t giorno = 1; giorno <= 31; ++giorno)
        righe[giorno] = giorni[giorno] != nullptr ? Somme(TestoIntero(static_cast<long long>(giorno)),
                                                          giorni[giorno]->somme, separatoreDecimale)
                                                  : RigaMese{TestoIntero(static_cast<long long>(giorno))};
    const std::string media = Traduci("FormatiRegistro", "Media");
    righe[RigaTotale] = Somme(Traduci("FormatiRegistro", "Totale"), mese.totale, separatoreDecimale);
    righe[RigaMedia][0] = media;
    if (mese.medie)
        righe[RigaMedia] = {media, mese.medie->durata.Testo(),
                            FormatoNumerico(mese.medie->chiamate, "###.##", separatoreDecimale),
                            FormatoNumerico(mese.medie->scatti, "###.##", separatoreDecimale),
                            FormatoNumerico(mese.medie->costo, "#######.##", separatoreDecimale)};

    // The widest cell of each column, title included, sets its width, which is why the rows are
    // all built before the first is written. The title "Tempo Giornaliero", for instance, holds
    // its column at 17 or more.
    std::array<std::size_t, ColonneMese.size()> larghezze{};
    for (const RigaMese& riga : righe)
        for (std::size_t colonna = 0; colonna < ColonneMese.size(); ++colonna)
            larghezze[colonna] = std::max(larghezze[colonna], Larghezza(riga[colonna]));
    for (const RigaMese& riga : righe) {
        std::string linea;
        for (std::size_t colonna = 0; colonna < ColonneMese.size(); ++colonna) {
            if (colonna > 0)
                linea += "  ";
            Allinea(linea, riga[colonna], larghezze[colonna], ColonneMese[colonna].aDestra);
        }
        // Drops the padding after the last filled cell. The empty row is nothing but spaces:
        // find_last_not_of gives npos, adding 1 wraps it to 0, and the whole line is erased.
        linea.erase(linea.find_last_not_of(' ') + 1);
        uscita << linea << '\n';
    }
    // As under the window's grid.
    if (stima)
        uscita << '\n' << TestoStimaFineMese(*stima) << '\n';
}

void ScriviMeseCsv(const RiepilogoMese& mese, const std::optional<double>& stima, std::ostream& uscita) {
    // The header names, like the labels "Totale", "Media" and "Stima", are not translated, so a
    // program reading the CSV finds the same words in any language.
    std::string testo = "giorno,tempo,secondi,chiamate,scatti,costo";
    testo += FineRigaCsv;
    // Numbers as the monthly view shows them: costs to 15 significant digits, averages to two decimals.
    const auto somme = [&](std::string_view etichetta, const SommeChiamate& s) {
        RigaMeseCsv(testo, etichetta, s.durata, static_cast<double>(s.chiamate),
                    static_cast<double>(s.scatti), ArrotondaCifreSignificative(s.costo));
    };
    const std::array<const GiornoDelMese*, 32> giorni = RigheDeiGiorni(mese);
    for (std::size_t giorno = 1; giorno <= 31; ++giorno)
        if (giorni[giorno] != nullptr)
            somme(TestoIntero(static_cast<long long>(giorno)), giorni[giorno]->somme);
    somme("Totale", mese.totale);
    if (mese.medie)
        RigaMeseCsv(testo, "Media", mese.medie->durata, ArrotondaDecimali(mese.medie->chiamate, 2),
                    ArrotondaDecimali(mese.medie->scatti, 2), ArrotondaDecimali(mese.medie->costo, 2));
    // A forecast of cost only: no time, calls or pulses.
    if (stima) {
        // Five commas after the label leave tempo, secondi, chiamate and scatti empty and put the
        // estimate in the sixth column, costo.
        testo += "Stima,,,,,";
        testo += TestoSemplice(StimaInLire(*stima), '.');
        testo += FineRigaCsv;
    }
    uscita << testo;
}

} // namespace veltricanto
