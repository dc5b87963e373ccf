#include "ui/Immagini.h"

#include <QImage>
#include <QPixmap>
#include <QResource>

#include <initializer_list>

namespace veltricanto {

namespace {

// Square pictures kept in the resource as premultiplied ARGB pixels, one file a side.
QIcon IconaDaPixel(const QString& cartella, std::initializer_list<int> lati) {
    QIcon icona;
    for (const int lato : lati) {
        const QResource risorsa(QStringLiteral(":/%1/%2.argb").arg(cartella).arg(lato));
        const QByteArray pixel = risorsa.uncompressedData(); // stored uncompressed: no copy
        if (pixel.size() != qsizetype(lato) * lato * 4)
            continue; // a build without its pictures shows the system's default rather than garbage
        const QImage immagine(reinterpret_cast<const uchar*>(pixel.constData()), lato, lato, lato * 4,
                              QImage::Format_ARGB32_Premultiplied);
        // A copy: the image only borrows the bytes, which go with this function, and a pixmap may keep the
        // image it was made from.
        icona.addPixmap(QPixmap::fromImage(immagine.copy()));
    }
    return icona;
}

} // namespace

QIcon IconaProgramma() {
    return IconaDaPixel(QStringLiteral("icona"), {16, 32, 48, 64});
}

QIcon IconaCartella() {
    return IconaDaPixel(QStringLiteral("cartella"), {16, 32});
}

} // namespace veltricanto
