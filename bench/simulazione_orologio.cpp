// Runs calls of a minute, an hour and a day on a simulated clock whose timer events come late (0 to 200 ms)
// and now and then stall for 2 to 20 s, as under a modal dialog or a busy machine. Prints how far the call
// clock strays from the real elapsed time and how many pulses were charged against what the tariff gives for
// that real time, for the meter as built and for a plain 987 ms timer counting one second per event; and for
// the meter as built with the wall clock set forward and back during the call, and with the process stopped
// for minutes at a time (a debugger, a suspended machine), across the bands' changes.
#include "calllog/RegistroChiamate.h"
#include "common/ValoreNumerico.h"
#include "config/TipiChiamata.h"
#include "meter/Contatore.h"
#include "meter/FasceOrarie.h"
#include "meter/OrologioChiamata.h"
#include "meter/TestiContatore.h"
#include "settings/FileProfilo.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/OrologioFinto.h"
#include "supporto/ServiziFinti.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace veltricanto;

struct Esito {
    double scartoMassimo = 0; // seconds between the call clock and the real elapsed time, at any event
    long scattiAddebitati = 0;
    long scattiDovuti = 0;
};

long SecondiMostrati(const TempoContato& conn) {
    return conn.Ore * 3600L + conn.Minuti * 60L + conn.Secondi;
}

// A setting of the wall clock: `salto` ms at `istante` ms after the call's start.
struct Salto {
    long long istante;
    long long salto;
};

// The pulses the tariff charges for a call of `durataMs` that begins at `inizio`: one at the start, then one
// each time a pulse's length (that of the band in force when the pulse began, as the wall clock then names
// the time of day, set or not) has run out.
long ScattiDovuti(const test::OrologioFinto& inizio, long long durataMs, const std::vector<Salto>& salti) {
    test::OrologioFinto momento = inizio;
    long scatti = 1;
    long long fineScatto = 0;
    for (;;) {
        const int fascia = FasciaOraria(momento.Adesso());
        fineScatto += static_cast<long long>(ValoreNumerico(TipiChiamata[0].durate[fascia]) * 1000);
        if (fineScatto > durataMs)
            return scatti;
        ++scatti;
        momento = inizio;
        momento.AvanzaMs(fineScatto);
        for (const Salto& salto : salti)
            if (salto.istante <= fineScatto)
                momento.Salta(salto.salto / 1000);
    }
}

// The meter as built; the same with a system clock that reads 0 to 15 ms behind, as one updated at each
// system tick does; with the wall clock set by 1 s to an hour now and then; with stops of 1 to 15 minutes;
// and a plain 987 ms timer counting one second per event.
enum class Timer { Cadenzato, CadenzatoOrologioGrezzo, CadenzatoSaltiOrologio, CadenzatoPause, Fisso987 };

long long Ritardo(std::mt19937& caso, Timer timer) {
    long long ritardo = std::uniform_int_distribution<long long>(0, 200)(caso);
    if (std::uniform_int_distribution<int>(0, 999)(caso) < 5)
        ritardo += std::uniform_int_distribution<long long>(2000, 20000)(caso);
    if (timer == Timer::CadenzatoPause && std::uniform_int_distribution<int>(0, 9999)(caso) < 5)
        ritardo += std::uniform_int_distribution<long long>(60'000, 900'000)(caso);
    return ritardo;
}

// Now and then the wall clock the meter reads is set by up to an hour either way, as a time server or the
// user sets it; the meter must not see it.
void ForseSalta(test::OrologioFinto& orologio, std::mt19937& caso, long long istante,
                std::vector<Salto>& salti) {
    if (std::uniform_int_distribution<int>(0, 999)(caso) >= 3)
        return;
    long long salto = std::uniform_int_distribution<long long>(1, 3600)(caso);
    if (std::uniform_int_distribution<int>(0, 1)(caso) == 0)
        salto = -salto;
    orologio.Salta(salto);
    salti.push_back({istante, salto * 1000});
}

const char* NomeTimer(Timer timer) {
    switch (timer) {
    case Timer::Cadenzato:
        return "secondi";
    case Timer::CadenzatoOrologioGrezzo:
        return "secondi, orologio a 15 ms";
    case Timer::CadenzatoSaltiOrologio:
        return "secondi, orologio spostato";
    case Timer::CadenzatoPause:
        return "secondi, pause di minuti";
    case Timer::Fisso987:
        return "987 ms";
    }
    return "";
}

// The wall clock the meter reads: the true time less 0 to 15 ms.
void LeggiConRitardo(test::OrologioFinto& orologio, const test::OrologioFinto& vero, std::mt19937& caso) {
    test::OrologioFinto letto = vero;
    letto.AvanzaMs(-std::uniform_int_distribution<long long>(0, 15)(caso));
    const DataOra d = letto.Adesso();
    orologio.Imposta(d.anno, d.mese, d.giorno, d.ore, d.minuti, d.secondi, d.millisecondi);
}

Esito Simula(long long durataMs, Timer timer, unsigned seme) {
    std::mt19937 caso(seme);
    test::CartellaTemporanea cartella;
    test::OrologioFinto orologio{1996, 6, 3, 0, 0, 0};
    orologio.AvanzaMs(std::uniform_int_distribution<long long>(0, 86'399'999)(caso));
    test::AvvioRegistrato avvio;
    test::ConfermaFinta conferma;
    CodaAvvisi avvisi;
    test::CollegamentoFinto collegamento;
    FileProfilo profilo(cartella / "Cost.ini");
    RegistroChiamate registro(cartella / "costi.rec");
    Contatore contatore(profilo, registro,
                        ServiziContatore{.orologio = orologio,
                                         .avvio = avvio,
                                         .conferma = conferma,
                                         .avvisi = avvisi,
                                         .collegamento = collegamento},
                        ',');
    contatore.Avvia();

    const test::OrologioFinto inizio = orologio;
    test::OrologioFinto vero = orologio;
    const long long partenza = orologio.MillisecondiMonotoni();
    contatore.PremiStart();
    Esito esito;
    std::vector<Salto> salti;
    for (;;) {
        const long long attesa = timer == Timer::Fisso987 ? 987 : contatore.MsAlProssimoBattito() + 1;
        const long long passo = attesa + Ritardo(caso, timer);
        if (orologio.MillisecondiMonotoni() + passo - partenza > durataMs)
            break;
        orologio.AvanzaMs(passo);
        vero.AvanzaMs(passo);
        if (timer == Timer::CadenzatoOrologioGrezzo)
            LeggiConRitardo(orologio, vero, caso);
        if (timer == Timer::Fisso987)
            contatore.ContaUnSecondo();
        else
            contatore.Battito();
        // Between two events, as a time server steps the clock.
        if (timer == Timer::CadenzatoSaltiOrologio)
            ForseSalta(orologio, caso, orologio.MillisecondiMonotoni() - partenza, salti);
        const double reale = (orologio.MillisecondiMonotoni() - partenza) / 1000.0;
        esito.scartoMassimo =
            std::max(esito.scartoMassimo, std::fabs(SecondiMostrati(contatore.Tempi().Conn()) - reale));
    }
    const long long resto = durataMs - (orologio.MillisecondiMonotoni() - partenza);
    orologio.AvanzaMs(resto);
    vero.AvanzaMs(resto);
    if (timer == Timer::CadenzatoOrologioGrezzo)
        LeggiConRitardo(orologio, vero, caso);
    if (timer != Timer::Fisso987)
        contatore.Battito();
    contatore.PremiStart();
    esito.scattiAddebitati = static_cast<long>(contatore.Chiamata().NumeroScatti);
    esito.scattiDovuti = ScattiDovuti(inizio, durataMs, salti);
    return esito;
}

} // namespace

int main() {
    const struct {
        const char* nome;
        long long durataMs;
        int prove;
    } chiamate[] = {{"1 minuto", 60'000, 200},
                    {"1 ora", 3'600'000, 20},
                    {"24 ore", 86'400'000, 3},
                    {"casuale fino a 2 ore", -1, 300}};

    std::printf("%-26s %-22s %6s %16s %18s %18s\n", "timer", "chiamata", "prove", "scarto max (s)",
                "scatti in piu max", "scatti in meno max");
    for (const Timer timer : {Timer::Cadenzato, Timer::CadenzatoOrologioGrezzo, Timer::CadenzatoSaltiOrologio,
                              Timer::CadenzatoPause, Timer::Fisso987}) {
        for (const auto& chiamata : chiamate) {
            double scarto = 0;
            long inPiu = 0;
            long inMeno = 0;
            for (int prova = 0; prova < chiamata.prove; ++prova) {
                const unsigned seme = 1000u + static_cast<unsigned>(prova);
                // Lengths drawn to the millisecond end calls close to a pulse's end too.
                std::mt19937 casoDurata(seme);
                const long long durata =
                    chiamata.durataMs > 0
                        ? chiamata.durataMs
                        : std::uniform_int_distribution<long long>(1, 7'200'000)(casoDurata);
                const Esito esito = Simula(durata, timer, seme);
                scarto = std::max(scarto, esito.scartoMassimo);
                inPiu = std::max(inPiu, esito.scattiAddebitati - esito.scattiDovuti);
                inMeno = std::max(inMeno, esito.scattiDovuti - esito.scattiAddebitati);
            }
            std::printf("%-26s %-22s %6d %16.3f %18ld %18ld\n", NomeTimer(timer), chiamata.nome,
                        chiamata.prove, scarto, inPiu, inMeno);
        }
    }
    return 0;
}
