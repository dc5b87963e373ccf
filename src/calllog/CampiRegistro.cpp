#include "calllog/CampiRegistro.h"

#include "common/FormeTesto.h"
#include "common/Orologio.h"

#include <array>
#include <cstddef>

namespace veltricanto {

namespace {

// The digits at `posizioni`, or nothing when one of them is not a digit.
template <std::size_t N>
std::optional<int> Cifre(std::string_view testo, const std::array<std::size_t, N>& posizioni) {
    int valore = 0;
    for (const std::size_t posizione : posizioni) {
        const char carattere = testo[posizione];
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

// "dd.dd.dd" or "dd:dd:dd".
std::optional<TreParti> LeggiOrario(std::string_view testo) {
    testo = SenzaRiempimento(testo);
    if (testo.size() != 8 || testo[2] != testo[5] || (testo[2] != '.' && testo[2] != ':'))
        return std::nullopt;
    const auto prima = Cifre<2>(testo, {0, 1});
    const auto seconda = Cifre<2>(testo, {3, 4});
    const auto terza = Cifre<2>(testo, {6, 7});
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
    const auto anno = Cifre<4>(testo, {0, 1, 2, 3});
    const auto mese = Cifre<2>(testo, {5, 6});
    const auto giorno = Cifre<2>(testo, {8, 9});
    if (!anno || !mese || !giorno || *anno < 1 || *mese < 1 || *mese > 12 || *giorno < 1 ||
        *giorno > GiorniDelMese(*mese, *anno))
        return std::nullopt;
    return DataChiamata{*anno, *mese, *giorno};
}

std::optional<OrarioChiamata> LeggiOraRecord(std::string_view testo) {
    const auto orario = LeggiOrario(testo);
    if (!orario || orario->prima > 23)
        return std::nullopt;
    return OrarioChiamata{orario->prima, orario->seconda, orario->terza};
}

std::optional<long> LeggiDurataRecord(std::string_view testo) {
    const auto orario = LeggiOrario(testo);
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
