#include "common/Orologio.h"

#include "common/FormeTesto.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace veltricanto {

namespace {

// The last `cifre` digits of a number, zeros in front: a year 1996 with two digits is "96".
std::string Cifre(int valore, std::size_t cifre) {
    std::string testo = std::to_string(valore < 0 ? -valore : valore);
    if (testo.size() < cifre) {
        testo.insert(0, cifre - testo.size(), '0');
    } else {
        testo.erase(0, testo.size() - cifre);
    }
    return testo;
}

} // namespace

std::string TestoOra(const DataOra& momento) {
    return Cifre(momento.ore, 2) + "." + Cifre(momento.minuti, 2) + "." + Cifre(momento.secondi, 2);
}

std::string TestoOraFascia(const DataOra& momento) {
    return Cifre(momento.ore, 2) + "." + Cifre(momento.minuti, 2);
}

std::string DataRegistro(const DataOra& momento) {
    return Cifre(momento.anno, 4) + "/" + Cifre(momento.mese, 2) + "/" + Cifre(momento.giorno, 2);
}

std::string DataSalvata(const DataOra& momento) {
    return Cifre(momento.mese, 2) + "-" + Cifre(momento.giorno, 2) + "-" + Cifre(momento.anno, 4);
}

std::string DataSchermo(const DataOra& momento) {
    return Cifre(momento.giorno, 2) + "/" + Cifre(momento.mese, 2) + "/" + Cifre(momento.anno, 2);
}

std::string DataSchermoDaSalvata(std::string_view salvata) {
    // By position, whatever the characters are: a damaged date shows damaged rather than failing.
    std::string testo(Pezzo(salvata, 3, 2));
    testo += '/';
    testo += Pezzo(salvata, 0, 2);
    testo += '/';
    testo += Pezzo(salvata, 8, 2);
    return testo;
}

DataOra Orologio::Sposta(const DataOra& momento, long long millisecondi) {
    using namespace std::chrono;
    const sys_days giorno{year{momento.anno} / month{static_cast<unsigned>(momento.mese)} /
                          day{static_cast<unsigned>(momento.giorno)}};
    const sys_time<milliseconds> istante = giorno + hours{momento.ore} + minutes{momento.minuti} +
                                           seconds{momento.secondi} + milliseconds{momento.millisecondi} +
                                           milliseconds{millisecondi};
    const auto secondo = floor<seconds>(istante);
    const auto nuovoGiorno = floor<days>(secondo);
    const year_month_day data{nuovoGiorno};
    const hh_mm_ss ora{secondo - nuovoGiorno};
    DataOra d;
    d.anno = static_cast<int>(data.year());
    d.mese = static_cast<int>(static_cast<unsigned>(data.month()));
    d.giorno = static_cast<int>(static_cast<unsigned>(data.day()));
    d.giornoSettimana = static_cast<int>(weekday{nuovoGiorno}.c_encoding());
    d.ore = static_cast<int>(ora.hours().count());
    d.minuti = static_cast<int>(ora.minutes().count());
    d.secondi = static_cast<int>(ora.seconds().count());
    d.millisecondi = static_cast<int>((istante - secondo).count());
    return d;
}

int GiorniDelMese(int mese, int anno) {
    static constexpr int Giorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    return mese == 2 && bisestile ? 29 : Giorni[mese - 1];
}

} // namespace veltricanto
