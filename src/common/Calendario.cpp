#include "common/Calendario.h"

namespace veltricanto {

namespace {

// The last `cifre` digits of `valore` from `inizio` on, zeros in front: digit by digit, as a long log lists
// every call's date and times.
void ScriviCifre(char* inizio, int valore, int cifre) {
    for (int posizione = cifre - 1; posizione >= 0; --posizione, valore /= 10)
        inizio[posizione] = static_cast<char>('0' + valore % 10);
}

} // namespace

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

std::string TestoIso(const Giorno& giorno) {
    std::string testo;
    AggiungiIso(testo, giorno);
    return testo;
}

void AggiungiIso(std::string& testo, const Giorno& giorno) {
    char cifre[] = "0000-00-00";
    ScriviCifre(cifre, AnnoDi(giorno), 4);
    ScriviCifre(cifre + 5, MeseDi(giorno), 2);
    ScriviCifre(cifre + 8, NumeroDi(giorno), 2);
    testo.append(cifre, sizeof cifre - 1);
}

std::string TestoIso(const OraDelGiorno& ora) {
    std::string testo;
    AggiungiIso(testo, ora);
    return testo;
}

void AggiungiIso(std::string& testo, const OraDelGiorno& ora) {
    char cifre[] = "00:00:00";
    ScriviCifre(cifre, OreDi(ora), 2);
    ScriviCifre(cifre + 3, MinutiDi(ora), 2);
    ScriviCifre(cifre + 6, SecondiDi(ora), 2);
    testo.append(cifre, sizeof cifre - 1);
}

} // namespace veltricanto
