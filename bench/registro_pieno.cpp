// Writes the benchmarks' full call log where it is told, for timing veltricanto-registro over it:
//   registro_pieno /tmp/pieno.rec
#include "RegistroPieno.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("uso: registro_pieno PERCORSO\n", stderr);
        return 2;
    }
    veltricanto::ScriviRegistroPieno(argv[1]);
    return std::filesystem::file_size(argv[1]) == 32767u * 44u ? 0 : 1;
}
