// A file of the fuzzer's bytes in a folder of this process's own, so runs in parallel never share one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace veltricanto::fuzz {

inline std::filesystem::path FileDiProva(const char* nome, const std::uint8_t* dati, std::size_t dimensione) {
    static const std::filesystem::path cartella = [] {
        const auto c = std::filesystem::temp_directory_path() /
                       ("veltricanto-fuzz-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(c);
        return c;
    }();
    const std::filesystem::path percorso = cartella / nome;
    std::filesystem::remove(percorso);
    std::ofstream(percorso, std::ios::binary)
        .write(reinterpret_cast<const char*>(dati), static_cast<std::streamsize>(dimensione));
    return percorso;
}

} // namespace veltricanto::fuzz
