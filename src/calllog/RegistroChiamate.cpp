// The call log costi.rec, open for the whole run: records written by number and on the disk before the meter
// goes on.
#include "calllog/RegistroChiamate.h"

#include "common/Traduzione.h"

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

// Opened so that the programs started with a call do not inherit the log, and never through a link another
// user planted under its name.
std::FILE* ApriFile(const std::filesystem::path& percorso, bool crea, bool& collegamentoAltrui) {
    return ApriFileSenzaCollegamentiAltrui(percorso, crea, collegamentoAltrui);
}

// The record's byte offset must fit the file functions' long, which has 32 bits on Windows.
bool NumeroValido(long numero) {
    return numero >= 1 &&
           static_cast<long long>(numero) - 1 <= LONG_MAX / static_cast<long long>(LunghezzaRecord);
}

constexpr long RecordPerBlocco = 128;

} // namespace

RegistroChiamate::RegistroChiamate(std::filesystem::path percorso) : percorso_(std::move(percorso)) {}

RegistroChiamate::~RegistroChiamate() {
    Chiudi();
}

Risultato RegistroChiamate::Apri() {
    Chiudi();
    // Never made anew over a file that is there: it would wipe the log.
    bool collegamentoAltrui = false;
    file_ = ApriFile(percorso_, false, collegamentoAltrui);
    int codice = errno;
    if (file_ == nullptr && codice == ENOENT && !collegamentoAltrui) {
        file_ = ApriFile(percorso_, true, collegamentoAltrui);
        codice = errno;
    }
    if (collegamentoAltrui) {
        std::error_code errore;
        const std::filesystem::path destinazione = std::filesystem::read_symlink(percorso_, errore);
        return Risultato::Fallito(Componi(
            Traduci("Registro", "Impossibile aprire il registro delle chiamate %1: al suo posto c'è un "
                                "collegamento simbolico a %2 di un altro utente, e Veltricanto non lo "
                                "segue, perché scriverebbe le chiamate nel file a cui porta"),
            {TestoPercorso(percorso_), TestoPercorso(destinazione)}));
    }
    if (file_ == nullptr) {
        return Risultato::Fallito(
            Componi(Traduci("Registro", "Impossibile aprire il registro delle chiamate %1: %2"),
                    {TestoPercorso(percorso_), std::strerror(codice)}));
    }
    // Unbuffered: a write that fails leaves nothing in a buffer to reach the file later, behind the record
    // cut back after it.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    daRiaprire_ = false;
    lunghezzaScritta_ = Lunghezza();
    ultimoRecord_ = UltimoRecordInUso(RecordInteri());
    const auto intestazione = Leggi(1);
    intestazioneNelFile_ = intestazione ? intestazione->ScattiRec : -1;
    return {};
}

Risultato RegistroChiamate::ScriviRecord(long numero, const RecordChiamata& record) {
    DimenticaBlocco();
    const std::string registro = TestoPercorso(percorso_);
    if (file_ == nullptr)
        return Risultato::Fallito(Componi(
            Traduci("Registro", "Impossibile scrivere il registro delle chiamate %1: il file non è aperto"),
            {registro}));
    if (!NumeroValido(numero))
        return Risultato::Fallito(
            Componi(Traduci("Registro", "Impossibile scrivere il registro delle chiamate "
                                        "%1: numero di record non valido (%2)"),
                    {registro, std::to_string(numero)}));
    const long posizione = (numero - 1) * static_cast<long>(LunghezzaRecord);
    const long lunghezza = Lunghezza();
    const auto fallito = [&] {
        const int codice = errno;
        // Never a partial record: what a failed write left past the last whole record is cut away.
        const long intera =
            lunghezza / static_cast<long>(LunghezzaRecord) * static_cast<long>(LunghezzaRecord);
        if (lunghezza >= 0 && Lunghezza() > intera && AccorciaFile(file_, intera))
            lunghezzaScritta_ = std::min(lunghezzaScritta_, intera);
        return Risultato::Fallito(
            Componi(Traduci("Registro", "Impossibile scrivere il registro delle chiamate %1: %2"),
                    {registro, std::strerror(codice)}));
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
    return {};
}

long RegistroChiamate::Lunghezza() {
    if (file_ == nullptr || std::fseek(file_, 0, SEEK_END) != 0)
        return -1;
    return std::ftell(file_);
}

std::optional<std::string> RegistroChiamate::NonPiuIlRegistro() {
    const std::string registro = TestoPercorso(percorso_);
    if (!StessoFile(file_, percorso_)) {
        return Componi(Traduci("Registro",
                               "Il registro delle chiamate %1 è stato cancellato, spostato o sostituito "
                               "mentre Veltricanto lo usava: viene riaperto (creato, se manca) e la "
                               "chiamata vi è annotata dopo l'ultimo record."),
                       {registro});
    }
    const long lunghezza = Lunghezza();
    if (lunghezza >= 0 && lunghezza < lunghezzaScritta_) {
        return Componi(Traduci("Registro",
                               "Il registro delle chiamate %1 è stato accorciato mentre Veltricanto lo "
                               "usava (%2 byte invece di %3): viene riaperto e la chiamata vi è "
                               "annotata dopo l'ultimo record intero."),
                       {registro, std::to_string(lunghezza), std::to_string(lunghezzaScritta_)});
    }
    return std::nullopt;
}

Risultato RegistroChiamate::Riapri() {
    const auto inSospeso = std::move(inSospeso_);
    if (Risultato aperto = Apri(); !aperto) {
        inSospeso_ = inSospeso;
        daRiaprire_ = true;
        return aperto;
    }
    inSospeso_.clear();
    for (const auto& [numero, record] : inSospeso)
        inSospeso_.emplace(NuovoRecord(), record);
    return {};
}

bool RegistroChiamate::DaRiaprire(std::optional<std::string>& perche) {
    if (!daRiaprire_ && file_ != nullptr)
        perche = NonPiuIlRegistro();
    return daRiaprire_ || perche;
}

RegistroChiamate::EsitoScrittura RegistroChiamate::Ritrova() {
    EsitoScrittura esito;
    std::optional<std::string> perche;
    DimenticaBlocco();
    if (DaRiaprire(perche)) {
        esito.avviso = perche.value_or("");
        esito.scritto = Riapri();
    }
    return esito;
}

RegistroChiamate::EsitoScrittura RegistroChiamate::ScriviChiamata(long& numero,
                                                                  const RecordChiamata& record) {
    inSospeso_[numero] = record;
    return ScriviInSospeso(&numero);
}

RegistroChiamate::EsitoScrittura RegistroChiamate::ScriviInSospeso(long* numero) {
    EsitoScrittura esito;
    if (inSospeso_.empty())
        return esito;
    DimenticaBlocco();
    std::optional<std::string> cambiato;
    if (DaRiaprire(cambiato)) {
        esito.avviso = cambiato.value_or("");
        const long posto =
            numero ? static_cast<long>(std::distance(inSospeso_.begin(), inSospeso_.find(*numero))) : 0;
        esito.scritto = Riapri();
        if (!esito.scritto)
            return esito;
        if (numero)
            *numero = std::next(inSospeso_.begin(), posto)->first;
    }
    // In order, so a record is never written past one still waiting, which would be left a blank.
    while (!inSospeso_.empty()) {
        const auto primo = inSospeso_.begin();
        esito.scritto = Scrivi(primo->first, primo->second);
        if (!esito.scritto)
            return esito;
        inSospeso_.erase(primo);
    }
    return esito;
}

Risultato RegistroChiamate::Scrivi(long numero, const RecordChiamata& record) {
    if (Risultato scritto = ScriviRecord(numero, record); !scritto)
        return scritto;
    if (numero == 1)
        intestazioneNelFile_ = record.ScattiRec;
    // A call written past what the header says brings the header up to date, so a crash never leaves a header
    // that forgets the calls before it.
    if (numero >= 2 && numero <= ultimoRecord_ && intestazioneNelFile_ != ultimoRecord_)
        return ScriviIntestazione();
    return {};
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
    return DecodificaRecordDa(blocco_, static_cast<std::size_t>(numero - primoDelBlocco_));
}

long RegistroChiamate::RecordInteri() {
    const long lunghezza = Lunghezza();
    return lunghezza < 0 ? 0 : lunghezza / static_cast<long>(LunghezzaRecord);
}

Risultato RegistroChiamate::ScriviIntestazione() {
    return Scrivi(1, RecordIntestazione(static_cast<std::int16_t>(ultimoRecord_)));
}

void RegistroChiamate::Chiudi() {
    DimenticaBlocco();
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

} // namespace veltricanto
