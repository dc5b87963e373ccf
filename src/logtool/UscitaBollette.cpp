/*
 * Writes one list of periods in three forms: aligned columns, CSV and JSON. Each function builds
 * its whole text in memory and hands it to the stream in one go, keeping the order of the list it
 * receives. CSV and JSON round the cost, the difference and the estimate through the same helpers,
 * so their figures agree. A bill or an estimate that is not there becomes empty fields in CSV and
 * null in JSON.
 */
#include "logtool/UscitaBollette.h"

#include "common/FormeTesto.h"
#include "logtool/UscitaJson.h"
#include "stats/StimaMese.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace veltricanto {

namespace {

constexpr std::string_view FineRigaCsv = "\r\n";

// Summed costs carry binary tails: 0.1 + 0.2 would print as 0.30000000000000004, and rounding to
// significant digits first gives 0.3.
std::string Numero(double valore) {
    return TestoSemplice(ArrotondaCifreSignificative(valore), '.');
}

// The bill's lire less the log's, whose costs have two decimals: to two decimals.
double Differenza(const ConfrontoBolletta& confronto) {
    // The subtraction leaves a tail of its own: 100000 - 99999.9 is not exactly 0.1 in binary
    // until rounded.
    return ArrotondaDecimali(confronto.differenzaCosto, 2);
}

// Eight spaces is the depth of a period's own keys. The comma after the value is left to the
// caller.
void Chiave(std::string& json, std::string_view chiave) {
    json += "        ";
    AggiungiTestoJson(json, chiave);
    json += ": ";
}

} // namespace

void ScriviBolletteTesto(const std::vector<RigaBollette>& periodi, char separatoreDecimale,
                         std::ostream& uscita) {
    // The tab's own table, its columns aligned: the first to the left, the figures to the right.
    Griglia griglia = NuovaGrigliaBollette();
    LeggiBollette(griglia, periodi, separatoreDecimale);
    std::vector<std::size_t> larghezze(static_cast<std::size_t>(griglia.Colonne()), 0);
    // A first pass over all the rows, since a column's width is known only after its last cell.
    for (int riga = 0; riga < griglia.Righe(); ++riga) {
        for (int colonna = 0; colonna < griglia.Colonne(); ++colonna)
            larghezze[static_cast<std::size_t>(colonna)] =
                std::max(larghezze[static_cast<std::size_t>(colonna)], griglia.Testo(riga, colonna).size());
    }
    std::string testo;
    for (int riga = 0; riga < griglia.Righe(); ++riga) {
        for (int colonna = 0; colonna < griglia.Colonne(); ++colonna) {
            const std::string& cella = griglia.Testo(riga, colonna);
            // Cannot go below zero, the width being the largest size in the column: width 10 and a
            // cell of 7 leave 3.
            const std::size_t spazio = larghezze[static_cast<std::size_t>(colonna)] - cella.size();
            if (colonna == 0) {
                testo += cella + std::string(spazio, ' ');
            } else {
                testo += "  " + std::string(spazio, ' ') + cella;
            }
        }
        // Drops the padding after the row's last text. The search stops at the previous row's line
        // end, so a blank row loses only its own spaces; if the first row is blank, npos + 1 is 0
        // and the text is simply emptied.
        testo.erase(testo.find_last_not_of(' ') + 1);
        testo += '\n';
    }
    // The estimates follow the table as sentences, one for each period that has one.
    for (const RigaBollette& periodo : periodi) {
        if (periodo.stima)
            testo += TestoStimaFinePeriodo(*periodo.stima, periodo.periodo.periodo) + '\n';
    }
    uscita << testo;
}

void ScriviBolletteCsv(const std::vector<RigaBollette>& periodi, std::ostream& uscita) {
    // Twelve names, so each row below must hold eleven commas whichever values are missing.
    std::string testo = "inizio,fine,chiamate,secondi,scatti,costo,bolletta_scatti,bolletta_importo,"
                        "differenza_scatti,differenza_costo,differenza_percento,stima";
    testo += FineRigaCsv;
    for (const RigaBollette& periodo : periodi) {
        const SommeChiamate& totale = periodo.periodo.totale;
        // Dates, integers and numbers with a decimal point contain no comma or quote, so no field
        // needs quoting.
        testo += TestoIso(periodo.periodo.periodo.inizio) + "," + TestoIso(periodo.periodo.periodo.fine) +
                 "," + TestoIntero(totale.chiamate) + "," + TestoIntero(totale.durata.InSecondi()) + "," +
                 TestoIntero(totale.scatti) + "," + Numero(totale.costo) + ",";
        if (const std::optional<ConfrontoBolletta>& confronto = periodo.confronto) {
            // A bill can come without a percentage: that field is then empty, but its comma has
            // already been written.
            testo += TestoIntero(confronto->bolletta.scatti) + "," +
                     TestoIntero(confronto->bolletta.importo) + "," +
                     TestoIntero(confronto->differenzaScatti) + "," +
                     TestoSemplice(Differenza(*confronto), '.') + "," +
                     (confronto->percento ? TestoSemplice(ArrotondaDecimali(*confronto->percento, 2), '.')
                                          : std::string());
        } else {
            // Four commas stand for the five empty bill fields; the comma before the estimate is
            // added below in both cases.
            testo += ",,,,";
        }
        testo += ",";
        if (periodo.stima)
            testo += TestoSemplice(StimaInLire(*periodo.stima), '.');
        testo += FineRigaCsv;
    }
    uscita << testo;
}

void ScriviBolletteJson(const std::vector<RigaBollette>& periodi, std::ostream& uscita) {
    // Indented as Qt writes a document, the keys of each object in order.
    std::string json = "[\n";
    bool primo = true;
    for (const RigaBollette& periodo : periodi) {
        const SommeChiamate& totale = periodo.periodo.totale;
        // The comma goes before each object but the first, so none is left after the last.
        json += primo ? "    {\n" : ",\n    {\n";
        primo = false;
        Chiave(json, "bolletta");
        if (const std::optional<ConfrontoBolletta>& confronto = periodo.confronto) {
            json += "{\n";
            // Four spaces here and eight from Chiave put the bill's keys at twelve. `ultimo`
            // leaves out the comma, which JSON does not allow before a closing brace.
            const auto campo = [&](std::string_view chiave, double valore, bool ultimo) {
                json += "    ";
                Chiave(json, chiave);
                AggiungiNumeroJson(json, valore);
                json += ultimo ? "\n" : ",\n";
            };
            campo("differenza_costo", Differenza(*confronto), false);
            campo("differenza_scatti", static_cast<double>(confronto->differenzaScatti), false);
            campo("importo", static_cast<double>(confronto->bolletta.importo), false);
            campo("scatti", static_cast<double>(confronto->bolletta.scatti), true);
            json += "        },\n";
        } else {
            json += "null,\n";
        }
        Chiave(json, "chiamate");
        // Counts pass through double, which is exact up to 2^53, and are still written as
        // integers.
        AggiungiNumeroJson(json, static_cast<double>(totale.chiamate));
        json += ",\n";
        Chiave(json, "costo");
        // Rounded first because the number is written with the shortest digits that read back
        // exactly, which would show a sum's binary tail.
        AggiungiNumeroJson(json, ArrotondaCifreSignificative(totale.costo));
        json += ",\n";
        Chiave(json, "fine");
        AggiungiTestoJson(json, TestoIso(periodo.periodo.periodo.fine));
        json += ",\n";
        Chiave(json, "inizio");
        AggiungiTestoJson(json, TestoIso(periodo.periodo.periodo.inizio));
        json += ",\n";
        Chiave(json, "scatti");
        AggiungiNumeroJson(json, static_cast<double>(totale.scatti));
        json += ",\n";
        Chiave(json, "secondi");
        AggiungiNumeroJson(json, static_cast<double>(totale.durata.InSecondi()));
        json += ",\n";
        // The key is written even without an estimate, so each object has the same keys; being the
        // last, it takes no comma.
        Chiave(json, "stima");
        if (periodo.stima)
            AggiungiNumeroJson(json, StimaInLire(*periodo.stima));
        else
            json += "null";
        json += "\n    }";
    }
    // With no periods `primo` is still true and the result is "[", a line end and "]": a valid
    // empty array.
    json += primo ? "]\n" : "\n]\n";
    uscita << json;
}

} // namespace veltricanto
