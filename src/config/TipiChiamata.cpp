// The six call types, the five time bands and the built-in table of pulse lengths.
#include "config/TipiChiamata.h"

#include "common/FormeTesto.h"
#include "common/Traduzione.h"
#include "common/ValoreNumerico.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <cstddef>
#include <string>
#include <utility>

namespace veltricanto {

// The lengths keep the decimal comma: they go into the fields and the file exactly as written here.
const std::array<TipoChiamataDati, NumeroTipiChiamata> TipiChiamata{{
    {TESTO_TRADUCIBILE("TipiChiamata", "TUT - Tariffa Urbana a Tempo"),
     "TUT",
     {"220", "170", "220", "300", "400"}},
    {TESTO_TRADUCIBILE("TipiChiamata", "Comunicazioni Interurbane Settoriali"),
     "Settoriale",
     {"120", "84", "120", "168", "240"}},
    {TESTO_TRADUCIBILE("TipiChiamata", "Teleselezione - fino a 15 Km"),
     "15Km",
     {"75", "43", "75", "100", "150"}},
    {TESTO_TRADUCIBILE("TipiChiamata", "Teleselezione - dai 15 Km ai 30 Km"),
     "30Km",
     {"40", "24", "40", "52,5", "80"}},
    {TESTO_TRADUCIBILE("TipiChiamata", "Teleselezione - dai 30 Km ai 60 Km"),
     "60Km",
     {"22,5", "15,5", "22,5", "35", "45"}},
    {TESTO_TRADUCIBILE("TipiChiamata", "Teleselezione - oltre i 60 Km"),
     "Oltre",
     {"20", "13,1", "20", "32", "40"}},
}};

// These are the keys in the file, so changing one makes the lengths stored under it go unread and
// the built-in ones come back. The order is that of durate and of the first fields of Costo: one
// band index serves all three.
const std::array<std::string_view, NumeroFasce> ChiaviFasce{
    "8:00-8:30", "8:30-13:00", "13:00-18:30", "18:30-22:00", "22:00-8:00",
};

// Same order as ChiaviFasce, but spaced differently, so these texts cannot stand in for the keys.
const std::array<std::string_view, NumeroFasce> DidascalieFasce{
    " 8:00 - 8:30", " 8:30 - 13:00", " 13:00 - 18:30", " 18:30 - 22:00", " 22:00 - 8:00",
};

namespace {

// Guards every index into TipiChiamata that comes from the settings or a caller.
bool TipoNellIntervallo(int tipo) {
    return tipo >= 0 && tipo < NumeroTipiChiamata;
}

// Holds for a single digit only, so callers bring the type into range first.
std::string TestoTipo(int tipo) {
    return std::string(1, static_cast<char>('0' + tipo));
}

} // namespace

bool ValoreCostoValido(std::string_view testo) {
    return ValoreNumerico(testo) > 0;
}

// The field wins when it holds a number above zero; otherwise the built-in length of the selected
// type applies. With type 3 and "0" in the field of band 3, the length comes from "52,5". The band
// itself is not checked and must be 0 to 4.
double DurataScatto(const Impostazioni& impostazioni, int fascia) {
    const auto indice = static_cast<std::size_t>(fascia);
    if (ValoreCostoValido(impostazioni.Costo[indice]))
        return ValoreNumerico(impostazioni.Costo[indice]);
    const int tipo = TipoNellIntervallo(impostazioni.TipoChiamata) ? impostazioni.TipoChiamata : 0;
    return ValoreNumerico(TipiChiamata[static_cast<std::size_t>(tipo)].durate[indice]);
}

// The range is tested after rounding, so a value that rounds up to 6 gives type 0, just as "7"
// does. The test is written as a negation so that a NaN, which fails both comparisons, also ends
// there.
int TipoChiamataValido(std::string_view testo) {
    const double tipo = ArrotondaPari(ValoreNumerico(testo));
    // Compared as a double first, so a huge stored number never reaches the int conversion.
    if (!(tipo >= 0 && tipo < NumeroTipiChiamata)) {
        return 0;
    }
    return static_cast<int>(tipo);
}

// A failed write of the type does not stop the loading: the fields are still filled for the new
// type, and the failure is returned at the end.
Risultato CaricaTipoChiamata(int tipo, FileProfilo& profilo, Impostazioni& impostazioni) {
    if (!TipoNellIntervallo(tipo)) {
        tipo = 0;
    }
    impostazioni.TipoChiamata = tipo;
    Risultato scritto = profilo.Scrivi(chiavi::Tipo.sezione, chiavi::Tipo.nome, TestoTipo(tipo));

    // A key present but empty reads as "" and leaves the field as it was.
    std::string costo = profilo.Leggi(chiavi::Scatto.sezione, chiavi::Scatto.nome, CostoScattoPredefinito,
                                      chiavi::Scatto.capacita);
    if (!costo.empty()) {
        impostazioni.Costo[IndiceCostoScatto] = std::move(costo);
    }

    // Each type keeps its lengths in its own section, while the pulse cost read above is common to
    // all. For type 5 and band 1, a missing "8:30-13:00" in [Oltre] puts "13,1" into Costo[1].
    const TipoChiamataDati& dati = TipiChiamata[static_cast<std::size_t>(tipo)];
    for (std::size_t fascia = 0; fascia < NumeroFasce; ++fascia) {
        std::string durata = profilo.Leggi(dati.sezione, ChiaviFasce[fascia], dati.durate[fascia],
                                           chiavi::CapacitaDurataFascia);
        if (!durata.empty()) {
            impostazioni.Costo[fascia] = std::move(durata);
        }
    }
    return scritto;
}

// Stops at the first failed write, with the earlier ones already made. The fields are written as
// they are, without a validity check; DurataScatto deals with an unusable length when it is
// needed.
Risultato SalvaCostiScatto(const Impostazioni& impostazioni, FileProfilo& profilo) {
    const int tipo = TipoNellIntervallo(impostazioni.TipoChiamata) ? impostazioni.TipoChiamata : 0;
    if (Risultato r = profilo.Scrivi(chiavi::Scatto.sezione, chiavi::Scatto.nome,
                                     impostazioni.Costo[IndiceCostoScatto]);
        !r)
        return r;
    if (Risultato r = profilo.Scrivi(chiavi::Tipo.sezione, chiavi::Tipo.nome, TestoTipo(tipo)); !r)
        return r;
    const std::string_view sezione = TipiChiamata[static_cast<std::size_t>(tipo)].sezione;
    for (std::size_t fascia = 0; fascia < NumeroFasce; ++fascia) {
        if (Risultato r = profilo.Scrivi(sezione, ChiaviFasce[fascia], impostazioni.Costo[fascia]); !r)
            return r;
    }
    return {};
}

} // namespace veltricanto
