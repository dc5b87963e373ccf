/*
 * Keeps a test's wall clock as calendar fields and moves it by turning them into a point in time
 * and back, so carries over minutes, days, months and leap years come from std::chrono. Setting
 * the clock takes the same round trip, which is what fills in the weekday. The monotonic count is
 * separate: only AvanzaMs moves it.
 */
#include "supporto/OrologioFinto.h"

#include <chrono>

namespace veltricanto::test {

namespace {

DataOra DaMillisecondi(std::chrono::sys_time<std::chrono::milliseconds> istanteMs) {
    using namespace std::chrono;
    // Rounding down, not toward zero, keeps the leftover milliseconds between 0 and 999 even
    // before 1970.
    const auto istante = floor<seconds>(istanteMs);
    const auto giorno = floor<days>(istante);
    const year_month_day data{giorno};
    const hh_mm_ss ora{istante - giorno};
    DataOra d;
    d.anno = int(data.year());
    d.mese = int(unsigned(data.month()));
    d.giorno = int(unsigned(data.day()));
    // Counts from Sunday as 0, so Monday 3 June 1996 gives 1.
    d.giornoSettimana = int(weekday{giorno}.c_encoding());
    d.ore = int(ora.hours().count());
    d.minuti = int(ora.minutes().count());
    d.secondi = int(ora.seconds().count());
    d.millisecondi = int((istanteMs - istante).count());
    return d;
}

// The weekday in `d` is ignored; DaMillisecondi works it out again from the date.
std::chrono::sys_time<std::chrono::milliseconds> AMillisecondi(const DataOra& d) {
    using namespace std::chrono;
    const sys_days giorno{year{d.anno} / month{unsigned(d.mese)} / day{unsigned(d.giorno)}};
    return giorno + hours{d.ore} + minutes{d.minuti} + seconds{d.secondi} + milliseconds{d.millisecondi};
}

} // namespace

OrologioFinto::OrologioFinto(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    Imposta(anno, mese, giorno, ore, minuti, secondi);
}

void OrologioFinto::Imposta(int anno, int mese, int giorno, int ore, int minuti, int secondi,
                            int millisecondi) {
    DataOra d;
    d.anno = anno;
    d.mese = mese;
    d.giorno = giorno;
    d.ore = ore;
    d.minuti = minuti;
    d.secondi = secondi;
    d.millisecondi = millisecondi;
    adesso_ = DaMillisecondi(AMillisecondi(d));
}

void OrologioFinto::AvanzaMs(long long millisecondi) {
    // From 23.59.59 on 31 December, 1000 ms give 0.00.00 on 1 January of the next year.
    adesso_ = DaMillisecondi(AMillisecondi(adesso_) + std::chrono::milliseconds{millisecondi});
    monotoni_ += millisecondi;
}

} // namespace veltricanto::test
