// The system's default printer, or a PDF file in the data folder when no printer is installed.
#pragma once

#include "common/SuperficieStampa.h"

#include <QPrinterInfo>
#include <QString>

#include <functional>

namespace veltricanto {

class StampanteQt : public Stampante {
  public:
    using CercaStampante = std::function<QPrinterInfo()>;

    // The printer is looked for at each document, so one installed while the program runs is used at once.
    // Tests pass a search that finds none.
    explicit StampanteQt(QString cartellaDati, CercaStampante cercaStampante = &QPrinterInfo::defaultPrinter);

    // The surface draws with QPainter, so a QGuiApplication must be alive while it is used.
    std::unique_ptr<SuperficieStampa> NuovoDocumento(const std::string& nome) override;
    std::string Destinazione() const override;

  private:
    QString cartellaDati_;
    CercaStampante cercaStampante_;
};

} // namespace veltricanto
