/*
 * Answers reads of a call log from a list in memory, where record n is element n - 2 and record 1
 * is a header made on request. Calls pass through the real record encoding when read, not when
 * added, so a test may also change the list directly.
 */
#include "supporto/RegistroInMemoria.h"

#include "calllog/RegistroChiamate.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace veltricanto::test {

std::optional<RecordChiamata> RegistroInMemoria::Leggi(long numero) {
    letture.push_back(numero);
    // The bound is the calls held, not UltimoRecord(), which a test may have set to disagree.
    if (numero < 1 || numero > static_cast<long>(chiamate.size()) + 1) {
        return std::nullopt;
    }
    if (numero == 1) {
        return RecordIntestazione(static_cast<std::int16_t>(UltimoRecord()));
    }
    return DecodificaRecord(CodificaRecord(chiamate[static_cast<std::size_t>(numero - 2)]));
}

long RegistroInMemoria::UltimoRecord() const {
    return ultimoDichiarato.value_or(static_cast<long>(chiamate.size()) + 1);
}

RecordChiamata NuovaChiamata(const std::string& data, const std::string& inizio, const std::string& fine,
                             const std::string& durata, int scatti, double costo) {
    RecordChiamata chiamata;
    chiamata.DataRec = data;
    chiamata.OraInizioRec = inizio;
    chiamata.OraFineRec = fine;
    chiamata.DurataRec = durata;
    chiamata.ScattiRec = static_cast<std::int16_t>(scatti);
    chiamata.CostoRec = costo;
    return chiamata;
}

long RegistroInMemoria::AggiungiChiamata(const std::string& data, const std::string& inizio,
                                         const std::string& fine, const std::string& durata, int scatti,
                                         double costo) {
    chiamate.push_back(NuovaChiamata(data, inizio, fine, durata, scatti, costo));
    return static_cast<long>(chiamate.size()) + 1;
}

void ScriviRegistro(const std::filesystem::path& percorso, const std::vector<RecordChiamata>& chiamate) {
    RegistroChiamate registro(percorso);
    // On failure ASSERT_TRUE returns from this function only; the calling test goes on unless it
    // checks for it.
    ASSERT_TRUE(registro.Apri());
    for (const RecordChiamata& chiamata : chiamate)
        ASSERT_TRUE(registro.Scrivi(registro.NuovoRecord(), chiamata));
}

} // namespace veltricanto::test
