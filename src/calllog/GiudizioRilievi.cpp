#include "calllog/GiudizioRilievi.h"

#include "calllog/LetturaRegistro.h"
#include "common/FormeTesto.h"
#include "common/Traduzione.h"

#include <algorithm>
#include <string_view>

namespace veltricanto {

namespace {

// Every byte of the record blank or zero: the texts, the pulses and the cost.
bool TuttoInBianco(const RecordChiamata& record) {
    const std::string_view bianchi(" \0", 2);
    for (const std::string* testo :
         {&record.DataRec, &record.OraInizioRec, &record.OraFineRec, &record.DurataRec})
        if (testo->find_first_not_of(bianchi) != std::string::npos)
            return false;
    return record.ScattiRec == 0 && record.CostoRec == 0;
}

GenereRilievo Genere(LetturaRegistro& registro, const Rilievo& rilievo) {
    const long interi = registro.RecordInteri();
    const std::optional<long> intestazione = registro.Intestazione();
    // The header's findings are on record 1. One ahead, and the file otherwise whole: a record cut short at
    // the end would be a write that did not finish, not a call that never had one.
    if (rilievo.record == 1)
        return intestazione && *intestazione == interi + 1 && registro.ByteAvanzati() == 0
                   ? GenereRilievo::IntestazioneUnoAvanti
                   : GenereRilievo::Danno;
    // A blank record within the header's count; past it, it would belong to a run that ended without Quit.
    if (rilievo.record > interi || (intestazione && *intestazione >= 1 && rilievo.record > *intestazione))
        return GenereRilievo::Danno;
    const std::optional<RecordChiamata> record = registro.Leggi(rilievo.record);
    return record && TuttoInBianco(*record) ? GenereRilievo::RecordDiRiempimento : GenereRilievo::Danno;
}

} // namespace

std::vector<RilievoGiudicato> GiudicaRilievi(LetturaRegistro& registro, const std::vector<Rilievo>& rilievi) {
    std::vector<RilievoGiudicato> giudicati;
    giudicati.reserve(rilievi.size());
    for (const Rilievo& rilievo : rilievi)
        giudicati.push_back({rilievo, Genere(registro, rilievo)});
    return giudicati;
}

long Quanti(const std::vector<RilievoGiudicato>& giudicati, GenereRilievo genere) {
    return static_cast<long>(
        std::count_if(giudicati.begin(), giudicati.end(),
                      [genere](const RilievoGiudicato& g) { return g.genere == genere; }));
}

std::string RigaRilievo(const RilievoGiudicato& giudicato) {
    const std::string inizio = "record " + TestoIntero(giudicato.rilievo.record) + ": ";
    switch (giudicato.genere) {
    case GenereRilievo::Danno:
        break;
    case GenereRilievo::IntestazioneUnoAvanti:
        return inizio + Traduci("GiudizioRilievi", "nota: ") + giudicato.rilievo.descrizione +
               Traduci("GiudizioRilievi",
                       " (lo scrive il programma originale quando si esce durante una chiamata prima del "
                       "suo primo scatto)");
    case GenereRilievo::RecordDiRiempimento:
        return inizio + Traduci("GiudizioRilievi", "nota: ") + giudicato.rilievo.descrizione +
               Traduci("GiudizioRilievi",
                       " (lo lascia il programma originale dopo un'uscita durante una chiamata, "
                       "scrivendo la chiamata seguente un record più avanti)");
    }
    return inizio + Traduci("GiudizioRilievi", "danno: ") + giudicato.rilievo.descrizione;
}

} // namespace veltricanto
