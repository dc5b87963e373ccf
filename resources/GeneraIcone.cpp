// Renders an SVG picture at the sizes asked: a PNG of each, for a desktop's icon theme, and its pixels as they
// are (premultiplied ARGB, 32 bits a pixel in the machine's order), which the program shows without an image
// reader.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: genera_icone ICONA.svg CARTELLA DIMENSIONE...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icona non leggibile: %s\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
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
    }
    return 0;
}
