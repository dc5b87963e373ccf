// veltricanto-registro: reads the call log from the command line (lists, a month's sums, a check) and never
// writes it, so it is safe beside the running meter.
#include "calllog/CampiRegistro.h"
#include "calllog/ControlloRegistro.h"
#include "calllog/LetturaRegistro.h"
#include "common/FormeTesto.h"
#include "logtool/FormatiRegistro.h"
#include "logtool/UscitaJson.h"
#include "platform/CartellaDati.h"
#include "platform/SeparatoreDecimale.h"
#include "platform/UscitaStandard.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace veltricanto;

// Exit codes: 0 done (and a sound log for `verifica`), 1 a log that cannot be read or a `verifica` that found
// something, or output that could not be written; 2 a command line that means nothing.
constexpr int EsitoProblema = 1;
constexpr int EsitoUso = 2;

const char* const Aiuto =
    "Uso: veltricanto-registro [--file PERCORSO] COMANDO [OPZIONI]\n"
    "\n"
    "Legge il registro delle chiamate di Veltricanto (costi.rec) senza mai scriverlo.\n"
    "\n"
    "Comandi:\n"
    "  elenco [--giorno AAAA/MM/GG | --mese AAAA/MM] [--formato testo|csv|json]\n"
    "        le chiamate, una per riga, con i numeri delle statistiche; senza --giorno\n"
    "        né --mese tutte le chiamate del registro\n"
    "  mese AAAA/MM [--formato testo|csv|json]\n"
    "        i giorni del mese con i totali e le medie, come nelle statistiche mensili\n"
    "  verifica\n"
    "        controlla il registro e scrive ogni problema con il numero del suo record\n"
    "\n"
    "Opzioni:\n"
    "  --file PERCORSO   il registro da leggere; di norma costi.rec nella cartella dei\n"
    "                    dati di Veltricanto\n"
    "  --formato FORMATO testo (colonne allineate), csv (RFC 4180, punto decimale) o\n"
    "                    json (date e ore ISO 8601, numeri come numeri)\n"
    "  -h, --help        mostra questo aiuto\n"
    "  -v, --version     mostra la versione\n"
    "\n"
    "Esito: 0 fatto; 1 registro mancante, illeggibile o danneggiato, oppure verifica\n"
    "con problemi; 2 comando o opzioni non validi.\n";

// The parser's own messages, in the program's language.
class TraduzioneParser : public QTranslator {
  public:
    QString translate(const char* contesto, const char* testo, const char* disambiguazione,
                      int n) const override {
        Q_UNUSED(disambiguazione);
        Q_UNUSED(n);
        if (QLatin1StringView(contesto) != QLatin1StringView("QCommandLineParser"))
            return {};
        static const QHash<QLatin1StringView, QString> traduzioni{
            {QLatin1StringView("Unknown option '%1'."), QStringLiteral("opzione sconosciuta '%1'.")},
            {QLatin1StringView("Unknown options: %1."), QStringLiteral("opzioni sconosciute: %1.")},
            {QLatin1StringView("Missing value after '%1'."), QStringLiteral("manca il valore dopo '%1'.")},
            {QLatin1StringView("Unexpected value after '%1'."),
             QStringLiteral("valore inatteso dopo '%1'.")}};
        return traduzioni.value(QLatin1StringView(testo));
    }
    bool isEmpty() const override { return false; }
};

int ErroreUso(const QString& messaggio) {
    std::cerr << "veltricanto-registro: " << messaggio.toStdString() << "\n"
              << "Usa veltricanto-registro --help per l'aiuto.\n";
    return EsitoUso;
}

int Problema(const std::string& messaggio) {
    std::cerr << "veltricanto-registro: " << messaggio << "\n";
    return EsitoProblema;
}

enum class Formato { Testo, Csv, Json };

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
// form: the search compares the text as it is, so a blank after it would match no call.
bool GiornoValido(const QString& testo) {
    return testo.size() == 10 && LeggiDataRecord(testo.toStdString()).has_value();
}

bool MeseValido(const QString& testo) {
    return testo.size() == 7 && GiornoValido(testo + QStringLiteral("/01"));
}

enum class Comando { Elenco, Mese, Verifica };

// What the command line asks for.
struct Richiesta {
    Comando comando = Comando::Elenco;
    QString periodo; // "AAAA/MM/GG", "AAAA/MM", or empty for the whole log
    Formato formato = Formato::Testo;
    QString file; // empty for the data folder's log
};

// The request the command line makes, or the exit code when there is nothing more to do: help or version
// shown, or a mistake told.
std::variant<Richiesta, int> Interpreta(const QStringList& argomentiProgramma) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aiuto({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption versione({QStringLiteral("v"), QStringLiteral("version")}, {});
    const QCommandLineOption file(QStringLiteral("file"), {}, QStringLiteral("PERCORSO"));
    const QCommandLineOption giorno(QStringLiteral("giorno"), {}, QStringLiteral("AAAA/MM/GG"));
    const QCommandLineOption mese(QStringLiteral("mese"), {}, QStringLiteral("AAAA/MM"));
    const QCommandLineOption formato(QStringLiteral("formato"), {}, QStringLiteral("FORMATO"));
    parser.addOptions({aiuto, versione, file, giorno, mese, formato});

    if (!parser.parse(argomentiProgramma))
        return ErroreUso(parser.errorText());
    if (parser.isSet(aiuto)) {
        std::cout << Aiuto;
        return 0;
    }
    if (parser.isSet(versione)) {
        std::cout << "veltricanto-registro " << VELTRICANTO_VERSIONE << "\n";
        return 0;
    }
    for (const QCommandLineOption* opzione : {&file, &giorno, &mese, &formato})
        if (parser.values(*opzione).size() > 1)
            return ErroreUso(
                QStringLiteral("l'opzione --%1 è data più volte.").arg(opzione->names().first()));

    Richiesta richiesta;
    richiesta.file = parser.value(file);
    if (parser.isSet(formato)) {
        const std::optional<Formato> letto = LeggiFormato(parser.value(formato));
        if (!letto)
            return ErroreUso(
                QStringLiteral("formato non valido: '%1' (testo, csv o json).").arg(parser.value(formato)));
        richiesta.formato = *letto;
    }

    const QStringList argomenti = parser.positionalArguments();
    if (argomenti.isEmpty())
        return ErroreUso(QStringLiteral("manca il comando: elenco, mese o verifica."));
    const QString comando = argomenti.first();
    const auto meseNonValido = [](const QString& testo) {
        return ErroreUso(QStringLiteral("mese non valido: '%1' (scrivere AAAA/MM).").arg(testo));
    };
    if (comando == QLatin1StringView("elenco")) {
        richiesta.comando = Comando::Elenco;
        if (argomenti.size() > 1)
            return ErroreUso(QStringLiteral("argomento inatteso per elenco: '%1'.").arg(argomenti.at(1)));
        if (parser.isSet(giorno) && parser.isSet(mese))
            return ErroreUso(QStringLiteral("--giorno e --mese non vanno insieme."));
        if (parser.isSet(giorno)) {
            richiesta.periodo = parser.value(giorno);
            if (!GiornoValido(richiesta.periodo))
                return ErroreUso(
                    QStringLiteral("giorno non valido: '%1' (scrivere AAAA/MM/GG).").arg(richiesta.periodo));
        } else if (parser.isSet(mese)) {
            richiesta.periodo = parser.value(mese);
            if (!MeseValido(richiesta.periodo))
                return meseNonValido(richiesta.periodo);
        }
    } else if (comando == QLatin1StringView("mese")) {
        richiesta.comando = Comando::Mese;
        if (parser.isSet(giorno) || parser.isSet(mese))
            return ErroreUso(
                QStringLiteral("il comando mese prende il mese come argomento, senza --giorno o --mese."));
        if (argomenti.size() != 2)
            return ErroreUso(QStringLiteral("il comando mese vuole un mese, AAAA/MM."));
        richiesta.periodo = argomenti.at(1);
        if (!MeseValido(richiesta.periodo))
            return meseNonValido(richiesta.periodo);
    } else if (comando == QLatin1StringView("verifica")) {
        richiesta.comando = Comando::Verifica;
        if (argomenti.size() > 1)
            return ErroreUso(QStringLiteral("argomento inatteso per verifica: '%1'.").arg(argomenti.at(1)));
        if (parser.isSet(giorno) || parser.isSet(mese) || parser.isSet(formato))
            return ErroreUso(QStringLiteral("il comando verifica non prende --giorno, --mese o --formato."));
    } else {
        return ErroreUso(QStringLiteral("comando sconosciuto: '%1' (elenco, mese o verifica).").arg(comando));
    }
    return richiesta;
}

// Writes the findings, or that there are none; true when there are.
bool Verifica(LetturaRegistro& registro) {
    const std::vector<Rilievo> rilievi = ControllaRegistro(registro);
    for (const Rilievo& rilievo : rilievi)
        std::cout << "record " << rilievo.record << ": " << rilievo.descrizione << "\n";
    if (rilievi.empty())
        std::cout << "Il registro " << TestoPercorso(registro.Percorso())
                  << " è integro: " << registro.UltimoRecord() - 1
                  << (registro.UltimoRecord() == 2 ? " chiamata.\n" : " chiamate.\n");
    return !rilievi.empty();
}

void Elenca(LetturaRegistro& registro, const Richiesta& richiesta) {
    const std::string periodo = richiesta.periodo.toStdString();
    // The same three forms for both commands: the text with the user's separator, CSV, JSON.
    const auto scrivi = [&](auto testo, auto csv, auto json) {
        switch (richiesta.formato) {
        case Formato::Testo:
            testo(registro, periodo, SeparatoreDecimaleDiSistema(), std::cout);
            break;
        case Formato::Csv:
            csv(registro, periodo, std::cout);
            break;
        case Formato::Json:
            json(registro, periodo, std::cout);
            break;
        }
    };
    if (richiesta.comando == Comando::Elenco)
        scrivi(ScriviElencoTesto, ScriviElencoCsv, ScriviElencoJson);
    else
        scrivi(ScriviMeseTesto, ScriviMeseCsv, ScriviMeseJson);
}

int Esegui(const Richiesta& richiesta) {
    const QString percorso =
        !richiesta.file.isEmpty()
            ? richiesta.file
            : QDir(CartellaDatiPredefinitaDaLeggere()).filePath(QStringLiteral("costi.rec"));
    LetturaRegistro registro{std::filesystem::path(percorso.toStdU16String())};
    std::string errore;
    if (!registro.Apri(&errore))
        return Problema(errore);

    std::ios::sync_with_stdio(false);
    UscitaStandardBinaria();
    bool rilievi = false;
    if (richiesta.comando == Comando::Verifica)
        rilievi = Verifica(registro);
    else
        Elenca(registro, richiesta);
    std::cout.flush();
    if (!std::cout)
        return Problema("impossibile scrivere l'uscita.");
    if (rilievi)
        return EsitoProblema;
    // What was listed is what the statistics window shows; a damaged log must not pass for a sound one.
    if (richiesta.comando != Comando::Verifica) {
        const std::size_t problemi = ControllaRegistro(registro).size();
        if (problemi > 0)
            return Problema("il registro " + TestoPercorso(registro.Percorso()) + " è danneggiato (" +
                            TestoIntero(static_cast<long long>(problemi)) +
                            (problemi == 1 ? " problema" : " problemi") +
                            "): veltricanto-registro verifica li elenca.");
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv);
    // The same name as the window program's, so both find the same data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Veltricanto"));
    TraduzioneParser traduzione;
    QCoreApplication::installTranslator(&traduzione);
    const std::variant<Richiesta, int> richiesta = Interpreta(QCoreApplication::arguments());
    if (const int* esito = std::get_if<int>(&richiesta))
        return *esito;
    return Esegui(std::get<Richiesta>(richiesta));
}
