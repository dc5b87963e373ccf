/*
 * Turns a window's place into two whole-number texts and back, through the settings file. Reading
 * and writing share one rounding and one capacity, and a failed write is also passed on to the
 * warnings.
 */
#include "settings/PostiFinestre.h"

#include "common/FormeTesto.h"
#include "common/Servizi.h"
#include "common/ValoreNumerico.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <string>

namespace veltricanto {

namespace {

std::string TestoTwips(double twips) {
    return TestoIntero(static_cast<long long>(ArrotondaPari(twips)));
}

} // namespace

Posizione PostiFinestre::Leggi(std::string_view sezione, Posizione predefinita) const {
    const auto leggi = [&](std::string_view chiave, double predefinito) {
        return ValoreNumerico(
            profilo_.Leggi(sezione, chiave, TestoTwips(predefinito), chiavi::CapacitaPosizione));
    };
    return {leggi(chiavi::Sinistra, predefinita.sinistra), leggi(chiavi::Alto, predefinita.alto)};
}

// The minus sign counts against the capacity too: with six, 99999 is kept but -12345 is not.
bool PostiFinestre::Scrivi(std::string_view sezione, Posizione posizione) {
    // A place whose text would not read back whole (Left=100005 reads as 10000) is not kept at all.
    if (TestoTwips(posizione.sinistra).size() >= chiavi::CapacitaPosizione ||
        TestoTwips(posizione.alto).size() >= chiavi::CapacitaPosizione)
        return true;
    // Valore holds only views, so these strings own the text until Scrivi returns.
    const std::string sinistra = TestoTwips(posizione.sinistra);
    const std::string alto = TestoTwips(posizione.alto);
    // Inside a group the write is only kept, so a failure to replace the file shows at
    // ChiudiGruppo, not here.
    const Risultato scritto =
        profilo_.Scrivi({{sezione, chiavi::Sinistra, sinistra}, {sezione, chiavi::Alto, alto}});
    if (!scritto)
        avvisi_.Avvisa(scritto.Motivo());
    return scritto.Riuscito();
}

} // namespace veltricanto
