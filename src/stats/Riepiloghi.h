// A day and a month of the call log computed once, as numbers: the calls read from their records, the sums of
// each day and of the month, the averages. The views, the printed report and the command-line reader each
// make their own texts from them.
#pragma once

#include "calllog/CampiRegistro.h"
#include "common/FormeTesto.h"
#include "stats/SommeChiamate.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltricanto {

class VistaRegistro;
struct RecordChiamata;

// "yyyy/mm/dd" and "yyyy/mm", as the log's dates begin: the texts the search by date compares.
std::string TestoRicerca(const Giorno& giorno);
std::string TestoRicerca(const MeseCalendario& mese);

// One call as the statistics read its record: what its texts mean when they are sound (the fields), and what
// they show.
struct ChiamataLetta : CampiChiamata {
    long record = 0;
    std::string data;  // as stored: the days of a month are told apart by it
    TempoLetto inizio; // start, end and duration as the time pattern shows them
    TempoLetto fine;
    TempoLetto durata;
    long scatti = 0;
    double costo = 0;
};
ChiamataLetta LeggiChiamata(long numero, const RecordChiamata& record);

// Every call of `periodo`, read, in the log's order: "yyyy/mm/dd" a day, "yyyy/mm" a month, "" the whole log.
void PerOgniChiamataLetta(VistaRegistro& registro, std::string_view periodo,
                          const std::function<void(const ChiamataLetta&)>& funzione);
// The same with the record each call was read from, for a reader that also checks the records it goes
// through.
using OgniRecordLetto = std::function<void(const RecordChiamata& record, const ChiamataLetta& chiamata)>;
void PerOgniRecordLetto(VistaRegistro& registro, std::string_view periodo, const OgniRecordLetto& funzione);

// The calls of a day and their total, each duration added as it is shown.
struct RiepilogoGiorno {
    std::vector<ChiamataLetta> chiamate;
    SommeChiamate totale;
};
// Nothing for `giorno` (selectors that name no day of the calendar) gives an empty day without reading the
// log.
RiepilogoGiorno RiepilogaGiorno(VistaRegistro& registro, const std::optional<Giorno>& giorno);

// A day of the month: a run of calls of one date in the log.
struct GiornoDelMese {
    long giorno = 0; // characters 9-10 of the date; outside 1 to 31 only in a damaged date
    SommeChiamate somme;
    std::vector<ChiamataLetta> chiamate;
};

// Over the days with calls: the counts and pulses in single precision, as the views have always shown them.
struct MedieMese {
    DurataSommata durata;
    float chiamate = 0;
    float scatti = 0;
    double costo = 0;
};

// The averages of `giorni` days with calls (at least one) of total `totale`.
MedieMese MedieDeiGiorni(const SommeChiamate& totale, long giorni);

struct RiepilogoMese {
    // The record the search found, the first of the month or a later one; 0 when the log has no call from
    // the month on.
    long primoRecord = 0;
    // One for every run of calls of one date, in the log's order: a day met in two separate runs (a log out
    // of order) comes twice, and the month counts both.
    std::vector<GiornoDelMese> giorni;
    SommeChiamate totale;
    std::optional<MedieMese> medie; // when a day has calls
};
// One walk of the log from the month's first call, closing a day where the date changes. Nothing for `mese`
// gives an empty month without reading the log.
RiepilogoMese RiepilogaMese(VistaRegistro& registro, const std::optional<MeseCalendario>& mese);

} // namespace veltricanto
