// What is wrong with a call log, record by record: the checks a user runs after a crash or before trusting a
// copy of the file.
#pragma once

#include "calllog/CampiRegistro.h"

#include <optional>
#include <string>
#include <vector>

namespace veltricanto {

class LetturaRegistro;
struct RecordChiamata;

struct Rilievo {
    long record = 0;         // 1 is the header
    std::string descrizione; // Italian, one line
    bool operator==(const Rilievo&) const = default;
};

// In record order: the header against the whole records, every call's date, times, duration, pulses and cost,
// dates that go back (the search by date expects them in order), records past the header's count and a record
// cut short at the end. Empty for a sound log, and for an empty file (a log with no call yet).
std::vector<Rilievo> ControllaRegistro(LetturaRegistro& registro);

// The same check made on the way through the log, so a reader that reads every record anyway reads none
// twice: the header when it is made, then the records given in order from 2, then at Concludi() the records
// not given and the end of the file.
class ControlloRegistro {
  public:
    explicit ControlloRegistro(LetturaRegistro& registro);

    // Record `numero` and its fields. Only the next record not yet checked is taken: any other is left for
    // Concludi(), which reads it from the log.
    void Controlla(long numero, const RecordChiamata& record, const CampiChiamata& campi);
    // The findings of the whole log, ControllaRegistro's.
    std::vector<Rilievo> Concludi();

  private:
    LetturaRegistro& registro_;
    std::vector<Rilievo> rilievi_;
    std::optional<long> intestazione_;
    long prossimo_ = 2;
    std::optional<Giorno> precedente_;
    long numeroPrecedente_ = 0;
};

} // namespace veltricanto
