#include "platform/FileTemporaneo.h"

#include <cerrno>
#include <string>

#ifdef _WIN32
#include <random>
#else
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#endif

namespace veltricanto {

std::FILE* CreaTemporaneoAccanto(const std::filesystem::path& destinazione, std::filesystem::path& creato,
                                 std::error_code& errore) {
    creato.clear();
#ifdef _WIN32
    // "x" opens exclusively: an existing file or link under the name is an error, and another name is tried.
    std::random_device casuale;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        std::filesystem::path nome = destinazione;
        nome += L"." + std::to_wstring(casuale()) + L".tmp";
        std::FILE* file = _wfopen(nome.c_str(), L"wbxN");
        if (file != nullptr) {
            creato = nome;
            return file;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    errore = std::error_code(errno, std::generic_category());
    return nullptr;
#else
    // mkstemp creates with O_CREAT | O_EXCL, which fails on any existing name, a symbolic link included.
    std::string modello = destinazione.string() + ".XXXXXX";
    const int descrittore = ::mkstemp(modello.data());
    if (descrittore < 0) {
        errore = std::error_code(errno, std::generic_category());
        return nullptr;
    }
    ::fcntl(descrittore, F_SETFD, FD_CLOEXEC);
    std::FILE* file = ::fdopen(descrittore, "wb");
    if (file == nullptr) {
        errore = std::error_code(errno, std::generic_category());
        ::close(descrittore);
        ::unlink(modello.c_str());
        return nullptr;
    }
    creato = modello;
    return file;
#endif
}

} // namespace veltricanto
