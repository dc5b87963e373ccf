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

// "AAAA/MM/GG" a day of the calendar, "AAAA/MM" a month: the form the log keeps its dates in.
bool GiornoValido(const QString& testo) {
    return LeggiDataRecord(testo.toStdString()).has_value();
}

bool MeseValido(const QString& testo) {
    return testo.size() == 7 && GiornoValido(testo + QStringLiteral("/01"));
}

int Esegui(const QCoreApplication& applicazione) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aiuto({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption versione({QStringLiteral("v"), QStringLiteral("version")}, {});
    const QCommandLineOption file(QStringLiteral("file"), {}, QStringLiteral("PERCORSO"));
    const QCommandLineOption giorno(QStringLiteral("giorno"), {}, QStringLiteral("AAAA/MM/GG"));
    const QCommandLineOption mese(QStringLiteral("mese"), {}, QStringLiteral("AAAA/MM"));
    const QCommandLineOption formato(QStringLiteral("formato"), {}, QStringLiteral("FORMATO"));
    parser.addOptions({aiuto, versione, file, giorno, mese, formato});

    if (!parser.parse(applicazione.arguments()))
        return ErroreUso(parser.errorText());
    if (parser.isSet(aiuto)) {
        std::cout << Aiuto;
        return 0;
    }
    if (parser.isSet(versione)) {
        std::cout << "veltricanto-registro " << VELTRICANTO_VERSIONE << "\n";
        return 0;
    }

    const QStringList argomenti = parser.positionalArguments();
    if (argomenti.isEmpty())
        return ErroreUso(QStringLiteral("manca il comando: elenco, mese o verifica."));
    const QString comando = argomenti.first();
    for (const QCommandLineOption* opzione : {&file, &giorno, &mese, &formato})
        if (parser.values(*opzione).size() > 1)
            return ErroreUso(QStringLiteral("l'opzione --%1 è data più volte.").arg(opzione->names().first()));

    QString periodo;
    if (comando == QLatin1StringView("elenco")) {
        if (argomenti.size() > 1)
            return ErroreUso(QStringLiteral("argomento inatteso per elenco: '%1'.").arg(argomenti.at(1)));
        if (parser.isSet(giorno) && parser.isSet(mese))
            return ErroreUso(QStringLiteral("--giorno e --mese non vanno insieme."));
        if (parser.isSet(giorno)) {
            periodo = parser.value(giorno);
            if (!GiornoValido(periodo))
                return ErroreUso(QStringLiteral("giorno non valido: '%1' (scrivere AAAA/MM/GG).").arg(periodo));
        } else if (parser.isSet(mese)) {
            periodo = parser.value(mese);
            if (!MeseValido(periodo))
                return ErroreUso(QStringLiteral("mese non valido: '%1' (scrivere AAAA/MM).").arg(periodo));
        }
    } else if (comando == QLatin1StringView("mese")) {
        if (parser.isSet(giorno) || parser.isSet(mese))
            return ErroreUso(QStringLiteral("il comando mese prende il mese come argomento, senza --giorno o --mese."));
        if (argomenti.size() != 2)
            return ErroreUso(QStringLiteral("il comando mese vuole un mese, AAAA/MM."));
        periodo = argomenti.at(1);
        if (!MeseValido(periodo))
            return ErroreUso(QStringLiteral("mese non valido: '%1' (scrivere AAAA/MM).").arg(periodo));
    } else if (comando == QLatin1StringView("verifica")) {
        if (argomenti.size() > 1)
            return ErroreUso(QStringLiteral("argomento inatteso per verifica: '%1'.").arg(argomenti.at(1)));
        if (parser.isSet(giorno) || parser.isSet(mese) || parser.isSet(formato))
            return ErroreUso(QStringLiteral("il comando verifica non prende --giorno, --mese o --formato."));
    } else {
        return ErroreUso(QStringLiteral("comando sconosciuto: '%1' (elenco, mese o verifica).").arg(comando));
    }

    Formato scelto = Formato::Testo;
    if (parser.isSet(formato)) {
        const std::optional<Formato> letto = LeggiFormato(parser.value(formato));
        if (!letto)
            return ErroreUso(
                QStringLiteral("formato non valido: '%1' (testo, csv o json).").arg(parser.value(formato)));
        scelto = *letto;
    }

    const QString percorso = parser.isSet(file)
                                 ? parser.value(file)
                                 : QDir(CartellaDatiPredefinitaDaLeggere()).filePath(QStringLiteral("costi.rec"));
    LetturaRegistro registro{std::filesystem::path(percorso.toStdU16String())};
    std::string errore;
    if (!registro.Apri(&errore))
        return Problema(errore);

    std::ios::sync_with_stdio(false);
    UscitaStandardBinaria();
    const std::string testoPeriodo = periodo.toStdString();
    bool rilievi = false;
    if (comando == QLatin1StringView("verifica")) {
        const std::vector<Rilievo> trovati = ControllaRegistro(registro);
        rilievi = !trovati.empty();
        for (const Rilievo& rilievo : trovati)
            std::cout << "record " << rilievo.record << ": " << rilievo.descrizione << "\n";
        if (!rilievi)
            std::cout << "Il registro " << TestoPercorso(registro.Percorso()) << " è integro: "
                      << registro.UltimoRecord() - 1 << (registro.UltimoRecord() == 2 ? " chiamata.\n" : " chiamate.\n");
    } else {
        // The same three forms for both commands: the text with the user's separator, CSV, JSON.
        const auto scrivi = [&](auto testo, auto csv, auto json) {
            switch (scelto) {
            case Formato::Testo:
                testo(registro, testoPeriodo, SeparatoreDecimaleDiSistema(), std::cout);
                break;
            case Formato::Csv:
                csv(registro, testoPeriodo, std::cout);
                break;
            case Formato::Json:
                json(registro, testoPeriodo, std::cout);
                break;
            }
        };
        if (comando == QLatin1StringView("elenco"))
            scrivi(ScriviElencoTesto, ScriviElencoCsv, ScriviElencoJson);
        else
            scrivi(ScriviMeseTesto, ScriviMeseCsv, ScriviMeseJson);
    }
    std::cout.flush();
    if (!std::cout)
        return Problema("impossibile scrivere l'uscita.");
    if (rilievi)
        return EsitoProblema;
    // What was listed is what the statistics window shows; a damaged log must not pass for a sound one.
    if (comando != QLatin1StringView("verifica")) {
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
    return Esegui(applicazione);
}
