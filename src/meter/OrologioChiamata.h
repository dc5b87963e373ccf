// The call clock: the seconds of the call and of the running total, the countdown of the pulse under way, and
// the check of the count against the real elapsed time every 30 counted seconds.
#pragma once

#include "common/Orologio.h"
#include "meter/CadenzaTick.h"
#include "meter/TempoContato.h"

#include <cstdint>
#include <optional>

namespace veltricanto {

// Every step that counts seconds advances the call's time and the total time given to it in step, and tells
// whether the pulse under way has run out; the meter then charges the next pulse and gives its length back.
class OrologioChiamata {
  public:
    explicit OrologioChiamata(const Orologio& orologio) : orologio_(orologio) {}

    // The call starts now: its seconds are counted from this instant on the monotonic clock, and the wall
    // clock's second of the minute, read once, becomes the reference of the first comparison.
    void Inizia();

    // One counted second: the call and the total one second on, the countdown one second down, then the
    // comparison at the 30th and 60th second and the carries. True when the pulse has run out.
    bool Tick(TempoContato& totale);
    // The timer fired, or a program started with the call came back: the seconds due since the last count,
    // each one a Tick followed by `dopoSecondo(scattoFinito, ritardoMs)`, where `ritardoMs` says how long
    // ago that second fell due; so a pulse that runs out is charged, at the band of its own moment, before
    // the next second is counted. False when no second was due. With `fino`, a moment on the monotonic clock
    // before now, only the seconds due by then: the call ended at that moment.
    template <class DopoSecondo>
    bool Battito(TempoContato& totale, DopoSecondo dopoSecondo, std::optional<long long> fino = std::nullopt);
    long long MsAlProssimoBattito() const;

    // The next pulse begins: the countdown is its length (unchanged when nothing is given) and the progress
    // starts again.
    void IniziaScatto(std::optional<double> durata);
    // The pulse that ran out is followed by one of the given length, less the seconds it overran by.
    void ScattoSuccessivo(std::optional<double> durata);
    // The call ended: its time goes back to zero; the countdown stays for the next call.
    void Azzera() { conn_ = {}; }

    const TempoContato& Conn() const { return conn_; }
    double RimanenzaScatto() const { return rimanenzaScatto_; }
    double ProgressValore() const { return progressValore_; }   // seconds elapsed of the pulse under way
    double ProgressMassimo() const { return progressMassimo_; } // the pulse's length
    std::int16_t SecondoRiferimento() const { return secondoRiferimento_; }

  private:
    // The call, the total, the countdown and the progress `secondi` on: every way of counting seconds.
    void Avanza(TempoContato& totale, int secondi);
    bool ControllaTimer(TempoContato& totale);
    int SecondoDelMinuto() const;

    const Orologio& orologio_;
    CadenzaTick cadenza_;
    TempoContato conn_;
    double rimanenzaScatto_ = 0;
    double progressValore_ = 0;
    double progressMassimo_ = 0;
    std::int16_t secondoRiferimento_ = 0;
    int secondoInizio_ = 0;        // the wall clock's second of the minute at the call's start
    long long ritardoLettura_ = 0; // how late the second being checked is handled
};

template <class DopoSecondo>
bool OrologioChiamata::Battito(TempoContato& totale, DopoSecondo dopoSecondo, std::optional<long long> fino) {
    const long long adesso = orologio_.MillisecondiMonotoni();
    const long long limite = fino && *fino < adesso ? *fino : adesso;
    bool contato = false;
    // Seconds missed by a late timer, a stopped process or a machine asleep are counted one by one, each as
    // of the moment it fell due, so every pulse ends on its second and the check at the 30th second finds
    // the count in step.
    while (cadenza_.Scadenza() <= limite) {
        ritardoLettura_ = adesso - cadenza_.Scadenza();
        const bool finito = Tick(totale);
        const long long ritardo = ritardoLettura_;
        ritardoLettura_ = 0;
        dopoSecondo(finito, ritardo);
        contato = true;
    }
    return contato;
}

} // namespace veltricanto
