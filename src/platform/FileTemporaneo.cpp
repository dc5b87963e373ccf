#include "platform/FileTemporaneo.h"

#include "common/FormeTesto.h"

#include <algorithm>
#include <cerrno>
#include <random>
#include <string>
#include <string_view>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace veltricanto {

namespace {

// A new file under exactly that name, or -1 and errno (EEXIST when the name is taken, by a file or by a link
// planted under it). The permissions are the ones the system gives a new file (the umask on POSIX).
// Windows' own C runtime (msvcrt) knows no "x" in a fopen mode, hence the flags.
int CreaEsclusivo(const std::filesystem::path& nome) {
#ifdef _WIN32
    return _wopen(nome.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
#else
    return ::open(nome.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
#endif
}

std::FILE* ComeFile(int descrittore) {
#ifdef _WIN32
    return _fdopen(descrittore, "wb");
#else
    return ::fdopen(descrittore, "wb");
#endif
}

void Chiudi(int descrittore) {
#ifdef _WIN32
    _close(descrittore);
#else
    ::close(descrittore);
#endif
}

// The name CreaTemporaneoAccanto gives a temporary of `destinazione`: its name, a dot, a number, ".tmp".
bool NomeTemporaneoDi(const std::filesystem::path& nome, const std::filesystem::path& destinazione) {
    const std::string testo = nome.filename().string();
    const std::string prefisso = destinazione.filename().string() + ".";
    const std::string suffisso = ".tmp";
    if (testo.size() <= prefisso.size() + suffisso.size() ||
        testo.compare(0, prefisso.size(), prefisso) != 0 ||
        testo.compare(testo.size() - suffisso.size(), suffisso.size(), suffisso) != 0)
        return false;
    const auto cifre =
        std::string_view(testo).substr(prefisso.size(), testo.size() - prefisso.size() - suffisso.size());
    return std::all_of(cifre.begin(), cifre.end(), Cifra);
}

// Why a new file could not be made. Windows says "path not found" also when an element of the path is a file:
// told apart here, as POSIX tells it.
std::error_code ErroreDiCreazione(const std::filesystem::path& nome, int numero) {
#ifdef _WIN32
    if (numero == ENOENT) {
        std::error_code ignorato;
        for (std::filesystem::path sopra = nome.parent_path(); !sopra.empty() && sopra != sopra.root_path();
             sopra = sopra.parent_path()) {
            if (std::filesystem::exists(sopra, ignorato)) {
                if (!std::filesystem::is_directory(sopra, ignorato))
                    numero = ENOTDIR;
                break;
            }
        }
    }
#else
    static_cast<void>(nome);
#endif
    return std::error_code(numero, std::generic_category());
}

} // namespace

std::FILE* CreaTemporaneoAccanto(const std::filesystem::path& destinazione, std::filesystem::path& creato,
                                 std::error_code& errore) {
    creato.clear();
    std::random_device casuale;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        std::filesystem::path nome = destinazione;
        nome += "." + std::to_string(casuale()) + ".tmp";
        const int descrittore = CreaEsclusivo(nome);
        if (descrittore < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        std::FILE* file = ComeFile(descrittore);
        if (file == nullptr) {
            errore = std::error_code(errno, std::generic_category());
            Chiudi(descrittore);
            std::error_code ignorato;
            std::filesystem::remove(nome, ignorato);
            return nullptr;
        }
        creato = nome;
        return file;
    }
    errore = ErroreDiCreazione(destinazione, errno);
    return nullptr;
}

void RimuoviTemporaneiAccanto(const std::filesystem::path& destinazione) {
    std::error_code errore;
    const std::filesystem::path cartella =
        destinazione.has_parent_path() ? destinazione.parent_path() : std::filesystem::path(".");
    for (std::filesystem::directory_iterator voce(cartella, errore), fine; !errore && voce != fine;
         voce.increment(errore)) {
        // Only regular files: a link or a folder under such a name is not one of ours. An entry that cannot
        // be looked at is left, and the walk goes on.
        std::error_code ignorato;
        if (NomeTemporaneoDi(voce->path(), destinazione) && voce->is_regular_file(ignorato) &&
            !voce->is_symlink(ignorato))
            std::filesystem::remove(voce->path(), ignorato);
    }
}

} // namespace veltricanto
