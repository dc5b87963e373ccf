/*
 * Finds a shared library next to the running program or in the package's module folder, loads it
 * and answers three questions through functions looked up in it by name. Each question goes
 * through Carica() first, which makes one attempt per object and keeps the outcome: function
 * pointers on success, a message in motivo_ on failure. The library's version string must match
 * the program's before any of the three functions is called, because the pointers are cast to
 * their types without any check.
 */
#include "logtool/SistemaSuRichiesta.h"

#include "common/FormeTesto.h"
#include "common/Traduzione.h"
#include "logtool/ModuloSistema.h"

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace veltricanto {

namespace {

// Going through char8_t makes the path read the bytes as UTF-8 on each platform; from a plain
// string Windows would read them in its own code page.
std::filesystem::path DaUtf8(const std::string& testo) {
    return std::filesystem::path(std::u8string(testo.begin(), testo.end()));
}

#ifdef _WIN32
std::string ErroreDiSistema() {
    return Traduci("SistemaSuRichiesta", "errore ") + TestoIntero(static_cast<long long>(GetLastError()));
}
#endif

// The module's code, kept loaded for the whole run; the reason in `motivo` when it cannot be loaded.
void* CaricaLibreria(const std::filesystem::path& file, std::string& motivo) {
#ifdef _WIN32
    HMODULE libreria = LoadLibraryW(file.c_str());
    if (libreria == nullptr)
        motivo = ErroreDiSistema();
    return reinterpret_cast<void*>(libreria);
#else
    // RTLD_NOW resolves the functions here, so a missing dependency fails now with a message in
    // dlerror() rather than at a later call. RTLD_LOCAL keeps the module's symbols from serving
    // libraries loaded afterwards.
    void* libreria = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (libreria == nullptr)
        motivo = dlerror();
    return libreria;
#endif
}

void* Simbolo(void* libreria, const char* nome) {
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(libreria), nome));
#else
    return dlsym(libreria, nome);
#endif
}

// The compiler cannot check this cast: Funzione must be the very type the module's function was
// built with.
template <class Funzione> Funzione Come(void* simbolo) {
    return reinterpret_cast<Funzione>(simbolo);
}

} // namespace

std::string CartellaDelProgramma(const char* argv0) {
    std::error_code errore;
#ifdef _WIN32
    (void)argv0;
    std::vector<wchar_t> nome(MAX_PATH);
    for (;;) {
        const DWORD lunghezza = GetModuleFileNameW(nullptr, nome.data(), static_cast<DWORD>(nome.size()));
        if (lunghezza == 0)
            return {};
        // A name that does not fit is cut and the buffer's size returned, so only a smaller length
        // means a whole name. The buffer grows 260, 520, 1040 and so on.
        if (lunghezza < nome.size())
            break;
        nome.resize(nome.size() * 2);
    }
    const std::filesystem::path programma(nome.data());
#else
    // Linux names the running file; elsewhere the path the program was started by.
    std::filesystem::path programma = std::filesystem::read_symlink("/proc/self/exe", errore);
    if (errore)
        programma = std::filesystem::absolute(argv0 != nullptr ? argv0 : "", errore);
#endif
    if (errore || programma.empty())
        return {};
    return TestoPercorso(programma.parent_path());
}

bool SistemaSuRichiesta::Carica() {
    // Later calls reuse the first outcome, failure included, and motivo_ keeps its text.
    if (provato_)
        return cartellaDati_ != nullptr;
    provato_ = true;
    const std::string programma = CartellaDelProgramma(argc_ > 0 ? argv_[0] : nullptr);
    if (programma.empty()) {
        motivo_ = Traduci("SistemaSuRichiesta", "il sistema non dice in quale cartella è il programma");
        return false;
    }
    // Beside the program (a build, Windows), then where a package installs the modules.
    // Without a separator at the end, so the same folder is never tried twice.
    const auto normale = [](const std::filesystem::path& cartella) {
        const std::filesystem::path percorso = cartella.lexically_normal();
        // "/usr/bin/." normalises to "/usr/bin/", which has no file name, so its parent "/usr/bin"
        // is taken and compares equal to the plain form.
        return percorso.has_filename() ? percorso : percorso.parent_path();
    };
    std::vector<std::filesystem::path> cartelle{normale(DaUtf8(programma))};
    // With operator/ a relative module folder is taken from the program's, while an absolute one
    // replaces it.
    const std::filesystem::path installata = normale(cartelle.front() / VELTRICANTO_CARTELLA_MODULI);
    if (installata != cartelle.front())
        cartelle.push_back(installata);
    std::filesystem::path file;
    std::string dove;
    for (const std::filesystem::path& cartella : cartelle) {
        std::error_code errore;
        // The error_code form makes a folder that is missing or cannot be read count as not found
        // instead of throwing.
        if (std::filesystem::is_regular_file(cartella / VELTRICANTO_NOME_MODULO_SISTEMA, errore)) {
            file = cartella / VELTRICANTO_NOME_MODULO_SISTEMA;
            break;
        }
        dove += (dove.empty() ? "" : ", ") + TestoPercorso(cartella);
    }
    if (file.empty()) {
        motivo_ = Traduci("SistemaSuRichiesta", "il modulo ") + VELTRICANTO_NOME_MODULO_SISTEMA +
                  Traduci("SistemaSuRichiesta", " non c'è (cercato in ") + dove + ")";
        return false;
    }
    std::string errore;
    void* libreria = CaricaLibreria(file, errore);
    if (libreria == nullptr) {
        motivo_ = Traduci("SistemaSuRichiesta", "il modulo ") + TestoPercorso(file) +
                  Traduci("SistemaSuRichiesta", " non si carica (") + errore + ")";
        return false;
    }
    const auto versione = Come<VersioneModuloSistema>(Simbolo(libreria, SimboloVersioneModuloSistema));
    void* cartellaDati = Simbolo(libreria, SimboloCartellaDati);
    separatore_ = Simbolo(libreria, SimboloSeparatoreDecimale);
    oggi_ = Simbolo(libreria, SimboloOggi);
    // The null tests come before the call to versione(). On failure separatore_ and oggi_ may
    // already be set, so they do not tell whether loading worked.
    if (versione == nullptr || cartellaDati == nullptr || separatore_ == nullptr || oggi_ == nullptr ||
        std::strcmp(versione(), VELTRICANTO_VERSIONE) != 0) {
        motivo_ = Traduci("SistemaSuRichiesta", "il modulo ") + TestoPercorso(file) +
                  Traduci("SistemaSuRichiesta", " non è di questa versione di Veltricanto (") +
                  VELTRICANTO_VERSIONE + ")";
        return false;
    }
    // Set last, after every check: this pointer is what later calls to Carica() read as success.
    cartellaDati_ = cartellaDati;
    return true;
}

std::optional<std::string> SistemaSuRichiesta::CartellaDati() {
    if (!Carica())
        return std::nullopt;
    // Longer than any path a system takes.
    std::vector<char> cartella(64 * 1024);
    // The module fills a buffer owned here and returns the length, so no memory has to be freed
    // across the boundary.
    const std::size_t lunghezza =
        Come<CartellaDatiDelModulo>(cartellaDati_)(argc_, argv_, cartella.data(), cartella.size());
    return std::string(cartella.data(), lunghezza);
}

std::optional<char> SistemaSuRichiesta::SeparatoreDecimale() {
    if (!Carica())
        return std::nullopt;
    return Come<SeparatoreDelModulo>(separatore_)();
}

std::optional<Giorno> SistemaSuRichiesta::Oggi() {
    if (!Carica())
        return std::nullopt;
    int anno = 0;
    int mese = 0;
    int giorno = 0;
    Come<OggiDelModulo>(oggi_)(&anno, &mese, &giorno);
    return GiornoDi(anno, mese, giorno);
}

} // namespace veltricanto
