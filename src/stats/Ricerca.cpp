#include "stats/Ricerca.h"

#include "calllog/VistaRegistro.h"
#include "common/FormeTesto.h"

#include <cstddef>
#include <optional>
#include <string>

namespace veltricanto {

namespace {

constexpr std::size_t LunghezzaGiorno = 10; // "yyyy/mm/dd"
constexpr std::size_t LunghezzaMese = 7;    // "yyyy/mm"

// Nothing for the record that is not there yet: the last record in use belongs to the call in progress until
// the meter first writes it.
std::optional<std::string> ParteConfrontata(VistaRegistro& registro, long numero, bool soloMese) {
    const std::optional<RecordChiamata> record = registro.Leggi(numero);
    if (!record) {
        return std::nullopt;
    }
    return record->DataRec.substr(0, soloMese ? LunghezzaMese : LunghezzaGiorno);
}

// The call in progress is the latest of all, so its unwritten record counts as dated after every date: a
// search past the finished calls stops on it (and a view reading it finds nothing) instead of missing the
// last of them.
bool NonPrima(std::string_view data, const std::optional<std::string>& confrontata) {
    return !confrontata || data <= *confrontata;
}

long Arrotondato(double valore) {
    return static_cast<long>(ArrotondaPari(valore));
}

} // namespace

long Ricerca(VistaRegistro& registro, std::string_view dataDaCercare, bool soloMese) {
    const long ultimo = registro.UltimoRecord();
    auto dataDi = [&](long numero) { return ParteConfrontata(registro, numero, soloMese); };

    long posizione = ultimo == 2 ? 2 : Arrotondato(ultimo / 2.0);
    for (;;) {
        if (posizione <= 1 || posizione > ultimo) {
            return 0;
        }
        if (NonPrima(dataDaCercare, dataDi(posizione))) {
            break;
        }
        posizione = Arrotondato((ultimo - posizione) / 2.0 + posizione + 1);
        if (posizione > ultimo) {
            // The jumps can overshoot the last record without having looked at it, so it gets its own look.
            posizione = ultimo;
            if (NonPrima(dataDaCercare, dataDi(ultimo))) {
                break;
            }
            return 0;
        }
    }

    // The probe may have landed anywhere among the calls of the day (or month) found: back to the first.
    for (;;) {
        --posizione;
        if (posizione <= 1) {
            return 2;
        }
        if (!NonPrima(dataDaCercare, dataDi(posizione))) {
            return posizione + 1;
        }
    }
}

long PerOgniChiamata(VistaRegistro& registro, std::string_view periodo,
                     const std::function<void(long numero, const RecordChiamata& record)>& funzione) {
    if (periodo.empty()) {
        for (long numero = 2; numero <= registro.UltimoRecord(); ++numero) {
            const std::optional<RecordChiamata> record = registro.Leggi(numero);
            if (!record)
                break;
            if (!RecordVuoto(*record))
                funzione(numero, *record);
        }
        return registro.UltimoRecord() >= 2 ? 2 : 0;
    }
    const long primo = Ricerca(registro, periodo, periodo.size() == LunghezzaMese);
    if (primo < 2)
        return 0;
    long numero = primo;
    for (std::optional<RecordChiamata> record = registro.Leggi(numero); record;
         record = registro.Leggi(++numero)) {
        if (std::string_view(record->DataRec).substr(0, periodo.size()) > periodo)
            break;
        funzione(numero, *record);
    }
    return primo;
}

} // namespace veltricanto
