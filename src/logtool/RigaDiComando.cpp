/*
 * Turns the program's arguments into either a Richiesta to carry out or a Risposta that is already
 * complete: the help, the version or a usage error. Leggi first sorts the arguments into options,
 * values and positional words without stopping at mistakes, which it only notes down. Interpreta
 * then judges that reading in a fixed order and returns at the first check that fails, so the
 * order decides which message the user sees. PeriodoDaElencare later turns an accepted request
 * into the period text by which the calls are searched. The log itself is not touched here.
 */
#include "logtool/RigaDiComando.h"

#include "common/Traduzione.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace veltricanto {

namespace {

// The Italian text is also the key of its translation: TraduciConVoci looks for an exact match and
// gives the Italian back when there is none. A change here, even of a blank, needs the same change
// in the table's entry.
constexpr const char* Aiuto = TESTO_TRADUCIBILE(
    "RigaDiComando", "Uso: veltricanto-registro [--file PERCORSO] COMANDO [OPZIONI]\n"
                     "\n"
                     "Legge il registro delle chiamate di Veltricanto (costi.rec) senza mai scriverlo.\n"
                     "\n"
                     "Comandi:\n"
                     "  elenco [--giorno AAAA/MM/GG | --mese AAAA/MM] [--formato testo|csv|json]\n"
                     "        le chiamate, una per riga, con i numeri delle statistiche; senza --giorno\n"
                     "        né --mese tutte le chiamate del registro\n"
                     "  mese AAAA/MM [--oggi AAAA/MM/GG] [--formato testo|csv|json]\n"
                     "        i giorni del mese con i totali e le medie, come nelle statistiche mensili;\n"
                     "        per il mese in corso anche la stima a fine mese\n"
                     "  bollette [--oggi AAAA/MM/GG] [--formato testo|csv|json]\n"
                     "        i periodi della bolletta, dal più recente, con chiamate, tempo, scatti e\n"
                     "        costo e, dove è stata inserita, la bolletta e la differenza; il periodo e le\n"
                     "        bollette vengono dal Cost.ini accanto al registro\n"
                     "  verifica\n"
                     "        controlla il registro e scrive ogni problema con il numero del suo record\n"
                     "\n"
                     "Opzioni:\n"
                     "  --file PERCORSO   il registro da leggere; di norma costi.rec nella cartella dei\n"
                     "                    dati di Veltricanto\n"
                     "  --formato FORMATO testo (colonne allineate), csv (RFC 4180, punto decimale) o\n"
                     "                    json (date e ore ISO 8601, numeri come numeri)\n"
                     "  --oggi AAAA/MM/GG il giorno a cui si fa la stima a fine mese o a fine periodo;\n"
                     "                    di norma oggi\n"
                     "  -h, --help        mostra questo aiuto\n"
                     "  -v, --version     mostra la versione\n"
                     "\n"
                     "Esito: 0 fatto; 1 registro mancante, illeggibile o danneggiato, oppure verifica\n"
                     "con problemi; 2 comando o opzioni non validi.\n");

// Leaves the second field empty, the one the help and the version are returned in, and puts the
// message in the third. `messaggio` arrives already translated; only the closing hint is
// translated here.
Risposta ErroreUso(const std::string& messaggio) {
    return {EsitoUso,
            {},
            "veltricanto-registro: " + messaggio + "\n" +
                Traduci("RigaDiComando", "Usa veltricanto-registro --help per l'aiuto.") + "\n"};
}

// The options, by every name they answer to; a value name for those that take a value.
struct Opzione {
    // Without dashes. The first name matters for options with a value: Interpreta puts "--" before
    // it when it reports a repeated option, so it has to be the long one.
    std::vector<std::string_view> nomi;
    bool conValore;
};

// The order must be that of Opzioni, because Leggi turns a position found there into one of these
// values. QuanteOpzioni must stay last: it sizes the arrays. The enumeration is unscoped so that
// its values can index them without a cast.
enum IndiceOpzione : std::size_t {
    Aiuto_,
    Versione,
    File,
    Giorno_,
    Mese_,
    FormatoOpzione,
    Oggi,
    QuanteOpzioni
};

const std::array<Opzione, QuanteOpzioni> Opzioni = {{{{"h", "help"}, false},
                                                     {{"v", "version"}, false},
                                                     {{"file"}, true},
                                                     {{"giorno"}, true},
                                                     {{"mese"}, true},
                                                     {{"formato"}, true},
                                                     {{"oggi"}, true}}};

// The command line read as a long-option parser reads it: "--nome" and "-nome" alike, the value after '=' or
// in the next argument, "--" ending the options, "-" alone an argument.
struct Lettura {
    // Keeps all the values given for an option, not just the last, so that Interpreta can refuse
    // one given twice.
    std::array<std::vector<std::string>, QuanteOpzioni> valori;
    // True once the option was met, even if its value is empty or missing; this is what tells
    // "--file=" from no --file at all.
    std::array<bool, QuanteOpzioni> date{};
    std::vector<std::string> posizionali;
    std::vector<std::string> sconosciute; // as typed, "--bogus" or "-bogus", without a value
    std::string errore;                   // a value missing or not expected, the last one met
    bool Data(IndiceOpzione opzione) const { return date[opzione]; }
    // The last value given, or a shared empty string when there is none. The string is static
    // because a reference to it leaves the function.
    const std::string& Valore(IndiceOpzione opzione) const {
        static const std::string nessuno;
        return valori[opzione].empty() ? nessuno : valori[opzione].back();
    }
};

Lettura Leggi(const std::vector<std::string>& argomenti) {
    Lettura lettura;
    bool soloArgomenti = false;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& argomento = argomenti[i];
        // The size test makes "-" and an empty argument positional, and also guarantees that
        // argomento[1] exists further down. After "--" even "--file" is taken as a plain word.
        if (soloArgomenti || argomento.size() < 2 || argomento[0] != '-') {
            lettura.posizionali.push_back(argomento);
            continue;
        }
        if (argomento == "--") {
            soloArgomenti = true;
            continue;
        }
        const std::size_t trattini = argomento[1] == '-' ? 2 : 1;
        // Only the first '=' splits, so a path may contain others. With "--mese=1999/05" trattini
        // is 2 and uguale is 6, and the name is the 4 characters "mese". As what precedes the name
        // is dashes, uguale is never below trattini and the subtraction cannot wrap.
        const std::size_t uguale = argomento.find('=');
        const std::string_view nome = std::string_view(argomento).substr(
            trattini, uguale == std::string::npos ? std::string::npos : uguale - trattini);
        const auto trovata = std::find_if(Opzioni.begin(), Opzioni.end(), [&](const Opzione& opzione) {
            return std::find(opzione.nomi.begin(), opzione.nomi.end(), nome) != opzione.nomi.end();
        });
        if (trovata == Opzioni.end()) {
            // Whether an unknown option takes a value cannot be known, so a word after it is read
            // on its own and may end up among the positional ones. Interpreta reports unknown
            // options first, so this does not mislead the message.
            lettura.sconosciute.push_back(argomento.substr(0, uguale));
            continue;
        }
        const auto indice = static_cast<IndiceOpzione>(trovata - Opzioni.begin());
        lettura.date[indice] = true;
        if (!trovata->conValore) {
            if (uguale != std::string::npos)
                lettura.errore =
                    Traduci("RigaDiComando", "valore inatteso dopo '") + argomento.substr(0, uguale) + "'.";
        } else if (uguale != std::string::npos) {
            // "--file=" stores an empty value here, which is not the same as a missing one and
            // raises no error in this function.
            lettura.valori[indice].push_back(argomento.substr(uguale + 1));
        } else if (i + 1 < argomenti.size()) {
            // The next argument is the value whatever it looks like: in "--file --help" the path
            // is "--help". The increment keeps the loop from reading it again as an option.
            lettura.valori[indice].push_back(argomenti[++i]);
        } else {
            lettura.errore = Traduci("RigaDiComando", "manca il valore dopo '") + argomento + "'.";
        }
    }
    return lettura;
}

std::optional<Formato> LeggiFormato(const std::string& testo) {
    if (testo == "testo")
        return Formato::Testo;
    if (testo == "csv")
        return Formato::Csv;
    if (testo == "json")
        return Formato::Json;
    return std::nullopt;
}

// "AAAA/MM/GG" a day of the calendar, "AAAA/MM" a month: the form the log keeps its dates in. Exactly that
// form: a blank after it is a mistake, not a day.
std::optional<Giorno> GiornoScritto(const std::string& testo) {
    if (testo.size() != 10)
        return std::nullopt;
    return LeggiDataRecord(testo);
}

std::optional<MeseCalendario> MeseScritto(const std::string& testo) {
    if (testo.size() != 7)
        return std::nullopt;
    // Every month has a first day, so the check of a whole date serves for the month too:
    // "1999/05" is tried as "1999/05/01". The length test above keeps a full date from getting
    // this far.
    const std::optional<Giorno> primo = GiornoScritto(testo + "/01");
    if (!primo)
        return std::nullopt;
    return MeseCalendario::Di(*primo);
}

std::string Elencate(const std::vector<std::string>& nomi) {
    std::string testo;
    for (const std::string& nome : nomi)
        testo += (testo.empty() ? "" : ", ") + nome;
    return testo;
}

} // namespace

std::variant<Richiesta, Risposta> Interpreta(const std::vector<std::string>& argomenti) {
    const Lettura lettura = Leggi(argomenti);
    // Unknown options and wrong values are reported before the help is considered, so "--help
    // --bogus" is a usage error and not a request for help.
    if (lettura.sconosciute.size() == 1)
        return ErroreUso(Traduci("RigaDiComando", "opzione sconosciuta '") + lettura.sconosciute.front() +
                         "'.");
    if (lettura.sconosciute.size() > 1)
        return ErroreUso(Traduci("RigaDiComando", "opzioni sconosciute: ") + Elencate(lettura.sconosciute) +
                         ".");
    if (!lettura.errore.empty())
        return ErroreUso(lettura.errore);
    // Answered before the command is looked at, so "--help" needs none and whatever words stand
    // beside it are ignored. When both are given, the help wins over the version.
    if (lettura.Data(Aiuto_))
        return Risposta{EsitoFatto, Traduci("RigaDiComando", Aiuto), {}};
    if (lettura.Data(Versione))
        return Risposta{EsitoFatto, std::string("veltricanto-registro ") + VELTRICANTO_VERSIONE + "\n", {}};
    // Only the options that take a value are listed, as the other two store none: a repeated
    // --help is accepted. The same value given twice is refused as well.
    for (const IndiceOpzione opzione : {File, Giorno_, Mese_, FormatoOpzione, Oggi})
        if (lettura.valori[opzione].size() > 1)
            return ErroreUso(Traduci("RigaDiComando", "l'opzione --") +
                             std::string(Opzioni[opzione].nomi.front()) +
                             Traduci("RigaDiComando", " è data più volte."));

    Richiesta richiesta;
    richiesta.file = lettura.Valore(File);
    // An empty path would read the data folder's log without a word.
    if (lettura.Data(File) && richiesta.file.empty())
        return ErroreUso(Traduci("RigaDiComando", "il percorso dopo --file è vuoto."));
    if (lettura.Data(FormatoOpzione)) {
        const std::optional<Formato> letto = LeggiFormato(lettura.Valore(FormatoOpzione));
        if (!letto)
            return ErroreUso(Traduci("RigaDiComando", "formato non valido: '") +
                             lettura.Valore(FormatoOpzione) +
                             Traduci("RigaDiComando", "' (testo, csv o json)."));
        richiesta.formato = *letto;
    }

    const std::vector<std::string>& posizionali = lettura.posizionali;
    if (posizionali.empty())
        return ErroreUso(Traduci("RigaDiComando", "manca il comando: elenco, mese, bollette o verifica."));
    // The first positional word is the command wherever it stands, so "--formato csv elenco" is as
    // good as "elenco --formato csv".
    const std::string& comando = posizionali.front();
    const auto meseNonValido = [](const std::string& testo) {
        return ErroreUso(Traduci("RigaDiComando", "mese non valido: '") + testo +
                         Traduci("RigaDiComando", "' (scrivere AAAA/MM)."));
    };
    const bool giorno = lettura.Data(Giorno_);
    const bool mese = lettura.Data(Mese_);
    if (comando == "elenco") {
        richiesta.comando = Comando::Elenco;
        if (posizionali.size() > 1)
            return ErroreUso(Traduci("RigaDiComando", "argomento inatteso per elenco: '") + posizionali[1] +
                             "'.");
        if (giorno && mese)
            return ErroreUso(Traduci("RigaDiComando", "--giorno e --mese non vanno insieme."));
        // With neither option both fields stay empty, and PeriodoDaElencare then asks for the
        // whole log.
        if (giorno) {
            richiesta.giorno = GiornoScritto(lettura.Valore(Giorno_));
            if (!richiesta.giorno)
                return ErroreUso(Traduci("RigaDiComando", "giorno non valido: '") + lettura.Valore(Giorno_) +
                                 Traduci("RigaDiComando", "' (scrivere AAAA/MM/GG)."));
        } else if (mese) {
            richiesta.mese = MeseScritto(lettura.Valore(Mese_));
            if (!richiesta.mese)
                return meseNonValido(lettura.Valore(Mese_));
        }
    } else if (comando == "mese") {
        richiesta.comando = Comando::Mese;
        // Comes before the count of the words, so that "mese --mese 1999/05" is told that the
        // month goes in as an argument, not merely that it is missing.
        if (giorno || mese)
            return ErroreUso(Traduci(
                "RigaDiComando", "il comando mese prende il mese come argomento, senza --giorno o --mese."));
        // The count includes the command itself: "mese" and one month make 2.
        if (posizionali.size() != 2)
            return ErroreUso(Traduci("RigaDiComando", "il comando mese vuole un mese, AAAA/MM."));
        richiesta.mese = MeseScritto(posizionali[1]);
        if (!richiesta.mese)
            return meseNonValido(posizionali[1]);
    } else if (comando == "bollette") {
        richiesta.comando = Comando::Bollette;
        if (posizionali.size() > 1)
            return ErroreUso(Traduci("RigaDiComando", "argomento inatteso per bollette: '") + posizionali[1] +
                             "'.");
        if (giorno || mese)
            return ErroreUso(Traduci("RigaDiComando", "il comando bollette non prende --giorno o --mese."));
    } else if (comando == "verifica") {
        richiesta.comando = Comando::Verifica;
        if (posizionali.size() > 1)
            return ErroreUso(Traduci("RigaDiComando", "argomento inatteso per verifica: '") + posizionali[1] +
                             "'.");
        // --file remains allowed, and --oggi is refused further down together with its use in
        // elenco.
        if (giorno || mese || lettura.Data(FormatoOpzione))
            return ErroreUso(
                Traduci("RigaDiComando", "il comando verifica non prende --giorno, --mese o --formato."));
    } else {
        return ErroreUso(Traduci("RigaDiComando", "comando sconosciuto: '") + comando +
                         Traduci("RigaDiComando", "' (elenco, mese, bollette o verifica)."));
    }
    // Only a month and the bill's periods have an estimate to make.
    if (lettura.Data(Oggi)) {
        // Has to follow the choice of the command, which sets richiesta.comando. Here --oggi on
        // the wrong command is refused before its date is even read.
        if (richiesta.comando != Comando::Mese && richiesta.comando != Comando::Bollette)
            return ErroreUso(Traduci("RigaDiComando", "--oggi va solo con i comandi mese e bollette."));
        richiesta.oggi = GiornoScritto(lettura.Valore(Oggi));
        if (!richiesta.oggi)
            return ErroreUso(Traduci("RigaDiComando", "data non valida dopo --oggi: '") +
                             lettura.Valore(Oggi) + Traduci("RigaDiComando", "' (scrivere AAAA/MM/GG)."));
    }
    return richiesta;
}

// A day would win over a month, but Interpreta never returns a request with both. The text is
// "yyyy/mm/dd", "yyyy/mm" or empty, the forms ScriviElencoTesto and ScriviElencoCsv take as
// `periodo`.
std::string PeriodoDaElencare(const Richiesta& richiesta) {
    if (richiesta.giorno)
        return TestoRicerca(*richiesta.giorno);
    if (richiesta.mese)
        return TestoRicerca(*richiesta.mese);
    return {};
}

} // namespace veltricanto
