/*
 * Gives a test a folder of its own under the system's temporary directory, made on construction
 * and removed with all its contents on destruction. Files are written and read there by name, as
 * bytes without newline conversion. A test can also put a shell script there, have it started, and
 * wait for the file it leaves.
 */
#include "supporto/CartellaTemporanea.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace veltricanto::test {

CartellaTemporanea::CartellaTemporanea() {
    // Shared by all the folders of one process, so two of them differ even if the random number
    // repeats.
    static std::atomic<unsigned> contatore{0};
    std::random_device casuale;
    const auto nome = "veltricanto-test-" + std::to_string(casuale()) + "-" + std::to_string(contatore++);
    percorso_ = std::filesystem::temp_directory_path() / nome;
    std::filesystem::create_directories(percorso_);
}

CartellaTemporanea::~CartellaTemporanea() {
    std::error_code ignorato;
    // A test may have taken rights away from the folder, which would stop its removal. The error
    // code keeps both calls from throwing out of the destructor.
    std::filesystem::permissions(percorso_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignorato);
    std::filesystem::remove_all(percorso_, ignorato);
}

std::string CartellaTemporanea::Leggi(const std::string& nome) const {
    std::ifstream in(percorso_ / nome, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void CartellaTemporanea::Scrivi(const std::string& nome, const std::string& contenuto) const {
    std::ofstream out(percorso_ / nome, std::ios::binary | std::ios::trunc);
    out << contenuto;
}

std::string CartellaTemporanea::Script(const std::string& nome, const std::string& corpo) const {
    Scrivi(nome, "#!/bin/sh\n" + corpo);
    // A newly written file isn't executable, so the script couldn't be started by its path without
    // this.
    std::filesystem::permissions(percorso_ / nome, std::filesystem::perms::owner_all);
    return (percorso_ / nome).string();
}

// Returns as soon as the file exists, or an empty text after ten seconds, so a program that fails
// to start can't hang the suite.
std::string CartellaTemporanea::Attendi(const std::string& nome) const {
    // The started program runs on its own: nothing to wait on but the file itself.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < limite) {
        if (std::filesystem::exists(percorso_ / nome))
            return Leggi(nome);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

std::vector<std::string> NomiNellaCartella(const std::filesystem::path& cartella) {
    std::vector<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        nomi.push_back(voce.path().filename().string());
    // A directory is listed in no fixed order; sorting lets tests compare against a written list.
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

} // namespace veltricanto::test
