// The reader's module, over the window program's own code for the data folder, the decimal separator and
// the clock.
#include "logtool/ModuloSistema.h"

#include "platform/CartellaDati.h"
#include "platform/OrologioSistema.h"
#include "platform/SeparatoreDecimale.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <cstring>
#include <type_traits>

extern "C" {

Q_DECL_EXPORT const char* veltricanto_versione_modulo_sistema() {
    return VELTRICANTO_VERSIONE;
}

Q_DECL_EXPORT std::size_t veltricanto_cartella_dati(int argc, char** argv, char* cartella,
                                                    std::size_t dimensione) {
    // Qt tells the program's folder only to an application; the same name as the window program's, so both
    // find the same folder.
    QCoreApplication applicazione(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Veltricanto"));
    const QByteArray testo = veltricanto::CartellaDatiPredefinitaDaLeggere().toUtf8();
    const auto lunghezza = static_cast<std::size_t>(testo.size());
    if (lunghezza >= dimensione)
        return 0;
    std::memcpy(cartella, testo.constData(), lunghezza + 1);
    return lunghezza;
}

Q_DECL_EXPORT char veltricanto_separatore_decimale() {
    return veltricanto::SeparatoreDecimaleDiSistema();
}

Q_DECL_EXPORT void veltricanto_oggi(int* anno, int* mese, int* giorno) {
    const veltricanto::DataOra adesso = veltricanto::OrologioSistema().Adesso();
    *anno = adesso.anno;
    *mese = adesso.mese;
    *giorno = adesso.giorno;
}
}

// The reader calls them through these types.
static_assert(
    std::is_same_v<decltype(&veltricanto_versione_modulo_sistema), veltricanto::VersioneModuloSistema>);
static_assert(std::is_same_v<decltype(&veltricanto_cartella_dati), veltricanto::CartellaDatiDelModulo>);
static_assert(std::is_same_v<decltype(&veltricanto_separatore_decimale), veltricanto::SeparatoreDelModulo>);
static_assert(std::is_same_v<decltype(&veltricanto_oggi), veltricanto::OggiDelModulo>);
