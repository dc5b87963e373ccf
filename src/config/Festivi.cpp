// The holidays that count as Sundays for the tariff bands: a list of day/month dates, the same every year,
// and Easter Monday of each year when the user asks for it.
#include "config/Festivi.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "common/Orologio.h"
#include "platform/TestoSistema.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <algorithm>
#include <array>
#include <optional>

namespace veltricanto {

static_assert(chiavi::DateFestivi.capacita == LunghezzaMassimaDate + 2,
              "the list is read one byte beyond what can be typed");

namespace {

// Every February has its 29th as a date of the list.
constexpr int AnnoBisestile = 2000;

// An item shown in a message, which is UTF-8: a long run of damage is cut.
std::string VoceNelMessaggio(VistaTestoSistema voce) {
    return Citazione(Utf8DaTestoSistema(voce), 16);
}

std::string MeseMinuscolo(int mese) {
    // As a month is named inside a sentence: lower case in Italian, not in every language.
    static constexpr std::array<const char*, 12> NomiNellaFrase{
        TESTO_TRADUCIBILE("MesiNellaFrase", "gennaio"),   TESTO_TRADUCIBILE("MesiNellaFrase", "febbraio"),
        TESTO_TRADUCIBILE("MesiNellaFrase", "marzo"),     TESTO_TRADUCIBILE("MesiNellaFrase", "aprile"),
        TESTO_TRADUCIBILE("MesiNellaFrase", "maggio"),    TESTO_TRADUCIBILE("MesiNellaFrase", "giugno"),
        TESTO_TRADUCIBILE("MesiNellaFrase", "luglio"),    TESTO_TRADUCIBILE("MesiNellaFrase", "agosto"),
        TESTO_TRADUCIBILE("MesiNellaFrase", "settembre"), TESTO_TRADUCIBILE("MesiNellaFrase", "ottobre"),
        TESTO_TRADUCIBILE("MesiNellaFrase", "novembre"),  TESTO_TRADUCIBILE("MesiNellaFrase", "dicembre")};
    return Traduci("MesiNellaFrase", NomiNellaFrase[static_cast<std::size_t>(mese - 1)]);
}

// One or two digits, nothing else.
std::optional<int> Cifre(std::string_view testo) {
    if (testo.empty() || testo.size() > 2)
        return std::nullopt;
    int numero = 0;
    for (char c : testo) {
        if (!Cifra(c))
            return std::nullopt;
        numero = numero * 10 + (c - '0');
    }
    return numero;
}

// The date an item names, or why it names none.
std::optional<GiornoMese> LeggiVoce(std::string_view voce, std::string& errore) {
    const auto barra = voce.find('/');
    const std::optional<int> giorno =
        barra == std::string_view::npos ? std::nullopt : Cifre(voce.substr(0, barra));
    const std::optional<int> mese =
        barra == std::string_view::npos ? std::nullopt : Cifre(voce.substr(barra + 1));
    if (!giorno || !mese) {
        errore = Componi(Traduci("Configurazione", "%1 non è una data nella forma gg/mm."),
                         {VoceNelMessaggio(voce)});
        return std::nullopt;
    }
    if (*mese < 1 || *mese > 12) {
        errore = Componi(Traduci("Configurazione", "%1 non è una data: i mesi vanno da 01 a 12."),
                         {VoceNelMessaggio(voce)});
        return std::nullopt;
    }
    const int giorni = GiorniDelMese(*mese, AnnoBisestile);
    if (*giorno < 1 || *giorno > giorni) {
        errore = Componi(Traduci("Configurazione", "%1 non è una data: %2 ha i giorni da 01 a %3."),
                         {VoceNelMessaggio(voce), MeseMinuscolo(*mese), std::to_string(giorni)});
        return std::nullopt;
    }
    return GiornoMese{*giorno, *mese};
}

} // namespace

bool Festivi::Festivo(const Giorno& giorno) const {
    const GiornoMese data{NumeroDi(giorno), MeseDi(giorno)};
    if (std::find(date.begin(), date.end(), data) != date.end())
        return true;
    return pasquetta && LunediDiPasqua(AnnoDi(giorno)) == data;
}

const Festivi& FestiviPredefiniti() {
    static const Festivi predefiniti{{{1, 1}, {6, 1}, {8, 4}, {25, 4}, {1, 5}, {15, 8}, {25, 12}, {26, 12}},
                                     false};
    return predefiniti;
}

// The anonymous Gregorian computation (Meeus, Jones, Butcher): the Sunday after the first ecclesiastical full
// moon on or after 21 March, which falls from 22 March to 25 April, so its Monday from 23 March to 26 April.
GiornoMese LunediDiPasqua(int anno) {
    const int a = anno % 19;
    const int b = anno / 100;
    const int c = anno % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mese = (h + l - 7 * m + 114) / 31;
    const int domenica = (h + l - 7 * m + 114) % 31 + 1;
    if (mese == 3 && domenica == 31)
        return {1, 4};
    return {domenica + 1, mese};
}

std::string TestoDate(const std::vector<GiornoMese>& date) {
    std::string testo;
    for (const GiornoMese& data : date) {
        if (!testo.empty())
            testo += ',';
        testo += AlmenoDueCifre(data.giorno) + "/" + AlmenoDueCifre(data.mese);
    }
    return testo;
}

DateLette LeggiDate(std::string_view testo) {
    DateLette lette;
    std::string errori;
    while (true) {
        const auto virgola = testo.find(',');
        const std::string_view voce = SenzaBlanchi(testo.substr(0, virgola));
        if (!voce.empty()) {
            std::string errore;
            if (const auto data = LeggiVoce(voce, errore))
                lette.date.push_back(*data);
            else
                errori += (errori.empty() ? "" : "\n") + errore;
        }
        if (virgola == std::string_view::npos)
            break;
        testo.remove_prefix(virgola + 1);
    }
    if (!errori.empty())
        lette.esito = Risultato::Fallito(std::move(errori));
    return lette;
}

FestiviLetti CaricaFestivi(const FileProfilo& profilo) {
    const Festivi& predefiniti = FestiviPredefiniti();
    FestiviLetti letti;
    letti.testoDate = profilo.Leggi(chiavi::DateFestivi.sezione, chiavi::DateFestivi.nome,
                                    TestoDate(predefiniti.date), chiavi::DateFestivi.capacita);
    std::string errori;

    // A list written by hand beyond what is read: its last item may be cut, so the list ends at the comma
    // before the cut, and that is what the window shows and a save writes.
    if (letti.testoDate.size() > LunghezzaMassimaDate) {
        const auto virgola = std::string_view(letti.testoDate).substr(0, LunghezzaMassimaDate).rfind(',');
        letti.testoDate.resize(virgola == std::string::npos ? 0 : virgola);
        errori = Componi(Traduci("Configurazione", "L'elenco è più lungo di %1 caratteri: le date dopo il "
                                                   "carattere %2 non sono lette."),
                         {std::to_string(LunghezzaMassimaDate), std::to_string(letti.testoDate.size())});
    }
    DateLette date = LeggiDate(letti.testoDate);
    letti.festivi.date = std::move(date.date);
    if (!date.esito)
        errori += (errori.empty() ? "" : "\n") + date.esito.Motivo();

    const std::string pasquetta =
        profilo.Leggi(chiavi::Pasquetta.sezione, chiavi::Pasquetta.nome, "0", chiavi::Pasquetta.capacita);
    if (pasquetta == "1") {
        letti.pasquetta = true;
    } else if (pasquetta != "0") {
        errori +=
            (errori.empty() ? "" : "\n") +
            Componi(Traduci("Configurazione", "%1 vale %2, non 0 o 1: il lunedì di Pasqua non è festivo."),
                    {chiavi::Pasquetta.nome, VoceNelMessaggio(pasquetta)});
    }
    letti.festivi.pasquetta = letti.pasquetta;

    if (!errori.empty()) {
        letti.esito = Risultato::Fallito(Componi(
            Traduci("Configurazione", "Nella sezione [%1] di %2 non tutto è valido: quel che segue non "
                                      "conta, il resto sì.\n%3"),
            {chiavi::SezioneFestivi, TestoPercorso(profilo.Percorso()), errori}));
    }
    return letti;
}

Risultato SalvaFestivi(std::string_view testoDate, bool pasquetta, FileProfilo& profilo) {
    if (Risultato r = profilo.Scrivi(chiavi::DateFestivi.sezione, chiavi::DateFestivi.nome, testoDate); !r)
        return r;
    return profilo.Scrivi(chiavi::Pasquetta.sezione, chiavi::Pasquetta.nome, pasquetta ? "1" : "0");
}

} // namespace veltricanto
