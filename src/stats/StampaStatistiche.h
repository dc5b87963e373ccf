// The printed report of a month: one line a call, a subtotal after each day, the month's total and daily
// average, under a page header, on the printer's surface.
#pragma once

#include "common/SuperficieStampa.h"
#include "common/Traduzione.h"
#include "stats/PeriodoBolletta.h"
#include "stats/Riepiloghi.h"

#include <string>
#include <string_view>

namespace veltricanto {

class VistaRegistro;

// The question's title, translated where it is asked.
inline constexpr std::string_view TitoloStampa = TESTO_TRADUCIBILE("Statistiche", "Stampa Statistiche");

// "Confermi la Stampa del Mese di MAGGIO 1996 ?": the year too, so that December asked in January is not
// taken for the one to come.
std::string DomandaStampa(std::string_view mese, std::string_view anno);

// The leading zeros of the text turned into blanks: "0012.50" gives "  12.50", "000" three blanks.
std::string TogliZeri(std::string_view stringa);

// The header of a page, from the top of the page: title, page number, rules and column header.
void Stampa_Testa(SuperficieStampa& superficie, std::string_view mese);
// The same header under any title.
void StampaTesta(SuperficieStampa& superficie, const std::string& titolo);

struct EsitoStampa {
    enum class Stato {
        NienteDaStampare, // the month has no call: no document was started or no page came out
        Stampato,
        NonStampato, // the printer or the file refused the document: `documento.motivo` says why
    };
    Stato stato = Stato::NienteDaStampare;
    EsitoDocumento documento;
};

// The report of the chosen month, as a document of `stampante` named "Statistiche <Mese> <anno>". Pulse sums
// are kept in wide integers, so a month beyond 32767 pulses prints them whole. A line that would not fit
// above the bottom of the page starts a new page first, and so do the totals when they do not fit under the
// last subtotal.
EsitoStampa Stampa_Statistiche(VistaRegistro& registro, Stampante& stampante, const MeseCalendario& mese,
                               char separatoreDecimale);

// The report of a bill's period in the same layout, as the document "Statistiche dal 15-11-2026 al
// 14-01-2027", each page titled "Stampa Statistiche dal 15/11 al 14/01". Nothing is started for a period
// without calls.
EsitoStampa Stampa_Periodo(VistaRegistro& registro, Stampante& stampante, const PeriodoBolletta& periodo,
                           char separatoreDecimale);

} // namespace veltricanto
