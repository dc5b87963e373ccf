// One 44-byte record of the call log costi.rec, and its bytes.
#include "calllog/RecordChiamata.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>

namespace veltricanto {

namespace {

// Each field starts where the one before it ends: 10 + 3 * 8 = 34 for the pulses, 2 bytes more for
// the cost at 36, and its 8 bytes end the record at 44.
constexpr std::size_t PosizioneData = 0;
constexpr std::size_t PosizioneOraInizio = 10;
constexpr std::size_t PosizioneOraFine = 18;
constexpr std::size_t PosizioneDurata = 26;
constexpr std::size_t PosizioneScatti = 34;
constexpr std::size_t PosizioneCosto = 36;
constexpr std::size_t LunghezzaData = 10;
constexpr std::size_t LunghezzaOra = 8;

void ScriviTesto(BytesRecord& bytes, std::size_t posizione, std::size_t larghezza, const std::string& testo) {
    for (std::size_t i = 0; i < larghezza; ++i) {
        bytes[posizione + i] = i < testo.size() ? static_cast<unsigned char>(testo[i]) : 0x20;
    }
}

std::string LeggiTesto(std::span<const unsigned char, LunghezzaRecord> bytes, std::size_t posizione,
                       std::size_t larghezza) {
    // Built with an explicit length, so zero bytes inside the field are kept and the text is
    // always `larghezza` long; RecordVuoto relies on seeing them.
    return std::string(reinterpret_cast<const char*>(bytes.data() + posizione), larghezza);
}

} // namespace

BytesRecord CodificaRecord(const RecordChiamata& record) {
    BytesRecord bytes{};
    ScriviTesto(bytes, PosizioneData, LunghezzaData, record.DataRec);
    ScriviTesto(bytes, PosizioneOraInizio, LunghezzaOra, record.OraInizioRec);
    ScriviTesto(bytes, PosizioneOraFine, LunghezzaOra, record.OraFineRec);
    ScriviTesto(bytes, PosizioneDurata, LunghezzaOra, record.DurataRec);

    // Made unsigned before it is split, so a negative count keeps its bit pattern: 300 is stored
    // as 2C 01, and -1 as FF FF.
    const auto scatti = static_cast<std::uint16_t>(record.ScattiRec);
    bytes[PosizioneScatti] = static_cast<unsigned char>(scatti & 0xFF);
    bytes[PosizioneScatti + 1] = static_cast<unsigned char>(scatti >> 8);

    // The bits of the double are stored unchanged, lowest byte first whatever the machine's own
    // order, so DecodificaRecord gives back exactly the same cost.
    const auto costo = std::bit_cast<std::uint64_t>(record.CostoRec);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[PosizioneCosto + i] = static_cast<unsigned char>((costo >> (8 * i)) & 0xFF);
    }
    return bytes;
}

RecordChiamata DecodificaRecord(std::span<const unsigned char, LunghezzaRecord> bytes) {
    RecordChiamata record;
    record.DataRec = LeggiTesto(bytes, PosizioneData, LunghezzaData);
    record.OraInizioRec = LeggiTesto(bytes, PosizioneOraInizio, LunghezzaOra);
    record.OraFineRec = LeggiTesto(bytes, PosizioneOraFine, LunghezzaOra);
    record.DurataRec = LeggiTesto(bytes, PosizioneDurata, LunghezzaOra);

    const auto scatti = static_cast<std::uint16_t>(bytes[PosizioneScatti] |
                                                   (static_cast<unsigned>(bytes[PosizioneScatti + 1]) << 8));
    // The count is signed: stored bytes worth 40000 come back as -25536.
    record.ScattiRec = static_cast<std::int16_t>(scatti);

    std::uint64_t costo = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // Widened before the shift, which reaches 56 bits and would overflow an int.
        costo |= static_cast<std::uint64_t>(bytes[PosizioneCosto + i]) << (8 * i);
    }
    record.CostoRec = std::bit_cast<double>(costo);
    return record;
}

// The caller must make sure that (indice + 1) * 44 bytes are there, as nothing is checked here.
// Index 2 takes bytes 88 to 131.
RecordChiamata DecodificaRecordDa(std::span<const unsigned char> bytes, std::size_t indice) {
    return DecodificaRecord(bytes.subspan(indice * LunghezzaRecord).first<LunghezzaRecord>());
}

// With 0 this is also the filler RegistroChiamate writes into skipped records, which RecordVuoto
// then recognises.
RecordChiamata RecordIntestazione(std::int16_t numeroRecord) {
    RecordChiamata record;
    record.DataRec = std::string(LunghezzaData, ' ');
    record.OraInizioRec = std::string(LunghezzaOra, ' ');
    record.OraFineRec = std::string(LunghezzaOra, ' ');
    record.DurataRec = std::string(LunghezzaOra, ' ');
    record.ScattiRec = numeroRecord;
    record.CostoRec = 0;
    return record;
}

// Pulses and cost are not looked at, so a header counts as blank too, whatever number it carries.
// The set of characters is given its length, 2, because a plain literal would end at the zero
// byte.
bool RecordVuoto(const RecordChiamata& record) {
    for (const std::string* testo :
         {&record.DataRec, &record.OraInizioRec, &record.OraFineRec, &record.DurataRec})
        if (testo->find_first_not_of(std::string_view(" \0", 2)) != std::string::npos)
            return false;
    return true;
}

bool CostoPossibile(std::int16_t scatti, double costo) {
    // A sum of pulses carries the rounding of each addition: a millionth of a lira a pulse is far above it.
    const double scattiContati = std::max<double>(scatti, 1);
    // Zero or negative pulses are held to the price of one, 11898.81 lire; three pulses allow
    // about 35696.43. Infinities and NaN are refused first.
    return std::isfinite(costo) && costo >= 0 && costo <= scattiContati * (CostoScattoMassimoConIva + 1e-6);
}

} // namespace veltricanto
