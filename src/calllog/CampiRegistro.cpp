#include "calllog/CampiRegistro.h"

#include "calllog/RecordChiamata.h"
#include "common/Calendario.h"
#include "common/FormeTesto.h"

#include <charconv>
#include <cstddef>

namespace veltricanto {

namespace {

// The value of a digit, more than 9 for any other character. A long log reads a dozen of these a call,
// twice (listed and checked).
unsigned Cifra(char carattere) {
    return static_cast<unsigned>(static_cast<unsigned char>(carattere)) - unsigned{'0'};
}

// The two digits from `da` on as a number, or more than 99 when one of them is not a digit.
unsigned DueCifre(std::string_view testo, std::size_t da) {
    const unsigned decine = Cifra(testo[da]);
    const unsigned unita = Cifra(testo[da + 1]);
    return decine > 9 || unita > 9 ? 100 : decine * 10 + unita;
}

// Without the blanks or zero bytes that pad it.
std::string_view SenzaRiempimento(std::string_view testo) {
    while (!testo.empty() && (testo.back() == ' ' || testo.back() == '\0'))
        testo.remove_suffix(1);
    return testo;
}

struct TreParti {
    int prima;
    int seconda;
    int terza;
};

// "dd.dd.dd" or "dd:dd:dd"; with `unaCifraPossibile` also "d.dd.dd", the system's time text before 10
// o'clock.
std::optional<TreParti> LeggiOrario(std::string_view testo, bool unaCifraPossibile) {
    testo = SenzaRiempimento(testo);
    const std::size_t ore = unaCifraPossibile && testo.size() == 7 ? 1 : 2;
    if (testo.size() != ore + 6)
        return std::nullopt;
    const char separatore = testo[ore];
    if ((separatore != '.' && separatore != ':') || testo[ore + 3] != separatore)
        return std::nullopt;
    const unsigned prima = ore == 2 ? DueCifre(testo, 0) : Cifra(testo[0]);
    const unsigned seconda = DueCifre(testo, ore + 1);
    const unsigned terza = DueCifre(testo, ore + 4);
    if (prima > 99 || (ore == 1 && prima > 9) || seconda > 59 || terza > 59)
        return std::nullopt;
    return TreParti{static_cast<int>(prima), static_cast<int>(seconda), static_cast<int>(terza)};
}

} // namespace

std::optional<Giorno> LeggiDataRecord(std::string_view testo) {
    testo = SenzaRiempimento(testo);
    if (testo.size() != 10 || testo[4] != '/' || testo[7] != '/')
        return std::nullopt;
    const unsigned secolo = DueCifre(testo, 0);
    const unsigned annoDelSecolo = DueCifre(testo, 2);
    const unsigned mese = DueCifre(testo, 5);
    const unsigned giorno = DueCifre(testo, 8);
    if (secolo > 99 || annoDelSecolo > 99 || mese < 1 || mese > 12 || giorno < 1)
        return std::nullopt;
    const auto anno = static_cast<int>(secolo * 100 + annoDelSecolo);
    if (anno < 1 || static_cast<int>(giorno) > GiorniDelMese(static_cast<int>(mese), anno))
        return std::nullopt;
    return GiornoDi(anno, static_cast<int>(mese), static_cast<int>(giorno));
}

std::optional<OraDelGiorno> LeggiOraRecord(std::string_view testo) {
    const auto orario = LeggiOrario(testo, true);
    if (!orario || orario->prima > 23)
        return std::nullopt;
    return OraDi(orario->prima, orario->seconda, orario->terza);
}

std::optional<long> LeggiDurataRecord(std::string_view testo) {
    const auto orario = LeggiOrario(testo, false);
    if (!orario)
        return std::nullopt;
    return orario->prima * 3600L + orario->seconda * 60L + orario->terza;
}

CampiChiamata LeggiCampi(const RecordChiamata& record) {
    return {LeggiDataRecord(record.DataRec), LeggiOraRecord(record.OraInizioRec),
            LeggiOraRecord(record.OraFineRec), LeggiDurataRecord(record.DurataRec)};
}

std::string TestoLeggibile(std::string_view testo) {
    std::string leggibile;
    for (const char carattere : SenzaRiempimento(testo))
        leggibile += carattere >= ' ' && carattere <= '~' ? carattere : '?';
    return leggibile;
}

std::string DurataIso(long secondi) {
    std::string testo;
    AggiungiDurataIso(testo, secondi);
    return testo;
}

void AggiungiDurataIso(std::string& testo, long secondi) {
    // A sum of damaged durations may be negative: the sign goes before the whole duration.
    if (secondi < 0) {
        testo += '-';
        secondi = -secondi;
    }
    const long ore = secondi / 3600;
    const long minuti = secondi % 3600 / 60;
    // Without a text for each part: a long log gives every call's.
    testo += "PT";
    const auto parte = [&](long valore, char unita) {
        char cifre[24];
        const char* fine = std::to_chars(cifre, cifre + sizeof cifre, valore).ptr;
        testo.append(cifre, static_cast<std::size_t>(fine - cifre));
        testo += unita;
    };
    if (ore > 0)
        parte(ore, 'H');
    if (ore > 0 || minuti > 0)
        parte(minuti, 'M');
    parte(secondi % 60, 'S');
}

} // namespace veltricanto
