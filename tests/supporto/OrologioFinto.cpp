/*
 * Keeps a test's wall time and monotonic count, passing each new wall time through Sposta so the
 * date stays normalised.
 */
#include "supporto/OrologioFinto.h"

namespace veltricanto::test {

OrologioFinto::OrologioFinto(int anno, int mese, int giorno, int ore, int minuti, int secondi) {
    Imposta(anno, mese, giorno, ore, minuti, secondi);
}

void OrologioFinto::Imposta(int anno, int mese, int giorno, int ore, int minuti, int secondi,
                            int millisecondi) {
    DataOra d;
    d.anno = anno;
    d.mese = mese;
    d.giorno = giorno;
    d.ore = ore;
    d.minuti = minuti;
    d.secondi = secondi;
    d.millisecondi = millisecondi;
    adesso_ = Sposta(d, 0); // the weekday, and a second 60 or a day 32 carried
}

void OrologioFinto::AvanzaMs(long long millisecondi) {
    adesso_ = Sposta(adesso_, millisecondi);
    // Raised by the same amount as the wall time: Avanza(1) adds 1000 ms to both, so the two stay
    // in step.
    monotoni_ += millisecondi;
}

} // namespace veltricanto::test
