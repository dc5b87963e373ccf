// The reader's texts in English without Qt: a table made at build time from the translations' .ts files (the
// windows' one, for the texts of the code the reader shares with them, and the reader's own), installed as
// the cores' translator when the user's language is English.
#pragma once

#include "common/Traduzione.h"

#include <span>
#include <string_view>

namespace veltricanto {

struct VoceTraduzione {
    std::string_view contesto;
    std::string_view testo;
    std::string_view traduzione;
};

// Sorted by context, then by Italian text, byte by byte.
std::span<const VoceTraduzione> VociInglesi();

// The English of `testo` in `contesto` from `voci`; the Italian itself where the table has none.
std::string TraduciConVoci(std::span<const VoceTraduzione> voci, const char* contesto, const char* testo);

// The user's language decides: the English table for English, nothing (the Italian as written) otherwise.
// `linguaSistema` as for LinguaDallAmbiente: Windows' interface language.
void ImpostaLinguaDelRegistro(std::string_view linguaSistema);

} // namespace veltricanto
