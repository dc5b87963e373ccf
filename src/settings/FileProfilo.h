// The settings file: a plain text file of [sections] and key=value lines, read and written one value at a
// time.
#pragma once

#include "common/Risultato.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace veltricanto {

// Sections and keys match without regard to case; blanks around names and values are ignored and one pair of
// matching quotes around a value is removed; the first of duplicate sections or keys wins; lines starting
// with ';' are comments. A write keeps every other line as it was, adds a missing key at the end of its
// section and a missing section at the end of the file, writes CRLF line ends and replaces the file
// atomically. The file's text is kept between reads while the file stays as it was (same size and time), so a
// sequence of reads reads it once.
class FileProfilo {
  public:
    struct Valore {
        std::string_view sezione;
        std::string_view chiave;
        std::string_view valore;
    };

    explicit FileProfilo(std::filesystem::path percorso);
    // The kept lines are views into the kept text: a copy's would point into the original.
    FileProfilo(const FileProfilo&) = delete;
    FileProfilo& operator=(const FileProfilo&) = delete;

    const std::filesystem::path& Percorso() const { return percorso_; }
    bool Esiste() const;

    // The value of the key, or the default (without its trailing blanks) when the file, section or key is
    // missing. At most capacita - 1 characters come back; a key present with an empty value gives "".
    std::string Leggi(std::string_view sezione, std::string_view chiave, std::string_view predefinito,
                      std::size_t capacita) const;

    // Sets the key, creating the file, the section and the key as needed. On failure the file is left as it
    // was.
    Risultato Scrivi(std::string_view sezione, std::string_view chiave, std::string_view valore);
    // Several keys at once, in order, as so many Scrivi would set them, with one replacement of the file: all
    // or none.
    Risultato Scrivi(const std::vector<Valore>& valori);

    // The writes of one user action, made by several hands, reach the file together: between ApriGruppo and
    // the matching ChiudiGruppo a write is kept (and seen by Leggi) instead of made, and the group's end
    // makes them all with one replacement of the file, so a crash never leaves half of the action. Groups
    // nest; the outermost end writes. When the writes could not be made, none is.
    void ApriGruppo();
    Risultato ChiudiGruppo();
    bool InGruppo() const { return gruppi_ > 0; }

    // Removes the temporaries that a replacement of the file cut short by a crash left beside it. Only for
    // the one program that owns the file.
    void RimuoviTemporanei() const;

    // How a read of the whole file went.
    enum class EsitoLettura { Letto, Assente, Errore };

  private:
    struct Lettura {
        EsitoLettura esito = EsitoLettura::Assente;
        const std::string* testo = nullptr;                   // when Letto
        const std::vector<std::string_view>* righe = nullptr; // when Letto
        std::error_code errore;                               // when Errore
    };
    // The file's text and its lines, from the copy kept when the file has not changed since; valid until the
    // next call.
    Lettura Testo() const;

    std::filesystem::path percorso_;
    struct Stato {
        std::uintmax_t dimensione = 0;
        std::filesystem::file_time_type ora;
    };
    std::optional<Stato> StatoDelFile() const;
    struct Copia {
        bool valida = false;
        Stato stato;
        std::string testo;
        std::vector<std::string_view> righe; // into testo
    };
    void Ricorda(const std::optional<Stato>& stato, std::string testo) const;
    mutable Copia copia_;

    struct InAttesa {
        std::string sezione;
        std::string chiave;
        std::string valore;
    };
    int gruppi_ = 0;
    std::vector<InAttesa> inAttesa_;
};

} // namespace veltricanto
