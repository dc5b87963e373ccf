// veltricanto-registro's command line read apart from running it: the request it makes, or the help, the
// version or the mistake to show instead.
#pragma once

#include "calllog/CampiRegistro.h"
#include "stats/Riepiloghi.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace veltricanto {

// Exit codes: 0 done (and a sound log for `verifica`); 1 a log that cannot be read, is damaged, or a
// `verifica` that found something, or output that could not be written; 2 a command line that means nothing.
inline constexpr int EsitoFatto = 0;
inline constexpr int EsitoProblema = 1;
inline constexpr int EsitoUso = 2;

enum class Comando { Elenco, Mese, Verifica, Bollette };
enum class Formato { Testo, Csv, Json };

struct Richiesta {
    Comando comando = Comando::Elenco;
    std::optional<Giorno> giorno;       // elenco --giorno
    std::optional<MeseCalendario> mese; // elenco --mese, and the month of the command mese
    std::optional<Giorno> oggi; // mese and bollette --oggi: the day of the estimate; nothing for today
    Formato formato = Formato::Testo;
    std::string file; // UTF-8; empty: the log of the data folder
    bool operator==(const Richiesta&) const = default;
};

// What to show instead of running anything, and the exit code.
struct Risposta {
    int esito = EsitoFatto;
    std::string uscita; // for the standard output: the help or the version
    std::string errore; // for the standard error: a mistake, named, and where to find the help
    bool operator==(const Risposta&) const = default;
};

// The command line without the program's name, in UTF-8.
std::variant<Richiesta, Risposta> Interpreta(const std::vector<std::string>& argomenti);

// The period elenco lists, as the log's dates begin: "yyyy/mm/dd", "yyyy/mm", or "" for the whole log.
std::string PeriodoDaElencare(const Richiesta& richiesta);

} // namespace veltricanto
