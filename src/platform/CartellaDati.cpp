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
    : blocco_(QDir(cartella).filePath(QStringLiteral("veltricanto.lock"))) {
    // Held for the whole run, so it never ages out; a lock left by a copy that died is known by its process
    // id.
    blocco_.setStaleLockTime(0);
}

bool BloccoIstanza::Acquisisci() {
    return blocco_.tryLock(0);
}

} // namespace veltricanto
