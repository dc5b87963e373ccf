#include "calllog/CampiRegistro.h"

#include "common/FormeTesto.h"
#include "common/Orologio.h"

#include <cstddef>

namespace veltricanto {

namespace {

// The `quante` digits from `da` on as a number, or nothing when one of them is not a digit.
std::optional<int> Cifre(std::string_view testo, std::size_t da, std::size_t quante) {
    int valore = 0;
    for (const char carattere : testo.substr(da, quante)) {
        if (carattere < '0' || carattere > '9')
            return std::nullopt;
        valore = valore * 10 + (carattere - '0');
    }
    return valore;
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
    const auto prima = Cifre(testo, 0, ore);
    const auto seconda = Cifre(testo, ore + 1, 2);
    const auto terza = Cifre(testo, ore + 4, 2);
    if (!prima || !seconda || !terza || *seconda > 59 || *terza > 59)
        return std::nullopt;
    return TreParti{*prima, *seconda, *terza};
}

// The last `cifre` digits of `valore` from `inizio` on, zeros in front: digit by digit, as a long log lists
// every call's date and times.
void ScriviCifre(char* inizio, int valore, int cifre) {
    for (int posizione = cifre - 1; posizione >= 0; --posizione, valore /= 10)
        inizio[posizione] = static_cast<char>('0' + valore % 10);
}

} // namespace

std::string DataChiamata::Iso() const {
    char testo[] = "0000-00-00";
    ScriviCifre(testo, anno, 4);
    ScriviCifre(testo + 5, mese, 2);
    ScriviCifre(testo + 8, giorno, 2);
    return testo;
}

std::string OrarioChiamata::Iso() const {
    char testo[] = "00:00:00";
    ScriviCifre(testo, ore, 2);
    ScriviCifre(testo + 3, minuti, 2);
    ScriviCifre(testo + 6, secondi, 2);
    return testo;
}

std::optional<DataChiamata> LeggiDataRecord(std::string_view testo) {
    testo = SenzaRiempimento(testo);
    if (testo.size() != 10 || testo[4] != '/' || testo[7] != '/')
        return std::nullopt;
    const auto anno = Cifre(testo, 0, 4);
    const auto mese = Cifre(testo, 5, 2);
    const auto giorno = Cifre(testo, 8, 2);
    if (!anno || !mese || !giorno || *anno < 1 || *mese < 1 || *mese > 12 || *giorno < 1 ||
        *giorno > GiorniDelMese(*mese, *anno))
        return std::nullopt;
    return DataChiamata{*anno, *mese, *giorno};
}

std::optional<OrarioChiamata> LeggiOraRecord(std::string_view testo) {
    const auto orario = LeggiOrario(testo, true);
    if (!orario || orario->prima > 23)
        return std::nullopt;
    return OrarioChiamata{orario->prima, orario->seconda, orario->terza};
}

std::optional<long> LeggiDurataRecord(std::string_view testo) {
    const auto orario = LeggiOrario(testo, false);
    if (!orario)
        return std::nullopt;
    return orario->prima * 3600L + orario->seconda * 60L + orario->terza;
}

std::string TestoLeggibile(std::string_view testo) {
    std::string leggibile;
    for (const char carattere : SenzaRiempimento(testo))
        leggibile += carattere >= ' ' && carattere <= '~' ? carattere : '?';
    return leggibile;
}

std::string DurataIso(long secondi) {
    // A sum of damaged durations may be negative: the sign goes before the whole duration.
    if (secondi < 0)
        return "-" + DurataIso(-secondi);
    const long ore = secondi / 3600;
    const long minuti = secondi % 3600 / 60;
    std::string testo = "PT";
    if (ore > 0)
        testo += TestoIntero(ore) + "H";
    if (ore > 0 || minuti > 0)
        testo += TestoIntero(minuti) + "M";
    return testo + TestoIntero(secondi % 60) + "S";
}

} // namespace veltricanto
