/*
 * Looks an error code up in a fixed table of portable conditions, after a separate check for the
 * disk quota; a code that matches nothing keeps its own message.
 */
#include "platform/MotivoErrore.h"

#include <cerrno>

namespace veltricanto {

namespace {

struct MotivoNoto {
    std::errc errore;
    const char* motivo;
};

constexpr MotivoNoto MotiviNoti[] = {
    {std::errc::no_space_on_device, "il disco è pieno"},
    {std::errc::permission_denied, "manca il permesso di scrittura"},
    {std::errc::operation_not_permitted, "manca il permesso di scrittura"},
    {std::errc::read_only_file_system, "il disco è in sola lettura"},
    {std::errc::no_such_file_or_directory, "la cartella non esiste"},
    {std::errc::not_a_directory, "un elemento del percorso non è una cartella"},
    {std::errc::file_too_large, "il file supera la dimensione consentita"},
    {std::errc::filename_too_long, "il nome del file è troppo lungo"},
    {std::errc::io_error, "errore del disco"},
};

} // namespace

std::string MotivoErrore(const std::error_code& errore) {
#ifdef EDQUOT
    // std::errc has no value for an exhausted quota, so it cannot be a row of the table.
    if (errore == std::error_code(EDQUOT, std::generic_category()))
        return "lo spazio concesso all'utente sul disco è esaurito";
#endif
    for (const MotivoNoto& noto : MotiviNoti) {
        // This compares a code with a condition, so a code of another category matches too when
        // that category maps it there.
        if (errore == noto.errore)
            return noto.motivo;
    }
    return errore.message();
}

} // namespace veltricanto
