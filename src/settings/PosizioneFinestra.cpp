// A window's remembered place: "Left" and "Top" in twips in a section named after the window.
#include "settings/PosizioneFinestra.h"

#include "common/FormeTesto.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"
#include "settings/ValoreNumerico.h"

namespace veltricanto {

namespace {

constexpr std::string_view ChiaveSinistra = "Left";
constexpr std::string_view ChiaveAlto = "Top";

// Halves go to the even neighbour, so 1200.5 is written as 1200 and 1201.5 as 1202.
std::string TestoTwips(double twips) {
    return TestoIntero(static_cast<long long>(ArrotondaPari(twips)));
}

// The default goes through the same text form and the same capacity as a stored value, so it comes
// back as whole twips: a default of 1200.5 returns 1200.
double LeggiTwips(const FileProfilo& profilo, std::string_view sezione, std::string_view chiave,
                  double predefinito) {
    return ValoreNumerico(profilo.Leggi(sezione, chiave, TestoTwips(predefinito), chiavi::CapacitaPosizione));
}

} // namespace

// Each coordinate falls back on its own: a section holding only Left gives that Left with the
// default Top.
Posizione LeggiPosizione(const FileProfilo& profilo, std::string_view sezione, Posizione predefinita) {
    return {LeggiTwips(profilo, sezione, ChiaveSinistra, predefinita.sinistra),
            LeggiTwips(profilo, sezione, ChiaveAlto, predefinita.alto)};
}

bool ScriviPosizione(FileProfilo& profilo, std::string_view sezione, Posizione posizione,
                     std::string* errore) {
    return profilo.Scrivi(sezione, ChiaveSinistra, TestoTwips(posizione.sinistra), errore) &&
           profilo.Scrivi(sezione, ChiaveAlto, TestoTwips(posizione.alto), errore);
}

} // namespace veltricanto
