/*
 * Takes the system locale's separator only when it is one ASCII character, so the cast to char
 * loses nothing.
 */
#include "platform/SeparatoreDecimale.h"

#include <QLocale>
#include <QString>

namespace veltricanto {

char SeparatoreDecimaleDiSistema() {
    const QString separatore = QLocale::system().decimalPoint();
    return separatore.size() == 1 && separatore.at(0).unicode() < 128
               ? static_cast<char>(separatore.at(0).unicode())
               : '.';
}

} // namespace veltricanto
