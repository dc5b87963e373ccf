#include "platform/AvvioProgrammiQt.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace veltricanto {

bool AvvioProgrammiQt::Avvia(const std::string& rigaComando) {
    const QString riga = QString::fromLocal8Bit(rigaComando.c_str()).trimmed();
    if (riga.isEmpty())
        return false;
    // The picker stores a program's path as it is, blanks included: a line that names a file is that program.
    if (QFileInfo(riga).isFile())
        return QProcess::startDetached(riga, {});
    QStringList parti = QProcess::splitCommand(riga);
    if (parti.isEmpty())
        return false;
    const QString programma = parti.takeFirst();
    // A detached process gets a normal window of its own and the focus, as the desktop gives a new program.
    return QProcess::startDetached(programma, parti);
}

} // namespace veltricanto
