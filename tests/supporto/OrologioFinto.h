// A clock for tests: set to a moment, then advanced second by second.
#pragma once

#include "common/Orologio.h"

namespace veltricanto::test {

class OrologioFinto : public Orologio {
public:
    // The weekday is worked out from the date.
    OrologioFinto(int anno, int mese, int giorno, int ore, int minuti, int secondi);
    DataOra Adesso() const override { return adesso_; }
    void Imposta(int anno, int mese, int giorno, int ore, int minuti, int secondi);
    void Avanza(long long secondi); // across midnight, months and years

private:
    DataOra adesso_;
};

} // namespace veltricanto::test
