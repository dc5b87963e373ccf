#include "platform/MemoriaSistema.h"

#include "platform/SistemaWindows.h"

#include <charconv>
#include <cmath>
#include <limits>

#if defined(__linux__)
#include <fstream>
#include <sstream>
#endif

namespace veltricanto {

namespace {

// The number of kilobytes on the line "Chiave:   1234 kB", or nothing when the line is not in that form.
std::optional<std::uint64_t> KilobyteDaRiga(std::string_view riga) {
    const auto spazi = riga.find_first_not_of(" \t");
    if (spazi == std::string_view::npos)
        return std::nullopt;
    riga.remove_prefix(spazi);
    std::uint64_t valore = 0;
    const auto [fine, esito] = std::from_chars(riga.data(), riga.data() + riga.size(), valore);
    if (esito != std::errc{} || fine == riga.data())
        return std::nullopt;
    std::string_view resto(fine, static_cast<std::size_t>(riga.data() + riga.size() - fine));
    while (!resto.empty() && (resto.front() == ' ' || resto.front() == '\t'))
        resto.remove_prefix(1);
    while (!resto.empty() && (resto.back() == ' ' || resto.back() == '\t' || resto.back() == '\r'))
        resto.remove_suffix(1);
    if (!resto.empty() && resto != "kB")
        return std::nullopt;
    return valore;
}

} // namespace

std::optional<StatoMemoria> StatoMemoriaDaMeminfo(std::string_view testo) {
    std::optional<std::uint64_t> totaleKb;
    std::optional<std::uint64_t> disponibileKb;
    while (!testo.empty()) {
        const auto aCapo = testo.find('\n');
        const std::string_view riga = testo.substr(0, aCapo);
        testo.remove_prefix(aCapo == std::string_view::npos ? testo.size() : aCapo + 1);

        const auto duePunti = riga.find(':');
        if (duePunti == std::string_view::npos)
            continue;
        const std::string_view chiave = riga.substr(0, duePunti);
        std::optional<std::uint64_t>* destinazione = nullptr;
        if (chiave == "MemTotal")
            destinazione = &totaleKb;
        else if (chiave == "MemAvailable")
            destinazione = &disponibileKb;
        // The first of two lines with one key wins, as the kernel never writes two.
        if (destinazione == nullptr || destinazione->has_value())
            continue;
        *destinazione = KilobyteDaRiga(riga.substr(duePunti + 1));
        if (!destinazione->has_value())
            return std::nullopt;
    }
    if (!totaleKb || !disponibileKb || *totaleKb == 0)
        return std::nullopt;
    if (*totaleKb > std::numeric_limits<std::uint64_t>::max() / 1024)
        return std::nullopt;

    // The kernel may count a little more available than total (reclaimable pages); that is no load at all.
    const std::uint64_t disponibile = *disponibileKb < *totaleKb ? *disponibileKb : *totaleKb;
    const double libero = static_cast<double>(disponibile) * 100.0 / static_cast<double>(*totaleKb);
    StatoMemoria stato;
    stato.totaleByte = *totaleKb * 1024;
    // nearbyint in the default rounding mode sends halves to the even neighbour.
    stato.caricoPercento = static_cast<int>(std::nearbyint(100.0 - libero));
    return stato;
}

std::optional<StatoMemoria> LeggiStatoMemoria() {
#ifdef _WIN32
    MEMORYSTATUSEX stato{};
    stato.dwLength = sizeof(stato);
    if (!GlobalMemoryStatusEx(&stato))
        return std::nullopt;
    StatoMemoria risultato;
    risultato.totaleByte = stato.ullTotalPhys;
    risultato.caricoPercento = static_cast<int>(stato.dwMemoryLoad);
    return risultato;
#elif defined(__linux__)
    std::ifstream file("/proc/meminfo");
    if (!file)
        return std::nullopt;
    std::ostringstream testo;
    testo << file.rdbuf();
    return StatoMemoriaDaMeminfo(testo.str());
#else
    return std::nullopt;
#endif
}

} // namespace veltricanto
