/*
 * Chooses between the system's printer and a PDF file by asking cercaStampante_ anew in both
 * methods. NuovoDocumento passes the answer on even when it is null, which SuperficieQt takes as
 * the order to write a PDF in cartellaDati_, while Destinazione puts the same choice into words.
 */
#include "platform/StampanteQt.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/SuperficieQt.h"

#include <utility>

namespace veltricanto {

StampanteQt::StampanteQt(QString cartellaDati, CercaStampante cercaStampante)
    : cartellaDati_(std::move(cartellaDati)), cercaStampante_(std::move(cercaStampante)) {}

std::unique_ptr<SuperficieStampa> StampanteQt::NuovoDocumento(const std::string& nome) {
    return std::make_unique<SuperficieQt>(cercaStampante_(), cartellaDati_, QString::fromStdString(nome));
}

std::string StampanteQt::Destinazione() const {
    // Asked apart from NuovoDocumento: if the default printer changes between the two calls, the
    // document goes elsewhere than this text said.
    const QPrinterInfo stampante = cercaStampante_();
    if (!stampante.isNull())
        return QCoreApplication::translate("veltricanto::Piattaforma",
                                           "Le statistiche andranno alla stampante %1.")
            .arg(stampante.printerName())
            .toStdString();
    return QCoreApplication::translate(
               "veltricanto::Piattaforma",
               "Non c'è una stampante predefinita: le statistiche saranno salvate in un file PDF nella "
               "cartella %1.")
        .arg(QDir::toNativeSeparators(cartellaDati_))
        .toStdString();
}

} // namespace veltricanto
