// The live settings: what the configuration window shows and the meter reads, held as the user typed it, in
// the system's 8-bit text, as Cost.ini keeps it.
#pragma once

#include "common/TestoSistema.h"

#include <array>

namespace veltricanto {

inline constexpr int NumeroTipiChiamata = 6;
inline constexpr int NumeroFasce = 5;
inline constexpr int IndiceCostoScatto = 5; // Costo[5] is the pulse cost, Costo[0..4] the band lengths
inline constexpr int NumeroProgrammi = 6;

enum IndiceOther { OtherDataTotali = 0, OtherTempoTotale = 1, OtherCostoTotale = 2, OtherChiamate = 3 };

// The totals as the configuration window shows and edits them: start date (dd/mm/yy), total time, total cost,
// number of calls.
using CampiTotali = std::array<TestoSistema, 4>;

struct Impostazioni {
    int TipoChiamata = 0;
    std::array<TestoSistema, 6> Costo; // pulse length of bands 0 to 4 in seconds, then the pulse cost in lire
    CampiTotali Other;
    std::array<TestoSistema, NumeroProgrammi> Programs; // command lines started with each call; empty is free
    bool OtherSolaLettura = false;                      // the totals are locked while a call runs
    TestoSistema Festivi;               // the holidays' dates as typed: "dd/mm" joined by commas
    bool Pasquetta = false;             // Easter Monday is a holiday too
    bool ConnessioneAutomatica = false; // calls start and stop with the link of `Interfaccia`
    TestoSistema Interfaccia;           // the network interface of the calls, by its system name
    TestoSistema LimiteSpesa;           // the monthly spending limit in lire as typed; empty for none
    int MesiBolletta = 0;               // the bill's period: 1 or 2 months, 0 for the calendar month
    int InizioBolletta = 1;             // its first day, 1 to 28, or 0 for the month's last
};

} // namespace veltricanto
