#include "calllog/ControlloRegistro.h"

#include "calllog/CampiRegistro.h"
#include "calllog/LetturaRegistro.h"
#include "common/FormeTesto.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace veltricanto {

namespace {

std::string Leggibile(std::string_view testo) {
    return "\"" + TestoLeggibile(testo) + "\"";
}

// The end of a call in progress, as the meter writes it until the stop when the call is the first of its
// run: blanks.
bool FineNonAncoraScritta(const std::string& fine) {
    return fine.find_first_not_of(' ') == std::string::npos;
}

// The call's date when it reads as one.
std::optional<DataChiamata> ControllaChiamata(long numero, const RecordChiamata& record,
                                              std::vector<Rilievo>& rilievi) {
    const auto rileva = [&](std::string descrizione) { rilievi.push_back({numero, std::move(descrizione)}); };
    if (RecordVuoto(record)) {
        rileva("record vuoto: data, ore e durata in bianco");
        return std::nullopt;
    }
    const std::optional<DataChiamata> data = LeggiDataRecord(record.DataRec);
    if (!data)
        rileva("data non valida: " + Leggibile(record.DataRec));
    if (!LeggiOraRecord(record.OraInizioRec))
        rileva("ora di inizio non valida: " + Leggibile(record.OraInizioRec));
    if (!LeggiOraRecord(record.OraFineRec) && !FineNonAncoraScritta(record.OraFineRec))
        rileva("ora di fine non valida: " + Leggibile(record.OraFineRec));
    if (!LeggiDurataRecord(record.DurataRec))
        rileva("durata non valida: " + Leggibile(record.DurataRec));
    if (record.ScattiRec < 0)
        rileva("numero di scatti negativo: " + TestoIntero(record.ScattiRec));
    if (!std::isfinite(record.CostoRec) || record.CostoRec < 0)
        rileva("costo non valido: " + TestoContatore(record.CostoRec));
    else if (!CostoPossibile(record.ScattiRec, record.CostoRec))
        rileva("costo impossibile:" + TestoContatore(record.CostoRec) + " lire per " +
               TestoIntero(record.ScattiRec) + " scatti, più di quanto costino al prezzo più alto che " +
               "Veltricanto addebita (" + TestoIntero(static_cast<long long>(PrezzoScattoMassimo)) +
               " lire a scatto più l'IVA)");
    return data;
}

} // namespace

std::vector<Rilievo> ControllaRegistro(LetturaRegistro& registro) {
    std::vector<Rilievo> rilievi;
    const long interi = registro.RecordInteri();
    const std::optional<long> intestazione = registro.Intestazione();
    const long conteggio = intestazione.value_or(0);

    if (intestazione) {
        const std::string detta =
            "l'intestazione indica " + TestoIntero(conteggio) + " come ultimo record in uso";
        if (conteggio < 1)
            rilievi.push_back({1, detta + ", che non è un numero di record"});
        else if (conteggio < interi)
            rilievi.push_back({1, detta + ", ma il file ne contiene " + TestoIntero(interi) + " interi"});
        else if (conteggio > interi)
            rilievi.push_back(
                {1, detta + ", ma il file contiene solo " + TestoIntero(interi) + " record interi"});
    }

    std::optional<DataChiamata> precedente;
    long numeroPrecedente = 0;
    for (long numero = 2; numero <= interi; ++numero) {
        if (intestazione && conteggio >= 1 && numero > conteggio)
            rilievi.push_back({numero, "oltre l'ultimo record indicato dall'intestazione (" +
                                           TestoIntero(conteggio) + ")"});
        const std::optional<DataChiamata> data = ControllaChiamata(numero, *registro.Leggi(numero), rilievi);
        if (!data)
            continue;
        if (precedente && *data < *precedente)
            rilievi.push_back({numero, "data " + data->Iso() + " precedente a quella del record " +
                                           TestoIntero(numeroPrecedente) + " (" + precedente->Iso() +
                                           "): la ricerca per data può non trovare queste chiamate"});
        precedente = data;
        numeroPrecedente = numero;
    }

    if (registro.ByteAvanzati() > 0)
        rilievi.push_back({interi + 1, "incompleto: il file termina con " +
                                           TestoIntero(static_cast<long long>(registro.ByteAvanzati())) +
                                           " byte dopo l'ultimo record intero (la sua lunghezza non è un "
                                           "multiplo di 44)"});
    return rilievi;
}

} // namespace veltricanto
