// Texts between Qt and the cores. Settings and the call log's fields are the system's 8-bit text, as in the
// files themselves; the program's own messages are UTF-8; paths go through UTF-16 (PercorsoDaTesto).
#pragma once

#include "platform/PercorsoQt.h"

#include <QString>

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

} // namespace veltricanto
