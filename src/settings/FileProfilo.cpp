// The settings file: a plain text file of [sections] and key=value lines, read and written one value at a
// time.
#include "settings/FileProfilo.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"

#include "platform/ApriFile.h"
#include "platform/FileTemporaneo.h"
#include "platform/ScritturaAtomica.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace veltricanto {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool Vuoto(char c) {
    return c == ' ' || c == '\t';
}

bool UgualiSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Minuscola(a[i]) != Minuscola(b[i])) {
            return false;
        }
    }
    return true;
}

// One line of the file as it is understood; the line's own bytes are kept apart so a write can copy it
// unchanged.
struct RigaLetta {
    enum class Tipo { Altro, Sezione, Chiave };
    Tipo tipo = Tipo::Altro;
    std::string_view nome;    // section or key name, without blanks
    std::string_view valore;  // key value, without blanks (quotes still there)
    std::size_t fineNome = 0; // where the key name ends in the line, for rewriting the value only
};

RigaLetta Interpreta(std::string_view riga) {
    RigaLetta letta;
    const std::string_view ripulita = SenzaBlanchi(riga);
    if (ripulita.empty() || ripulita.front() == ';') {
        return letta;
    }
    if (ripulita.front() == '[') {
        const auto chiusa = ripulita.find(']');
        if (chiusa != std::string_view::npos) {
            letta.tipo = RigaLetta::Tipo::Sezione;
            letta.nome = SenzaBlanchi(ripulita.substr(1, chiusa - 1));
            return letta;
        }
    }
    const auto uguale = riga.find('=');
    if (uguale == std::string_view::npos) {
        return letta;
    }
    letta.tipo = RigaLetta::Tipo::Chiave;
    const std::string_view primaDellUguale = riga.substr(0, uguale);
    letta.nome = SenzaBlanchi(primaDellUguale);
    letta.valore = SenzaBlanchi(riga.substr(uguale + 1));
    letta.fineNome = primaDellUguale.find_last_not_of(" \t") + 1;
    return letta;
}

// The file's lines without their line ends (CRLF, LF, or a bare CR as old editors wrote) and without a
// leading byte-order mark.
std::vector<std::string_view> Righe(std::string_view testo) {
    if (testo.substr(0, Bom.size()) == Bom) {
        testo.remove_prefix(Bom.size());
    }
    std::vector<std::string_view> righe;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c != '\r' && c != '\n') {
            continue;
        }
        righe.push_back(testo.substr(inizio, i - inizio));
        if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') {
            ++i;
        }
        inizio = i + 1;
    }
    if (inizio < testo.size()) {
        righe.push_back(testo.substr(inizio));
    }
    return righe;
}

// Where the wanted key sits: the line of its first matching section and of the first matching key in it.
struct Posto {
    std::optional<std::size_t> sezione;
    std::optional<std::size_t> chiave;
    std::size_t ultimaRigaDellaSezione = 0; // the last key line, or the section line when it has no key
};

Posto Cerca(const std::vector<std::string_view>& righe, std::string_view sezione, std::string_view chiave) {
    Posto posto;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        const RigaLetta letta = Interpreta(righe[i]);
        if (letta.tipo == RigaLetta::Tipo::Sezione) {
            if (posto.sezione) {
                break; // a later section of the same name is never looked into
            }
            if (UgualiSenzaMaiuscole(letta.nome, sezione)) {
                posto.sezione = i;
                posto.ultimaRigaDellaSezione = i;
            }
        } else if (letta.tipo == RigaLetta::Tipo::Chiave && posto.sezione) {
            posto.ultimaRigaDellaSezione = i;
            if (UgualiSenzaMaiuscole(letta.nome, chiave)) {
                posto.chiave = i;
                break;
            }
        }
    }
    return posto;
}

std::string_view SenzaVirgolette(std::string_view valore) {
    if (valore.size() >= 2 && (valore.front() == '"' || valore.front() == '\'') &&
        valore.back() == valore.front()) {
        return valore.substr(1, valore.size() - 2);
    }
    return valore;
}

// At most capacita - 1 bytes; where the system's text is UTF-8, never ending inside a character.
std::string Tagliato(std::string_view testo, std::size_t capacita) {
    if (capacita <= 1) {
        return {};
    }
    std::size_t lunghezza = std::min(testo.size(), capacita - 1);
#ifndef _WIN32
    if (lunghezza < testo.size()) {
        while (lunghezza > 0 && (static_cast<unsigned char>(testo[lunghezza]) & 0xC0) == 0x80) {
            --lunghezza;
        }
    }
#endif
    return std::string(testo.substr(0, lunghezza));
}

using EsitoLettura = FileProfilo::EsitoLettura;

EsitoLettura LeggiTutto(const std::filesystem::path& percorso, std::string& testo, std::error_code& errore) {
    std::error_code ec;
    if (!std::filesystem::exists(percorso, ec)) {
        if (ec) {
            errore = ec;
            return EsitoLettura::Errore;
        }
        return EsitoLettura::Assente;
    }
    // C's stdio rather than a stream: the program reads this file at every start, and a stream would wake the
    // C++ library's locale machinery for it alone.
    errno = 0;
    std::FILE* file = ApriFileNonEreditabile(percorso, "rb");
    if (!file) {
        errore = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
        return EsitoLettura::Errore;
    }
    // Read in blocks: a character at a time took seconds on a settings file of many megabytes.
    testo.clear();
    std::error_code ignorato;
    const std::uintmax_t dimensione = std::filesystem::file_size(percorso, ignorato);
    if (!ignorato)
        testo.reserve(static_cast<std::size_t>(dimensione));
    std::string blocco(1 << 16, '\0');
    std::size_t letti = 0;
    while ((letti = std::fread(blocco.data(), 1, blocco.size(), file)) > 0)
        testo.append(blocco.data(), letti);
    // A read error (a folder in place of the file) is told, not taken for an empty file.
    const bool guasto = std::ferror(file) != 0;
    const int codice = errno;
    std::fclose(file);
    if (guasto) {
        errore = std::error_code(codice != 0 ? codice : EIO, std::generic_category());
        return EsitoLettura::Errore;
    }
    return EsitoLettura::Letto;
}

// A read-only file is a file the user does not want changed, even where the system would let us replace it;
// any other is replaced whole, so it is either the old file or the whole new one.
bool SostituisciFile(const std::filesystem::path& destinazione, const std::string& testo,
                     std::error_code& errore) {
    std::error_code ignorato;
    const auto stato = std::filesystem::status(destinazione, ignorato);
    if (std::filesystem::exists(stato) &&
        (stato.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none) {
        errore = std::make_error_code(std::errc::permission_denied);
        return false;
    }
    return ScriviFileAtomico(destinazione, testo, errore);
}

// `frase` is one of the two marked below, with the file for %1 and the reason for %2.
Risultato Fallito(std::string_view frase, const std::filesystem::path& percorso, std::string_view motivo) {
    return Risultato::Fallito(
        Componi(Traduci("Impostazioni", std::string(frase).c_str()), {TestoPercorso(percorso), motivo}));
}

bool HaFineRiga(std::string_view testo) {
    return testo.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

FileProfilo::FileProfilo(std::filesystem::path percorso) : percorso_(std::move(percorso)) {}

bool FileProfilo::Esiste() const {
    std::error_code ec;
    return std::filesystem::exists(percorso_, ec);
}

std::optional<FileProfilo::Stato> FileProfilo::StatoDelFile() const {
    std::error_code ec;
    Stato stato;
    stato.dimensione = std::filesystem::file_size(percorso_, ec);
    if (!ec)
        stato.ora = std::filesystem::last_write_time(percorso_, ec);
    return ec ? std::nullopt : std::optional<Stato>(stato);
}

void FileProfilo::Ricorda(const std::optional<Stato>& stato, std::string testo) const {
    // A copy is worth keeping only when it is the file as it stands: the file's size and time taken around
    // it.
    copia_.valida = stato && stato->dimensione == testo.size();
    copia_.stato = stato.value_or(Stato{});
    copia_.testo = std::move(testo);
    copia_.righe = Righe(copia_.testo);
}

FileProfilo::Lettura FileProfilo::Testo() const {
    Lettura lettura;
    const std::optional<Stato> stato = StatoDelFile();
    if (!stato || !copia_.valida || copia_.stato.dimensione != stato->dimensione ||
        copia_.stato.ora != stato->ora) {
        copia_.valida = false;
        std::string letto;
        lettura.esito = LeggiTutto(percorso_, letto, lettura.errore);
        if (lettura.esito != EsitoLettura::Letto)
            return lettura;
        Ricorda(stato, std::move(letto));
    }
    lettura.esito = EsitoLettura::Letto;
    lettura.testo = &copia_.testo;
    lettura.righe = &copia_.righe;
    return lettura;
}

std::string FileProfilo::Leggi(std::string_view sezione, std::string_view chiave,
                               std::string_view predefinito, std::size_t capacita) const {
    // The group's latest write of the key is what the file will hold.
    for (auto scritto = inAttesa_.rbegin(); scritto != inAttesa_.rend(); ++scritto) {
        if (UgualiSenzaMaiuscole(scritto->sezione, sezione) &&
            UgualiSenzaMaiuscole(scritto->chiave, chiave)) {
            const std::string riga = scritto->chiave + "=" + scritto->valore;
            return Tagliato(SenzaVirgolette(Interpreta(riga).valore), capacita);
        }
    }
    if (const Lettura lettura = Testo(); lettura.esito == EsitoLettura::Letto) {
        const std::vector<std::string_view>& righe = *lettura.righe;
        const Posto posto = Cerca(righe, sezione, chiave);
        if (posto.chiave) {
            return Tagliato(SenzaVirgolette(Interpreta(righe[*posto.chiave]).valore), capacita);
        }
    }
    while (!predefinito.empty() && Vuoto(predefinito.back())) {
        predefinito.remove_suffix(1);
    }
    return Tagliato(predefinito, capacita);
}

Risultato FileProfilo::Scrivi(std::string_view sezione, std::string_view chiave, std::string_view valore) {
    return Scrivi(std::vector<Valore>{{sezione, chiave, valore}});
}

Risultato FileProfilo::Scrivi(const std::vector<Valore>& valori) {
    // Nothing to write changes nothing, and makes no file where there is none.
    if (valori.empty())
        return {};
    constexpr std::string_view Scrivere =
        TESTO_TRADUCIBILE("Impostazioni", "Impossibile scrivere il file delle impostazioni %1: %2");
    for (const Valore& v : valori) {
        // A line break in a name or a value would split it into lines of another meaning.
        if (HaFineRiga(v.sezione) || HaFineRiga(v.chiave) || HaFineRiga(v.valore)) {
            return Fallito(Scrivere, percorso_, Traduci("Impostazioni", "il testo contiene un a capo"));
        }
    }
    if (gruppi_ > 0) {
        for (const Valore& v : valori)
            inAttesa_.push_back({std::string(v.sezione), std::string(v.chiave), std::string(v.valore)});
        return {};
    }

    const Lettura lettura = Testo();
    if (lettura.esito == EsitoLettura::Errore) {
        // Never replace a file that could not be read: its other settings would be lost.
        return Fallito(
            TESTO_TRADUCIBILE("Impostazioni", "Impossibile leggere il file delle impostazioni %1: %2"),
            percorso_, lettura.errore.message());
    }
    const bool letto = lettura.esito == EsitoLettura::Letto;
    // Views into the kept copy, which stays as it is until the file has been written.
    const std::string_view vecchio = letto ? std::string_view(*lettura.testo) : std::string_view();
    const bool conBom = vecchio.substr(0, Bom.size()) == Bom;
    std::vector<std::string_view> righe = letto ? *lettura.righe : std::vector<std::string_view>();
    // The lines made here live in this list, which never moves them once made.
    std::vector<std::unique_ptr<std::string>> nuoveRighe;
    const auto nuova = [&](std::string riga) {
        nuoveRighe.push_back(std::make_unique<std::string>(std::move(riga)));
        return std::string_view(*nuoveRighe.back());
    };
    for (const Valore& v : valori) {
        const Posto posto = Cerca(righe, v.sezione, v.chiave);
        const std::string rigaChiave = std::string(v.chiave) + "=" + std::string(v.valore);
        if (posto.chiave) {
            const std::string_view vecchiaRiga = righe[*posto.chiave];
            righe[*posto.chiave] =
                nuova(std::string(vecchiaRiga.substr(0, Interpreta(vecchiaRiga).fineNome)) + "=" +
                      std::string(v.valore));
        } else if (posto.sezione) {
            righe.insert(righe.begin() + static_cast<std::ptrdiff_t>(posto.ultimaRigaDellaSezione + 1),
                         nuova(rigaChiave));
        } else {
            righe.push_back(nuova("[" + std::string(v.sezione) + "]"));
            righe.push_back(nuova(rigaChiave));
        }
    }

    std::string nuovo = conBom ? std::string(Bom) : std::string();
    nuovo.reserve(vecchio.size() + 2 * righe.size() + 64);
    for (const auto riga : righe) {
        nuovo.append(riga);
        nuovo.append("\r\n");
    }

    // A write that changes nothing (choosing the type already chosen) leaves the file alone.
    if (letto && nuovo == vecchio) {
        return {};
    }

    // Write through a symbolic link to the file it names, rather than replacing the link.
    std::error_code ec;
    std::filesystem::path destinazione = percorso_;
    if (std::filesystem::is_symlink(percorso_, ec)) {
        destinazione = std::filesystem::canonical(percorso_, ec);
        if (ec) {
            return Fallito(Scrivere, percorso_, ec.message());
        }
    }
    copia_.valida = false;
    if (!SostituisciFile(destinazione, nuovo, ec)) {
        return Fallito(Scrivere, percorso_, ec.message());
    }
    Ricorda(StatoDelFile(), std::move(nuovo));
    return {};
}

void FileProfilo::ApriGruppo() {
    ++gruppi_;
}

Risultato FileProfilo::ChiudiGruppo() {
    if (gruppi_ == 0 || --gruppi_ > 0)
        return {};
    std::vector<InAttesa> inAttesa;
    inAttesa.swap(inAttesa_);
    std::vector<Valore> valori;
    valori.reserve(inAttesa.size());
    for (const InAttesa& v : inAttesa)
        valori.push_back({v.sezione, v.chiave, v.valore});
    return Scrivi(valori);
}

void FileProfilo::RimuoviTemporanei() const {
    // A file reached through a link is replaced beside the file the link names.
    std::error_code ec;
    if (!std::filesystem::is_symlink(percorso_, ec)) {
        RimuoviTemporaneiAccanto(percorso_);
        return;
    }
    const std::filesystem::path destinazione = std::filesystem::canonical(percorso_, ec);
    if (!ec)
        RimuoviTemporaneiAccanto(destinazione);
}

} // namespace veltricanto
