/*
 * Writes a file under a temporary name beside its destination and renames it only after the sync
 * and the close have succeeded. Apri makes the temporary, Scrivi fills it, and either hand-over
 * method finishes it through Chiudi. errore_ carries the first failure of these steps to the end,
 * and temporaneo_ names the file Scarta must still remove, so a successful rename empties it.
 */
#include "platform/ScritturaAtomica.h"

#include "platform/FileTemporaneo.h"
#include "platform/Rinomina.h"
#include "platform/SincronizzaFile.h"

#include <cerrno>

namespace veltricanto {

bool ScritturaAtomica::Apri(const std::filesystem::path& destinazione, std::error_code& errore) {
    // Closing an earlier temporary can record a failure of its own, so errore_ is cleared only
    // after this.
    Scarta();
    errore_.clear();
    file_ = CreaTemporaneoAccanto(destinazione, temporaneo_, errore);
    return file_ != nullptr;
}

bool ScritturaAtomica::Scrivi(const void* dati, std::size_t quanti) {
    if (file_ == nullptr || errore_)
        return false;
    if (std::fwrite(dati, 1, quanti, file_) != quanti) {
        Ricorda();
        return false;
    }
    return true;
}

bool ScritturaAtomica::Sostituisci(const std::filesystem::path& a, std::error_code& errore,
                                   std::optional<std::filesystem::perms> permessi) {
    errore = Chiudi();
    if (!errore && permessi) {
        // A failure to set the permissions does not stop the hand-over: its reason stays out of
        // `errore`.
        std::error_code ignorato;
        std::filesystem::permissions(temporaneo_, *permessi, ignorato);
    }
    if (!errore)
        std::filesystem::rename(temporaneo_, a, errore);
    if (errore) {
        Scarta();
        return false;
    }
    temporaneo_.clear();
    return true;
}

bool ScritturaAtomica::ConsegnaSenzaSostituire(const std::filesystem::path& a, std::error_code& errore) {
    errore = Chiudi();
    // After file_exists a second call works: file_ is null but temporaneo_ is still set, so Chiudi
    // closes nothing and returns the kept errore_, still empty.
    if (errore || !RinominaSenzaSostituire(temporaneo_, a, errore))
        return false;
    temporaneo_.clear();
    return true;
}

void ScritturaAtomica::Scarta() {
    static_cast<void>(Chiudi());
    if (!temporaneo_.empty()) {
        std::error_code ignorato;
        std::filesystem::remove(temporaneo_, ignorato);
        temporaneo_.clear();
    }
}

std::error_code ScritturaAtomica::Chiudi() {
    if (file_ != nullptr) {
        if (!SincronizzaSuDisco(file_))
            Ricorda();
        if (std::fclose(file_) != 0)
            Ricorda();
        file_ = nullptr;
    } else if (temporaneo_.empty() && !errore_) {
        // Nothing was made to hand over.
        return std::make_error_code(std::errc::bad_file_descriptor);
    }
    return errore_;
}

void ScritturaAtomica::Ricorda() {
    // An errno of 0 would make an error_code that counts as success, so EIO takes its place.
    if (!errore_)
        errore_ = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

bool ScriviFileAtomico(const std::filesystem::path& destinazione, std::string_view testo,
                       std::error_code& errore) {
    std::error_code ignorato;
    const auto stato = std::filesystem::status(destinazione, ignorato);
    ScritturaAtomica scrittura;
    if (!scrittura.Apri(destinazione, errore))
        return false;
    // The result can be passed over, since Sostituisci reports the failure kept in errore_.
    scrittura.Scrivi(testo);
    return scrittura.Sostituisci(destinazione, errore,
                                 std::filesystem::exists(stato) ? std::optional(stato.permissions())
                                                                : std::nullopt);
}

} // namespace veltricanto
