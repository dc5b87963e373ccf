// The six call types, the five time bands and the built-in table of pulse lengths.
#pragma once

#include "calllog/RecordChiamata.h"
#include "common/Risultato.h"
#include "settings/ChiaviProfilo.h"
#include "settings/Impostazioni.h"

#include <array>
#include <string>
#include <string_view>

namespace veltricanto {

class FileProfilo;

struct TipoChiamataDati {
    std::string_view didascalia;                      // caption of its option in the configuration window
    std::string_view sezione;                         // its section in Cost.ini
    std::array<std::string_view, NumeroFasce> durate; // built-in pulse length of each band, as text
};

extern const std::array<TipoChiamataDati, NumeroTipiChiamata> TipiChiamata;
extern const std::array<std::string_view, NumeroFasce> ChiaviFasce;     // "8:00-8:30" ...
extern const std::array<std::string_view, NumeroFasce> DidascalieFasce; // " 8:00 - 8:30" ...
inline constexpr std::string_view CostoScattoPredefinito = "127";
// The pulse cost's characters: those Cost.ini keeps of it. At most 9999 lire, the dearest pulse a call's
// record can hold by the log's check.
inline constexpr std::size_t LunghezzaMassimaCostoScatto = chiavi::Scatto.capacita - 1;
static_assert(LunghezzaMassimaCostoScatto == 4 && PrezzoScattoMassimo == 9999);

// A pulse length or cost is valid only above 0: a length of 0 or less would end a pulse at every second.
bool ValoreCostoValido(std::string_view testo);

// The pulse length in force for a band: the typed one when it is valid, else the built-in one of the current
// type.
double DurataScatto(const Impostazioni& impostazioni, int fascia);

// A stored or typed call type index made safe: anything but 0 to 5 is type 0.
int TipoChiamataValido(std::string_view testo);

// The settings side of choosing call type `tipo`: writes "Tipo", then loads the pulse cost and the type's
// five band lengths into `impostazioni` (a key present but empty leaves the field as it was). The fields are
// loaded even when the write fails.
Risultato CaricaTipoChiamata(int tipo, FileProfilo& profilo, Impostazioni& impostazioni);

// Save of the second tab: the pulse cost, the type, then the five band lengths of the selected type's
// section. Stops at the first failed write.
Risultato SalvaCostiScatto(const Impostazioni& impostazioni, FileProfilo& profilo);

} // namespace veltricanto
