#include "meter/OrologioChiamata.h"

#include "common/FormeTesto.h"

#include <cmath>

namespace veltricanto {

void OrologioChiamata::Inizia() {
    secondoInizio_ = orologio_.Adesso().secondi;
    secondoRiferimento_ = static_cast<std::int16_t>(secondoInizio_);
    cadenza_.Inizia(orologio_.MillisecondiMonotoni());
}

bool OrologioChiamata::Tick(TempoContato& totale) {
    Avanza(totale, 1);
    return ControllaTimer(totale);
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
    cadenza_.Conta(secondi);
    conn_.AggiungiSecondi(secondi);
    totale.AggiungiSecondi(secondi);
    rimanenzaScatto_ -= secondi;
    // A pulse that overruns its length leaves the bar where it was, full or nearly.
    if (progressValore_ + secondi <= progressMassimo_)
        progressValore_ += secondi;
}

bool OrologioChiamata::ControllaTimer(TempoContato& totale) {
    if (conn_.Secondi == 30 || conn_.Secondi == 60) {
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
    // The wall clock is read once, at the start: from then on its second is that one moved on by the
    // monotonic clock, as of the moment the second being checked fell due. A wall clock set meanwhile, by
    // the user, by a time server or for daylight saving, would otherwise count seconds that did not pass.
    // What is left to check is the count itself: a timer that ticks short of a second (or a test that
    // counts seconds by hand) is brought back in step with the time that passed.
    long long ms =
        secondoInizio_ * 1000LL + cadenza_.Trascorsi(orologio_.MillisecondiMonotoni()) - ritardoLettura_;
    ms %= 60'000;
    if (ms < 0)
        ms += 60'000;
    return static_cast<int>((ms + 500) / 1000 % 60);
}

} // namespace veltricanto
