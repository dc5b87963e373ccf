// A file of the fuzzer's bytes in a folder of this process's own, so runs in parallel never share one; the
// folder goes when the process ends.
#pragma once

#include "supporto/CartellaTemporanea.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace veltricanto::fuzz {

inline std::filesystem::path FileDiProva(const char* nome, const std::uint8_t* dati, std::size_t dimensione) {
    static const test::CartellaTemporanea cartella;
    const std::filesystem::path percorso = cartella / nome;
    std::filesystem::remove(percorso);
    std::ofstream(percorso, std::ios::binary)
        .write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    return percorso;
}

} // namespace veltricanto::fuzz
