// A document drawn with QPainter on a QPrinter: a system printer, or an A4 PDF file when there is none.
#pragma once

#include "common/SuperficieStampa.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include <memory>
#include <string>

class QFontMetricsF;

namespace veltricanto {

class SuperficieQt : public SuperficieStampa {
  public:
    // A null `stampante` writes "<nome>.pdf" in `cartella`, or "<nome> (2).pdf", ... when that name is taken.
    SuperficieQt(const QPrinterInfo& stampante, QString cartella, QString nome);
    SuperficieQt(const SuperficieQt&) = delete;
    SuperficieQt& operator=(const SuperficieQt&) = delete;
    // A document left open is ended and handed over, as at the end of a program that printed.
    ~SuperficieQt() override = default;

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
    void Prepara();
    bool Inizia();
    bool RiservaFile(QString* errore);
    std::string MotivoRifiuto() const;
    void Disegna(const QString& testo);
    QFontMetricsF Metrica() const;
    double PixelX(double twips) const;
    double PixelY(double twips) const;

    QPrinterInfo stampante_;
    QString cartella_;
    QString nome_;
    // Declared before the painter, so a painter still active is ended while its printer is there.
    std::unique_ptr<QPrinter> dispositivo_;
    QPainter pittore_;

    QFont font_;
    QColor colore_;
    double x_ = 0;
    double y_ = 0;
    int pagina_ = 1;

    bool iniziato_ = false; // the first drawing of the document was tried
    QString file_;          // the PDF being written
    std::string motivo_;    // why the document could not begin
};

} // namespace veltricanto
