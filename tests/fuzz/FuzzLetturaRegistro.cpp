// Any bytes as costi.rec given to veltricanto-registro: read, checked, and listed in every form, the whole
// log and a day and a month.
#include "FileDiProva.h"
#include "calllog/ControlloRegistro.h"
#include "calllog/LetturaRegistro.h"
#include "logtool/FormatiRegistro.h"
#include "logtool/UscitaJson.h"
#include "stats/Riepiloghi.h"
#include "stats/StimaMese.h"

#include <cstdlib>
#include <optional>
#include <sstream>

using namespace veltricanto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    LetturaRegistro registro(fuzz::FileDiProva("costi.rec", dati, dimensione));
    if (!registro.Apri())
        std::abort(); // any file that is there and small enough is read
    if (registro.RecordInteri() != static_cast<long>(dimensione / LunghezzaRecord))
        std::abort();
    const std::vector<Rilievo> rilievi = ControllaRegistro(registro);
    for (const Rilievo& rilievo : rilievi)
        if (rilievo.record < 1 || rilievo.record > registro.RecordInteri() + 1 || rilievo.descrizione.empty())
            std::abort(); // every finding names a record of the file
    std::ostringstream uscita;
    // Checked on the way through the list of the whole log, as elenco checks it: the same findings.
    ControlloRegistro controllo(registro);
    ScriviElencoJson(registro, "", uscita, [&](const RecordChiamata& record, const ChiamataLetta& chiamata) {
        controllo.Controlla(chiamata.record, record, chiamata);
    });
    if (controllo.Concludi() != rilievi)
        std::abort();
    for (const char* periodo : {"", "1996/06", "1996/06/03"}) {
        ScriviElencoTesto(registro, periodo, ',', uscita);
        ScriviElencoCsv(registro, periodo, uscita);
        ScriviElencoJson(registro, periodo, uscita);
    }
    const MeseCalendario giugno{1996, 6};
    const RiepilogoMese mese = RiepilogaMese(registro, giugno);
    // With the estimate of 3 June, as on that day: made from whatever the damaged records sum to.
    const std::optional<double> stima = StimaFineMese(mese.totale.costo, giugno, GiornoDi(1996, 6, 3));
    ScriviMeseTesto(mese, stima, ',', uscita);
    ScriviMeseCsv(mese, stima, uscita);
    ScriviMeseJson(giugno, mese, stima, uscita);
    return 0;
}
