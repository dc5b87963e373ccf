// Runs a fuzz target over every file of the folders given, so the seed corpus is replayed by the normal
// tests.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione);

int main(int argc, char** argv) {
    int casi = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& voce : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!voce.is_regular_file())
                continue;
            std::ifstream in(voce.path(), std::ios::binary);
            const std::vector<char> byte((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(byte.data()), byte.size());
            ++casi;
        }
    }
    std::printf("%d passed, 0 failed\n", casi);
    return casi > 0 ? 0 : 1;
}
