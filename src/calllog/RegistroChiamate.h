// The call log costi.rec: 44-byte little-endian records, record 1 the header holding the last record in use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace veltricanto {

inline constexpr std::size_t LunghezzaRecord = 44;
inline constexpr int NumeroRecordMassimo = 32767; // the header keeps the count in 16 bits

struct RecordChiamata {
    std::string DataRec;      // 10 characters, "yyyy/mm/dd"
    std::string OraInizioRec; // 8 characters
    std::string OraFineRec;   // 8 characters
    std::string DurataRec;    // 8 characters, "hh.mm.ss"
    std::int16_t ScattiRec = 0;
    double CostoRec = 0; // lire, VAT included
};

using BytesRecord = std::array<unsigned char, LunghezzaRecord>;

// Field by field, texts left-aligned, padded with blanks and cut to their width; numbers little-endian.
BytesRecord CodificaRecord(const RecordChiamata& record);
// The texts come back with their padding.
RecordChiamata DecodificaRecord(const BytesRecord& bytes);
// The header: blank texts, ScattiRec = numeroRecord, CostoRec = 0.
RecordChiamata RecordIntestazione(std::int16_t numeroRecord);

class RegistroChiamate {
  public:
    RegistroChiamate() = default;
    RegistroChiamate(const RegistroChiamate&) = delete;
    RegistroChiamate& operator=(const RegistroChiamate&) = delete;
    ~RegistroChiamate();

    // Opens the log for reading and writing, creating it empty if missing.
    bool Apri(const std::filesystem::path& percorso, std::string* errore = nullptr);
    bool Aperto() const { return file_ != nullptr; }
    const std::filesystem::path& Percorso() const { return percorso_; }

    // Writes record `numero` (1 for the header) and puts it on the disk before returning; a record past the
    // end lengthens the file.
    bool Scrivi(int numero, const RecordChiamata& record, std::string* errore = nullptr);

    // Record `numero`, or nothing past the last whole record (a partial record at the end is not a record).
    std::optional<RecordChiamata> Leggi(int numero);

    // How many whole records the file holds.
    long RecordInteri();

    void Chiudi();

  private:
    std::FILE* file_ = nullptr;
    std::filesystem::path percorso_;
};

} // namespace veltricanto
