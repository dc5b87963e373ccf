#include "platform/AvvioProgrammiQt.h"

#include <QProcess>
#include <QStringList>

namespace veltricanto {

bool AvvioProgrammiQt::Avvia(const std::string& rigaComando) {
    QStringList parti = QProcess::splitCommand(QString::fromLocal8Bit(rigaComando.c_str()));
    if (parti.isEmpty())
        return false;
    const QString programma = parti.takeFirst();
    // A detached process gets a normal window of its own and the focus, as the desktop gives a new program.
    return QProcess::startDetached(programma, parti);
}

} // namespace veltricanto
