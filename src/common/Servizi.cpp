/*
 * Queues notices, dropping a text already waiting; once Prendi empties the queue, the same text is
 * accepted again.
 */
#include "common/Servizi.h"

#include <algorithm>
#include <utility>

namespace veltricanto {

void CodaAvvisi::Avvisa(const std::string& testo) {
    if (std::find(inAttesa_.begin(), inAttesa_.end(), testo) == inAttesa_.end())
        inAttesa_.push_back(testo);
}

std::vector<std::string> CodaAvvisi::Prendi() {
    return std::exchange(inAttesa_, {});
}

} // namespace veltricanto
