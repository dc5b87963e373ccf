// A printing module of another version of the program: its entry points are there, its version is not the
// program's. The loader must not use it.
#include "common/SuperficieStampa.h"

#include <QString>
#include <QtGlobal>

extern "C" {

Q_DECL_EXPORT const char* veltricanto_versione_modulo_stampa() {
    return "0.9";
}

Q_DECL_EXPORT veltricanto::Stampante* veltricanto_nuova_stampante(const QString&, bool) {
    qFatal("the module of another version was used");
}
}
