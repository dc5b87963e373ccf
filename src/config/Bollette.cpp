/*
 * Reads and writes the bill's period and the entered bills through FileProfilo. What is read is
 * checked strictly: a wrong period comes back as a failed outcome with no rule, a wrong bill as
 * nothing. The two saving functions write empty texts for an absent value, which the loading ones
 * read back as absent.
 */
#include "config/Bollette.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <cctype>
#include <charconv>

namespace veltricanto {

namespace {

constexpr std::string_view Ultimo = "ultimo";
constexpr std::size_t CapacitaBolletta = 64;

// A whole number of digits alone, within `massimo`.
std::optional<long long> Intero(std::string_view testo, long long massimo) {
    testo = SenzaBlanchi(testo);
    long long valore = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), valore);
    // from_chars stops at the first character that is no digit, so the end is compared too: "12a"
    // is refused, not read as 12. It takes no plus sign either, so "+5" is refused.
    if (testo.empty() || errore != std::errc() || fine != testo.data() + testo.size() || valore < 0 ||
        valore > massimo)
        return std::nullopt;
    return valore;
}

bool Uguale(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for a negative char, which a byte above 127 can be: hence the
        // casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

PeriodoSalvato CaricaPeriodo(const FileProfilo& profilo) {
    const std::string mesi(SenzaBlanchi(profilo.Leggi(chiavi::MesiBolletta.sezione, chiavi::MesiBolletta.nome,
                                                      "", chiavi::MesiBolletta.capacita)));
    const std::string inizio(SenzaBlanchi(profilo.Leggi(
        chiavi::InizioBolletta.sezione, chiavi::InizioBolletta.nome, "", chiavi::InizioBolletta.capacita)));
    PeriodoSalvato salvato;
    // Both empty means no period was set: no rule, and the outcome is a success. With one of them
    // filled the checks below apply.
    if (mesi.empty() && inizio.empty())
        return salvato;
    const std::optional<long long> numeroMesi = Intero(mesi, 2);
    // "ultimo", in capitals or not, becomes 0. An empty Inizio beside a valid Mesi counts as the
    // first day of the month; an empty Mesi beside a filled Inizio fails.
    const std::optional<long long> giorno =
        Uguale(inizio, Ultimo) ? 0 : Intero(inizio.empty() ? "1" : inizio, 28);
    // Intero bounds the values from above and lets 0 through, so the lower limits are checked
    // here. A 0 for the day holds if it came from "ultimo"; a written "0" is refused.
    if (!numeroMesi || *numeroMesi < 1 || !giorno || (*giorno < 1 && !Uguale(inizio, Ultimo))) {
        salvato.esito = Risultato::Fallito(Componi(
            Traduci("Configurazione", "Il periodo della bolletta nella sezione [%1] di %2 non vale: serve "
                                      "Mesi=1 o Mesi=2 e Inizio da 1 a 28 oppure Inizio=ultimo.\nIl limite "
                                      "di spesa conta il mese del calendario finché non lo si corregge "
                                      "nella scheda Totali della configurazione."),
            {chiavi::SezionePeriodo, TestoPercorso(profilo.Percorso())}));
        return salvato;
    }
    salvato.regola = RegolaPeriodo{static_cast<int>(*numeroMesi), static_cast<int>(*giorno)};
    return salvato;
}

std::string TestoInizio(int inizio) {
    return inizio == RegolaPeriodo::UltimoGiorno ? std::string(Ultimo) : TestoIntero(inizio);
}

Risultato SalvaPeriodo(FileProfilo& profilo, const std::optional<RegolaPeriodo>& regola) {
    const std::string mesi = regola ? TestoIntero(regola->mesi) : std::string();
    const std::string inizio = regola ? TestoInizio(regola->inizio) : std::string();
    // Both keys go in one call, as CaricaPeriodo judges them together. Without a rule both are
    // written empty.
    return profilo.Scrivi({{chiavi::MesiBolletta.sezione, chiavi::MesiBolletta.nome, mesi},
                           {chiavi::InizioBolletta.sezione, chiavi::InizioBolletta.nome, inizio}});
}

std::optional<BollettaInserita> CaricaBolletta(const FileProfilo& profilo, const Giorno& inizio) {
    const std::string testo =
        profilo.Leggi(chiavi::SezioneBollette, TestoRicerca(inizio), "", CapacitaBolletta);
    // The first semicolon parts the figures: "1234;187000" is 1234 pulses and 187000 lire. A
    // second one stays in the amount, which Intero then refuses.
    const std::size_t separatore = testo.find(';');
    if (separatore == std::string::npos)
        return std::nullopt;
    // Twelve digits a figure: two of them and the semicolon make 25 characters, well within
    // CapacitaBolletta.
    constexpr long long Massimo = 999'999'999'999;
    const std::optional<long long> scatti = Intero(std::string_view(testo).substr(0, separatore), Massimo);
    const std::optional<long long> importo = Intero(std::string_view(testo).substr(separatore + 1), Massimo);
    if (!scatti || !importo)
        return std::nullopt;
    return BollettaInserita{*scatti, *importo};
}

Risultato SalvaBolletta(FileProfilo& profilo, const Giorno& inizio,
                        const std::optional<BollettaInserita>& bolletta) {
    // No bill is an empty text: it has no semicolon, so CaricaBolletta finds nothing for that
    // period.
    const std::string testo =
        bolletta ? TestoIntero(bolletta->scatti) + ";" + TestoIntero(bolletta->importo) : std::string();
    return profilo.Scrivi(chiavi::SezioneBollette, TestoRicerca(inizio), testo);
}

} // namespace veltricanto
