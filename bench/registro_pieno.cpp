// Writes the benchmarks' full call log where it is told, for timing veltricanto-registro over it, or its
// first CHIAMATE calls:
//   registro_pieno /tmp/pieno.rec [CHIAMATE]
#include "RegistroPieno.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    const long chiamate = argc == 3 ? std::atol(argv[2]) : 32766;
    if (argc < 2 || argc > 3 || chiamate < 1 || chiamate > 32766) {
        std::fputs("uso: registro_pieno PERCORSO [CHIAMATE, da 1 a 32766]\n", stderr);
        return 2;
    }
    veltricanto::ScriviRegistroPieno(argv[1], chiamate);
    return std::filesystem::file_size(argv[1]) == static_cast<std::uintmax_t>(chiamate + 1) * 44u ? 0 : 1;
}
