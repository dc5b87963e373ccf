// Texts between Qt and the cores. Settings and the call log's fields are the system's 8-bit text, as in the
// files themselves; the program's own messages are UTF-8; paths go through UTF-16, which std::filesystem
// reads right on every system (a UTF-8 string would be taken in the ANSI code page on Windows).
#pragma once

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace veltricanto {

inline QString DaTestoSistema(std::string_view testo) {
    return QString::fromLocal8Bit(testo.data(), static_cast<qsizetype>(testo.size()));
}

inline std::string ATestoSistema(const QString& testo) {
    return testo.toLocal8Bit().toStdString();
}

inline QString DaUtf8(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

inline std::string AUtf8(const QString& testo) {
    return testo.toStdString();
}

inline std::filesystem::path PercorsoDaTesto(const QString& percorso) {
    return std::filesystem::path(percorso.toStdU16String());
}

} // namespace veltricanto
