// Any bytes as costi.rec: opened, every record read, a call appended and read back.
#include "FileDiProva.h"
#include "calllog/RegistroChiamate.h"

#include <cstdlib>

using namespace veltricanto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    RegistroChiamate registro(fuzz::FileDiProva("costi.rec", dati, dimensione));
    if (!registro.Apri())
        return 0;
    const long interi = registro.RecordInteri();
    if (registro.UltimoRecord() < 1 || registro.UltimoRecord() > NumeroRecordMassimo)
        std::abort();
    for (long numero = 1; numero <= interi + 1; ++numero) {
        const auto record = registro.Leggi(numero);
        if (record.has_value() != (numero <= interi))
            std::abort(); // exactly the whole records read
    }
    if (!registro.Pieno()) {
        const long nuovo = registro.NuovoRecord();
        const RecordChiamata chiamata{"1996/06/03", "10.15.00", "10.17.50", "00.02.50", 2, 302.26};
        if (registro.Scrivi(nuovo, chiamata)) {
            const auto letto = registro.Leggi(nuovo);
            if (!letto || letto->CostoRec != 302.26 || letto->ScattiRec != 2)
                std::abort();
            if (registro.Leggi(1)->ScattiRec != nuovo)
                std::abort(); // the header follows the call written
        }
    }
    return 0;
}
