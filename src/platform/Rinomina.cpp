#include "platform/Rinomina.h"

#include "platform/SistemaWindows.h"

#include <cerrno>
#include <cstdio>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace veltricanto {

bool RinominaSenzaSostituire(const std::filesystem::path& da, const std::filesystem::path& a,
                             std::error_code& errore) {
    errore.clear();
#ifdef _WIN32
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    if (MoveFileExW(da.c_str(), a.c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD codice = GetLastError();
    // A folder under the name may be refused as access denied: what stands there decides.
    const bool preso = codice == ERROR_ALREADY_EXISTS || codice == ERROR_FILE_EXISTS ||
                       GetFileAttributesW(a.c_str()) != INVALID_FILE_ATTRIBUTES;
    errore = preso ? std::make_error_code(std::errc::file_exists)
                   : std::error_code(static_cast<int>(codice), std::system_category());
    return false;
#else
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, da.c_str(), AT_FDCWD, a.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // Some file systems know no such rename: the link below does the same in two steps.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
        errore = std::error_code(errno, std::generic_category());
        return false;
    }
#endif
    // A new link fails when the name is taken; a crash between the two steps leaves the file under both
    // names, never under neither.
    if (::link(da.c_str(), a.c_str()) != 0) {
        errore = std::error_code(errno, std::generic_category());
        return false;
    }
    ::unlink(da.c_str());
    return true;
#endif
}

} // namespace veltricanto
