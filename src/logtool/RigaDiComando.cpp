#include "logtool/RigaDiComando.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <utility>

namespace veltricanto {

namespace {

constexpr const char* Aiuto =
    "Uso: veltricanto-registro [--file PERCORSO] COMANDO [OPZIONI]\n"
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
    "con problemi; 2 comando o opzioni non validi.\n";

Risposta ErroreUso(const QString& messaggio) {
    return {EsitoUso,
            {},
            "veltricanto-registro: " + messaggio.toStdString() +
                "\nUsa veltricanto-registro --help per l'aiuto.\n"};
}

// The option as the user typed it, "--bogus" or "-bogus", for a name the parser gives without its dashes.
QString ComeScritta(const QString& nome, const QStringList& argomenti) {
    for (const QString& argomento : argomenti) {
        if (argomento == QLatin1StringView("--"))
            break;
        const QString scritta = argomento.section(QLatin1Char('='), 0, 0);
        QString senzaTrattini = scritta;
        while (senzaTrattini.startsWith(QLatin1Char('-')))
            senzaTrattini.remove(0, 1);
        if (scritta.startsWith(QLatin1Char('-')) && senzaTrattini == nome)
            return scritta;
    }
    return QStringLiteral("--") + nome;
}

// The parser's message in the program's language: it writes its own in English.
QString MessaggioDelParser(const QCommandLineParser& parser, const QStringList& argomenti) {
    const QStringList sconosciute = parser.unknownOptionNames();
    if (sconosciute.size() == 1)
        return QStringLiteral("opzione sconosciuta '%1'.").arg(ComeScritta(sconosciute.first(), argomenti));
    if (sconosciute.size() > 1) {
        QStringList scritte;
        for (const QString& nome : sconosciute)
            scritte << ComeScritta(nome, argomenti);
        return QStringLiteral("opzioni sconosciute: %1.").arg(scritte.join(QStringLiteral(", ")));
    }
    const std::pair<QLatin1StringView, QString> traduzioni[] = {
        {QLatin1StringView("Missing value after '%1'."), QStringLiteral("manca il valore dopo '%1'.")},
        {QLatin1StringView("Unexpected value after '%1'."), QStringLiteral("valore inatteso dopo '%1'.")}};
    const QString errore = parser.errorText();
    for (const auto& [inglese, italiano] : traduzioni) {
        const QString modello(inglese);
        const qsizetype segnaposto = modello.indexOf(QStringLiteral("%1"));
        const QString prima = modello.left(segnaposto);
        const QString dopo = modello.mid(segnaposto + 2);
        if (errore.startsWith(prima) && errore.endsWith(dopo) && errore.size() >= prima.size() + dopo.size())
            return italiano.arg(errore.mid(prima.size(), errore.size() - prima.size() - dopo.size()));
    }
    return errore;
}

std::optional<Formato> LeggiFormato(const QString& testo) {
    if (testo == QLatin1StringView("testo"))
        return Formato::Testo;
    if (testo == QLatin1StringView("csv"))
        return Formato::Csv;
    if (testo == QLatin1StringView("json"))
        return Formato::Json;
    return std::nullopt;
}

// "AAAA/MM/GG" a day of the calendar, "AAAA/MM" a month: the form the log keeps its dates in. Exactly that
// form: a blank after it is a mistake, not a day.
std::optional<DataChiamata> Giorno(const QString& testo) {
    if (testo.size() != 10)
        return std::nullopt;
    return LeggiDataRecord(testo.toStdString());
}

std::optional<MeseCalendario> Mese(const QString& testo) {
    if (testo.size() != 7)
        return std::nullopt;
    const std::optional<DataChiamata> primo = Giorno(testo + QStringLiteral("/01"));
    if (!primo)
        return std::nullopt;
    return MeseCalendario{primo->anno, primo->mese};
}

} // namespace

std::variant<Richiesta, Risposta> Interpreta(const QStringList& argomenti) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aiuto({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption versione({QStringLiteral("v"), QStringLiteral("version")}, {});
    const QCommandLineOption file(QStringLiteral("file"), {}, QStringLiteral("PERCORSO"));
    const QCommandLineOption giorno(QStringLiteral("giorno"), {}, QStringLiteral("AAAA/MM/GG"));
    const QCommandLineOption mese(QStringLiteral("mese"), {}, QStringLiteral("AAAA/MM"));
    const QCommandLineOption formato(QStringLiteral("formato"), {}, QStringLiteral("FORMATO"));
    const QCommandLineOption oggi(QStringLiteral("oggi"), {}, QStringLiteral("AAAA/MM/GG"));
    parser.addOptions({aiuto, versione, file, giorno, mese, formato, oggi});

    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QStringLiteral("veltricanto-registro")} + argomenti))
        return ErroreUso(MessaggioDelParser(parser, argomenti));
    if (parser.isSet(aiuto))
        return Risposta{EsitoFatto, Aiuto, {}};
    if (parser.isSet(versione))
        return Risposta{EsitoFatto, std::string("veltricanto-registro ") + VELTRICANTO_VERSIONE + "\n", {}};
    for (const QCommandLineOption* opzione : {&file, &giorno, &mese, &formato, &oggi})
        if (parser.values(*opzione).size() > 1)
            return ErroreUso(
                QStringLiteral("l'opzione --%1 è data più volte.").arg(opzione->names().first()));

    Richiesta richiesta;
    richiesta.file = parser.value(file);
    // An empty path would read the data folder's log without a word.
    if (parser.isSet(file) && richiesta.file.isEmpty())
        return ErroreUso(QStringLiteral("il percorso dopo --file è vuoto."));
    if (parser.isSet(formato)) {
        const std::optional<Formato> letto = LeggiFormato(parser.value(formato));
        if (!letto)
            return ErroreUso(
                QStringLiteral("formato non valido: '%1' (testo, csv o json).").arg(parser.value(formato)));
        richiesta.formato = *letto;
    }

    const QStringList posizionali = parser.positionalArguments();
    if (posizionali.isEmpty())
        return ErroreUso(QStringLiteral("manca il comando: elenco, mese o verifica."));
    const QString comando = posizionali.first();
    const auto meseNonValido = [](const QString& testo) {
        return ErroreUso(QStringLiteral("mese non valido: '%1' (scrivere AAAA/MM).").arg(testo));
    };
    if (comando == QLatin1StringView("elenco")) {
        richiesta.comando = Comando::Elenco;
        if (posizionali.size() > 1)
            return ErroreUso(QStringLiteral("argomento inatteso per elenco: '%1'.").arg(posizionali.at(1)));
        if (parser.isSet(giorno) && parser.isSet(mese))
            return ErroreUso(QStringLiteral("--giorno e --mese non vanno insieme."));
        if (parser.isSet(giorno)) {
            richiesta.giorno = Giorno(parser.value(giorno));
            if (!richiesta.giorno)
                return ErroreUso(QStringLiteral("giorno non valido: '%1' (scrivere AAAA/MM/GG).")
                                     .arg(parser.value(giorno)));
        } else if (parser.isSet(mese)) {
            richiesta.mese = Mese(parser.value(mese));
            if (!richiesta.mese)
                return meseNonValido(parser.value(mese));
        }
    } else if (comando == QLatin1StringView("mese")) {
        richiesta.comando = Comando::Mese;
        if (parser.isSet(giorno) || parser.isSet(mese))
            return ErroreUso(
                QStringLiteral("il comando mese prende il mese come argomento, senza --giorno o --mese."));
        if (posizionali.size() != 2)
            return ErroreUso(QStringLiteral("il comando mese vuole un mese, AAAA/MM."));
        richiesta.mese = Mese(posizionali.at(1));
        if (!richiesta.mese)
            return meseNonValido(posizionali.at(1));
    } else if (comando == QLatin1StringView("bollette")) {
        richiesta.comando = Comando::Bollette;
        if (posizionali.size() > 1)
            return ErroreUso(QStringLiteral("argomento inatteso per bollette: '%1'.").arg(posizionali.at(1)));
        if (parser.isSet(giorno) || parser.isSet(mese))
            return ErroreUso(QStringLiteral("il comando bollette non prende --giorno o --mese."));
    } else if (comando == QLatin1StringView("verifica")) {
        richiesta.comando = Comando::Verifica;
        if (posizionali.size() > 1)
            return ErroreUso(QStringLiteral("argomento inatteso per verifica: '%1'.").arg(posizionali.at(1)));
        if (parser.isSet(giorno) || parser.isSet(mese) || parser.isSet(formato))
            return ErroreUso(QStringLiteral("il comando verifica non prende --giorno, --mese o --formato."));
    } else {
        return ErroreUso(QStringLiteral("comando sconosciuto: '%1' (elenco, mese o verifica).").arg(comando));
    }
    // Only a month and the bill's periods have an estimate to make.
    if (parser.isSet(oggi)) {
        if (richiesta.comando != Comando::Mese && richiesta.comando != Comando::Bollette)
            return ErroreUso(QStringLiteral("--oggi va solo con il comando mese."));
        richiesta.oggi = Giorno(parser.value(oggi));
        if (!richiesta.oggi)
            return ErroreUso(QStringLiteral("data non valida dopo --oggi: '%1' (scrivere AAAA/MM/GG).")
                                 .arg(parser.value(oggi)));
    }
    return richiesta;
}

std::string PeriodoDaElencare(const Richiesta& richiesta) {
    if (richiesta.giorno)
        return TestoRicerca(*richiesta.giorno);
    if (richiesta.mese)
        return TestoRicerca(*richiesta.mese);
    return {};
}

} // namespace veltricanto
