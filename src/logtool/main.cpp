// veltricanto-registro: reads the call log from the command line (lists, a month's sums, a check) and never
// writes it, so it is safe beside the running meter. Plain C++: what only the window program's code with Qt
// knows (the data folder, the user's decimal separator, today) comes from its module when a command needs it.
#include "calllog/ControlloRegistro.h"
#include "calllog/GiudizioRilievi.h"
#include "calllog/LetturaRegistro.h"
#include "common/FormeTesto.h"
#include "common/Traduzione.h"
#include "config/Bollette.h"
#include "logtool/FormatiRegistro.h"
#include "logtool/RigaDiComando.h"
#include "logtool/SistemaSuRichiesta.h"
#include "logtool/TestiInglesi.h"
#include "logtool/UscitaBollette.h"
#include "logtool/UscitaJson.h"
#include "platform/UscitaStandard.h"
#include "settings/FileProfilo.h"
#include "stats/Riepiloghi.h"
#include "stats/StimaMese.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#ifdef _WIN32
// shellapi.h after windows.h, whose types it uses.
#include <windows.h>

#include <shellapi.h>
#endif

namespace {

using namespace veltricanto;

int Problema(const std::string& messaggio) {
    std::cerr << "veltricanto-registro: " << messaggio << "\n";
    return EsitoProblema;
}

// Whatever was written must have reached the output: a full disk or a closed pipe is told, not passed over.
bool UscitaScritta() {
    std::cout.flush();
    return static_cast<bool>(std::cout);
}

// Writes the findings, each said to be a note or damage, and that the log is sound when none is damage; true
// when some is.
bool Verifica(LetturaRegistro& registro) {
    const std::vector<RilievoGiudicato> giudicati = GiudicaRilievi(registro, ControllaRegistro(registro));
    for (const RilievoGiudicato& giudicato : giudicati)
        std::cout << RigaRilievo(giudicato) << "\n";
    if (Quanti(giudicati, GenereRilievo::Danno) > 0)
        return true;
    const long chiamate = registro.UltimoRecord() - 1 - Quanti(giudicati, GenereRilievo::RecordDiRiempimento);
    std::cout << Traduci("LettoreRegistro", "Il registro ") << TestoPercorso(registro.Percorso())
              << Traduci("LettoreRegistro", " è integro: ") << chiamate
              << (chiamate == 1 ? Traduci("LettoreRegistro", " chiamata")
                                : Traduci("LettoreRegistro", " chiamate"))
              << (giudicati.empty() ? std::string(".\n")
                                    : Traduci("LettoreRegistro", ", con le note qui sopra.") + "\n");
    return false;
}

// The command line in UTF-8: on Windows from the system's wide one, which holds every name a path may have.
std::vector<std::string> Argomenti(int argc, char** argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    std::vector<std::string> argomenti;
    int quanti = 0;
    wchar_t** larghi = CommandLineToArgvW(GetCommandLineW(), &quanti);
    for (int i = 1; larghi != nullptr && i < quanti; ++i) {
        const int byte = WideCharToMultiByte(CP_UTF8, 0, larghi[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argomento(static_cast<std::size_t>(byte > 0 ? byte - 1 : 0), '\0');
        if (byte > 1)
            WideCharToMultiByte(CP_UTF8, 0, larghi[i], -1, argomento.data(), byte, nullptr, nullptr);
        argomenti.push_back(std::move(argomento));
    }
    LocalFree(larghi);
    return argomenti;
#else
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
#endif
}

std::filesystem::path PercorsoDaUtf8(const std::string& testo) {
    return std::filesystem::path(std::u8string(testo.begin(), testo.end()));
}

// The whole log's calls are the records the check goes through: each is checked as it is listed, read once.
bool Elenca(LetturaRegistro& registro, const Richiesta& richiesta, ControlloRegistro& controllo,
            SistemaSuRichiesta& sistema) {
    const std::string periodo = PeriodoDaElencare(richiesta);
    OgniRecordLetto controlla;
    if (periodo.empty())
        controlla = [&controllo](const RecordChiamata& record, const ChiamataLetta& chiamata) {
            controllo.Controlla(chiamata.record, record, chiamata);
        };
    switch (richiesta.formato) {
    case Formato::Testo: {
        const std::optional<char> separatore = sistema.SeparatoreDecimale();
        if (!separatore)
            return false;
        ScriviElencoTesto(registro, periodo, *separatore, std::cout, controlla);
        break;
    }
    case Formato::Csv:
        ScriviElencoCsv(registro, periodo, std::cout, controlla);
        break;
    case Formato::Json:
        ScriviElencoJson(registro, periodo, std::cout, controlla);
        break;
    }
    return true;
}

bool Mese(LetturaRegistro& registro, const Richiesta& richiesta, SistemaSuRichiesta& sistema) {
    const MeseCalendario& mese = *richiesta.mese;
    // The day of the estimate: the one asked for, or today.
    const std::optional<Giorno> oggi = richiesta.oggi ? richiesta.oggi : sistema.Oggi();
    const std::optional<char> separatore =
        richiesta.formato == Formato::Testo ? sistema.SeparatoreDecimale() : std::optional<char>('.');
    if (!oggi || !separatore)
        return false;
    const RiepilogoMese riepilogo = RiepilogaMese(registro, mese);
    const std::optional<double> stima = StimaFineMese(riepilogo.totale.costo, mese, *oggi);
    switch (richiesta.formato) {
    case Formato::Testo:
        ScriviMeseTesto(riepilogo, stima, *separatore, std::cout);
        break;
    case Formato::Csv:
        ScriviMeseCsv(riepilogo, stima, std::cout);
        break;
    case Formato::Json:
        ScriviMeseJson(mese, riepilogo, stima, std::cout);
        break;
    }
    return true;
}

// The bill's period and the entered bills from the Cost.ini beside the log read; without one, calendar
// months and no bills.
bool Bollette(LetturaRegistro& registro, const Richiesta& richiesta, SistemaSuRichiesta& sistema) {
    const std::optional<Giorno> oggi = richiesta.oggi ? richiesta.oggi : sistema.Oggi();
    const std::optional<char> separatore =
        richiesta.formato == Formato::Testo ? sistema.SeparatoreDecimale() : std::optional<char>('.');
    if (!oggi || !separatore)
        return false;
    const FileProfilo profilo(registro.Percorso().parent_path() / "Cost.ini");
    const PeriodoSalvato periodo = CaricaPeriodo(profilo);
    if (!periodo.esito)
        std::cerr << "veltricanto-registro: " << periodo.esito.Motivo() << "\n";
    const std::vector<RigaBollette> periodi =
        PeriodiConBollette(registro, periodo.regola.value_or(RegolaPeriodo{}), *oggi,
                           [&](const Giorno& inizio) { return CaricaBolletta(profilo, inizio); });
    switch (richiesta.formato) {
    case Formato::Testo:
        ScriviBolletteTesto(periodi, *separatore, std::cout);
        break;
    case Formato::Csv:
        ScriviBolletteCsv(periodi, std::cout);
        break;
    case Formato::Json:
        ScriviBolletteJson(periodi, std::cout);
        break;
    }
    return true;
}

int Esegui(const Richiesta& richiesta, SistemaSuRichiesta& sistema) {
    std::string percorso = richiesta.file;
    if (percorso.empty()) {
        const std::optional<std::string> cartella = sistema.CartellaDati();
        if (!cartella)
            return Problema(Traduci("LettoreRegistro", "impossibile trovare la cartella dei dati: ") +
                            sistema.Motivo() + ".");
        percorso = cartella->empty() ? "costi.rec" : *cartella + "/costi.rec";
    }
    LetturaRegistro registro{PercorsoDaUtf8(percorso)};
    if (const Risultato aperto = registro.Apri(); !aperto)
        return Problema(aperto.Motivo());

    UscitaStandardBinaria();
    bool rilievi = false;
    bool fatto = true;
    ControlloRegistro controllo(registro);
    switch (richiesta.comando) {
    case Comando::Verifica:
        rilievi = Verifica(registro);
        break;
    case Comando::Elenco:
        fatto = Elenca(registro, richiesta, controllo, sistema);
        break;
    case Comando::Mese:
        fatto = Mese(registro, richiesta, sistema);
        break;
    case Comando::Bollette:
        fatto = Bollette(registro, richiesta, sistema);
        break;
    }
    if (!fatto)
        return Problema(Traduci("LettoreRegistro", "impossibile leggere le impostazioni del sistema: ") +
                        sistema.Motivo() + ".");
    if (!UscitaScritta())
        return Problema(Traduci("LettoreRegistro", "impossibile scrivere l'uscita."));
    if (rilievi)
        return EsitoProblema;
    // What was listed is what the statistics window shows; a damaged log must not pass for a sound one.
    if (richiesta.comando != Comando::Verifica) {
        // Judged as the check judges them: the notes of what the original program writes are no damage.
        const auto problemi = static_cast<std::size_t>(
            Quanti(GiudicaRilievi(registro, controllo.Concludi()), GenereRilievo::Danno));
        if (problemi > 0)
            return Problema(
                Traduci("LettoreRegistro", "il registro ") + TestoPercorso(registro.Percorso()) +
                Traduci("LettoreRegistro", " è danneggiato (") +
                TestoIntero(static_cast<long long>(problemi)) +
                (problemi == 1
                     ? Traduci("LettoreRegistro", " problema): veltricanto-registro verifica lo elenca.")
                     : Traduci("LettoreRegistro", " problemi): veltricanto-registro verifica li elenca.")));
    }
    return EsitoFatto;
}

// Windows' interface language where the environment names none: "en" for English.
std::string LinguaInterfaccia() {
#ifdef _WIN32
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH ? "en" : "";
#else
    return {};
#endif
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Before any text: the usage and the command line's mistakes are in the user's language too.
    ImpostaLinguaDelRegistro(LinguaInterfaccia());
    const std::variant<Richiesta, Risposta> interpretata = Interpreta(Argomenti(argc, argv));
    if (const Risposta* risposta = std::get_if<Risposta>(&interpretata)) {
        std::cerr << risposta->errore;
        std::cout << risposta->uscita;
        if (!UscitaScritta())
            return Problema(Traduci("LettoreRegistro", "impossibile scrivere l'uscita."));
        return risposta->esito;
    }
    SistemaSuRichiesta sistema(argc, argv);
    return Esegui(std::get<Richiesta>(interpretata), sistema);
}
