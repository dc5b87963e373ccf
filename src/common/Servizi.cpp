/*
 * Holds notices until someone takes them. The three public ways in differ in the kind and file
 * they set, and all pass through Accoda, which drops a notice equal to one still waiting.
 */
#include "common/Servizi.h"

#include <algorithm>
#include <utility>

namespace veltricanto {

void CodaAvvisi::Avvisa(const std::string& testo) {
    Accoda({testo, GenereAvviso::Avvertimento});
}

void CodaAvvisi::Informa(const std::string& testo) {
    Accoda({testo, GenereAvviso::Informazione});
}

void CodaAvvisi::InformaDiUnFile(const std::string& testo, const std::string& file) {
    Accoda({testo, GenereAvviso::Informazione, file});
}

void CodaAvvisi::Accoda(Avviso avviso) {
    // Equal means text, kind and file together: the same text as a warning and as information
    // waits twice.
    if (std::find(inAttesa_.begin(), inAttesa_.end(), avviso) == inAttesa_.end())
        inAttesa_.push_back(std::move(avviso));
}

std::vector<std::string> CodaAvvisi::Prendi() {
    std::vector<std::string> testi;
    for (Avviso& avviso : PrendiAvvisi())
        testi.push_back(std::move(avviso.testo));
    return testi;
}

std::vector<Avviso> CodaAvvisi::PrendiAvvisi() {
    // The queue is left empty, so a text already taken can be queued again.
    return std::exchange(inAttesa_, {});
}

} // namespace veltricanto
