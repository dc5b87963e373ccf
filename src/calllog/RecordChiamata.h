// One 44-byte record of the call log costi.rec, and its bytes: texts padded with blanks, numbers
// little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace veltricanto {

inline constexpr std::size_t LunghezzaRecord = 44;
inline constexpr long NumeroRecordMassimo = 32767; // the header keeps the count in 16 bits

// The last record in use in a log of `recordInteri` whole records. The records themselves say how many there
// are: a run that ended without Quit left calls past the header's count, and a damaged header may claim
// records that are not there (and a full log that is not full).
inline long UltimoRecordInUso(long recordInteri) {
    return recordInteri < 1 ? 1 : (recordInteri > NumeroRecordMassimo ? NumeroRecordMassimo : recordInteri);
}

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
RecordChiamata DecodificaRecord(std::span<const unsigned char, LunghezzaRecord> bytes);
// Record `indice` (from 0) of whole records laid one after another, as a file of them holds them.
RecordChiamata DecodificaRecordDa(std::span<const unsigned char> bytes, std::size_t indice);
// The header: blank texts, ScattiRec = numeroRecord, CostoRec = 0.
RecordChiamata RecordIntestazione(std::int16_t numeroRecord);

// A record that holds no call: its date, times and duration are only blanks or zero bytes, as the records a
// write skipped over are, and those a crash leaves zeroed on some file systems. The totals, the views and
// the check all go by this one rule.
bool RecordVuoto(const RecordChiamata& record);

// The dearest pulse the program charges: Cost.ini keeps four characters of the price, and the meter takes no
// more, so 9999 lire, with 19 % VAT.
inline constexpr double PrezzoScattoMassimo = 9999;
inline constexpr double CostoScattoMassimoConIva = PrezzoScattoMassimo * 1.19;

// Whether a call of `scatti` pulses can have cost `costo`: a finite figure, not negative, and no more than
// its pulses (at least the first, charged at the start) at the dearest price.
bool CostoPossibile(std::int16_t scatti, double costo);

} // namespace veltricanto
