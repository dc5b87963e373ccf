#include "supporto/CartellaTemporanea.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace veltricanto::test {

CartellaTemporanea::CartellaTemporanea() {
    static std::atomic<unsigned> contatore{0};
    std::random_device casuale;
    const auto nome = "veltricanto-test-" + std::to_string(casuale()) + "-" + std::to_string(contatore++);
    percorso_ = std::filesystem::temp_directory_path() / nome;
    std::filesystem::create_directories(percorso_);
}

CartellaTemporanea::~CartellaTemporanea() {
    std::error_code ignorato;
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

} // namespace veltricanto::test
