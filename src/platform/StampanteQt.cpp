#include "platform/StampanteQt.h"

#include "platform/SuperficieQt.h"

#include <utility>

namespace veltricanto {

StampanteQt::StampanteQt(QString cartellaDati, CercaStampante cercaStampante)
    : cartellaDati_(std::move(cartellaDati)), cercaStampante_(std::move(cercaStampante)) {}

std::unique_ptr<SuperficieStampa> StampanteQt::NuovoDocumento(const std::string& nome) {
    return std::make_unique<SuperficieQt>(cercaStampante_(), cartellaDati_, QString::fromStdString(nome));
}

void StampanteQt::RimuoviTemporanei() const {
    SuperficieQt::RimuoviTemporanei(cartellaDati_);
}

} // namespace veltricanto
