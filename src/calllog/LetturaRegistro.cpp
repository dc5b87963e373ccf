/*
 * Loads a whole call log into memory and decodes records out of that copy. Apri() fills bytes_,
 * and Leggi() and Intestazione() both go through Record(), which checks the number against the
 * whole records held. A failed Apri() leaves bytes_ empty, so reads after it, like reads before
 * the first one, give nothing.
 */
#include "calllog/LetturaRegistro.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "platform/ApriFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace veltricanto {

namespace {

struct ChiudiFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

LetturaRegistro::LetturaRegistro(std::filesystem::path percorso) : percorso_(std::move(percorso)) {}

Risultato LetturaRegistro::Apri() {
    bytes_.clear();
    const auto fallito = [&](int codice) {
        bytes_.clear();
        return Risultato::Fallito(
            Componi(Traduci("Registro", "Impossibile leggere il registro delle chiamate %1: %2"),
                    {TestoPercorso(percorso_), std::strerror(codice)}));
    };
    const auto troppoGrande = [&] {
        bytes_.clear();
        return Risultato::Fallito(Componi(
            Traduci("Registro", "Il file %1 non è un registro delle chiamate: è più grande di %2 MiB, e un "
                                "registro pieno ne occupa meno di 1,5"),
            {TestoPercorso(percorso_),
             TestoIntero(static_cast<long long>(DimensioneMassimaRegistro / (1024 * 1024)))}));
    };
    // Cleared so that a code left over from before this call is not reported as the reason for a
    // failed read.
    errno = 0;
    bool regolare = true;
    const std::unique_ptr<std::FILE, ChiudiFile> file(ApriFileRegolare(percorso_, regolare));
    if (!regolare) {
        return Risultato::Fallito(
            Componi(Traduci("Registro", "Impossibile leggere il registro delle chiamate %1: non è un file "
                                        "regolare, ma una pipe, un dispositivo o simili"),
                    {TestoPercorso(percorso_)}));
    }
    if (!file)
        return fallito(errno);
    // A folder opens on some systems and fails only when read.
    std::error_code codice;
    if (std::filesystem::is_directory(percorso_, codice))
        return fallito(EISDIR);
    // Read to the end rather than to the size asked beforehand, which the meter may lengthen meanwhile; the
    // size only spares the copies of a growing buffer.
    constexpr std::size_t Pezzo = 64 * 1024;
    const std::uintmax_t dimensione = std::filesystem::file_size(percorso_, codice);
    if (!codice)
        bytes_.reserve(static_cast<std::size_t>(std::min(dimensione, DimensioneMassimaRegistro)) + Pezzo);
    // Each turn grows the buffer by one piece and trims it to what arrived: a file of 100000 bytes
    // gives 65536, then 34464, and that short read ends the loop.
    for (;;) {
        const std::size_t prima = bytes_.size();
        bytes_.resize(prima + Pezzo);
        const std::size_t letti = std::fread(bytes_.data() + prima, 1, Pezzo, file.get());
        bytes_.resize(prima + letti);
        // Checked at every piece, so a file that keeps growing holds at most one piece beyond the
        // limit in memory. Exactly 16 MiB still passes.
        if (bytes_.size() > DimensioneMassimaRegistro)
            return troppoGrande();
        if (letti < Pezzo)
            break;
    }
    // A short read means either the end or an error, and only ferror tells them apart; without
    // this a log read in part would pass for a shorter one.
    if (std::ferror(file.get()))
        return fallito(errno != 0 ? errno : EIO);
    return {};
}

std::optional<RecordChiamata> LetturaRegistro::Leggi(long numero) {
    return Record(numero);
}

std::optional<RecordChiamata> LetturaRegistro::Record(long numero) const {
    if (numero < 1 || numero > RecordInteri())
        return std::nullopt;
    // Records count from 1 and the decoder's index from 0. The decoder checks no bounds, so the
    // range test above must stay ahead of it.
    return DecodificaRecordDa(bytes_, static_cast<std::size_t>(numero - 1));
}

std::optional<long> LetturaRegistro::Intestazione() const {
    const auto intestazione = Record(1);
    return intestazione ? std::optional<long>(intestazione->ScattiRec) : std::nullopt;
}

} // namespace veltricanto
