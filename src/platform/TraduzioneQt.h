// Qt's own texts in Italian.
#pragma once

class QCoreApplication;

namespace veltricanto {

// Qt's own texts (the question boxes' buttons, the file dialog) in Italian whatever the system's language,
// since every text of the program is Italian. Looks beside the program first, in "translations" (an install
// that carries its own Qt), then in Qt's own folder. False when no translation was found: Qt's texts stay
// English.
bool CaricaTraduzioneQt(QCoreApplication& applicazione);

} // namespace veltricanto
