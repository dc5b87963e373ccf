// Qt's own texts in Italian.
#pragma once

class QCoreApplication;
class QTranslator;

namespace veltricanto {

// Qt's own texts (the question boxes' buttons, the file dialog) in Italian, for the program's Italian texts.
// Looks beside the program first, in "translations" (an install that carries its own Qt), then in Qt's own
// folder. The translation installed, owned by `applicazione`; none when it was not found: Qt's texts stay
// English.
QTranslator* CaricaTraduzioneQt(QCoreApplication& applicazione);

} // namespace veltricanto
