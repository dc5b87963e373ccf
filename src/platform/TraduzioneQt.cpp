/*
 * Tries one translator object on each folder in turn, stopping at the first file that both loads
 * and installs.
 */
#include "platform/TraduzioneQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace veltricanto {

QTranslator* CaricaTraduzioneQt(QCoreApplication& applicazione) {
    const QString nome = QStringLiteral("qtbase_it");
    const QStringList cartelle{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    auto* traduzione = new QTranslator(&applicazione);
    for (const QString& cartella : cartelle) {
        // A load discards what an earlier one left, so the same object serves both folders.
        if (traduzione->load(nome, cartella) && QCoreApplication::installTranslator(traduzione))
            return traduzione;
    }
    // Its parent would otherwise keep the unused object until the application ends.
    delete traduzione;
    return nullptr;
}

} // namespace veltricanto
