#include "platform/SuperficieQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <QPointF>
#include <QStringList>

#include <utility>

namespace veltricanto {

namespace {

constexpr double TwipsPerPollice = 1440;

// The classic 16-colour palette, in the order of its indices.
const QColor Palette[16] = {
    QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
    QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
    QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
    QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255),
};

// Windows fonts the report names, with the free fonts drawn to the same widths that stand in for them where
// they are missing. Where neither is installed, the style hint leads the system's matching to a font of the
// same kind, and a fixed pitch keeps the report's columns of spaces aligned.
struct FontNoto {
    const char* nome;
    const char* sostituto;
    QFont::StyleHint genere;
    bool passoFisso;
};

constexpr FontNoto FontNoti[] = {
    {"Times New Roman", "Liberation Serif", QFont::Serif, false},
    {"Courier New", "Liberation Mono", QFont::TypeWriter, true},
    {"Arial", "Liberation Sans", QFont::SansSerif, false},
};

} // namespace

SuperficieQt::SuperficieQt(const QPrinterInfo& stampante, QString cartella, QString nome)
    : stampante_(stampante), cartella_(std::move(cartella)), nome_(std::move(nome)), colore_(Palette[0]) {
    // As a printer's own font before a program sets one.
    font_.setPointSizeF(12);
    Prepara();
}

void SuperficieQt::ImpostaFont(const std::string& nome) {
    const QString famiglia = QString::fromStdString(nome);
    QStringList famiglie{famiglia};
    QFont::StyleHint genere = QFont::AnyStyle;
    bool passoFisso = false;
    for (const FontNoto& noto : FontNoti) {
        if (famiglia.compare(QLatin1String(noto.nome), Qt::CaseInsensitive) == 0) {
            famiglie << QLatin1String(noto.sostituto);
            genere = noto.genere;
            passoFisso = noto.passoFisso;
        }
    }
    font_.setFamilies(famiglie);
    font_.setStyleHint(genere);
    font_.setFixedPitch(passoFisso);
}

void SuperficieQt::ImpostaDimensioneFont(double punti) {
    if (punti > 0)
        font_.setPointSizeF(punti);
}

void SuperficieQt::ImpostaGrassetto(bool attivo) {
    font_.setBold(attivo);
}

void SuperficieQt::ImpostaCorsivo(bool attivo) {
    font_.setItalic(attivo);
}

void SuperficieQt::ImpostaColore(int indicePalette) {
    colore_ = indicePalette >= 0 && indicePalette < 16 ? Palette[indicePalette] : Palette[0];
}

int SuperficieQt::ModoColore() const {
    return dispositivo_->colorMode() == QPrinter::Color ? 2 : 1;
}

void SuperficieQt::Stampa(const std::string& testo) {
    const QString riga = QString::fromStdString(testo);
    Disegna(riga);
    x_ += Metrica().horizontalAdvance(riga) * TwipsPerPollice / dispositivo_->logicalDpiX();
}

void SuperficieQt::StampaACapo(const std::string& testo) {
    Disegna(QString::fromStdString(testo));
    x_ = 0;
    // The distance from one baseline to the next, leading included: Windows moves a printed line down by the
    // same, so a page holds as many lines here as there.
    y_ += Metrica().lineSpacing() * TwipsPerPollice / dispositivo_->logicalDpiY();
}

double SuperficieQt::LarghezzaTesto(const std::string& testo) const {
    return Metrica().horizontalAdvance(QString::fromStdString(testo)) * TwipsPerPollice /
           dispositivo_->logicalDpiX();
}

double SuperficieQt::LarghezzaPagina() const {
    return dispositivo_->pageRect(QPrinter::Inch).width() * TwipsPerPollice;
}

double SuperficieQt::AltezzaPagina() const {
    return dispositivo_->pageRect(QPrinter::Inch).height() * TwipsPerPollice;
}

void SuperficieQt::Linea(double x1, double y1, double x2, double y2) {
    if (Inizia()) {
        QPen penna(colore_, 0);
        penna.setCosmetic(true);
        pittore_.setPen(penna);
        pittore_.drawLine(QPointF(PixelX(x1), PixelY(y1)), QPointF(PixelX(x2), PixelY(y2)));
    }
    x_ = x2;
    y_ = y2;
}

void SuperficieQt::NuovaPagina() {
    if (Inizia())
        dispositivo_->newPage();
    x_ = 0;
    y_ = 0;
    ++pagina_;
}

EsitoDocumento SuperficieQt::FineDocumento() {
    EsitoDocumento esito;
    esito.suFile = SuFile();
    if (iniziato_) {
        if (motivo_.empty()) {
            const bool chiuso = pittore_.end();
            if (chiuso && dispositivo_->printerState() != QPrinter::Error) {
                esito.consegnato = true;
                esito.dove =
                    (SuFile() ? QDir::toNativeSeparators(file_) : stampante_.printerName()).toStdString();
            } else {
                motivo_ = MotivoRifiuto();
            }
        }
        if (!esito.consegnato) {
            esito.motivo = motivo_;
            // Half a file is no document: only a file this surface created is taken away.
            if (!file_.isEmpty())
                QFile::remove(file_);
        }
    }
    Prepara();
    return esito;
}

// A new QPrinter for each document: one that has ended a document, or failed to, carries nothing over.
void SuperficieQt::Prepara() {
    if (SuFile()) {
        dispositivo_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        dispositivo_->setOutputFormat(QPrinter::PdfFormat);
        // Qt's own margins for a PDF, stated so that the settings of a printer that happens to be installed
        // never reach the file.
        dispositivo_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        dispositivo_->setColorMode(QPrinter::Color);
    } else {
        dispositivo_ = std::make_unique<QPrinter>(stampante_, QPrinter::HighResolution);
        dispositivo_->setColorMode(stampante_.defaultColorMode());
    }
    dispositivo_->setDocName(nome_);
    x_ = 0;
    y_ = 0;
    pagina_ = 1;
    iniziato_ = false;
    file_.clear();
    motivo_.clear();
}

// The document begins with its first drawing, so a run that draws nothing leaves no page and no file.
bool SuperficieQt::Inizia() {
    if (iniziato_)
        return pittore_.isActive();
    iniziato_ = true;
    if (SuFile()) {
        QString errore;
        if (!RiservaFile(&errore)) {
            motivo_ = errore.toStdString();
            return false;
        }
        dispositivo_->setOutputFileName(file_);
    }
    if (!pittore_.begin(dispositivo_.get())) {
        motivo_ = MotivoRifiuto();
        if (!file_.isEmpty())
            QFile::remove(file_);
        return false;
    }
    return true;
}

// Each name is claimed by creating the file, so a file already there is never written over, not even one that
// appears between the look and the write.
bool SuperficieQt::RiservaFile(QString* errore) {
    const QDir cartella(cartella_);
    for (int numero = 1;; ++numero) {
        const QString nome = numero == 1 ? nome_ + QStringLiteral(".pdf")
                                         : QStringLiteral("%1 (%2).pdf").arg(nome_).arg(numero);
        const QString percorso = cartella.absoluteFilePath(nome);
        QFile file(percorso);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            file_ = percorso;
            return true;
        }
        const QFileInfo esistente(percorso);
        if (!esistente.exists() && !esistente.isSymLink()) {
            *errore = QStringLiteral("impossibile scrivere il file «%1»: %2")
                          .arg(QDir::toNativeSeparators(percorso), file.errorString());
            return false;
        }
    }
}

std::string SuperficieQt::MotivoRifiuto() const {
    const QString motivo =
        SuFile()
            ? QStringLiteral("impossibile scrivere il file «%1»").arg(QDir::toNativeSeparators(file_))
            : QStringLiteral("la stampante «%1» ha rifiutato il documento").arg(stampante_.printerName());
    return motivo.toStdString();
}

void SuperficieQt::Disegna(const QString& testo) {
    if (!Inizia())
        return;
    pittore_.setFont(font_);
    pittore_.setPen(colore_);
    pittore_.drawText(QPointF(PixelX(x_), PixelY(y_) + Metrica().ascent()), testo);
}

QFontMetricsF SuperficieQt::Metrica() const {
    return QFontMetricsF(font_, dispositivo_.get());
}

double SuperficieQt::PixelX(double twips) const {
    return twips * dispositivo_->logicalDpiX() / TwipsPerPollice;
}

double SuperficieQt::PixelY(double twips) const {
    return twips * dispositivo_->logicalDpiY() / TwipsPerPollice;
}

} // namespace veltricanto
