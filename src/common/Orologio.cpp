/*
 * Turns days and moments into fixed-width texts and moves a moment along the calendar. The texts
 * made from a day or a moment get their digits from Cifre, so a stored date can be taken apart
 * again by position. Sposta goes through a chrono time point and back, which carries milliseconds
 * over into seconds, days, months and years.
 */
#include "common/Orologio.h"

#include "common/FormeTesto.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace veltricanto {

namespace {

// The last `cifre` digits of a number, zeros in front: a year 1996 with two digits is "96".
std::string Cifre(int valore, std::size_t cifre) {
    std::string testo = std::to_string(valore < 0 ? -valore : valore);
    if (testo.size() < cifre) {
        testo.insert(0, cifre - testo.size(), '0');
    } else {
        testo.erase(0, testo.size() - cifre);
    }
    return testo;
}

} // namespace

std::string TestoOra(const DataOra& momento) {
    return Cifre(momento.ore, 2) + "." + Cifre(momento.minuti, 2) + "." + Cifre(momento.secondi, 2);
}

// Two digits a field make the order of the texts the order of the times: "09.05" sorts before
// "10.00".
std::string TestoOraFascia(const DataOra& momento) {
    return Cifre(momento.ore, 2) + "." + Cifre(momento.minuti, 2);
}

std::string DataRegistro(const Giorno& giorno) {
    return Cifre(AnnoDi(giorno), 4) + "/" + Cifre(MeseDi(giorno), 2) + "/" + Cifre(NumeroDi(giorno), 2);
}

std::string DataSalvata(const Giorno& giorno) {
    return Cifre(MeseDi(giorno), 2) + "-" + Cifre(NumeroDi(giorno), 2) + "-" + Cifre(AnnoDi(giorno), 4);
}

std::string DataSchermo(const Giorno& giorno) {
    return Cifre(NumeroDi(giorno), 2) + "/" + Cifre(MeseDi(giorno), 2) + "/" + Cifre(AnnoDi(giorno), 2);
}

// "05-31-1996" gives "31" from position 3, "05" from 0 and "96" from 8: "31/05/96". The positions
// are those DataSalvata writes.
std::string DataSchermoDaSalvata(std::string_view salvata) {
    // By position, whatever the characters are: a damaged date shows damaged rather than failing.
    std::string testo(Pezzo(salvata, 3, 2));
    testo += '/';
    testo += Pezzo(salvata, 0, 2);
    testo += '/';
    testo += Pezzo(salvata, 8, 2);
    return testo;
}

DataOra Orologio::Sposta(const DataOra& momento, long long millisecondi) {
    using namespace std::chrono;
    const sys_days giorno{momento.Data()};
    const sys_time<milliseconds> istante = giorno + hours{momento.ore} + minutes{momento.minuti} +
                                           seconds{momento.secondi} + milliseconds{momento.millisecondi} +
                                           milliseconds{millisecondi};
    // floor goes to the earlier second, not towards zero, so the milliseconds left over stay
    // within 0 to 999: midnight of 1 January 1996 moved by -300 is 23.59.59 of 31 December 1995
    // and 700 milliseconds.
    const auto secondo = floor<seconds>(istante);
    const auto nuovoGiorno = floor<days>(secondo);
    const Giorno data{nuovoGiorno};
    const OraDelGiorno ora{secondo - nuovoGiorno};
    DataOra d;
    d.anno = AnnoDi(data);
    d.mese = MeseDi(data);
    d.giorno = NumeroDi(data);
    d.giornoSettimana = GiornoSettimanaDi(data);
    d.ore = OreDi(ora);
    d.minuti = MinutiDi(ora);
    d.secondi = SecondiDi(ora);
    d.millisecondi = static_cast<int>((istante - secondo).count());
    return d;
}

} // namespace veltricanto
