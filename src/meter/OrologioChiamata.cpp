#include "meter/OrologioChiamata.h"

#include "common/FormeTesto.h"

#include <cmath>

namespace veltricanto {

void OrologioChiamata::Inizia() {
    faseMs_ = orologio_.Adesso().millisecondi;
    secondoRiferimento_ = static_cast<std::int16_t>(SecondoDelMinuto());
    cadenza_.Inizia(orologio_.MillisecondiMonotoni());
}

bool OrologioChiamata::Tick(TempoContato& totale) {
    Avanza(totale, 1);
    return ControllaTimer(totale);
}

bool OrologioChiamata::Recupera(TempoContato& totale) {
    // Whole seconds since the start on the monotonic clock: the same figure as the wall clock's second of the
    // minute less the reference for launches under a minute, and right for longer ones too. Never negative.
    const long long adesso = orologio_.MillisecondiMonotoni();
    AggiungiSecondi(totale, cadenza_.TickDovuti(adesso));
    ritardoLettura_ = cadenza_.RitardoMs(adesso);
    const bool finito = ControllaTimer(totale);
    ritardoLettura_ = 0;
    return finito;
}

long long OrologioChiamata::MsAlProssimoBattito() const {
    return cadenza_.MsAlProssimo(orologio_.MillisecondiMonotoni());
}

void OrologioChiamata::IniziaScatto(std::optional<double> durata) {
    if (durata)
        rimanenzaScatto_ = *durata;
    progressValore_ = 0;
    progressMassimo_ = rimanenzaScatto_;
}

void OrologioChiamata::ScattoSuccessivo(std::optional<double> durata) {
    const double oltre = ArrotondaPari(rimanenzaScatto_);
    IniziaScatto(durata);
    rimanenzaScatto_ -= std::fabs(oltre);
}

void OrologioChiamata::Avanza(TempoContato& totale, int secondi) {
    conn_.AggiungiSecondi(secondi);
    totale.AggiungiSecondi(secondi);
    rimanenzaScatto_ -= secondi;
    // A pulse that overruns its length leaves the bar where it was, full or nearly.
    if (progressValore_ + secondi <= progressMassimo_)
        progressValore_ += secondi;
}

void OrologioChiamata::AggiungiSecondi(TempoContato& totale, int secondi) {
    if (secondi <= 0)
        return;
    Avanza(totale, secondi);
    // Launches of a minute or more: whole minutes are carried now, since the tick's carry takes one at most.
    conn_.RiportaMinutiInteri();
    totale.RiportaMinutiInteri();
}

bool OrologioChiamata::ControllaTimer(TempoContato& totale) {
    if ((conn_.Secondi == 30 || conn_.Secondi == 60) && !risincronizzazioneSospesa_) {
        int attuale = SecondoDelMinuto();
        attuale += attuale < secondoRiferimento_ ? 30 : -30;
        int d = 0;
        if (attuale > secondoRiferimento_) {
            d = attuale - secondoRiferimento_;
            Avanza(totale, d);
        }
        int riferimento = SecondoDelMinuto() - d;
        if (riferimento < 0)
            riferimento += 60;
        secondoRiferimento_ = static_cast<std::int16_t>(riferimento);
    }
    conn_.Riporta();
    totale.Riporta();
    return rimanenzaScatto_ <= 0;
}

int OrologioChiamata::SecondoDelMinuto() const {
    // The call's seconds are counted from the instant of its start, not from the wall clock's own second
    // marks: read the wall clock in the same frame, as of the moment the second being checked fell due, and
    // to the nearest second, so a wall clock a few milliseconds off the monotonic one never reads a second
    // early.
    const DataOra adesso = orologio_.Adesso();
    long long ms = adesso.secondi * 1000LL + adesso.millisecondi - faseMs_ - ritardoLettura_;
    ms %= 60'000;
    if (ms < 0)
        ms += 60'000;
    return static_cast<int>((ms + 500) / 1000 % 60);
}

} // namespace veltricanto
