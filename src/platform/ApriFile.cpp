/*
 * Opens files so that programs started later do not inherit them, and answers questions about
 * streams already open. Windows goes through the C runtime's wide functions and Win32 handles, the
 * other systems through POSIX descriptors. The functions share no state: an opened stream belongs
 * to the caller, who closes it, and a null one sends the caller to errno and to the bool
 * out-parameter where there is one. StessoFile and AccorciaFile answer false for a null stream,
 * while Ereditabile needs an open one.
 */
#include "platform/ApriFile.h"

#include "platform/SistemaWindows.h"

#include <cerrno>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltricanto {

std::FILE* ApriFileNonEreditabile(const std::filesystem::path& percorso, const char* modo) {
#ifdef _WIN32
    // "N" makes the handle non-inheritable as it is opened.
    std::wstring modoLargo;
    // Mode letters are plain ASCII, so widening them one by one is exact: "r+b" ends up as
    // L"r+bN".
    for (const char* carattere = modo; *carattere != '\0'; ++carattere)
        modoLargo += static_cast<wchar_t>(*carattere);
    return _wfopen(percorso.c_str(), (modoLargo + L"N").c_str());
#else
    std::FILE* file = std::fopen(percorso.c_str(), modo);
    if (file != nullptr)
        ::fcntl(fileno(file), F_SETFD, FD_CLOEXEC);
    return file;
#endif
}

std::FILE* ApriFileSenzaCollegamentiAltrui(const std::filesystem::path& percorso, bool crea,
                                           bool& collegamentoAltrui) {
    collegamentoAltrui = false;
#ifdef _WIN32
    return ApriFileNonEreditabile(percorso, crea ? "w+b" : "r+b");
#else
    // The name itself is opened, not what a link there points to; a link is looked at before it is followed.
    const int base = O_RDWR | O_CLOEXEC;
    // With `crea`, O_EXCL fails with EEXIST on whatever already has the name, a link included;
    // without it, O_NOFOLLOW fails with ELOOP on a final link. Only these two errors lead to the
    // look at the link.
    int descrittore = ::open(percorso.c_str(), base | O_NOFOLLOW | (crea ? O_CREAT | O_EXCL : 0), 0666);
    if (descrittore < 0 && (errno == ELOOP || errno == EEXIST)) {
        // lstat may overwrite errno, so an ordinary file found under `crea` still comes back as
        // EEXIST.
        const int codice = errno;
        struct stat collegamento {};
        if (::lstat(percorso.c_str(), &collegamento) != 0 || !S_ISLNK(collegamento.st_mode)) {
            errno = codice;
            return nullptr;
        }
        if (collegamento.st_uid != ::getuid() && collegamento.st_uid != 0) {
            collegamentoAltrui = true;
            errno = ELOOP;
            return nullptr;
        }
        // The link is the user's or root's, so this open follows it. O_EXCL is left out because
        // the link itself already holds the name.
        descrittore = ::open(percorso.c_str(), base | (crea ? O_CREAT : 0), 0666);
    }
    if (descrittore < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descrittore, "r+b");
    if (file == nullptr) {
        // close may change errno, and the caller needs the reason fdopen failed.
        const int codice = errno;
        ::close(descrittore);
        errno = codice;
    }
    return file;
#endif
}

std::FILE* ApriFileRegolare(const std::filesystem::path& percorso, bool& regolare) {
    regolare = true;
#ifdef _WIN32
    // Opening a console, a device or a pipe does not wait; reading from it would.
    std::FILE* file = _wfopen(percorso.c_str(), L"rbN");
    if (file != nullptr &&
        GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)))) != FILE_TYPE_DISK) {
        std::fclose(file);
        regolare = false;
        return nullptr;
    }
    return file;
#else
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; it means nothing to a regular file.
    const int descrittore = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descrittore < 0)
        return nullptr;
    struct stat stato {};
    // The open descriptor is examined, not the path, so the answer concerns the very file that
    // would be read.
    if (::fstat(descrittore, &stato) != 0) {
        const int codice = errno;
        ::close(descrittore);
        errno = codice;
        return nullptr;
    }
    if (!S_ISREG(stato.st_mode)) {
        // A folder is told as the system tells it; anything else that is not a file, as such.
        regolare = S_ISDIR(stato.st_mode);
        ::close(descrittore);
        // Set after close, which could change it. A folder gives EISDIR with `regolare` true, a
        // FIFO the same code with `regolare` false.
        errno = EISDIR;
        return nullptr;
    }
    ::fcntl(descrittore, F_SETFL, ::fcntl(descrittore, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(descrittore, "rb");
    if (file == nullptr)
        ::close(descrittore);
    return file;
#endif
}

bool Ereditabile(std::FILE* file) {
#ifdef _WIN32
    DWORD bandiere = 0;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return GetHandleInformation(handle, &bandiere) && (bandiere & HANDLE_FLAG_INHERIT) != 0;
#else
    const int bandiere = ::fcntl(fileno(file), F_GETFD);
    return bandiere >= 0 && (bandiere & FD_CLOEXEC) == 0;
#endif
}

#ifdef _WIN32
namespace {

bool Identita(HANDLE handle, BY_HANDLE_FILE_INFORMATION& identita) {
    return handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &identita);
}

} // namespace
#endif

bool StessoFile(std::FILE* file, const std::filesystem::path& percorso) {
    if (file == nullptr)
        return false;
#ifdef _WIN32
    BY_HANDLE_FILE_INFORMATION aperto{};
    if (!Identita(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))), aperto))
        return false;
    // Access 0 asks for attributes only, and full sharing lets this open coexist with other users
    // of the file.
    const HANDLE altro =
        CreateFileW(percorso.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION nominato{};
    const bool letto = Identita(altro, nominato);
    if (altro != INVALID_HANDLE_VALUE)
        CloseHandle(altro);
    return letto && aperto.dwVolumeSerialNumber == nominato.dwVolumeSerialNumber &&
           aperto.nFileIndexHigh == nominato.nFileIndexHigh && aperto.nFileIndexLow == nominato.nFileIndexLow;
#else
    struct stat aperto {};
    struct stat nominato {};
    // stat follows links, so a link leading to the open file counts as the same file; a missing
    // name gives false.
    return ::fstat(fileno(file), &aperto) == 0 && ::stat(percorso.c_str(), &nominato) == 0 &&
           aperto.st_dev == nominato.st_dev && aperto.st_ino == nominato.st_ino;
#endif
}

bool AccorciaFile(std::FILE* file, long lunghezza) {
    if (file == nullptr || lunghezza < 0)
        return false;
    std::clearerr(file);
#ifdef _WIN32
    return _chsize_s(_fileno(file), lunghezza) == 0;
#else
    // The length changes beneath the stream: pending writes are not flushed here and the position
    // does not move. A `lunghezza` beyond the end extends the file with zeros.
    return ::ftruncate(fileno(file), lunghezza) == 0;
#endif
}

} // namespace veltricanto
