/*
 * Finds the English wording of a text by binary search and installs that search as the program's
 * translator when the system's language is English.
 */
#include "logtool/TestiInglesi.h"

#include "platform/Lingua.h"

#include <algorithm>
#include <tuple>

namespace veltricanto {

// `voci` must be sorted by context, then text, or the search misses entries.
std::string TraduciConVoci(std::span<const VoceTraduzione> voci, const char* contesto, const char* testo) {
    const std::string_view cercatoContesto(contesto);
    const std::string_view cercatoTesto(testo);
    const auto chiave = [](const VoceTraduzione& voce) { return std::tie(voce.contesto, voce.testo); };
    const auto trovata = std::lower_bound(
        voci.begin(), voci.end(), std::tie(cercatoContesto, cercatoTesto),
        [&](const VoceTraduzione& voce, const auto& cercata) { return chiave(voce) < cercata; });
    // lower_bound stops at the first entry not below the key, which may be another one or the end.
    if (trovata != voci.end() && trovata->contesto == cercatoContesto && trovata->testo == cercatoTesto)
        return std::string(trovata->traduzione);
    return std::string(testo);
}

void ImpostaLinguaDelRegistro(std::string_view linguaSistema) {
    if (LinguaDelSistema(linguaSistema) != Lingua::Inglese) {
        ImpostaTraduttore({});
        return;
    }
    ImpostaTraduttore([](const char* contesto, const char* testo) {
        return TraduciConVoci(VociInglesi(), contesto, testo);
    });
}

} // namespace veltricanto
