// The faces the windows were drawn in, matched by the system to what it has where they are missing.
#pragma once

#include <QFont>

namespace veltricanto {

// "MS Sans Serif", the dialogs' face: a plain sans where the old face is missing.
inline QFont FontSansSerif(double punti) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(punti);
    return font;
}

// "Times New Roman", the main window's face.
inline QFont FontTimes(double punti, bool grassetto = false) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    return font;
}

} // namespace veltricanto
