#include "supporto/OrologioFinto.h"

#include <chrono>

namespace veltricanto::test {

namespace {

DataOra DaSecondi(std::chrono::sys_seconds istante) {
    using namespace std::chrono;
    const auto giorno = floor<days>(istante);
    const year_month_day data{giorno};
    const hh_mm_ss ora{istante - giorno};
    DataOra d;
    d.anno = int(data.year());
    d.mese = int(unsigned(data.month()));
    d.giorno = int(unsigned(data.day()));
    d.giornoSettimana = int(weekday{giorno}.c_encoding());
    d.ore = int(ora.hours().count());
    d.minuti = int(ora.minutes().count());
    d.secondi = int(ora.seconds().count());
    return d;
}

std::chrono::sys_seconds ASecondi(const DataOra& d) {
    using namespace std::chrono;
    const sys_days giorno{year{d.anno} / month{unsigned(d.mese)} / day{unsigned(d.giorno)}};
    return giorno + hours{d.ore} + minutes{d.minuti} + seconds{d.secondi};
}

} // namespace

OrologioFinto::OrologioFinto(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    Imposta(anno, mese, giorno, ore, minuti, secondi);
}

void OrologioFinto::Imposta(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    DataOra d;
    d.anno = anno;
    d.mese = mese;
    d.giorno = giorno;
    d.ore = ore;
    d.minuti = minuti;
    d.secondi = secondi;
    adesso_ = DaSecondi(ASecondi(d));
}

void OrologioFinto::Avanza(long long secondi) {
    adesso_ = DaSecondi(ASecondi(adesso_) + std::chrono::seconds{secondi});
}

} // namespace veltricanto::test
