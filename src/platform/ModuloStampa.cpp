// The printing module: the printer with Qt's printing library behind it, made for the program that loads it.
#include "platform/ModuloStampa.h"

#include "platform/StampanteQt.h"

#include <QPrinterInfo>
#include <QtGlobal>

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
