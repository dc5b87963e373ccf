// Texts between Qt and the cores, each pair named after the encoding it takes (common/TestoSistema.h): the
// settings as typed are the system's 8-bit text, as Cost.ini keeps them; every other text is UTF-8; paths go
// through UTF-16 (PercorsoDaTesto).
#pragma once

#include "common/TestoSistema.h"
#include "platform/PercorsoQt.h"

#include <QString>

#include <string>
#include <string_view>

namespace veltricanto {

inline QString DaTestoSistema(VistaTestoSistema testo) {
    return QString::fromLocal8Bit(testo.data(), static_cast<qsizetype>(testo.size()));
}

inline TestoSistema ATestoSistema(const QString& testo) {
    return testo.toLocal8Bit().toStdString();
}

inline QString DaUtf8(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

inline std::string AUtf8(const QString& testo) {
    return testo.toStdString();
}

} // namespace veltricanto
