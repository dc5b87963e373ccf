/*
 * Reads call records into numbers and gathers them into the summaries of a day or a month. The
 * text made from a date selects the stretch of the log that PerOgniChiamata walks, and
 * LeggiChiamata turns each record it hands over into a ChiamataLetta. RiepilogaGiorno adds up one
 * such walk; RiepilogaMese also splits its walk into days, and takes the averages last because
 * they need the number of days closed.
 */
#include "stats/Riepiloghi.h"

#include "calllog/RecordChiamata.h"
#include "common/Orologio.h"
#include "stats/Ricerca.h"

#include <utility>

namespace veltricanto {

std::string TestoRicerca(const Giorno& giorno) {
    return DataRegistro(giorno);
}

std::string TestoRicerca(const MeseCalendario& mese) {
    // A prefix of the day's text, so the two forms cannot drift apart: "2026/11/01" cut to seven
    // characters gives "2026/11".
    return TestoRicerca(mese.Primo()).substr(0, 7);
}

namespace {

// A sound time shows as what it means; the pattern's own reading is needed only for a damaged one.
TempoLetto ComeSiMostra(const std::optional<OraDelGiorno>& orario, std::string_view testo) {
    return orario ? TempoLetto{OreDi(*orario), MinutiDi(*orario), SecondiDi(*orario)} : LeggiTempo(testo);
}

} // namespace

ChiamataLetta LeggiChiamata(long numero, const RecordChiamata& record) {
    const CampiChiamata campi = LeggiCampi(record);
    // Hours are not wrapped at 24: 3725 seconds give 1, 2 and 5, while 90000 give 25, 0 and 0.
    const TempoLetto durata =
        campi.secondi ? TempoLetto{*campi.secondi / 3600, static_cast<int>(*campi.secondi / 60 % 60),
                                   static_cast<int>(*campi.secondi % 60)}
                      : LeggiTempo(record.DurataRec);
    return {campi,
            numero,
            record.DataRec,
            ComeSiMostra(campi.oraInizio, record.OraInizioRec),
            ComeSiMostra(campi.oraFine, record.OraFineRec),
            durata,
            record.ScattiRec,
            record.CostoRec};
}

void PerOgniChiamataLetta(VistaRegistro& registro, std::string_view periodo,
                          const std::function<void(const ChiamataLetta&)>& funzione) {
    PerOgniChiamata(registro, periodo, [&](long numero, const RecordChiamata& record) {
        funzione(LeggiChiamata(numero, record));
    });
}

void PerOgniRecordLetto(VistaRegistro& registro, std::string_view periodo, const OgniRecordLetto& funzione) {
    PerOgniChiamata(registro, periodo, [&](long numero, const RecordChiamata& record) {
        funzione(record, LeggiChiamata(numero, record));
    });
}

RiepilogoGiorno RiepilogaGiorno(VistaRegistro& registro, const std::optional<Giorno>& giorno) {
    RiepilogoGiorno riepilogo;
    if (!giorno)
        return riepilogo;
    PerOgniChiamataLetta(registro, TestoRicerca(*giorno), [&](const ChiamataLetta& chiamata) {
        // As shown, so a time written without leading zeros ("9.05.03") adds up as the list shows it.
        riepilogo.totale.Aggiungi(chiamata.durata, chiamata.scatti, chiamata.costo);
        riepilogo.chiamate.push_back(chiamata);
    });
    return riepilogo;
}

RiepilogoMese RiepilogaMese(VistaRegistro& registro, const std::optional<MeseCalendario>& mese) {
    RiepilogoMese riepilogo;
    if (!mese)
        return riepilogo;
    std::optional<GiornoDelMese> giorno;
    const auto chiudiGiorno = [&] {
        // The sums are added before the day is moved away. The reset is needed because a
        // moved-from optional still holds a value, and the next call would join the old day.
        riepilogo.totale.Aggiungi(giorno->somme);
        riepilogo.giorni.push_back(std::move(*giorno));
        giorno.reset();
    };
    riepilogo.primoRecord =
        PerOgniChiamata(registro, TestoRicerca(*mese), [&](long numero, const RecordChiamata& record) {
            // back() is valid here: an open day has at least one call, since the step that opens
            // it also appends the call.
            if (giorno && record.DataRec != giorno->chiamate.back().data)
                chiudiGiorno();
            if (!giorno) {
                giorno.emplace();
                giorno->giorno = NumeroIn(record.DataRec, 8, 2);
            }
            giorno->somme.Aggiungi(DurataPerPosizione(record.DurataRec), record.ScattiRec, record.CostoRec);
            giorno->chiamate.push_back(LeggiChiamata(numero, record));
        });
    // No change of date follows the last day, so it is closed here.
    if (giorno)
        chiudiGiorno();

    // Days with calls, not days of the calendar; with none, the averages stay empty and nothing is
    // divided by zero.
    const auto giorni = static_cast<long>(riepilogo.giorni.size());
    if (giorni >= 1)
        riepilogo.medie = MedieDeiGiorni(riepilogo.totale, giorni);
    return riepilogo;
}

MedieMese MedieDeiGiorni(const SommeChiamate& totale, long giorni) {
    const auto giorniFloat = static_cast<float>(giorni);
    return MedieMese{DurataMedia(totale.durata, giorni), static_cast<float>(totale.chiamate) / giorniFloat,
                     static_cast<float>(totale.scatti) / giorniFloat,
                     totale.costo / static_cast<double>(giorni)};
}

} // namespace veltricanto
