#include "common/FormeTesto.h"

#include "common/ValoreNumerico.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace veltricanto {

namespace {

// The decimal digits of a finite value's magnitude and the power of ten of the first (302.26 is "30226" and
// 2): the fewest that read back as the value, or with `significative` the value rounded to that many digits
// (trailing zeros kept). Held in place: a long log writes a cost for every call.
struct CifreDecimali {
    char cifre[32];
    std::size_t quante = 0;
    int esponente = 0;
    std::string_view Cifre() const { return {cifre, quante}; }
};

CifreDecimali CifreDecimaliDi(double grandezza, int significative = 0) {
    char buffer[64];
    const auto esito = significative > 0 ? std::to_chars(buffer, buffer + sizeof buffer, grandezza,
                                                         std::chars_format::scientific, significative - 1)
                                         : std::to_chars(buffer, buffer + sizeof buffer, grandezza,
                                                         std::chars_format::scientific);
    CifreDecimali decimali;
    const char* carattere = buffer;
    for (; carattere != esito.ptr && *carattere != 'e'; ++carattere)
        if (*carattere != '.' && decimali.quante < sizeof decimali.cifre)
            decimali.cifre[decimali.quante++] = *carattere;
    if (carattere != esito.ptr && *++carattere == '+')
        ++carattere;
    std::from_chars(carattere, esito.ptr, decimali.esponente);
    return decimali;
}

std::string_view SenzaZeriFinali(std::string_view cifre) {
    const std::size_t ultimaUtile = cifre.find_last_not_of('0');
    return cifre.substr(0, ultimaUtile == std::string_view::npos ? 0 : ultimaUtile + 1);
}

// The magnitude of a finite value in positional notation, rounded to 15 significant digits, without trailing
// zeros after the separator: "302.26", "0.3", "127". Built from the scientific digits, so that no size of
// number ever turns into an exponent and the machine's locale plays no part.
void AggiungiCifrePosizionali(std::string& testo, double grandezza, char separatore) {
    // The shortest digits of a normal double, when there are no more than 15 of them, are those of the value
    // rounded to 15 (the double's own precision is finer than 15 digits): the common case, and much quicker
    // to find. A subnormal one has fewer bits, and is rounded.
    CifreDecimali decimali = CifreDecimaliDi(grandezza);
    if (decimali.quante > static_cast<std::size_t>(CifreSignificative) ||
        !(std::isnormal(grandezza) || grandezza == 0))
        decimali = CifreDecimaliDi(grandezza, CifreSignificative);
    const std::string_view cifre = decimali.Cifre();
    const int esponente = decimali.esponente;

    if (esponente >= 0) {
        const auto lunghezzaIntera = static_cast<std::size_t>(esponente) + 1;
        if (lunghezzaIntera >= cifre.size()) {
            testo += cifre;
            testo.append(lunghezzaIntera - cifre.size(), '0');
            return;
        }
        testo += cifre.substr(0, lunghezzaIntera);
        const std::string_view frazione = SenzaZeriFinali(cifre.substr(lunghezzaIntera));
        if (!frazione.empty()) {
            testo += separatore;
            testo += frazione;
        }
        return;
    }
    testo += '0';
    const std::string_view significative = SenzaZeriFinali(cifre);
    if (significative.empty())
        return;
    testo += separatore;
    testo.append(static_cast<std::size_t>(-esponente - 1), '0');
    testo += significative;
}

std::string CifrePosizionali(double grandezza, char separatore) {
    std::string testo;
    AggiungiCifrePosizionali(testo, grandezza, separatore);
    return testo;
}

// Infinities and NaN are outside use; they get the standard library's readable spelling.
std::string TestoNonFinito(double valore) {
    char buffer[16];
    const auto esito = std::to_chars(buffer, buffer + sizeof buffer, valore);
    return std::string(buffer, esito.ptr);
}

// The value of the decimal digits to_chars wrote: the one rounding the text forms make, read as the number
// it is, so a figure given as a number is the one shown.
double ValoreDelleCifre(const char* inizio, const char* fine) {
    double valore = 0;
    std::from_chars(inizio, fine, valore);
    return valore;
}

} // namespace

double ArrotondaPari(double valore) {
    // Under the default rounding mode nearbyint rounds halves to the even neighbour.
    return std::nearbyint(valore);
}

double ArrotondaDecimali(double valore, int decimali) {
    if (!std::isfinite(valore))
        return valore;
    // Room for the 309 whole digits of the largest double, the sign, the point and the decimals.
    std::string cifre(320 + static_cast<std::size_t>(decimali), '\0');
    const auto esito =
        std::to_chars(cifre.data(), cifre.data() + cifre.size(), valore, std::chars_format::fixed, decimali);
    return ValoreDelleCifre(cifre.data(), esito.ptr);
}

double ArrotondaCifreSignificative(double valore) {
    if (!std::isfinite(valore))
        return valore;
    char cifre[64];
    const auto esito = std::to_chars(cifre, cifre + sizeof cifre, valore, std::chars_format::scientific,
                                     CifreSignificative - 1);
    return ValoreDelleCifre(cifre, esito.ptr);
}

std::string TestoContatore(double valore) {
    if (!std::isfinite(valore)) {
        return TestoNonFinito(valore);
    }
    // -0 is not negative: it shows as a blank and 0.
    if (valore < 0) {
        return "-" + CifrePosizionali(-valore, '.');
    }
    return " " + CifrePosizionali(valore == 0 ? 0.0 : valore, '.');
}

std::string AlmenoDueCifre(long valore) {
    const std::string cifre = std::to_string(valore < 0 ? 0UL - static_cast<unsigned long>(valore)
                                                        : static_cast<unsigned long>(valore));
    return (valore < 0 ? "-" : "") + (cifre.size() < 2 ? "0" + cifre : cifre);
}

std::optional<std::string> CifreRaggruppate(std::string_view testo) {
    std::vector<std::string_view> gruppi;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i <= testo.size(); ++i) {
        if (i < testo.size() && Cifra(testo[i]))
            continue;
        if (i < testo.size() && testo[i] != '.' && testo[i] != ' ')
            return std::nullopt;
        gruppi.push_back(testo.substr(inizio, i - inizio));
        inizio = i + 1;
    }
    std::string cifre;
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        const std::size_t lunghezza = gruppi[i].size();
        const bool giusto = gruppi.size() == 1 ? lunghezza >= 1
                            : i == 0           ? lunghezza >= 1 && lunghezza <= 3
                                               : lunghezza == 3;
        if (!giusto)
            return std::nullopt;
        cifre += gruppi[i];
    }
    return cifre;
}

std::string Citazione(std::string_view testo, std::size_t massimo) {
    if (testo.size() <= massimo)
        return "«" + std::string(testo) + "»";
    std::size_t fine = massimo;
    while (fine > 0 && (static_cast<unsigned char>(testo[fine]) & 0xC0) == 0x80)
        --fine;
    return "«" + std::string(testo.substr(0, fine)) + "...»";
}

std::string TestoIntero(long long valore) {
    return std::to_string(valore);
}

std::string TestoSemplice(double valore, char separatoreDecimale) {
    std::string testo;
    AggiungiTestoSemplice(testo, valore, separatoreDecimale);
    return testo;
}

void AggiungiTestoSemplice(std::string& testo, double valore, char separatoreDecimale) {
    if (!std::isfinite(valore)) {
        testo += TestoNonFinito(valore);
    } else if (valore < 0) {
        testo += '-';
        AggiungiCifrePosizionali(testo, -valore, separatoreDecimale);
    } else {
        AggiungiCifrePosizionali(testo, valore == 0 ? 0.0 : valore, separatoreDecimale);
    }
}

std::string FormatoNumerico(double valore, std::string_view modello, char separatoreDecimale) {
    if (!std::isfinite(valore)) {
        return TestoNonFinito(valore);
    }

    const std::size_t posizionePunto = modello.find('.');
    const bool conSeparatore = posizionePunto != std::string_view::npos;
    const std::string_view modelloIntero = modello.substr(0, posizionePunto);
    const std::string_view modelloDecimali =
        conSeparatore ? modello.substr(posizionePunto + 1) : std::string_view{};

    // to_chars rounds the exact binary value, an exact half to the even neighbour.
    // Room for the 309 whole digits of the largest double, the separator and the decimals.
    std::string buffer(320 + modelloDecimali.size(), '\0');
    const auto esito = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(valore),
                                     std::chars_format::fixed, static_cast<int>(modelloDecimali.size()));
    const std::string_view arrotondato(buffer.data(), static_cast<std::size_t>(esito.ptr - buffer.data()));
    const std::size_t puntoArrotondato = arrotondato.find('.');
    const std::string_view cifreIntere = arrotondato.substr(0, puntoArrotondato);
    const std::string_view cifreDecimali = puntoArrotondato == std::string_view::npos
                                               ? std::string_view{}
                                               : arrotondato.substr(puntoArrotondato + 1);

    // Whole part, aligned on the right: a digit is written once it is significant or its place, or a place to
    // its left, is a '0' of the pattern. Extra digits beyond the pattern are written whole.
    const std::size_t inizioSignificative = cifreIntere.find_first_not_of('0');
    const std::string_view significative = inizioSignificative == std::string_view::npos
                                               ? std::string_view{}
                                               : cifreIntere.substr(inizioSignificative);
    std::string intera;
    bool obbligata = false;
    const std::size_t posti = std::max(modelloIntero.size(), significative.size());
    for (std::size_t posto = posti; posto-- > 0;) {
        // posto counts places from the right, 0 being the units.
        const bool nelModello = posto < modelloIntero.size();
        if (nelModello && modelloIntero[modelloIntero.size() - 1 - posto] == '0') {
            obbligata = true;
        }
        if (posto < significative.size()) {
            intera += significative[significative.size() - 1 - posto];
        } else if (obbligata) {
            intera += '0';
        }
    }

    // Decimals, aligned on the left: written up to the last nonzero digit or the last '0' of the pattern.
    std::size_t finoA = 0;
    for (std::size_t i = 0; i < modelloDecimali.size(); ++i) {
        if (modelloDecimali[i] == '0' || (i < cifreDecimali.size() && cifreDecimali[i] != '0')) {
            finoA = i + 1;
        }
    }
    const std::string decimali(cifreDecimali.substr(0, finoA));

    std::string testo = intera;
    if (conSeparatore) {
        testo += separatoreDecimale;
        testo += decimali;
    }
    // A value that rounds to zero carries no sign.
    const bool tuttoZero = arrotondato.find_first_not_of("0.") == std::string_view::npos;
    return valore < 0 && !tuttoZero ? "-" + testo : testo;
}

TempoLetto LeggiTempo(std::string_view testoOrario) {
    // Digit by digit, from the right: the seconds, then the minutes, then the hours, so that no text can
    // overflow a number.
    constexpr long long OreMassime = 999'999'999'999'999'999;
    TempoLetto tempo;
    long long peso = 1;
    int posto = 0;
    for (auto carattere = testoOrario.rbegin(); carattere != testoOrario.rend(); ++carattere) {
        if (*carattere < '0' || *carattere > '9')
            continue;
        const int cifra = *carattere - '0';
        if (posto < 2) {
            tempo.secondi += cifra * (posto == 0 ? 1 : 10);
        } else if (posto < 4) {
            tempo.minuti += cifra * (posto == 2 ? 1 : 10);
        } else if (peso <= OreMassime / 10 + 1) {
            tempo.ore += cifra * peso;
            peso *= 10;
        }
        ++posto;
    }
    return tempo;
}

std::string FormatoOrario(const TempoLetto& tempo) {
    std::string testo;
    AggiungiFormatoOrario(testo, tempo);
    return testo;
}

void AggiungiFormatoOrario(std::string& uscita, const TempoLetto& tempo) {
    // In one buffer: a long log shows three a call.
    char testo[32];
    char* fine = testo;
    if (tempo.ore < 10)
        *fine++ = '0';
    fine = std::to_chars(fine, testo + 24, tempo.ore).ptr;
    for (const int parte : {tempo.minuti, tempo.secondi}) {
        *fine++ = ':';
        *fine++ = static_cast<char>('0' + parte / 10);
        *fine++ = static_cast<char>('0' + parte % 10);
    }
    uscita.append(testo, fine);
}

std::string FormatoOrario(std::string_view testoOrario) {
    return FormatoOrario(LeggiTempo(testoOrario));
}

std::string TestoPercorso(const std::filesystem::path& percorso) {
    const std::u8string utf8 = percorso.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::string_view SenzaBlanchi(std::string_view testo) {
    const auto primo = testo.find_first_not_of(" \t");
    if (primo == std::string_view::npos)
        return {};
    const auto ultimo = testo.find_last_not_of(" \t");
    return testo.substr(primo, ultimo - primo + 1);
}

std::string_view Pezzo(std::string_view testo, std::size_t da, std::size_t quanti) {
    return da < testo.size() ? testo.substr(da, quanti) : std::string_view{};
}

long NumeroIn(std::string_view testo, std::size_t da, std::size_t quanti) {
    return static_cast<long>(ValoreNumerico(Pezzo(testo, da, quanti)));
}

char Minuscola(char carattere) {
    return carattere >= 'A' && carattere <= 'Z' ? static_cast<char>(carattere - 'A' + 'a') : carattere;
}

void DurataSommata::Aggiungi(long ore, long minuti, long secondi) {
    ore_ += ore;
    minuti_ += minuti;
    secondi_ += secondi;
    // One carry per addition, as the totals have always been summed.
    if (secondi_ >= 60) {
        secondi_ -= 60;
        ++minuti_;
    }
    if (minuti_ >= 60) {
        minuti_ -= 60;
        ++ore_;
    }
}

std::string DurataSommata::Testo() const {
    return AlmenoDueCifre(ore_) + ":" + AlmenoDueCifre(minuti_) + ":" + AlmenoDueCifre(secondi_);
}

} // namespace veltricanto
