/*
 * Turns an error code into a reason to show the user. MotivoErrore tries the exhausted quota
 * first, then the table in order, translating the text it finds through Traduci, and falls back on
 * the system's own message.
 */
#include "platform/MotivoErrore.h"

#include "common/Traduzione.h"

#include <cerrno>

namespace veltricanto {

namespace {

struct MotivoNoto {
    std::errc errore;
    const char* motivo;
};

constexpr MotivoNoto MotiviNoti[] = {
    {std::errc::no_space_on_device, TESTO_TRADUCIBILE("Piattaforma", "il disco è pieno")},
    {std::errc::permission_denied, TESTO_TRADUCIBILE("Piattaforma", "manca il permesso di scrittura")},
    {std::errc::operation_not_permitted, TESTO_TRADUCIBILE("Piattaforma", "manca il permesso di scrittura")},
    {std::errc::read_only_file_system, TESTO_TRADUCIBILE("Piattaforma", "il disco è in sola lettura")},
    {std::errc::no_such_file_or_directory, TESTO_TRADUCIBILE("Piattaforma", "la cartella non esiste")},
    {std::errc::not_a_directory,
     TESTO_TRADUCIBILE("Piattaforma", "un elemento del percorso non è una cartella")},
    {std::errc::file_too_large, TESTO_TRADUCIBILE("Piattaforma", "il file supera la dimensione consentita")},
    {std::errc::filename_too_long, TESTO_TRADUCIBILE("Piattaforma", "il nome del file è troppo lungo")},
    {std::errc::io_error, TESTO_TRADUCIBILE("Piattaforma", "errore del disco")},
};

} // namespace

std::string MotivoErrore(const std::error_code& errore) {
#ifdef EDQUOT
    // std::errc has no value for an exhausted quota, so it cannot stand in the table and is
    // compared by its errno number, where the platform defines one.
    if (errore == std::error_code(EDQUOT, std::generic_category()))
        return Traduci("Piattaforma", "lo spazio concesso all'utente sul disco è esaurito");
#endif
    for (const MotivoNoto& noto : MotiviNoti) {
        // Comparing with a std::errc goes by meaning, not by number and category alone, so a
        // system code that maps to the same condition matches too.
        if (errore == noto.errore)
            return Traduci("Piattaforma", noto.motivo);
    }
    return errore.message();
}

} // namespace veltricanto
