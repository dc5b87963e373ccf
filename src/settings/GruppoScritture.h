// One user action's writes to Cost.ini as one replacement of the file: the group opens with the object and
// closes when it goes, on every way out of the action, an early return too; a failure is told then.
#pragma once

#include "common/Servizi.h"
#include "settings/FileProfilo.h"

#include <utility>

namespace veltricanto {

class [[nodiscard]] GruppoScritture {
  public:
    GruppoScritture(FileProfilo& profilo, Avvisi& avvisi) : profilo_(&profilo), avvisi_(&avvisi) {
        profilo_->ApriGruppo();
    }
    GruppoScritture(GruppoScritture&& altro) noexcept
        : profilo_(std::exchange(altro.profilo_, nullptr)), avvisi_(altro.avvisi_) {}
    GruppoScritture(const GruppoScritture&) = delete;
    GruppoScritture& operator=(const GruppoScritture&) = delete;
    GruppoScritture& operator=(GruppoScritture&&) = delete;
    ~GruppoScritture() {
        if (!profilo_)
            return;
        const Risultato scritto = profilo_->ChiudiGruppo();
        if (!scritto)
            avvisi_->Avvisa(scritto.Motivo());
    }

  private:
    FileProfilo* profilo_;
    Avvisi* avvisi_;
};

} // namespace veltricanto
