// The call log costi.rec: 44-byte little-endian records, record 1 the header holding the last record in use.
#include "calllog/RegistroChiamate.h"

#include "platform/SincronizzaFile.h"

#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>

#ifndef _WIN32
#include <fcntl.h>
#endif

namespace veltricanto {

namespace {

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

std::string LeggiTesto(const BytesRecord& bytes, std::size_t posizione, std::size_t larghezza) {
    std::string testo(larghezza, ' ');
    for (std::size_t i = 0; i < larghezza; ++i) {
        testo[i] = static_cast<char>(bytes[posizione + i]);
    }
    return testo;
}

// The path as UTF-8, so a message names the file the same way on every system.
std::string NomeFile(const std::filesystem::path& percorso) {
    const std::u8string utf8 = percorso.u8string();
    return std::string(utf8.begin(), utf8.end());
}

// Opened so that the programs started with a call do not inherit the log.
std::FILE* ApriFile(const std::filesystem::path& percorso, bool crea) {
#ifdef _WIN32
    return _wfopen(percorso.c_str(), crea ? L"w+bN" : L"r+bN");
#else
    std::FILE* file = std::fopen(percorso.c_str(), crea ? "w+b" : "r+b");
    if (file != nullptr)
        ::fcntl(fileno(file), F_SETFD, FD_CLOEXEC);
    return file;
#endif
}

// The record's byte offset must fit the file functions' long, which has 32 bits on Windows.
bool NumeroValido(int numero) {
    return numero >= 1 &&
           static_cast<long long>(numero) - 1 <= LONG_MAX / static_cast<long long>(LunghezzaRecord);
}

void Segnala(std::string* errore, const std::string& testo) {
    if (errore != nullptr) {
        *errore = testo;
    }
}

} // namespace

BytesRecord CodificaRecord(const RecordChiamata& record) {
    BytesRecord bytes{};
    ScriviTesto(bytes, PosizioneData, LunghezzaData, record.DataRec);
    ScriviTesto(bytes, PosizioneOraInizio, LunghezzaOra, record.OraInizioRec);
    ScriviTesto(bytes, PosizioneOraFine, LunghezzaOra, record.OraFineRec);
    ScriviTesto(bytes, PosizioneDurata, LunghezzaOra, record.DurataRec);

    const auto scatti = static_cast<std::uint16_t>(record.ScattiRec);
    bytes[PosizioneScatti] = static_cast<unsigned char>(scatti & 0xFF);
    bytes[PosizioneScatti + 1] = static_cast<unsigned char>(scatti >> 8);

    const auto costo = std::bit_cast<std::uint64_t>(record.CostoRec);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[PosizioneCosto + i] = static_cast<unsigned char>((costo >> (8 * i)) & 0xFF);
    }
    return bytes;
}

RecordChiamata DecodificaRecord(const BytesRecord& bytes) {
    RecordChiamata record;
    record.DataRec = LeggiTesto(bytes, PosizioneData, LunghezzaData);
    record.OraInizioRec = LeggiTesto(bytes, PosizioneOraInizio, LunghezzaOra);
    record.OraFineRec = LeggiTesto(bytes, PosizioneOraFine, LunghezzaOra);
    record.DurataRec = LeggiTesto(bytes, PosizioneDurata, LunghezzaOra);

    const auto scatti = static_cast<std::uint16_t>(bytes[PosizioneScatti] |
                                                   (static_cast<unsigned>(bytes[PosizioneScatti + 1]) << 8));
    record.ScattiRec = static_cast<std::int16_t>(scatti);

    std::uint64_t costo = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        costo |= static_cast<std::uint64_t>(bytes[PosizioneCosto + i]) << (8 * i);
    }
    record.CostoRec = std::bit_cast<double>(costo);
    return record;
}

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

RegistroChiamate::~RegistroChiamate() {
    Chiudi();
}

bool RegistroChiamate::Apri(const std::filesystem::path& percorso, std::string* errore) {
    Chiudi();
    percorso_ = percorso;
    // Never "w+b" on a file that is there: it would wipe the log.
    file_ = ApriFile(percorso, false);
    int codice = errno;
    if (file_ == nullptr && codice == ENOENT) {
        file_ = ApriFile(percorso, true);
        codice = errno;
    }
    if (file_ == nullptr) {
        Segnala(errore, "Impossibile aprire il registro delle chiamate " + NomeFile(percorso) + ": " +
                            std::strerror(codice));
        return false;
    }
    return true;
}

bool RegistroChiamate::Scrivi(int numero, const RecordChiamata& record, std::string* errore) {
    const std::string intestazioneErrore =
        "Impossibile scrivere il registro delle chiamate " + NomeFile(percorso_);
    if (file_ == nullptr) {
        Segnala(errore, intestazioneErrore + ": il file non è aperto");
        return false;
    }
    if (!NumeroValido(numero)) {
        Segnala(errore,
                intestazioneErrore + ": numero di record non valido (" + std::to_string(numero) + ")");
        return false;
    }
    const long posizione = static_cast<long>(numero - 1) * static_cast<long>(LunghezzaRecord);
    const auto fallito = [&] {
        const int codice = errno;
        Segnala(errore, intestazioneErrore + ": " + std::strerror(codice));
        return false;
    };

    if (std::fseek(file_, 0, SEEK_END) != 0) {
        return fallito();
    }
    const long lunghezza = std::ftell(file_);
    if (lunghezza < 0) {
        return fallito();
    }
    if (lunghezza < posizione) {
        // Records skipped over get defined blank contents; a partial record at the end is replaced too.
        const BytesRecord vuoto = CodificaRecord(RecordIntestazione(0));
        long inizio = lunghezza / static_cast<long>(LunghezzaRecord) * static_cast<long>(LunghezzaRecord);
        if (std::fseek(file_, inizio, SEEK_SET) != 0) {
            return fallito();
        }
        for (; inizio < posizione; inizio += static_cast<long>(LunghezzaRecord)) {
            if (std::fwrite(vuoto.data(), 1, vuoto.size(), file_) != vuoto.size()) {
                return fallito();
            }
        }
    }

    const BytesRecord bytes = CodificaRecord(record);
    if (std::fseek(file_, posizione, SEEK_SET) != 0 ||
        std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || !SincronizzaSuDisco(file_)) {
        return fallito();
    }
    return true;
}

std::optional<RecordChiamata> RegistroChiamate::Leggi(int numero) {
    if (file_ == nullptr || !NumeroValido(numero)) {
        return std::nullopt;
    }
    const long posizione = static_cast<long>(numero - 1) * static_cast<long>(LunghezzaRecord);
    if (std::fseek(file_, posizione, SEEK_SET) != 0) {
        return std::nullopt;
    }
    BytesRecord bytes{};
    const std::size_t letti = std::fread(bytes.data(), 1, bytes.size(), file_);
    if (letti != bytes.size()) {
        std::clearerr(file_);
        return std::nullopt;
    }
    return DecodificaRecord(bytes);
}

long RegistroChiamate::RecordInteri() {
    if (file_ == nullptr || std::fseek(file_, 0, SEEK_END) != 0) {
        return 0;
    }
    const long lunghezza = std::ftell(file_);
    return lunghezza < 0 ? 0 : lunghezza / static_cast<long>(LunghezzaRecord);
}

void RegistroChiamate::Chiudi() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

} // namespace veltricanto
