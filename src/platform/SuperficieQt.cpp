#include "platform/SuperficieQt.h"

#include "common/Twips.h"
#include "platform/LavoroStampa.h"
#include "platform/MotivoErrore.h"
#include "platform/ScritturaAtomica.h"
#include "platform/TemporaneiStampa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QIODevice>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>
#include <QPointF>
#include <QStringList>

#include <filesystem>
#include <utility>

namespace veltricanto {

namespace {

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

std::filesystem::path Percorso(const QString& testo) {
    return std::filesystem::path(testo.toStdU16String());
}

} // namespace

// The PDF writer's device over the file the document is written into, whole or not at all
// (ScritturaAtomica): through the handle that created it, never opened again by its name, so nothing put
// under that name meanwhile is written through. The PDF writer does not look at what its writes return; the
// file keeps their first failure.
class ScritturaFile : public QIODevice {
  public:
    ScritturaFile() = default;
    ScritturaFile(const ScritturaFile&) = delete;
    ScritturaFile& operator=(const ScritturaFile&) = delete;
    ~ScritturaFile() override { Scarta(); }

    // Makes the new file for a document that will be named after `destinazione`, open for writing.
    bool Apri(const std::filesystem::path& destinazione, std::error_code& errore) {
        if (!file_.Apri(destinazione, errore))
            return false;
        QIODevice::open(QIODevice::WriteOnly);
        return true;
    }

    // Gives the whole file the name `a` when no file has it; file_exists when one has. A failure of any
    // write, the sync or the close comes first.
    bool Consegna(const std::filesystem::path& a, std::error_code& errore) {
        QIODevice::close();
        return file_.ConsegnaSenzaSostituire(a, errore);
    }

    // The file, if still there, is taken away.
    void Scarta() {
        QIODevice::close();
        file_.Scarta();
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dati, qint64 quanti) override {
        return file_.Scrivi(dati, static_cast<std::size_t>(quanti)) ? quanti : -1;
    }

  private:
    ScritturaAtomica file_;
};

SuperficieQt::SuperficieQt(const QPrinterInfo& stampante, QString cartella, QString nome)
    : stampante_(stampante), cartella_(std::move(cartella)), nome_(std::move(nome)), colore_(Palette[0]) {
    // As a printer's own font before a program sets one.
    font_.setPointSizeF(12);
    Prepara();
}

SuperficieQt::~SuperficieQt() {
    if (iniziato_)
        FineDocumento();
}

QPagedPaintDevice& SuperficieQt::Dispositivo() const {
    if (pdf_)
        return *pdf_;
    return *stampanteDiSistema_;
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
    return SuFile() || stampanteDiSistema_->colorMode() == QPrinter::Color ? 2 : 1;
}

void SuperficieQt::Stampa(const std::string& testo) {
    const QString riga = QString::fromStdString(testo);
    Disegna(riga);
    x_ += Metrica().horizontalAdvance(riga) * TwipsPerPollice / Dispositivo().logicalDpiX();
}

void SuperficieQt::StampaACapo(const std::string& testo) {
    Disegna(QString::fromStdString(testo));
    x_ = 0;
    // The distance from one baseline to the next, leading included: Windows moves a printed line down by the
    // same, so a page holds as many lines here as there.
    y_ += Metrica().lineSpacing() * TwipsPerPollice / Dispositivo().logicalDpiY();
}

double SuperficieQt::LarghezzaTesto(const std::string& testo) const {
    return Metrica().horizontalAdvance(QString::fromStdString(testo)) * TwipsPerPollice /
           Dispositivo().logicalDpiX();
}

double SuperficieQt::LarghezzaPagina() const {
    return Dispositivo().pageLayout().paintRect(QPageLayout::Inch).width() * TwipsPerPollice;
}

double SuperficieQt::AltezzaPagina() const {
    return Dispositivo().pageLayout().paintRect(QPageLayout::Inch).height() * TwipsPerPollice;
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
        Dispositivo().newPage();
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
            if (SuFile()) {
                if (chiuso)
                    esito.consegnato = ConsegnaFile(esito.dove);
                else
                    motivo_ = MotivoFile(NomeFile(1), std::make_error_code(std::errc::io_error));
            } else if (chiuso && stampanteDiSistema_->printerState() != QPrinter::Error) {
                // Asked at once: the print system's answer to the handing over is the last it gave.
                const EsitoLavoro lavoro =
                    LavoroConsegnato(stampanteDiSistema_->printerName(), nome_, lavoroPrima_);
                esito.consegnato = lavoro.preso.Riuscito();
                esito.dove = stampanteDiSistema_->printerName().toStdString();
                esito.nota = lavoro.nota;
                motivo_ = lavoro.preso.Motivo();
            } else {
                motivo_ = MotivoStampante();
            }
        }
        if (!esito.consegnato)
            esito.motivo = motivo_;
        // Half a file is no document.
        if (file_)
            file_->Scarta();
    }
    Prepara();
    return esito;
}

// A new device for each document: one that has ended a document, or failed to, carries nothing over.
void SuperficieQt::Prepara() {
    if (SuFile()) {
        pdf_.reset();
        file_ = std::make_unique<ScritturaFile>();
        // Measures at once; writes into the temporary once the document begins.
        pdf_ = std::make_unique<QPdfWriter>(file_.get());
        pdf_->setResolution(1200);
        // Qt's own margins for a PDF, stated so that the settings of a printer that happens to be installed
        // never reach the file.
        pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        pdf_->setTitle(nome_);
    } else {
        stampanteDiSistema_ = std::make_unique<QPrinter>(stampante_, QPrinter::HighResolution);
        stampanteDiSistema_->setColorMode(stampante_.defaultColorMode());
        stampanteDiSistema_->setDocName(nome_);
    }
    x_ = 0;
    y_ = 0;
    pagina_ = 1;
    iniziato_ = false;
    motivo_.clear();
}

// The document begins with its first drawing, so a run that draws nothing leaves no page and no file.
bool SuperficieQt::Inizia() {
    if (iniziato_)
        return pittore_.isActive();
    iniziato_ = true;
    if (SuFile()) {
        // Created exclusively: never a file that is there, never through a link planted under the name.
        std::error_code errore;
        if (!file_->Apri(Percorso(cartella_) / BaseTemporaneiStampa, errore)) {
            motivo_ = MotivoFile(NomeFile(1), errore);
            return false;
        }
    } else {
        lavoroPrima_ = UltimoLavoro(stampanteDiSistema_->printerName());
    }
    if (!pittore_.begin(&Dispositivo())) {
        motivo_ =
            SuFile() ? MotivoFile(NomeFile(1), std::make_error_code(std::errc::io_error)) : MotivoStampante();
        if (file_)
            file_->Scarta();
        return false;
    }
    return true;
}

// The first free name of "<nome>.pdf", "<nome> (2).pdf", ...: a name is taken by the rename itself, so a file
// that appears under it at the last moment is never replaced.
bool SuperficieQt::ConsegnaFile(std::string& dove) {
    for (int numero = 1;; ++numero) {
        const QString nome = NomeFile(numero);
        std::error_code errore;
        if (file_->Consegna(Percorso(nome), errore)) {
            dove = QDir::toNativeSeparators(nome).toStdString();
            return true;
        }
        if (errore != std::errc::file_exists) {
            motivo_ = MotivoFile(nome, errore);
            return false;
        }
    }
}

QString SuperficieQt::NomeFile(int numero) const {
    const QString nome =
        numero == 1 ? nome_ + QStringLiteral(".pdf") : QStringLiteral("%1 (%2).pdf").arg(nome_).arg(numero);
    return QDir(cartella_).absoluteFilePath(nome);
}

std::string SuperficieQt::MotivoFile(const QString& file, const std::error_code& errore) const {
    return QCoreApplication::translate("veltricanto::Piattaforma", "impossibile scrivere il file «%1»: %2")
        .arg(QDir::toNativeSeparators(file), QString::fromStdString(MotivoErrore(errore)))
        .toStdString();
}

std::string SuperficieQt::MotivoStampante() const {
    return QCoreApplication::translate("veltricanto::Piattaforma",
                                       "la stampante «%1» ha rifiutato il documento")
        .arg(stampante_.printerName())
        .toStdString();
}

void SuperficieQt::Disegna(const QString& testo) {
    if (!Inizia())
        return;
    pittore_.setFont(font_);
    pittore_.setPen(colore_);
    pittore_.drawText(QPointF(PixelX(x_), PixelY(y_) + Metrica().ascent()), testo);
}

QFontMetricsF SuperficieQt::Metrica() const {
    return QFontMetricsF(font_, &Dispositivo());
}

double SuperficieQt::PixelX(double twips) const {
    return twips * Dispositivo().logicalDpiX() / TwipsPerPollice;
}

double SuperficieQt::PixelY(double twips) const {
    return twips * Dispositivo().logicalDpiY() / TwipsPerPollice;
}

} // namespace veltricanto
