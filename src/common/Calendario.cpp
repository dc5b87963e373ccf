#include "common/Calendario.h"

#include <algorithm>
#include <cstddef>

namespace veltricanto {

namespace {

// The last `cifre` digits of `valore` from `inizio` on, zeros in front: digit by digit, as a long log lists
// every call's date and times.
void ScriviCifre(char* inizio, int valore, int cifre) {
    for (int posizione = cifre - 1; posizione >= 0; --posizione, valore /= 10)
        inizio[posizione] = static_cast<char>('0' + valore % 10);
}

struct Numero {
    int valore;
    int cifre;
};

// Three numbers written over the zeros of `modello` ("0000-00-00", "00:00:00"), its separators kept: the
// first with its own count of digits, the other two with two each.
template <std::size_t Lunghezza>
void AggiungiTre(std::string& testo, const char (&modello)[Lunghezza], Numero primo, int secondo, int terzo) {
    char cifre[Lunghezza];
    std::copy(modello, modello + Lunghezza, cifre);
    ScriviCifre(cifre, primo.valore, primo.cifre);
    ScriviCifre(cifre + primo.cifre + 1, secondo, 2);
    ScriviCifre(cifre + primo.cifre + 4, terzo, 2);
    testo.append(cifre, Lunghezza - 1);
}

template <class Valore> std::string TestoDi(const Valore& valore) {
    std::string testo;
    AggiungiIso(testo, valore);
    return testo;
}

} // namespace

std::string TestoIso(const Giorno& giorno) {
    return TestoDi(giorno);
}

std::string TestoIso(const OraDelGiorno& ora) {
    return TestoDi(ora);
}

Giorno MeseCalendario::Ultimo() const {
    return GiornoDi(anno, mese, GiorniDelMese(mese, anno));
}

MeseCalendario MeseCalendario::Dopo(int mesi) const {
    const int indice = anno * 12 + (mese - 1) + mesi;
    return {indice / 12, indice % 12 + 1};
}

Giorno GiornoDopo(const Giorno& giorno) {
    return Giorno{std::chrono::sys_days{giorno} + std::chrono::days{1}};
}

Giorno GiornoPrima(const Giorno& giorno) {
    return Giorno{std::chrono::sys_days{giorno} - std::chrono::days{1}};
}

long GiorniTra(const Giorno& da, const Giorno& a) {
    const long giorni = (std::chrono::sys_days{a} - std::chrono::sys_days{da}).count() + 1;
    return giorni > 0 ? giorni : 0;
}

int GiorniDelMese(int mese, int anno) {
    static constexpr int Giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    return mese == 2 && bisestile ? 29 : Giorni[mese - 1];
}

void AggiungiIso(std::string& testo, const Giorno& giorno) {
    AggiungiTre(testo, "0000-00-00", {AnnoDi(giorno), 4}, MeseDi(giorno), NumeroDi(giorno));
}

void AggiungiIso(std::string& testo, const OraDelGiorno& ora) {
    AggiungiTre(testo, "00:00:00", {OreDi(ora), 2}, MinutiDi(ora), SecondiDi(ora));
}

} // namespace veltricanto
