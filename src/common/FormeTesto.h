// The text forms in which the program writes numbers and times.
#pragma once

#include "common/Traduzione.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto {

// The twelve Italian month names, "Gennaio" at index 0; shown in the language in use through
// Traduci("Mesi", ...).
inline constexpr std::array<std::string_view, 12> NomiMesi = {
    TESTO_TRADUCIBILE("Mesi", "Gennaio"),   TESTO_TRADUCIBILE("Mesi", "Febbraio"),
    TESTO_TRADUCIBILE("Mesi", "Marzo"),     TESTO_TRADUCIBILE("Mesi", "Aprile"),
    TESTO_TRADUCIBILE("Mesi", "Maggio"),    TESTO_TRADUCIBILE("Mesi", "Giugno"),
    TESTO_TRADUCIBILE("Mesi", "Luglio"),    TESTO_TRADUCIBILE("Mesi", "Agosto"),
    TESTO_TRADUCIBILE("Mesi", "Settembre"), TESTO_TRADUCIBILE("Mesi", "Ottobre"),
    TESTO_TRADUCIBILE("Mesi", "Novembre"),  TESTO_TRADUCIBILE("Mesi", "Dicembre")};

// A path as UTF-8, so a message names the file the same way on every system.
std::string TestoPercorso(const std::filesystem::path& percorso);

// The text without the blanks and tabs around it.
std::string_view SenzaBlanchi(std::string_view testo);

// Characters `da` to `da + quanti - 1`, counted from 0, or as many of them as the text has: fields read by
// position, whatever they hold.
std::string_view Pezzo(std::string_view testo, std::size_t da, std::size_t quanti);

// The number held in those characters, read as every number held as text is (ValoreNumerico).
long NumeroIn(std::string_view testo, std::size_t da, std::size_t quanti);

// 'A' to 'Z' as 'a' to 'z', every other byte as it is: names compared as the system's profile files compare
// them, whatever the machine's locale.
char Minuscola(char carattere);

// A decimal digit, whatever the locale.
inline bool Cifra(char carattere) {
    return carattere >= '0' && carattere <= '9';
}

// A text the user typed, quoted in a message: «…», a long one cut after `massimo` bytes (never inside a UTF-8
// character) and marked with "...".
std::string Citazione(std::string_view testo, std::size_t massimo);

// The digits of a whole number written alone or in groups of three after a first group of one to three,
// parted by one dot or one blank, as lire are written ("50000", "50.000", "1 000 000"); nothing for any other
// text.
std::optional<std::string> CifreRaggruppate(std::string_view testo);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, -1.5 -> -2).
double ArrotondaPari(double valore);

// The significant digits of a plain number text and of the meter's number text.
inline constexpr int CifreSignificative = 15;

// The value a text form shows, as a number, for outputs that give numbers: rounded to `decimali` decimals as
// FormatoNumerico rounds it (0.755 with "###.##" shows .76, and is 0.76), or to the 15 significant digits of
// TestoSemplice. Infinities and NaN stay as they are.
double ArrotondaDecimali(double valore, int decimali);
double ArrotondaCifreSignificative(double valore);

// The meter's number text (Durata, CostoL, CostoTot): a blank before a value that is not negative, "-" before
// a negative one, "." as separator, at most 15 significant digits, no trailing zeros: " 127", " 151.13",
// "-1".
std::string TestoContatore(double valore);

// Digits of a whole number, "-" before a negative one: "12", "-3".
std::string TestoIntero(long long valore);

// A whole number with at least two digits, a zero in front when needed: "07", "59", "123", "-05".
std::string AlmenoDueCifre(long valore);

// Plain number text: the given decimal separator, only the decimals the value has, at most 15 significant
// digits, no blank: 151.13 is "151,13" with a decimal comma.
std::string TestoSemplice(double valore, char separatoreDecimale);
// The same, added to `testo`: a long list writes one a line.
void AggiungiTestoSemplice(std::string& testo, double valore, char separatoreDecimale);

// A number pattern of '0' (digit always written), '#' (digit written only when significant) and at most one
// '.' (the given separator, always written): "000", "000.00", "0000000.00", "###.##", "#######.##". The value
// is rounded to the pattern's decimals; a whole part longer than the pattern is written whole.
std::string FormatoNumerico(double valore, std::string_view modello, char separatoreDecimale);

// A stored time text as the time pattern reads it: its digits in order as one whole number, the last two the
// seconds, the two before them the minutes, the rest the hours ("9.05.03" is 9, 5 and 3; "ab" is 0, 0, 0).
// Hours beyond 18 digits, which no field of the call log holds, are not told apart.
struct TempoLetto {
    long long ore = 0;
    int minuti = 0;
    int secondi = 0;
    bool operator==(const TempoLetto&) const = default;
};
TempoLetto LeggiTempo(std::string_view testoOrario);

// Written with the time pattern "00:00:00": "09:05:03", "123:05:07".
std::string FormatoOrario(const TempoLetto& tempo);
void AggiungiFormatoOrario(std::string& testo, const TempoLetto& tempo);
// A stored time text read and written so: "9.05.03" -> "09:05:03".
std::string FormatoOrario(std::string_view testoOrario);

// Hours, minutes and seconds summed apart, with one carry of 60 seconds and then of 60 minutes after each
// addition.
class DurataSommata {
  public:
    void Aggiungi(long ore, long minuti, long secondi);
    long Ore() const { return ore_; }
    long Minuti() const { return minuti_; }
    long Secondi() const { return secondi_; }
    long long InSecondi() const { return ore_ * 3600LL + minuti_ * 60LL + secondi_; }
    // Each part with at least two digits, joined by ":": "01:07:09", "123:07:09".
    std::string Testo() const;

  private:
    long ore_ = 0;
    long minuti_ = 0;
    long secondi_ = 0;
};

} // namespace veltricanto
