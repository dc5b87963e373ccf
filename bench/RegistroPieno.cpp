/*
 * Builds the calls in memory day by day, since the header record that opens the file carries their
 * number plus one, then encodes and writes header and calls in order. The count for an ordinary
 * day comes from a generator with a fixed seed, so equal arguments give the same log.
 */
#include "RegistroPieno.h"

#include "calllog/RecordChiamata.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace veltricanto {

namespace {

std::string DueCifre(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

void ScriviRegistroPieno(const std::filesystem::path& percorso, long numeroChiamate) {
    using namespace std::chrono;
    std::vector<RecordChiamata> chiamate;
    unsigned seme = 1996;
    for (sys_days giorno = year{1995} / 1 / 1; static_cast<long>(chiamate.size()) < numeroChiamate;
         giorno += days{1}) {
        const year_month_day data{giorno};
        const int anno = int(data.year()), mese = int(unsigned(data.month())), g = int(unsigned(data.day()));
        // Stepped on the two fixed days as well, so their counts do not shift those of later days.
        seme = seme * 1103515245u + 12345u;
        int quante = 1 + static_cast<int>((seme >> 16) % 6);
        if (anno == 2005 && mese == 3)
            quante = g <= 4 ? 17 : 16; // 4 x 17 + 27 x 16 = 500
        if (anno == 2010 && mese == 6 && g == 15)
            quante = 60;
        const std::string testo = std::to_string(anno) + "/" + DueCifre(mese) + "/" + DueCifre(g);
        for (int i = 0; i < quante && static_cast<long>(chiamate.size()) < numeroChiamate; ++i) {
            // Hours rise from 8 to 21 at most: call 59 of 60 gives 8 + 826 / 60 = 21.
            const int ora = 8 + i * 14 / quante;
            chiamate.push_back(
                {testo, DueCifre(ora) + ".10.00", DueCifre(ora) + ".14.05", "00.04.05", 2, 302.26});
        }
    }
    FILE* file = std::fopen(percorso.string().c_str(), "wb");
    if (file == nullptr)
        return;
    // The default 32766 calls give 32767, the largest value an int16_t holds, so numeroChiamate
    // must not go beyond it.
    const BytesRecord intestazione =
        CodificaRecord(RecordIntestazione(static_cast<std::int16_t>(chiamate.size() + 1)));
    std::fwrite(intestazione.data(), 1, intestazione.size(), file);
    for (const RecordChiamata& chiamata : chiamate) {
        const BytesRecord byte = CodificaRecord(chiamata);
        std::fwrite(byte.data(), 1, byte.size(), file);
    }
    std::fclose(file);
}

} // namespace veltricanto
