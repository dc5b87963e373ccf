// The call log costi.rec, open for the whole run: records written by number and on the disk before the meter
// goes on.
#include "calllog/RegistroChiamate.h"

#include "common/FormeTesto.h"
#include "platform/ApriFile.h"
#include "platform/SincronizzaFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iterator>

namespace veltricanto {

namespace {

// Opened so that the programs started with a call do not inherit the log.
std::FILE* ApriFile(const std::filesystem::path& percorso, bool crea) {
    return ApriFileNonEreditabile(percorso, crea ? "w+b" : "r+b");
}

// The record's byte offset must fit the file functions' long, which has 32 bits on Windows.
bool NumeroValido(long numero) {
    return numero >= 1 &&
           static_cast<long long>(numero) - 1 <= LONG_MAX / static_cast<long long>(LunghezzaRecord);
}

constexpr long RecordPerBlocco = 128;

void Segnala(std::string* errore, const std::string& testo) {
    if (errore != nullptr) {
        *errore = testo;
    }
}

} // namespace

RegistroChiamate::RegistroChiamate(std::filesystem::path percorso) : percorso_(std::move(percorso)) {}

RegistroChiamate::~RegistroChiamate() {
    Chiudi();
}

bool RegistroChiamate::Apri(std::string* errore) {
    Chiudi();
    // Never "w+b" on a file that is there: it would wipe the log.
    file_ = ApriFile(percorso_, false);
    int codice = errno;
    if (file_ == nullptr && codice == ENOENT) {
        file_ = ApriFile(percorso_, true);
        codice = errno;
    }
    if (file_ == nullptr) {
        Segnala(errore, "Impossibile aprire il registro delle chiamate " + TestoPercorso(percorso_) + ": " +
                            std::strerror(codice));
        return false;
    }
    // Unbuffered: a write that fails leaves nothing in a buffer to reach the file later, behind the record
    // cut back after it.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    daRiaprire_ = false;
    lunghezzaScritta_ = Lunghezza();
    ultimoRecord_ = UltimoRecordInUso(RecordInteri());
    const auto intestazione = Leggi(1);
    intestazioneNelFile_ = intestazione ? intestazione->ScattiRec : -1;
    return true;
}

bool RegistroChiamate::ScriviRecord(long numero, const RecordChiamata& record, std::string* errore) {
    DimenticaBlocco();
    const std::string intestazioneErrore =
        "Impossibile scrivere il registro delle chiamate " + TestoPercorso(percorso_);
    if (file_ == nullptr) {
        Segnala(errore, intestazioneErrore + ": il file non è aperto");
        return false;
    }
    if (!NumeroValido(numero)) {
        Segnala(errore,
                intestazioneErrore + ": numero di record non valido (" + std::to_string(numero) + ")");
        return false;
    }
    const long posizione = (numero - 1) * static_cast<long>(LunghezzaRecord);
    const long lunghezza = Lunghezza();
    const auto fallito = [&] {
        const int codice = errno;
        Segnala(errore, intestazioneErrore + ": " + std::strerror(codice));
        // Never a partial record: what a failed write left past the last whole record is cut away.
        const long intera =
            lunghezza / static_cast<long>(LunghezzaRecord) * static_cast<long>(LunghezzaRecord);
        if (lunghezza >= 0 && Lunghezza() > intera && AccorciaFile(file_, intera))
            lunghezzaScritta_ = std::min(lunghezzaScritta_, intera);
        return false;
    };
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
    lunghezzaScritta_ = std::max(lunghezzaScritta_, posizione + static_cast<long>(LunghezzaRecord));
    return true;
}

long RegistroChiamate::Lunghezza() {
    if (file_ == nullptr || std::fseek(file_, 0, SEEK_END) != 0)
        return -1;
    return std::ftell(file_);
}

bool RegistroChiamate::AncoraIlRegistro(std::string* avviso) {
    const std::string registro = "Il registro delle chiamate " + TestoPercorso(percorso_);
    if (!StessoFile(file_, percorso_)) {
        Segnala(avviso, registro +
                            " è stato cancellato, spostato o sostituito mentre Veltricanto lo usava: viene "
                            "riaperto (creato, se manca) e la chiamata vi è annotata dopo l'ultimo record.");
        return false;
    }
    const long lunghezza = Lunghezza();
    if (lunghezza >= 0 && lunghezza < lunghezzaScritta_) {
        Segnala(avviso, registro + " è stato accorciato mentre Veltricanto lo usava (" +
                            std::to_string(lunghezza) + " byte invece di " +
                            std::to_string(lunghezzaScritta_) +
                            "): viene riaperto e la chiamata vi è annotata dopo l'ultimo record intero.");
        return false;
    }
    return true;
}

bool RegistroChiamate::Riapri(std::string* errore) {
    const auto inSospeso = std::move(inSospeso_);
    if (!Apri(errore)) {
        inSospeso_ = inSospeso;
        daRiaprire_ = true;
        return false;
    }
    inSospeso_.clear();
    for (const auto& [numero, record] : inSospeso)
        inSospeso_.emplace(NuovoRecord(), record);
    return true;
}

bool RegistroChiamate::ScriviChiamata(long& numero, const RecordChiamata& record, std::string* errore,
                                      std::string* avviso) {
    inSospeso_[numero] = record;
    return ScriviInSospeso(errore, avviso, &numero);
}

bool RegistroChiamate::ScriviInSospeso(std::string* errore, std::string* avviso, long* numero) {
    if (inSospeso_.empty())
        return true;
    DimenticaBlocco();
    if (daRiaprire_ || (file_ != nullptr && !AncoraIlRegistro(avviso))) {
        const long posto =
            numero ? static_cast<long>(std::distance(inSospeso_.begin(), inSospeso_.find(*numero))) : 0;
        if (!Riapri(errore))
            return false;
        if (numero)
            *numero = std::next(inSospeso_.begin(), posto)->first;
    }
    // In order, so a record is never written past one still waiting, which would be left a blank.
    while (!inSospeso_.empty()) {
        const auto primo = inSospeso_.begin();
        if (!Scrivi(primo->first, primo->second, errore))
            return false;
        inSospeso_.erase(primo);
    }
    return true;
}

bool RegistroChiamate::Scrivi(long numero, const RecordChiamata& record, std::string* errore) {
    if (!ScriviRecord(numero, record, errore))
        return false;
    if (numero == 1)
        intestazioneNelFile_ = record.ScattiRec;
    // A call written past what the header says brings the header up to date, so a crash never leaves a header
    // that forgets the calls before it.
    if (numero >= 2 && numero <= ultimoRecord_ && intestazioneNelFile_ != ultimoRecord_)
        return ScriviIntestazione(errore);
    return true;
}

std::optional<RecordChiamata> RegistroChiamate::Leggi(long numero) {
    if (const auto attesa = inSospeso_.find(numero); attesa != inSospeso_.end())
        return attesa->second;
    if (file_ == nullptr || !NumeroValido(numero)) {
        return std::nullopt;
    }
    if (numero < primoDelBlocco_ || numero >= primoDelBlocco_ + bloccoRecord_) {
        // The block is centred on the record asked for, so a walk in either direction finds its next records.
        DimenticaBlocco();
        const long primo = std::max(1L, numero - RecordPerBlocco / 2);
        blocco_.resize(static_cast<std::size_t>(RecordPerBlocco) * LunghezzaRecord);
        if (std::fseek(file_, (primo - 1) * static_cast<long>(LunghezzaRecord), SEEK_SET) != 0) {
            return std::nullopt;
        }
        const std::size_t letti = std::fread(blocco_.data(), 1, blocco_.size(), file_);
        std::clearerr(file_);
        primoDelBlocco_ = primo;
        bloccoRecord_ = static_cast<long>(letti / LunghezzaRecord);
        if (numero >= primoDelBlocco_ + bloccoRecord_) {
            return std::nullopt; // past the last whole record
        }
    }
    BytesRecord bytes{};
    const auto inizio = blocco_.begin() + (numero - primoDelBlocco_) * static_cast<long>(LunghezzaRecord);
    std::copy(inizio, inizio + static_cast<long>(LunghezzaRecord), bytes.begin());
    return DecodificaRecord(bytes);
}

long RegistroChiamate::RecordInteri() {
    const long lunghezza = Lunghezza();
    return lunghezza < 0 ? 0 : lunghezza / static_cast<long>(LunghezzaRecord);
}

bool RegistroChiamate::ScriviIntestazione(std::string* errore) {
    return Scrivi(1, RecordIntestazione(static_cast<std::int16_t>(ultimoRecord_)), errore);
}

void RegistroChiamate::Chiudi() {
    DimenticaBlocco();
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

} // namespace veltricanto
