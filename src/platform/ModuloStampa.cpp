// The printing module: the printer with Qt's printing library behind it, made for the program that loads it.
#include "platform/ModuloStampa.h"

#include "platform/StampanteQt.h"

#include <QPrinterInfo>
#include <QtGlobal>

#include <type_traits>

extern "C" {

Q_DECL_EXPORT const char* veltricanto_versione_modulo_stampa() {
    return VELTRICANTO_VERSIONE;
}

Q_DECL_EXPORT veltricanto::Stampante* veltricanto_nuova_stampante(const QString& cartellaDati,
                                                                  bool soloFile) {
    if (soloFile)
        return new veltricanto::StampanteQt(cartellaDati, [] { return QPrinterInfo(); });
    return new veltricanto::StampanteQt(cartellaDati);
}
}

// The program calls them through these types.
static_assert(
    std::is_same_v<decltype(&veltricanto_versione_modulo_stampa), veltricanto::VersioneModuloStampa>);
static_assert(std::is_same_v<decltype(&veltricanto_nuova_stampante), veltricanto::NuovaStampante>);
