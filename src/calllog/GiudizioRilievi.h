// The findings of the log's check told apart: what the original program writes into a sound log of its own,
// which is told as a note, and damage. A log with notes alone is sound.
#pragma once

#include "calllog/ControlloRegistro.h"

#include <string>
#include <vector>

namespace veltricanto {

class LetturaRegistro;

enum class GenereRilievo {
    Danno,
    // A Quit during a call whose first pulse had not ended: the header counts a record the file does not
    // hold.
    IntestazioneUnoAvanti,
    // The record the next run skipped after such a Quit, writing its first call one record further on:
    // blanks, or the zeros the system fills a skipped stretch of a file with.
    RecordDiRiempimento,
};

struct RilievoGiudicato {
    Rilievo rilievo;
    GenereRilievo genere = GenereRilievo::Danno;
    bool operator==(const RilievoGiudicato&) const = default;
};

// Each finding of ControllaRegistro(registro), in the same order, with its kind, judged by the records
// themselves: a note only where the file holds exactly what the original program writes there.
std::vector<RilievoGiudicato> GiudicaRilievi(LetturaRegistro& registro, const std::vector<Rilievo>& rilievi);

// How many are of the kind.
long Quanti(const std::vector<RilievoGiudicato>& giudicati, GenereRilievo genere);

// One line of the check's report: the record, whether note or damage, what was found and, for a note, why the
// original program writes it.
std::string RigaRilievo(const RilievoGiudicato& giudicato);

} // namespace veltricanto
