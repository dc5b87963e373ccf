// Any bytes as Cost.ini: every key the program reads, read; a key written back; the keys read again.
#include "FileDiProva.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <cstdlib>
#include <string>

using namespace veltricanto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    FileProfilo profilo(fuzz::FileDiProva("Cost.ini", dati, dimensione));
    const auto leggiTutto = [&] {
        for (const chiavi::Chiave& c :
             {chiavi::Numero, chiavi::Tipo, chiavi::Tempo, chiavi::Dal, chiavi::Totale, chiavi::Scatto,
              chiavi::LimiteSpesa, chiavi::MeseAvvisato, chiavi::SogliaAvvisata}) {
            const std::string valore = profilo.Leggi(c.sezione, c.nome, "predefinito", c.capacita);
            if (valore.size() >= c.capacita)
                std::abort(); // a value never comes back longer than its capacity allows
        }
        for (int i = 0; i < 6; ++i)
            profilo.Leggi(chiavi::SezioneProgrammi, "Text" + std::to_string(i), "",
                          chiavi::CapacitaProgramma);
        for (const char* sezione : {"TUT", "Settoriale", "15Km", "30Km", "60Km", "Oltre"})
            profilo.Leggi(sezione, "8:30-13:00", "170", chiavi::CapacitaDurataFascia);
        for (auto sezione :
             {chiavi::SezioneCost, chiavi::SezioneConfig, chiavi::SezioneAbout, chiavi::SezioneStatColl})
            profilo.Leggi(sezione, chiavi::Sinistra, "0", chiavi::CapacitaPosizione);
    };
    leggiTutto();
    if (profilo.Scrivi(chiavi::Tempo.sezione, chiavi::Tempo.nome, "01.02.03")) {
        if (profilo.Leggi(chiavi::Tempo.sezione, chiavi::Tempo.nome, "", 10) != "01.02.03")
            std::abort(); // what was written reads back
        leggiTutto();
    }
    return 0;
}
