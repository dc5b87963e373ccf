// A file written whole or not at all: the program's one way of writing a file that must never be seen half
// written (Cost.ini, a printed PDF).
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace veltricanto {

// Written into a temporary made exclusively beside its place (CreaTemporaneoAccanto), put on the disk, closed
// and only then given its name, so the name holds the old file or the whole new one. The first failure of a
// write, the sync or the close is kept with its reason, for a writer that does not look at what each write
// returns. Whatever is not handed over is taken away.
class ScritturaAtomica {
  public:
    ScritturaAtomica() = default;
    ScritturaAtomica(const ScritturaAtomica&) = delete;
    ScritturaAtomica& operator=(const ScritturaAtomica&) = delete;
    ~ScritturaAtomica() { Scarta(); }

    // Makes the temporary for a file that will be `destinazione`; false and the reason when it cannot.
    bool Apri(const std::filesystem::path& destinazione, std::error_code& errore);
    bool Aperta() const { return file_ != nullptr; }

    // False once any write has failed.
    bool Scrivi(const void* dati, std::size_t quanti);
    bool Scrivi(std::string_view testo) { return Scrivi(testo.data(), testo.size()); }

    // Puts the file on the disk, closes it and gives it the name `a`, replacing a file that has it; with
    // `permessi`, the file has them before it takes the name. A failure of any step, the earlier writes'
    // first, leaves `a` as it was.
    bool Sostituisci(const std::filesystem::path& a, std::error_code& errore,
                     std::optional<std::filesystem::perms> permessi = std::nullopt);
    // The same, but only when nothing stands under `a`: then false with std::errc::file_exists, and the file
    // stays for another name.
    bool ConsegnaSenzaSostituire(const std::filesystem::path& a, std::error_code& errore);

    // Closes and takes away the temporary, if there is one.
    void Scarta();

  private:
    // Sync and close, keeping the first failure; the reason of the first failure so far.
    std::error_code Chiudi();
    void Ricorda();

    std::FILE* file_ = nullptr;
    std::filesystem::path temporaneo_;
    std::error_code errore_;
};

// `testo` as the whole of the file `destinazione`, by a ScritturaAtomica; the new file keeps the permissions
// of the one it replaces, and a new one has those of any new file.
bool ScriviFileAtomico(const std::filesystem::path& destinazione, std::string_view testo,
                       std::error_code& errore);

} // namespace veltricanto
