// Renders an SVG picture at the sizes asked: a PNG of each, for a desktop's icon theme, and its pixels as they
// are (premultiplied ARGB, 32 bits a pixel in the machine's order), which the program shows without an image
// reader. With --ico FILE, also a Windows icon of every size, for the programs' resources.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

void Aggiungi16(QByteArray& dati, unsigned valore) {
    dati.append(char(valore & 0xFF)).append(char((valore >> 8) & 0xFF));
}

void Aggiungi32(QByteArray& dati, std::uint32_t valore) {
    Aggiungi16(dati, valore & 0xFFFF);
    Aggiungi16(dati, valore >> 16);
}

// One picture of an icon file as Windows reads it: a PNG at 256 pixels, as Windows Vista and later store the
// largest size; the smaller ones as a bitmap with its alpha and an empty mask, which every reader knows.
QByteArray ImmagineIcona(const QImage& immagine) {
    if (immagine.width() >= 256) {
        QByteArray png;
        QBuffer uscita(&png);
        uscita.open(QIODevice::WriteOnly);
        immagine.save(&uscita, "PNG");
        return png;
    }
    const QImage diretta = immagine.convertToFormat(QImage::Format_ARGB32);
    const int lato = diretta.width();
    const int rigaMaschera = (lato + 31) / 32 * 4;
    QByteArray dib;
    Aggiungi32(dib, 40);
    Aggiungi32(dib, std::uint32_t(lato));
    Aggiungi32(dib, std::uint32_t(2 * lato)); // the colours and the mask, one above the other
    Aggiungi16(dib, 1);
    Aggiungi16(dib, 32);
    for (int i = 0; i < 6; ++i) // no compression, the sizes and colours a reader works out
        Aggiungi32(dib, 0);
    // Bottom row first, each pixel blue, green, red, alpha.
    for (int y = lato - 1; y >= 0; --y) {
        const auto* riga = reinterpret_cast<const QRgb*>(diretta.constScanLine(y));
        for (int x = 0; x < lato; ++x)
            dib.append(char(qBlue(riga[x]))).append(char(qGreen(riga[x]))).append(char(qRed(riga[x])))
                .append(char(qAlpha(riga[x])));
    }
    dib.append(QByteArray(rigaMaschera * lato, '\0'));
    return dib;
}

bool ScriviIcona(const QString& file, const std::vector<QImage>& immagini) {
    QByteArray dati;
    Aggiungi16(dati, 0);
    Aggiungi16(dati, 1); // an icon, not a cursor
    Aggiungi16(dati, unsigned(immagini.size()));
    std::vector<QByteArray> contenuti;
    for (const QImage& immagine : immagini)
        contenuti.push_back(ImmagineIcona(immagine));
    std::uint32_t posizione = 6 + 16 * std::uint32_t(immagini.size());
    for (std::size_t i = 0; i < immagini.size(); ++i) {
        const int lato = immagini[i].width();
        dati.append(char(lato >= 256 ? 0 : lato)).append(char(lato >= 256 ? 0 : lato)); // 0 stands for 256
        dati.append(char(0)).append(char(0));
        Aggiungi16(dati, 1);
        Aggiungi16(dati, 32);
        Aggiungi32(dati, std::uint32_t(contenuti[i].size()));
        Aggiungi32(dati, posizione);
        posizione += std::uint32_t(contenuti[i].size());
    }
    for (const QByteArray& contenuto : contenuti)
        dati.append(contenuto);
    QFile uscita(file);
    return uscita.open(QIODevice::WriteOnly) && uscita.write(dati) == dati.size() && uscita.flush();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: genera_icone ICONA.svg CARTELLA [--ico FILE.ico] DIMENSIONE...\n");
        return 2;
    }
    int primaDimensione = 3;
    QString icona;
    if (QByteArray(argv[3]) == "--ico" && argc > 5) {
        icona = QString::fromLocal8Bit(argv[4]);
        primaDimensione = 5;
    }
    std::vector<QImage> immagini;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icona non leggibile: %s\n", argv[1]);
        return 1;
    }
    for (int i = primaDimensione; i < argc; ++i) {
        const int lato = QByteArray(argv[i]).toInt();
        QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        svg.render(&pittore);
        pittore.end();
        const QString file = QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(lato);
        if (!immagine.save(file)) {
            std::fprintf(stderr, "impossibile scrivere %s\n", qPrintable(file));
            return 1;
        }
        QFile grezzo(QStringLiteral("%1/%2.argb").arg(QString::fromLocal8Bit(argv[2])).arg(lato));
        const auto byte = static_cast<qint64>(immagine.sizeInBytes());
        if (!grezzo.open(QIODevice::WriteOnly) ||
            grezzo.write(reinterpret_cast<const char*>(immagine.constBits()), byte) != byte) {
            std::fprintf(stderr, "impossibile scrivere %s\n", qPrintable(grezzo.fileName()));
            return 1;
        }
        immagini.push_back(immagine);
    }
    if (!icona.isEmpty() && !ScriviIcona(icona, immagini)) {
        std::fprintf(stderr, "impossibile scrivere %s\n", qPrintable(icona));
        return 1;
    }
    return 0;
}
