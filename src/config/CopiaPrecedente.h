// The files of another copy of the program (an earlier one beside the installed program, or a folder the user
// chooses): told to the user with what they hold and what the files in use hold, and taken only on the user's
// word, whole, the files in use kept in a dated folder beside them. Never merged.
#pragma once

#include "common/Orologio.h"
#include "common/Risultato.h"
#include "common/Servizi.h"

#include <filesystem>
#include <optional>
#include <string>

namespace veltricanto {

// What a copy's folder holds: which of its two files, the calls in its log and the totals of its Cost.ini, as
// the file keeps them.
struct DatiCopia {
    bool costIni = false;
    bool registro = false;
    long chiamateRegistrate = 0;
    std::string numeroChiamate; // the totals' keys, as written; empty when missing
    std::string costoTotale;
    std::string tempoTotale;
    std::string dal;
};

DatiCopia LeggiDatiCopia(const std::filesystem::path& cartella);

// The question to ask before taking the files of `altra` in place of those of `dati`, naming both folders as
// the user knows them; nothing when `altra` holds neither file or the very same files as `dati`.
std::optional<std::string> DomandaImportazione(const std::filesystem::path& altra,
                                               const std::filesystem::path& dati);

// Copies the files in use into a folder "Dati sostituiti il <date> <time>" beside them, then puts the files
// of `altra` in their place, each whole or not at all; a file `altra` does not have goes (it is in the copy).
// `salvati` gets the copy's folder. On failure what was in use stays in use. Once taken, the files of
// `altra` are not offered again at start-up.
Risultato ImportaCopia(const std::filesystem::path& altra, const std::filesystem::path& dati,
                       const DataOra& adesso, std::filesystem::path& salvati);

// At start-up, for the files beside the program when the program keeps its own elsewhere: the question, and
// on OK the import; either answer is remembered for these very files, so the same files are not offered at
// every start (files changed since are offered again). What fails is told.
void OffriCopiaAccanto(const std::filesystem::path& altra, const std::filesystem::path& dati,
                       const DataOra& adesso, Conferma& conferma, Avvisi& avvisi);

} // namespace veltricanto
