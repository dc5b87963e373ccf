/*
 * Keeps callbacks in a shared list, each under its own id. Aggiungi returns an Iscrizione that
 * removes the entry by that id, and Notifica runs the entries in the order they were added.
 */
#include "common/Osservatori.h"

#include <algorithm>

namespace veltricanto {

Iscrizione& Iscrizione::operator=(Iscrizione&& altra) noexcept {
    if (this != &altra) {
        Annulla();
        annulla_ = std::exchange(altra.annulla_, {});
    }
    return *this;
}

void Iscrizione::Annulla() {
    // Emptied before the call, so a second Annulla or the destructor does nothing.
    if (annulla_)
        std::exchange(annulla_, {})();
}

Osservatori::Osservatori() : elenco_(std::make_shared<Elenco>()) {}

Iscrizione Osservatori::Aggiungi(std::function<void()> osservatore) {
    const unsigned id = elenco_->prossimo++;
    elenco_->voci.push_back({id, std::move(osservatore)});
    // A weak pointer, so a subscription does not keep the list alive.
    return Iscrizione([debole = std::weak_ptr<Elenco>(elenco_), id] {
        if (const auto elenco = debole.lock()) {
            auto& voci = elenco->voci;
            voci.erase(std::remove_if(voci.begin(), voci.end(), [id](const Voce& v) { return v.id == id; }),
                       voci.end());
        }
    });
}

void Osservatori::Notifica() {
    // Walked by id over a copy of the ids, since an observer may unsubscribe while the others run.
    std::vector<unsigned> ids;
    ids.reserve(elenco_->voci.size());
    for (const Voce& voce : elenco_->voci)
        ids.push_back(voce.id);
    // Keeps the list alive if an observer destroys this object.
    const std::shared_ptr<Elenco> elenco = elenco_;
    for (unsigned id : ids) {
        const auto trovata = std::find_if(elenco->voci.begin(), elenco->voci.end(),
                                          [id](const Voce& v) { return v.id == id; });
        if (trovata == elenco->voci.end())
            continue;
        // A copy, since the callback may erase its own entry or add others, moving the vector's
        // storage.
        const std::function<void()> osservatore = trovata->osservatore;
        osservatore();
    }
}

} // namespace veltricanto
