// A path held by Qt as the standard library's: through UTF-16, which std::filesystem reads right on every
// system (a UTF-8 string would be taken in the ANSI code page on Windows), with the system's own separators
// (Qt writes "C:/Users/…"; a message names the file as Windows does, "C:\Users\…").
#pragma once

#include <QString>

#include <filesystem>

namespace veltricanto {

inline std::filesystem::path PercorsoDaTesto(const QString& percorso) {
    return std::filesystem::path(percorso.toStdU16String()).make_preferred();
}

} // namespace veltricanto
