#include "platform/ApriFile.h"

#include "platform/SistemaWindows.h"

#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#endif

namespace veltricanto {

std::FILE* ApriFileNonEreditabile(const std::filesystem::path& percorso, const char* modo) {
#ifdef _WIN32
    // "N" makes the handle non-inheritable as it is opened.
    std::wstring modoLargo;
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

} // namespace veltricanto
