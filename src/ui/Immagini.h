// The program's pictures, from the PNGs the build draws: no SVG is read, no theme searched.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

#include <initializer_list>

namespace veltricanto {

namespace dettaglio {

inline QIcon IconaDaFile(const QString& cartella, std::initializer_list<int> lati) {
    QIcon icona;
    for (const int lato : lati)
        icona.addFile(QStringLiteral(":/%1/%2.png").arg(cartella).arg(lato), QSize(lato, lato));
    return icona;
}

} // namespace dettaglio

// The program's icon, at the sizes title bars, task bars and the About window draw.
inline QIcon IconaProgramma() {
    return dettaglio::IconaDaFile(QStringLiteral("icona"), {16, 32, 48, 64});
}

// An open folder, on the buttons that open the program picker.
inline QIcon IconaCartella() {
    return dettaglio::IconaDaFile(QStringLiteral("cartella"), {16, 32});
}

} // namespace veltricanto
