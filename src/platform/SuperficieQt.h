// A document drawn with QPainter on the system printer, or on an A4 PDF file when there is none.
#pragma once

#include "common/SuperficieStampa.h"

#include <QColor>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <memory>
#include <string>
#include <system_error>

class QFontMetricsF;
class QPdfWriter;

namespace veltricanto {

class ScritturaFile;

class SuperficieQt : public SuperficieStampa {
  public:
    // A null `stampante` writes "<nome>.pdf" in `cartella`, or "<nome> (2).pdf", ... when that name is taken.
    // The file is written under a temporary name of its own in the same folder and takes its name only when
    // whole, so a name never holds half a document.
    SuperficieQt(const QPrinterInfo& stampante, QString cartella, QString nome);
    SuperficieQt(const SuperficieQt&) = delete;
    SuperficieQt& operator=(const SuperficieQt&) = delete;
    // A document left open is ended and handed over, as at the end of a program that printed.
    ~SuperficieQt() override;

    void ImpostaFont(const std::string& nome) override;
    void ImpostaDimensioneFont(double punti) override;
    void ImpostaGrassetto(bool attivo) override;
    void ImpostaCorsivo(bool attivo) override;
    void ImpostaColore(int indicePalette) override;
    int ModoColore() const override;

    double X() const override { return x_; }
    double Y() const override { return y_; }
    void ImpostaX(double x) override { x_ = x; }
    void ImpostaY(double y) override { y_ = y; }

    void Stampa(const std::string& testo) override;
    void StampaACapo(const std::string& testo) override;
    double LarghezzaTesto(const std::string& testo) const override;
    double LarghezzaPagina() const override;
    double AltezzaPagina() const override;
    int Pagina() const override { return pagina_; }

    void Linea(double x1, double y1, double x2, double y2) override;
    void NuovaPagina() override;
    EsitoDocumento FineDocumento() override;

  private:
    bool SuFile() const { return stampante_.isNull(); }
    QPagedPaintDevice& Dispositivo() const;
    void Prepara();
    bool Inizia();
    bool ConsegnaFile(std::string& dove);
    QString NomeFile(int numero) const;
    std::string MotivoFile(const QString& file, const std::error_code& errore) const;
    std::string MotivoStampante() const;
    void Disegna(const QString& testo);
    QFontMetricsF Metrica() const;
    double PixelX(double twips) const;
    double PixelY(double twips) const;

    QPrinterInfo stampante_;
    QString cartella_;
    QString nome_;
    // Declared before the painter, so a painter still active is ended while its device and file are there.
    std::unique_ptr<ScritturaFile> file_; // the temporary the PDF is written into
    std::unique_ptr<QPrinter> stampanteDiSistema_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter pittore_;

    QFont font_;
    QColor colore_;
    double x_ = 0;
    double y_ = 0;
    int pagina_ = 1;

    bool iniziato_ = false; // the first drawing of the document was tried
    std::string motivo_;    // why the document could not begin
    int lavoroPrima_ = 0;   // the user's latest print job before this document
};

} // namespace veltricanto
