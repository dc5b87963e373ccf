// veltricanto-registro: reads the call log from the command line (lists, a month's sums, a check) and never
// writes it, so it is safe beside the running meter.
#include "calllog/ControlloRegistro.h"
#include "calllog/LetturaRegistro.h"
#include "common/FormeTesto.h"
#include "config/Bollette.h"
#include "logtool/FormatiRegistro.h"
#include "logtool/RigaDiComando.h"
#include "logtool/UscitaBollette.h"
#include "logtool/UscitaJson.h"
#include "platform/CartellaDati.h"
#include "platform/OrologioSistema.h"
#include "platform/PercorsoQt.h"
#include "platform/SeparatoreDecimale.h"
#include "platform/UscitaStandard.h"
#include "settings/FileProfilo.h"
#include "stats/Riepiloghi.h"
#include "stats/StimaMese.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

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

// Writes the findings, or that there are none; true when there are.
bool Verifica(LetturaRegistro& registro) {
    const std::vector<Rilievo> rilievi = ControllaRegistro(registro);
    for (const Rilievo& rilievo : rilievi)
        std::cout << "record " << rilievo.record << ": " << rilievo.descrizione << "\n";
    if (rilievi.empty())
        std::cout << "Il registro " << TestoPercorso(registro.Percorso())
                  << " è integro: " << registro.UltimoRecord() - 1
                  << (registro.UltimoRecord() == 2 ? " chiamata.\n" : " chiamate.\n");
    return !rilievi.empty();
}

void Elenca(LetturaRegistro& registro, const Richiesta& richiesta) {
    const std::string periodo = PeriodoDaElencare(richiesta);
    switch (richiesta.formato) {
    case Formato::Testo:
        ScriviElencoTesto(registro, periodo, SeparatoreDecimaleDiSistema(), std::cout);
        break;
    case Formato::Csv:
        ScriviElencoCsv(registro, periodo, std::cout);
        break;
    case Formato::Json:
        ScriviElencoJson(registro, periodo, std::cout);
        break;
    }
}

// The day of the estimate: the one asked for, or today.
DataChiamata Oggi(const Richiesta& richiesta) {
    if (richiesta.oggi)
        return *richiesta.oggi;
    const DataOra adesso = OrologioSistema().Adesso();
    return {adesso.anno, adesso.mese, adesso.giorno};
}

void Mese(LetturaRegistro& registro, const Richiesta& richiesta) {
    const MeseCalendario& mese = *richiesta.mese;
    const RiepilogoMese riepilogo = RiepilogaMese(registro, mese);
    const std::optional<double> stima = StimaFineMese(riepilogo.totale.costo, mese, Oggi(richiesta));
    switch (richiesta.formato) {
    case Formato::Testo:
        ScriviMeseTesto(riepilogo, stima, SeparatoreDecimaleDiSistema(), std::cout);
        break;
    case Formato::Csv:
        ScriviMeseCsv(riepilogo, stima, std::cout);
        break;
    case Formato::Json:
        ScriviMeseJson(mese, riepilogo, stima, std::cout);
        break;
    }
}

// The bill's period and the entered bills from the Cost.ini beside the log read; without one, calendar
// months and no bills.
void Bollette(LetturaRegistro& registro, const Richiesta& richiesta) {
    const FileProfilo profilo(registro.Percorso().parent_path() / "Cost.ini");
    const PeriodoSalvato periodo = CaricaPeriodo(profilo);
    if (!periodo.esito)
        std::cerr << "veltricanto-registro: " << periodo.esito.Motivo() << "\n";
    const std::vector<RigaBollette> periodi =
        PeriodiConBollette(registro, periodo.regola.value_or(RegolaPeriodo{}), Oggi(richiesta),
                           [&](const DataChiamata& inizio) { return CaricaBolletta(profilo, inizio); });
    switch (richiesta.formato) {
    case Formato::Testo:
        ScriviBolletteTesto(periodi, SeparatoreDecimaleDiSistema(), std::cout);
        break;
    case Formato::Csv:
        ScriviBolletteCsv(periodi, std::cout);
        break;
    case Formato::Json:
        ScriviBolletteJson(periodi, std::cout);
        break;
    }
}

int Esegui(const Richiesta& richiesta) {
    const QString percorso =
        !richiesta.file.isEmpty()
            ? richiesta.file
            : QDir(CartellaDatiPredefinitaDaLeggere()).filePath(QStringLiteral("costi.rec"));
    LetturaRegistro registro{PercorsoDaTesto(percorso)};
    if (const Risultato aperto = registro.Apri(); !aperto)
        return Problema(aperto.Motivo());

    UscitaStandardBinaria();
    bool rilievi = false;
    switch (richiesta.comando) {
    case Comando::Verifica:
        rilievi = Verifica(registro);
        break;
    case Comando::Elenco:
        Elenca(registro, richiesta);
        break;
    case Comando::Mese:
        Mese(registro, richiesta);
        break;
    case Comando::Bollette:
        Bollette(registro, richiesta);
        break;
    }
    if (!UscitaScritta())
        return Problema("impossibile scrivere l'uscita.");
    if (rilievi)
        return EsitoProblema;
    // What was listed is what the statistics window shows; a damaged log must not pass for a sound one.
    if (richiesta.comando != Comando::Verifica) {
        const std::size_t problemi = ControllaRegistro(registro).size();
        if (problemi > 0)
            return Problema("il registro " + TestoPercorso(registro.Percorso()) + " è danneggiato (" +
                            TestoIntero(static_cast<long long>(problemi)) +
                            (problemi == 1 ? " problema): veltricanto-registro verifica lo elenca."
                                           : " problemi): veltricanto-registro verifica li elenca."));
    }
    return EsitoFatto;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    QCoreApplication applicazione(argc, argv);
    // The same name as the window program's, so both find the same data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Veltricanto"));
    const std::variant<Richiesta, Risposta> interpretata = Interpreta(QCoreApplication::arguments().mid(1));
    if (const Risposta* risposta = std::get_if<Risposta>(&interpretata)) {
        std::cerr << risposta->errore;
        std::cout << risposta->uscita;
        if (!UscitaScritta())
            return Problema("impossibile scrivere l'uscita.");
        return risposta->esito;
    }
    return Esegui(std::get<Richiesta>(interpretata));
}
