// The call log read and never written: the whole file taken at once, so a reader beside the running meter
// sees one consistent copy and leaves the file as it found it.
#pragma once

#include "calllog/VistaRegistro.h"
#include "common/Risultato.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace veltricanto {

// Larger than any log the meter writes (32767 records, 1.4 MB) by far: a file beyond it is something else,
// and is not read into memory.
inline constexpr std::uintmax_t DimensioneMassimaRegistro = 16 * 1024 * 1024;

class LetturaRegistro : public VistaRegistro {
  public:
    explicit LetturaRegistro(std::filesystem::path percorso);

    // Reads the whole file. Fails, saying why in Italian, when it is missing, cannot be read, is not a
    // regular file (refused without waiting on it: a FIFO, a device) or is larger than
    // DimensioneMassimaRegistro; it never creates it.
    Risultato Apri();
    const std::filesystem::path& Percorso() const { return percorso_; }

    std::optional<RecordChiamata> Leggi(long numero) override;
    // The same rule as the meter's: the whole records, at least 1 and at most the largest log.
    long UltimoRecord() const override { return UltimoRecordInUso(RecordInteri()); }

    long RecordInteri() const { return static_cast<long>(bytes_.size() / LunghezzaRecord); }
    // The bytes after the last whole record: a record cut short.
    std::size_t ByteAvanzati() const { return bytes_.size() % LunghezzaRecord; }
    // The last record in use as the header writes it; nothing when the file has no whole record.
    std::optional<long> Intestazione() const;

  private:
    std::optional<RecordChiamata> Record(long numero) const;

    std::filesystem::path percorso_;
    std::vector<unsigned char> bytes_;
};

} // namespace veltricanto
