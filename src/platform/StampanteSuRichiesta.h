// The printer, loaded from the printing module at the first document or question about where it goes: Qt's
// printing library stays out of the program's start-up, which prints now and then at most.
#pragma once

#include "common/SuperficieStampa.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>

namespace veltricanto {

class StampanteSuRichiesta : public Stampante {
  public:
    // The module is looked for in `cartelleModulo`, in order. `soloFile` asks the module for a printer that
    // leaves the system's printers aside (a PDF file always), for tests.
    explicit StampanteSuRichiesta(QString cartellaDati, QStringList cartelleModulo = CartelleModulo(),
                                  bool soloFile = false);
    ~StampanteSuRichiesta() override;

    // Where the program looks for its module: its own folder (a build, or Windows), then the folder the
    // package installs modules in.
    static QStringList CartelleModulo();
    // The module's file name on this system.
    static QString NomeModulo();

    // A module that cannot be loaded gives a document that draws nothing and ends saying why.
    std::unique_ptr<SuperficieStampa> NuovoDocumento(const std::string& nome) override;
    std::string Destinazione() const override;

  private:
    // The module's printer, loaded the first time it is wanted; null with `motivo_` while it cannot be.
    Stampante* Modulo() const;

    QString cartellaDati_;
    QStringList cartelleModulo_;
    bool soloFile_;
    mutable std::unique_ptr<Stampante> stampante_;
    mutable std::string motivo_;
};

} // namespace veltricanto
