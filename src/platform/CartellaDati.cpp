#include "platform/CartellaDati.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace veltricanto {

namespace {

bool Scrivibile(const QString& cartella) {
    if (!QDir().mkpath(cartella))
        return false;
    // Asking the folder's permissions is not enough on every system: try to create a file there.
    QTemporaryFile prova(QDir(cartella).filePath(QStringLiteral(".veltricanto-prova-XXXXXX")));
    return prova.open();
}

} // namespace

QString CartellaDatiPredefinita() {
    const QString delProgramma = QCoreApplication::applicationDirPath();
    if (Scrivibile(delProgramma))
        return delProgramma;
    const QString dellUtente = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!dellUtente.isEmpty() && Scrivibile(dellUtente))
        return dellUtente;
    return {};
}

BloccoIstanza::BloccoIstanza(const QString& cartella)
    : blocco_(QDir(cartella).filePath(QStringLiteral("veltricanto.lock"))),
      percorso_(QDir(cartella).filePath(QStringLiteral("veltricanto.lock"))) {
    // Held for the whole run, so it never ages out; a lock left by a copy that died is known by its process
    // id.
    blocco_.setStaleLockTime(0);
}

bool BloccoIstanza::Acquisisci() {
    return blocco_.tryLock(0);
}

bool BloccoIstanza::AltraCopiaInEsecuzione() const {
    // Qt says "held" for anything it cannot take; another copy is there only when the lock names its process.
    qint64 processo = 0;
    QString macchina;
    QString programma;
    return blocco_.error() == QLockFile::LockFailedError && QFileInfo(percorso_).isFile() &&
           blocco_.getLockInfo(&processo, &macchina, &programma) && processo > 0;
}

QString BloccoIstanza::Motivo() const {
    const QString file = QDir::toNativeSeparators(percorso_);
    if (AltraCopiaInEsecuzione())
        return QStringLiteral("il file %1 è tenuto da un'altra copia del programma in esecuzione").arg(file);
    switch (blocco_.error()) {
    case QLockFile::NoError:
        return {};
    case QLockFile::LockFailedError:
    case QLockFile::PermissionError:
        if (!QFileInfo(percorso_).exists())
            return QStringLiteral("non è permesso creare il file %1").arg(file);
        break;
    case QLockFile::UnknownError:
        break;
    }
    // A folder under the lock's name, a full disk, a read error: the system says no more than this.
    const QFileInfo info(percorso_);
    if (info.exists() && !info.isFile())
        return QStringLiteral("al posto del file %1 c'è qualcos'altro (una cartella?)").arg(file);
    return QStringLiteral("impossibile creare il file %1 (disco pieno o non scrivibile?)").arg(file);
}

} // namespace veltricanto
