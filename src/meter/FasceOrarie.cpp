// Which tariff band applies at a moment: time of day, Saturdays, Sundays and the holidays.
#include "meter/FasceOrarie.h"

#include <algorithm>
#include <array>
#include <vector>

namespace veltricanto {

namespace {

// A span of the time text, limits included, and its band on each kind of day.
struct Intervallo {
    std::string_view da;
    std::string_view a;
    int feriale;
    int sabato;
    int festivo;
};

// Tested in this order, the first that holds decides: 22.00 is in both the second and the last span and
// belongs to band 4. The texts compare character by character, which orders two-digit "hh.mm" texts by time.
constexpr std::array<Intervallo, 6> Intervalli{{
    {"00.00", "08.00", 4, 4, 4},
    {"22.00", "23.59", 4, 4, 4},
    {"08.01", "08.30", 0, 0, 3},
    {"08.31", "13.00", 1, 0, 3},
    {"13.01", "18.30", 2, 3, 3},
    {"18.31", "22.00", 3, 3, 3},
}};

} // namespace

bool GiornoFestivo(int giorno, int mese) {
    const std::vector<GiornoMese>& date = FestiviPredefiniti().date;
    return std::find(date.begin(), date.end(), GiornoMese{giorno, mese}) != date.end();
}

TipoGiorno TipoDelGiorno(const DataOra& momento, const Festivi& festivi) {
    if (momento.giornoSettimana == 0 || festivi.Festivo(momento.Data())) {
        return TipoGiorno::Festivo;
    }
    return momento.giornoSettimana == 6 ? TipoGiorno::Sabato : TipoGiorno::Feriale;
}

TipoGiorno TipoDelGiorno(const DataOra& momento) {
    return TipoDelGiorno(momento, FestiviPredefiniti());
}

int FasciaPerOra(std::string_view oraFascia, TipoGiorno giorno) {
    for (const Intervallo& intervallo : Intervalli) {
        if (intervallo.da <= oraFascia && oraFascia <= intervallo.a) {
            switch (giorno) {
            case TipoGiorno::Feriale:
                return intervallo.feriale;
            case TipoGiorno::Sabato:
                return intervallo.sabato;
            case TipoGiorno::Festivo:
                return intervallo.festivo;
            }
        }
    }
    return -1;
}

int FasciaOraria(const DataOra& momento, const Festivi& festivi) {
    return FasciaPerOra(TestoOraFascia(momento), TipoDelGiorno(momento, festivi));
}

int FasciaOraria(const DataOra& momento) {
    return FasciaOraria(momento, FestiviPredefiniti());
}

} // namespace veltricanto
