// What is wrong with a call log, record by record: the checks a user runs after a crash or before trusting a
// copy of the file.
#pragma once

#include <string>
#include <vector>

namespace veltricanto {

class LetturaRegistro;

struct Rilievo {
    long record = 0;         // 1 is the header
    std::string descrizione; // Italian, one line
    bool operator==(const Rilievo&) const = default;
};

// In record order: the header against the whole records, every call's date, times, duration, pulses and cost,
// dates that go back (the search by date expects them in order), records past the header's count and a record
// cut short at the end. Empty for a sound log, and for an empty file (a log with no call yet).
std::vector<Rilievo> ControllaRegistro(LetturaRegistro& registro);

} // namespace veltricanto
