// A day of the calendar and a time of the day: the program's one type for each, and every conversion between
// them and the numbers and texts of the files.
#pragma once

#include <chrono>
#include <string>

namespace veltricanto {

// A day of the Gregorian calendar. A day built from numbers that name none (31 April) is not ok().
using Giorno = std::chrono::year_month_day;
// A time of the day, to the second.
using OraDelGiorno = std::chrono::hh_mm_ss<std::chrono::seconds>;

// The day of those numbers (a month 1 to 12, a day 1 to 31), as files and the clock give them.
inline Giorno GiornoDi(int anno, int mese, int giorno) {
    return Giorno{std::chrono::year{anno}, std::chrono::month{static_cast<unsigned>(mese)},
                  std::chrono::day{static_cast<unsigned>(giorno)}};
}
// Its numbers, as texts and sums count them.
inline int AnnoDi(const Giorno& giorno) {
    return static_cast<int>(giorno.year());
}
inline int MeseDi(const Giorno& giorno) {
    return static_cast<int>(static_cast<unsigned>(giorno.month()));
}
inline int NumeroDi(const Giorno& giorno) {
    return static_cast<int>(static_cast<unsigned>(giorno.day()));
}
// 0 Sunday, 1 Monday ... 6 Saturday.
inline int GiornoSettimanaDi(const Giorno& giorno) {
    return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{giorno}}.c_encoding());
}

// A month of the calendar.
struct MeseCalendario {
    int anno = 0;
    int mese = 0; // 1 to 12
    bool operator==(const MeseCalendario&) const = default;

    static MeseCalendario Di(const Giorno& giorno) { return {AnnoDi(giorno), MeseDi(giorno)}; }
    Giorno Primo() const { return GiornoDi(anno, mese, 1); }
    Giorno Ultimo() const;
    // `mesi` months later, or earlier when negative.
    MeseCalendario Dopo(int mesi) const;
};

// The next day and the one before, across months and years; the days from `da` to `a`, both counted, 0 when
// `a` comes before `da`.
Giorno GiornoDopo(const Giorno& giorno);
Giorno GiornoPrima(const Giorno& giorno);
long GiorniTra(const Giorno& da, const Giorno& a);

// The days of `mese` (1 to 12) in `anno` of the Gregorian calendar.
int GiorniDelMese(int mese, int anno);

inline OraDelGiorno OraDi(int ore, int minuti, int secondi) {
    return OraDelGiorno{std::chrono::hours{ore} + std::chrono::minutes{minuti} +
                        std::chrono::seconds{secondi}};
}
inline int OreDi(const OraDelGiorno& ora) {
    return static_cast<int>(ora.hours().count());
}
inline int MinutiDi(const OraDelGiorno& ora) {
    return static_cast<int>(ora.minutes().count());
}
inline int SecondiDi(const OraDelGiorno& ora) {
    return static_cast<int>(ora.seconds().count());
}

// "yyyy-mm-dd" and "hh:mm:ss", as ISO 8601 writes them; the second form added to `testo`, for a long list.
std::string TestoIso(const Giorno& giorno);
void AggiungiIso(std::string& testo, const Giorno& giorno);
std::string TestoIso(const OraDelGiorno& ora);
void AggiungiIso(std::string& testo, const OraDelGiorno& ora);

} // namespace veltricanto
