/*
 * Offers the user the settings and call log of another copy of the program, and puts them in place
 * of those in use. OffriCopiaAccanto leads: DomandaImportazione builds the question or finds
 * nothing to ask, the answer file tells whether these same files were already answered about, and
 * ImportaCopia does the replacing. Impronta ties the steps together, as the mark of the other
 * folder's files is what is compared and remembered. The files in use are copied to a dated folder
 * before any of them is touched.
 */
#include "config/CopiaPrecedente.h"

#include "common/Traduzione.h"

#include "calllog/LetturaRegistro.h"
#include "common/FormeTesto.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace veltricanto {

namespace {

namespace fs = std::filesystem;

// Impronta reads the files in this order, so changing the order or the names changes the marks,
// and answers already stored no longer match.
constexpr std::array<const char*, 2> NomiFile{"Cost.ini", "costi.rec"};
// Beside the files in use: the mark of the other copy's files the user has answered about, taking them or
// not. The files in use change from the first start on, so the two folders' files are never the same again.
constexpr const char* FileRisposta = "veltricanto.altra-copia";

// The line end is part of what is stored: OffriCopiaAccanto compares the whole content with the
// mark plus "\n".
void RicordaRisposta(const fs::path& dati, const std::string& impronta) {
    std::ofstream(dati / FileRisposta, std::ios::binary | std::ios::trunc) << impronta << "\n";
}

bool FileNormale(const fs::path& percorso) {
    std::error_code errore;
    // With an error code nothing is thrown for a path that cannot be examined: it counts as no
    // file.
    return fs::is_regular_file(percorso, errore);
}

std::string Contenuto(const fs::path& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The two files' bytes, as one mark: two folders with the same mark hold the same files.
std::string Impronta(const fs::path& cartella) {
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char* nome : NomiFile) {
        const fs::path percorso = cartella / nome;
        // The name goes in before the bytes, so an empty file differs from a missing one: an empty
        // Cost.ini gives "Cost.ini" and a line end, a missing one nothing.
        const std::string bytes = FileNormale(percorso) ? std::string(nome) + '\n' + Contenuto(percorso) : "";
        // The zero byte closes each file's part, a missing file's too, so bytes moved from the end
        // of one file to the start of the next change the mark.
        for (const char c : bytes + '\0') {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    }
    // Sixteen hexadecimal digits and the closing zero.
    char testo[17];
    std::snprintf(testo, sizeof testo, "%016llx", static_cast<unsigned long long>(hash));
    return testo;
}

std::string Leggi(const FileProfilo& profilo, const chiavi::Chiave& chiave) {
    return profilo.Leggi(chiave.sezione, chiave.nome, "", chiave.capacita);
}

// Builds the description from the inside out: first the call log, then the totals around it, then
// the starting date if there is one. With a log of 12 calls and no Cost.ini it is "12 chiamate
// registrate, nessun Cost.ini" in the untranslated text.
std::string Descrizione(const DatiCopia& dati) {
    if (!dati.costIni && !dati.registro)
        return Traduci("Configurazione", "nessun file");
    const std::string testo = !dati.registro ? Traduci("Configurazione", "nessun registro delle chiamate")
                              : dati.chiamateRegistrate == 1
                                  ? Traduci("Configurazione", "1 chiamata registrata")
                                  : Componi(Traduci("Configurazione", "%1 chiamate registrate"),
                                            {TestoIntero(dati.chiamateRegistrate)});
    if (!dati.costIni)
        return Componi(Traduci("Configurazione", "%1, nessun Cost.ini"), {testo});
    // An empty total shows as a dash, so the sentence has no gap.
    const auto valore = [](const std::string& v) { return v.empty() ? std::string("-") : v; };
    const std::string totali =
        Componi(Traduci("Configurazione", "%1; totali: %2 chiamate, %3, %4 lire"),
                {testo, valore(dati.numeroChiamate), valore(dati.tempoTotale), valore(dati.costoTotale)});
    return dati.dal.empty() ? totali : Componi(Traduci("Configurazione", "%1, dal %2"), {totali, dati.dal});
}

std::string Data(const DataOra& adesso) {
    char testo[32];
    // Gives "1996-05-31 14.05.09". The text becomes part of a folder name, and Windows allows no
    // colon there, so points part the time.
    std::snprintf(testo, sizeof testo, "%04d-%02d-%02d %02d.%02d.%02d", adesso.anno, adesso.mese,
                  adesso.giorno, adesso.ore, adesso.minuti, adesso.secondi);
    return testo;
}

} // namespace

DatiCopia LeggiDatiCopia(const fs::path& cartella) {
    DatiCopia dati;
    dati.costIni = FileNormale(cartella / "Cost.ini");
    dati.registro = FileNormale(cartella / "costi.rec");
    if (dati.costIni) {
        const FileProfilo profilo(cartella / "Cost.ini");
        dati.numeroChiamate = Leggi(profilo, chiavi::Numero);
        dati.costoTotale = Leggi(profilo, chiavi::Totale);
        dati.tempoTotale = Leggi(profilo, chiavi::Tempo);
        dati.dal = Leggi(profilo, chiavi::Dal);
    }
    if (dati.registro) {
        LetturaRegistro registro(cartella / "costi.rec");
        // The count is one less than the last record's number: a last record of 5 gives 4 calls. A
        // log that does not open leaves the count at its initial value, with `registro` still
        // true.
        if (registro.Apri())
            dati.chiamateRegistrate = registro.UltimoRecord() - 1;
    }
    return dati;
}

std::optional<std::string> DomandaImportazione(const fs::path& altra, const fs::path& dati) {
    const DatiCopia trovati = LeggiDatiCopia(altra);
    // There is nothing to ask when the other folder has neither file, or when both folders hold
    // the same bytes.
    if ((!trovati.costIni && !trovati.registro) || Impronta(altra) == Impronta(dati))
        return std::nullopt;
    const DatiCopia inUso = LeggiDatiCopia(dati);
    return Componi(Traduci("Configurazione",
                           "Nella cartella %1 ci sono i file di un'altra copia di Veltricanto:"
                           "\n    %2.\nVeltricanto usa quelli della cartella %3:\n    %4.\n\nOK: "
                           "Veltricanto usa i file dell'altra copia al posto dei suoi, che "
                           "conserva in una cartella \"Dati sostituiti il …\" accanto a loro. I "
                           "due non vengono uniti.\nAnnulla: Veltricanto continua con i suoi "
                           "file."),
                   {TestoPercorso(fs::path(altra).make_preferred()), Descrizione(trovati),
                    TestoPercorso(fs::path(dati).make_preferred()), Descrizione(inUso)});
}

// Goes in a fixed order: the dated folder, the copies of the files in use, the replacement, the
// remembered answer. `salvati` is set before the first step that can fail, so the caller has the
// folder's name after a failure too, even if the folder was not made.
Risultato ImportaCopia(const fs::path& altra, const fs::path& dati, const DataOra& adesso,
                       fs::path& salvati) {
    std::error_code errore;
    salvati = dati / ("Dati sostituiti il " + Data(adesso));
    // create_directory also returns false, with no error, when the folder is already there; hence
    // the two messages. Going on would mix these files with those saved earlier.
    if (!fs::create_directory(salvati, errore))
        return Risultato::Fallito(
            errore
                ? Componi(Traduci("Configurazione", "impossibile creare la cartella %1: %2. Veltricanto "
                                                    "continua con i suoi file."),
                          {TestoPercorso(salvati), errore.message()})
                : Componi(Traduci("Configurazione", "la cartella %1 esiste già."), {TestoPercorso(salvati)}));
    // First the copy of what is in use, whole: only then is anything replaced.
    for (const char* nome : NomiFile) {
        // A file not in use is skipped, not an error. A failure here leaves the files in use as
        // they were, which is what the message tells the user.
        if (FileNormale(dati / nome) && !fs::copy_file(dati / nome, salvati / nome, errore))
            return Risultato::Fallito(
                Componi(Traduci("Configurazione", "impossibile copiare %1 in %2: %3. "
                                                  "Veltricanto continua con i suoi file."),
                        {TestoPercorso(dati / nome), TestoPercorso(salvati), errore.message()}));
    }
    for (const char* nome : NomiFile) {
        const fs::path destinazione = dati / nome;
        // A file the other copy lacks is removed here as well, its content having been saved
        // above; kept, it would put one copy's totals beside the other's call log.
        if (!FileNormale(altra / nome)) {
            fs::remove(destinazione, errore);
            continue;
        }
        // Each file whole or not at all: copied beside its place, then renamed over it.
        const fs::path provvisorio = dati / (std::string(nome) + ".importazione");
        bool copiato = fs::copy_file(altra / nome, provvisorio, fs::copy_options::overwrite_existing, errore);
        if (copiato) {
            // A copy of a read-only file (a CD's, an installed folder's) is the program's to write.
            fs::permissions(provvisorio, fs::perms::owner_write, fs::perm_options::add, errore);
            // A successful rename clears `errore`, so what the change of permissions left in it
            // does not decide the outcome.
            fs::rename(provvisorio, destinazione, errore);
            copiato = !errore;
        }
        if (!copiato) {
            fs::remove(provvisorio, errore);
            // When the second file fails the first may already be replaced, so the message names
            // the folder with the previous files instead of saying that the program goes on with
            // its own.
            return Risultato::Fallito(
                Componi(Traduci("Configurazione", "impossibile copiare %1 in %2. I file di "
                                                  "prima sono nella cartella %3."),
                        {TestoPercorso(altra / nome), TestoPercorso(dati), TestoPercorso(salvati)}));
        }
    }
    // Reached after both files went through: a failed import leaves no answer behind, and the
    // question can come again at the next offer.
    RicordaRisposta(dati, Impronta(altra));
    return {};
}

void OffriCopiaAccanto(const fs::path& altra, const fs::path& dati, const DataOra& adesso, Conferma& conferma,
                       Avvisi& avvisi) {
    const std::optional<std::string> domanda = DomandaImportazione(altra, dati);
    if (!domanda)
        return;
    const std::string impronta = Impronta(altra);
    // The answer holds for these exact bytes: once the other copy's files change, their mark no
    // longer matches and the user is asked again.
    if (FileNormale(dati / FileRisposta) && Contenuto(dati / FileRisposta) == impronta + "\n")
        return;
    if (!conferma.Chiedi("Veltricanto", *domanda, Domanda::Normale)) {
        // A refusal is remembered just as an import is; without this the same question would
        // return at each offer.
        RicordaRisposta(dati, impronta);
        return;
    }
    fs::path salvati;
    if (const Risultato importato = ImportaCopia(altra, dati, adesso, salvati); !importato)
        avvisi.Avvisa(Componi(Traduci("Configurazione", "I file dell'altra copia non sono stati presi: %1"),
                              {importato.Motivo()}));
}

} // namespace veltricanto
