// The faces the windows were drawn in, and the free faces that stand for them where they are missing.
#pragma once

#include <QFont>

namespace veltricanto {

// Where a face the windows name is missing (every Linux desktop), Qt is told which installed face stands for
// it, so the layout does not hang on whatever else a machine happens to have. The Liberation faces are drawn
// to the widths of Times New Roman, Arial and Courier New; MS Sans Serif, a bitmap face of the same family as
// Arial, takes Arial's. They are installed with the program (a dependency of its package, and of the set-up
// scripts); where they are not, the system's own match for the face's kind (the style hint) is used, as
// before. A face that is there (Windows) is used itself.
inline void ImpostaSostitutiCaratteri() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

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
