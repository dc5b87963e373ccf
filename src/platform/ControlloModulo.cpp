/*
 * Compares a module's size with the farthest byte its own headers point to, and looks at the owner
 * and write permissions of the file. ModuloIntero loads the whole file into memory, picks ELF or
 * PE by the first bytes and hands a bounds-checked reader to FineElf or FinePe. These return the
 * end they computed, or nothing when a header field lies outside the file, and ModuloIntero turns
 * the two cases into different messages. ModuloFidato is independent of that and asks the system
 * only for the file's metadata.
 */
#include "platform/ControlloModulo.h"

#include "common/Traduzione.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltricanto {

namespace {

// The file's bytes as the loader sees them, read little- or big-endian; a read past the end gives nothing.
class LetturaBinaria {
  public:
    LetturaBinaria(std::vector<unsigned char> dati, bool grandeFinale)
        : dati_(std::move(dati)), grandeFinale_(grandeFinale) {}

    // The position is compared with the size first, so the unsigned subtraction cannot wrap. With
    // 10 bytes, 4 bytes at 8 give nothing, since only 2 remain.
    std::optional<std::uint64_t> Numero(std::uint64_t posizione, unsigned lunghezza) const {
        if (posizione > dati_.size() || dati_.size() - posizione < lunghezza)
            return std::nullopt;
        std::uint64_t valore = 0;
        for (unsigned i = 0; i < lunghezza; ++i) {
            // The most significant byte is taken first in either order: little-endian 34 12 is
            // walked backwards and gives 0x1234.
            const unsigned indice = grandeFinale_ ? i : lunghezza - 1 - i;
            valore = valore << 8 | dati_[posizione + indice];
        }
        return valore;
    }
    std::uint64_t Dimensione() const { return dati_.size(); }
    void GrandeFinale(bool si) { grandeFinale_ = si; }
    const std::vector<unsigned char>& Dati() const { return dati_; }

  private:
    std::vector<unsigned char> dati_;
    bool grandeFinale_;
};

// The end of the farthest part the headers name, or nothing when even the headers are cut short.
std::optional<std::uint64_t> FineElf(LetturaBinaria& file) {
    const bool a64 = file.Dati()[4] == 2;
    // The byte order must be set before the first multi-byte read below. Bytes 4 and 5 are read
    // without a bounds check, so the caller must have made sure of at least 6 bytes.
    file.GrandeFinale(file.Dati()[5] == 2);
    const unsigned parola = a64 ? 8 : 4;
    const auto campo = [&](std::uint64_t posizione, unsigned lunghezza) {
        return file.Numero(posizione, lunghezza);
    };
    // Positions in the ELF header of the segment table's start, the section table's start, then
    // entry size and count for segments and for sections.
    const auto tabelle = a64 ? std::array<std::uint64_t, 6>{0x20, 0x28, 0x36, 0x38, 0x3A, 0x3C}
                             : std::array<std::uint64_t, 6>{0x1C, 0x20, 0x2A, 0x2C, 0x2E, 0x30};
    const auto inizioSegmenti = campo(tabelle[0], parola);
    const auto inizioSezioni = campo(tabelle[1], parola);
    const auto voceSegmento = campo(tabelle[2], 2);
    const auto segmenti = campo(tabelle[3], 2);
    const auto voceSezione = campo(tabelle[4], 2);
    const auto sezioni = campo(tabelle[5], 2);
    if (!inizioSegmenti || !inizioSezioni || !voceSegmento || !segmenti || !voceSezione || !sezioni)
        return std::nullopt;
    // The header itself counts, so a file with no tables must still hold its 64 or 52 bytes.
    std::uint64_t fine = a64 ? 64 : 52;
    const auto parte = [&](std::optional<std::uint64_t> inizio, std::optional<std::uint64_t> lunghezza) {
        if (!inizio || !lunghezza)
            return false;
        fine = std::max(fine, *inizio + *lunghezza);
        return true;
    };
    if (*segmenti > 0 && !parte(inizioSegmenti, *segmenti * *voceSegmento))
        return std::nullopt;
    if (*sezioni > 0 && !parte(inizioSezioni, *sezioni * *voceSezione))
        return std::nullopt;
    // Tables that already pass the end are reported with the size they need; reading their entries
    // would only yield nothing and lose that number.
    if (fine > file.Dimensione())
        return fine;
    for (std::uint64_t i = 0; i < *segmenti; ++i) {
        const std::uint64_t voce = *inizioSegmenti + i * *voceSegmento;
        // Offset and size in the file: after the type and flags in 64 bits, after the type in 32.
        if (!parte(campo(voce + (a64 ? 8 : 4), parola), campo(voce + (a64 ? 32 : 16), parola)))
            return std::nullopt;
    }
    constexpr std::uint64_t SenzaByte = 8; // SHT_NOBITS: a section that takes no room in the file
    for (std::uint64_t i = 0; i < *sezioni; ++i) {
        const std::uint64_t voce = *inizioSezioni + i * *voceSezione;
        const auto tipo = campo(voce + 4, 4);
        if (!tipo)
            return std::nullopt;
        // A section such as .bss has a size but no bytes here; counting it could make a whole file
        // look short.
        if (*tipo != SenzaByte &&
            !parte(campo(voce + (a64 ? 24 : 16), parola), campo(voce + (a64 ? 32 : 20), parola)))
            return std::nullopt;
    }
    return fine;
}

std::optional<std::uint64_t> FinePe(const LetturaBinaria& file) {
    const auto pe = file.Numero(0x3C, 4);
    if (!pe)
        return std::nullopt;
    // The signature is "PE" and two zero bytes, read little-endian. Positions after it are
    // relative to where it starts.
    const auto firma = file.Numero(*pe, 4);
    const auto sezioni = file.Numero(*pe + 6, 2);
    const auto opzionale = file.Numero(*pe + 20, 2);
    if (!firma || *firma != 0x00004550 || !sezioni || !opzionale)
        return std::nullopt;
    // 24 is the signature's 4 bytes plus the 20 of the file header. With the signature at 128, an
    // optional header of 240 and 3 sections, the table starts at 392 and ends at 512.
    const std::uint64_t tabella = *pe + 24 + *opzionale;
    std::uint64_t fine = tabella + *sezioni * 40;
    if (fine > file.Dimensione())
        return fine;
    for (std::uint64_t i = 0; i < *sezioni; ++i) {
        const auto dimensione = file.Numero(tabella + i * 40 + 16, 4);
        const auto inizio = file.Numero(tabella + i * 40 + 20, 4);
        if (!dimensione || !inizio)
            return std::nullopt;
        // A section with no bytes in the file says nothing about its length, so its offset is
        // ignored.
        if (*dimensione > 0)
            fine = std::max(fine, *inizio + *dimensione);
    }
    // A module that keeps its symbols (one not stripped) has their table and its strings after the sections.
    const auto simboli = file.Numero(*pe + 12, 4);
    const auto quantiSimboli = file.Numero(*pe + 16, 4);
    if (simboli && quantiSimboli && *simboli > 0) {
        // Each symbol record takes 18 bytes, and the string table follows directly. Its first 4
        // bytes hold its length, themselves included, hence the minimum of 4; when they cannot be
        // read, those 4 still push the end past the file's size.
        const std::uint64_t stringhe = *simboli + *quantiSimboli * 18;
        const auto lunghezzaStringhe = file.Numero(stringhe, 4);
        fine = std::max(fine,
                        stringhe + (lunghezzaStringhe ? std::max<std::uint64_t>(*lunghezzaStringhe, 4) : 4));
    }
    return fine;
}

} // namespace

Risultato ModuloIntero(const std::filesystem::path& file) {
    std::ifstream flusso(file, std::ios::binary);
    if (!flusso)
        return {}; // the loader says why it cannot be read
    std::vector<unsigned char> dati((std::istreambuf_iterator<char>(flusso)),
                                    std::istreambuf_iterator<char>());
    // Kept now because the bytes are moved into the reader below, while the messages still need
    // the size.
    const std::uint64_t dimensione = dati.size();
    // Six bytes are required, not four, because FineElf reads the two after the magic directly.
    // The literal is split so that the E is not taken as another digit of the hexadecimal escape.
    const bool elf = dimensione >= 6 && std::memcmp(dati.data(),
                                                    "\x7f"
                                                    "ELF",
                                                    4) == 0;
    const bool pe = dimensione >= 2 && dati[0] == 'M' && dati[1] == 'Z';
    if (!elf && !pe)
        return {};
    LetturaBinaria letto(std::move(dati), false);
    const std::optional<std::uint64_t> fine = elf ? FineElf(letto) : FinePe(letto);
    if (!fine)
        return Risultato::Fallito(
            Componi(Traduci("Piattaforma",
                            "è incompleto: il file di %1 byte finisce prima delle sue stesse intestazioni"),
                    {std::to_string(dimensione)}));
    // Only a shorter file is refused: extra bytes after the last part pass.
    if (*fine > dimensione)
        return Risultato::Fallito(
            Componi(Traduci("Piattaforma",
                            "è incompleto: il file ha %1 byte, le sue intestazioni ne indicano %2 byte"),
                    {std::to_string(dimensione), std::to_string(*fine)}));
    return {};
}

Risultato ModuloFidato(const std::filesystem::path& file, std::uint32_t utente, std::uint32_t gruppo) {
#ifdef _WIN32
    (void)file;
    (void)utente;
    (void)gruppo;
    return {};
#else
    struct stat stato {};
    // stat follows symbolic links, so owner and permissions are those of the file linked to.
    if (::stat(file.c_str(), &stato) != 0)
        return {}; // the loader says why it cannot be read
    if (stato.st_uid != utente && stato.st_uid != 0)
        return Risultato::Fallito(
            Componi(Traduci("Piattaforma",
                            "appartiene a un altro utente (%1), che potrebbe avervi messo qualunque cosa"),
                    {std::to_string(stato.st_uid)}));
    // With mode 664 the file passes if its group is `gruppo` and is refused otherwise; 666 is
    // refused whatever the group.
    if ((stato.st_mode & S_IWOTH) != 0 || ((stato.st_mode & S_IWGRP) != 0 && stato.st_gid != gruppo)) {
        char permessi[8];
        std::snprintf(permessi, sizeof permessi, "%03o", static_cast<unsigned>(stato.st_mode & 0777));
        return Risultato::Fallito(Componi(
            Traduci("Piattaforma", "può essere modificato da altri utenti (permessi %1)"), {permessi}));
    }
    return {};
#endif
}

Risultato ModuloFidato(const std::filesystem::path& file) {
#ifdef _WIN32
    // The ids are placeholders, which the Windows branch ignores.
    return ModuloFidato(file, 0, 0);
#else
    return ModuloFidato(file, ::getuid(), ::getgid());
#endif
}

} // namespace veltricanto
