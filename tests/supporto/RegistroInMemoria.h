// A call log in memory for tests: the calls as a list, a header that may disagree with them, and the order of
// reads.
#pragma once

#include "calllog/VistaRegistro.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace veltricanto::test {

// A call's record from its fields. `data` is "yyyy/mm/dd", the times "hh.mm.ss".
RecordChiamata NuovaChiamata(const std::string& data, const std::string& inizio, const std::string& fine,
                             const std::string& durata, int scatti, double costo);

// A costi.rec on disk with these calls from record 2 on, written by the meter's own writer (a failure fails
// the test).
void ScriviRegistro(const std::filesystem::path& percorso, const std::vector<RecordChiamata>& chiamate);

// `chiamate` holds only the calls: chiamate[0] is record 2. Record 1, the header, is made from
// UltimoRecord(). A record reads back as from costi.rec: through its 44 bytes, so texts come padded or cut to
// their width.
class RegistroInMemoria : public VistaRegistro {
  public:
    // Nothing for a number below 1 or past the last call held, whatever the header says.
    std::optional<RecordChiamata> Leggi(long numero) override;
    // `ultimoDichiarato` when set, otherwise the last call held (1 when there is none).
    long UltimoRecord() const override;

    // Adds a call at the end and gives its record number. `data` is "yyyy/mm/dd", the times "hh.mm.ss".
    long AggiungiChiamata(const std::string& data, const std::string& inizio, const std::string& fine,
                          const std::string& durata, int scatti, double costo);

    std::vector<RecordChiamata> chiamate;
    std::optional<long> ultimoDichiarato;
    // Every number asked of Leggi, in order, those that gave nothing too.
    std::vector<long> letture;
};

} // namespace veltricanto::test
