// What the program picker decides without a window.
#include "config/SceltaProgramma.h"

#include "common/FormeTesto.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace veltricanto {

namespace {

// On POSIX a backslash is an ordinary character of a file name, so it parts folders only in the
// Windows style.
bool Separatore(char carattere, StileSeparatori stile) {
    return carattere == '/' || (stile == StileSeparatori::Windows && carattere == '\\');
}

bool Eseguibile(const std::string& percorso) {
    namespace fs = std::filesystem;
    std::error_code errore;
    // The overload with an error code reports a missing or unreadable path through `errore`
    // instead of throwing. Links are followed, so a link to an executable file counts.
    const fs::file_status stato = fs::status(fs::path(percorso), errore);
    if (errore || !fs::is_regular_file(stato))
        return false;
    constexpr fs::perms esecuzione = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (stato.permissions() & esecuzione) != fs::perms::none;
}

} // namespace

std::string UnisciPercorso(std::string_view cartella, std::string_view nomeFile, StileSeparatori stile) {
    std::string percorso(cartella);
    // An empty folder gets no separator, so the result is the bare file name and not a path from
    // the root.
    if (!percorso.empty() && !Separatore(percorso.back(), stile))
        percorso += stile == StileSeparatori::Windows ? '\\' : '/';
    percorso += nomeFile;
    return percorso;
}

bool FinaleAccettato(std::string_view percorso) {
    return std::any_of(FinaliAccettati.begin(), FinaliAccettati.end(), [percorso](std::string_view finale) {
        if (percorso.size() < finale.size())
            return false;
        const std::string_view coda = percorso.substr(percorso.size() - finale.size());
        // Only the path's side is lowered, so the entries of FinaliAccettati must stay in lower
        // case: "X.EXE" matches ".exe", but an entry ".EXE" would match nothing.
        return std::equal(coda.begin(), coda.end(), finale.begin(),
                          [](char a, char b) { return Minuscola(a) == b; });
    });
}

bool ProgrammaAccettato(const std::string& percorso, StileSeparatori stile) {
    // The ending is tested first, so a path that has an accepted one passes without a look at the
    // disk, even when no such file exists.
    if (FinaleAccettato(percorso))
        return true;
    return stile == StileSeparatori::Posix && Eseguibile(percorso);
}

std::string CartellaDelTesto(std::string_view testoSlot, StileSeparatori stile) {
    std::size_t ultimo = std::string_view::npos;
    // The test comes before the decrement, so index 0 is still examined and an empty text ends the
    // loop at once.
    for (std::size_t i = testoSlot.size(); i-- > 0;) {
        if (Separatore(testoSlot[i], stile)) {
            ultimo = i;
            break;
        }
    }
    if (ultimo == std::string_view::npos)
        return {};
    std::string_view cartella = testoSlot.substr(0, ultimo);
    // A root keeps its separator: "/" on POSIX, "C:\" or a bare "\" on Windows.
    const bool radice =
        cartella.empty() || (stile == StileSeparatori::Windows && cartella.size() == 2 && cartella[1] == ':');
    // "C:\x.com" has its separator at 2, which leaves "C:", so one more character is taken to give
    // "C:\". "C:\a\x.com" gives "C:\a".
    if (radice)
        cartella = testoSlot.substr(0, ultimo + 1);
    return std::string(cartella);
}

} // namespace veltricanto
