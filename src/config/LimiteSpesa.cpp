// The monthly spending limit: the user's figure in lire, its thresholds, and which of them the user has been
// told of in which month, all kept in Cost.ini's [Limite Spesa].
#include "config/LimiteSpesa.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"
#include "platform/TestoSistema.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <cmath>
#include <vector>

namespace veltricanto {

namespace {

// Up to 999 999 999 999 lire: whole, and exact in a double.
constexpr std::size_t CifreMassime = 12;

// A text shown in a message, which is UTF-8: a long one is cut.
std::string Citato(VistaTestoSistema testo) {
    return Citazione(Utf8DaTestoSistema(testo), 20);
}

} // namespace

// Both a blank text and a refused one leave lire without a value, so only esito tells "no limit
// wanted" from "not a limit". A zero counts as refused, not as a way to switch the limit off.
LimiteLetto LeggiLimite(std::string_view testo) {
    const std::string_view limite = SenzaBlanchi(testo);
    if (limite.empty())
        return {};
    std::optional<std::string> cifre = CifreRaggruppate(limite);
    // Leading zeros go before the digits are counted: "00050000" becomes "50000", five digits. For
    // a text of zeros alone the search gives npos, which the minimum turns into the whole length,
    // so the string ends up empty and is refused below.
    if (cifre)
        cifre->erase(0, std::min(cifre->find_first_not_of('0'), cifre->size()));
    if (!cifre || cifre->empty())
        return {std::nullopt,
                Risultato::Fallito(Componi(
                    Traduci("Configurazione", "%1 non è un limite di spesa: serve un numero intero di lire "
                                              "maggiore di zero, come 50000 o 50.000, oppure niente per "
                                              "nessun limite."),
                    {Citato(limite)}))};
    if (cifre->size() > CifreMassime)
        return {std::nullopt, Risultato::Fallito(Componi(
                                  Traduci("Configurazione",
                                          "%1 è troppo grande per un limite di spesa: al massimo %2 cifre."),
                                  {Citato(limite), std::to_string(CifreMassime)}))};
    double lire = 0;
    for (const char cifra : *cifre)
        lire = lire * 10 + (cifra - '0');
    return {lire, {}};
}

// LeggiLimite reads either result back to the same value, the empty text as no limit, so a saved
// limit survives a reload.
std::string TestoLimite(const std::optional<double>& lire) {
    return lire ? TestoIntero(std::llround(*lire)) : std::string();
}

// The thresholds are listed in rising order, so the last one that passes is the highest. With a
// limit of 50000 and 45000 spent, 4500000 is compared with 4000000, 4500000 and 5000000, which
// gives 90. The limit must be above zero, as LeggiLimite ensures: with 0, spending nothing would
// already reach 100.
int SogliaRaggiunta(double spesa, double limite) {
    int raggiunta = 0;
    // Compared without dividing, so a cost of exactly 80 % of the limit reaches 80 %.
    for (const int soglia : SoglieLimite) {
        if (spesa * 100 >= limite * soglia)
            raggiunta = soglia;
    }
    return raggiunta;
}

// An invalid stored limit does not stop the loading: testo keeps it as written, lire stays empty,
// and the month and threshold are still read.
LimiteSalvato CaricaLimite(const FileProfilo& profilo) {
    LimiteSalvato salvato;
    salvato.testo = profilo.Leggi(chiavi::LimiteSpesa.sezione, chiavi::LimiteSpesa.nome, "",
                                  chiavi::LimiteSpesa.capacita);
    LimiteLetto letto = LeggiLimite(salvato.testo);
    salvato.lire = letto.lire;
    if (!letto.esito)
        salvato.esito = Risultato::Fallito(Componi(
            Traduci("Configurazione", "Il limite di spesa mensile nella sezione [%1] di %2 non vale: "
                                      "%3\nNessun limite è in uso finché non lo si corregge nella scheda "
                                      "Totali della configurazione."),
            {chiavi::SezioneLimite, TestoPercorso(profilo.Percorso()), letto.esito.Motivo()}));
    salvato.meseAvvisato = profilo.Leggi(chiavi::MeseAvvisato.sezione, chiavi::MeseAvvisato.nome, "",
                                         chiavi::MeseAvvisato.capacita);
    salvato.sogliaAvvisata = static_cast<int>(ValoreNumerico(profilo.Leggi(
        chiavi::SogliaAvvisata.sezione, chiavi::SogliaAvvisata.nome, "0", chiavi::SogliaAvvisata.capacita)));
    return salvato;
}

// The threshold belongs to its month and limit, so the three keys go in a single call.
Risultato SalvaLimite(FileProfilo& profilo, const std::optional<double>& lire, std::string_view mese,
                      int soglia) {
    const std::string testo = TestoLimite(lire);
    const std::string testoSoglia = TestoIntero(soglia);
    return profilo.Scrivi({{chiavi::LimiteSpesa.sezione, chiavi::LimiteSpesa.nome, testo},
                           {chiavi::MeseAvvisato.sezione, chiavi::MeseAvvisato.nome, mese},
                           {chiavi::SogliaAvvisata.sezione, chiavi::SogliaAvvisata.nome, testoSoglia}});
}

// Leaves the limit's own key alone, so the text stored there stays as it is.
Risultato SalvaSogliaAvvisata(FileProfilo& profilo, std::string_view mese, int soglia) {
    const std::string testo = TestoIntero(soglia);
    return profilo.Scrivi({{chiavi::MeseAvvisato.sezione, chiavi::MeseAvvisato.nome, mese},
                           {chiavi::SogliaAvvisata.sezione, chiavi::SogliaAvvisata.nome, testo}});
}

} // namespace veltricanto
