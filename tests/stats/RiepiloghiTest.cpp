// A day and a month computed as numbers: what the views, the report and the command-line reader all start
// from.
#include "stats/Riepiloghi.h"

#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltricanto::test {
namespace {

// A day of the summary is a run of neighbouring records with one date, not a calendar day. The
// call of the 3rd stored after the 17th opens a third entry, so giorni holds 3, 17, 3, and the
// averages divide by three although only two dates occur.
TEST(RiepilogoMeseTest, UnGiornoPerOgniTrattoDiUnaDataEMedieSuiGiorni) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("1996/04/30", "10.00.00", "10.10.00", "00.10.00", 3, 100);
    const long primo = registro.AggiungiChiamata("1996/05/03", "9.05.03", "9.15.03", "00.10.00", 3, 0.25);
    // The empty end time doesn't keep the call out of the sums: its stored duration and pulses
    // count, giving 00:10:00 + 00:20:30 = 00:30:30 and 3 + 5 = 8 for the first run.
    registro.AggiungiChiamata("1996/05/03", "10.00.00", "", "00.20.30", 5, 0.5);
    registro.AggiungiChiamata("1996/05/17", "10.00.00", "10.05.15", "00.05.15", 2, 0.125);
    registro.AggiungiChiamata("1996/05/03", "11.00.00", "11.00.40", "00.00.40", 1, 0.125); // out of order
    // April's cost of 100 and June's cost of 10 stand on either side of May, so a wrong bound at
    // either end shows at once in a total that must be 1.
    registro.AggiungiChiamata("1996/06/01", "10.00.00", "10.01.00", "00.01.00", 1, 10);

    const RiepilogoMese mese = RiepilogaMese(registro, MeseCalendario{1996, 5});

    EXPECT_EQ(mese.primoRecord, primo);
    ASSERT_EQ(mese.giorni.size(), 3U);
    EXPECT_EQ(mese.giorni[0].giorno, 3);
    EXPECT_EQ(mese.giorni[1].giorno, 17);
    EXPECT_EQ(mese.giorni[2].giorno, 3);
    EXPECT_EQ(mese.giorni[0].chiamate.size(), 2U);
    EXPECT_EQ(mese.giorni[0].somme.durata.Testo(), "00:30:30");
    EXPECT_EQ(mese.giorni[0].somme.scatti, 8);
    // The costs of May are exact binary fractions, so their sums can be compared with plain
    // equality: 0.25 + 0.5 = 0.75, and both 0.125 calls bring the month to 1.
    EXPECT_EQ(mese.giorni[0].somme.costo, 0.75);
    EXPECT_EQ(mese.totale.chiamate, 4);
    EXPECT_EQ(mese.totale.durata.Testo(), "00:36:25");
    EXPECT_EQ(mese.totale.costo, 1);

    // 2185 s over three days is 728.33 s, made 728 s; counts and pulses in single precision.
    ASSERT_TRUE(mese.medie.has_value());
    EXPECT_EQ(mese.medie->durata.Testo(), "00:12:08");
    EXPECT_EQ(mese.medie->chiamate, 4.0f / 3.0f);
    EXPECT_EQ(mese.medie->scatti, 11.0f / 3.0f);
    EXPECT_EQ(mese.medie->costo, 1.0 / 3.0);

    // A call's fields, as shown and as meant: one digit of hours, and a call in progress with no end yet.
    const ChiamataLetta& prima = mese.giorni[0].chiamate[0];
    EXPECT_EQ(prima.record, primo);
    EXPECT_EQ(prima.inizio, (TempoLetto{9, 5, 3}));
    ASSERT_TRUE(prima.oraInizio.has_value());
    EXPECT_EQ(TestoIso(*prima.oraInizio), "09:05:03");
    EXPECT_EQ(prima.secondi, 600);
    ASSERT_TRUE(prima.giorno.has_value());
    EXPECT_EQ(TestoIso(*prima.giorno), "1996-05-03");
    const ChiamataLetta& inCorso = mese.giorni[0].chiamate[1];
    EXPECT_FALSE(inCorso.oraFine.has_value());
    // The two readings of an empty end differ: the raw fields become zeros, while the optional
    // time stays empty. Midnight and no end can therefore be told apart only through oraFine.
    EXPECT_EQ(inCorso.fine, (TempoLetto{0, 0, 0}));
}

TEST(RiepilogoMeseTest, UnMeseSenzaChiamateNonHaMedie) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("1996/04/30", "10.00.00", "10.10.00", "00.10.00", 3, 100);
    const long giugno = registro.AggiungiChiamata("1996/06/01", "10.00.00", "10.01.00", "00.01.00", 1, 10);

    // The search lands on June's call: found, but nothing of May.
    const RiepilogoMese maggio = RiepilogaMese(registro, MeseCalendario{1996, 5});
    EXPECT_EQ(maggio.primoRecord, giugno);
    EXPECT_TRUE(maggio.giorni.empty());
    EXPECT_EQ(maggio.totale.chiamate, 0);
    EXPECT_FALSE(maggio.medie.has_value());

    // July is later than the last call, so no record qualifies and the first record is 0, unlike
    // May, which still reports June's record.
    EXPECT_EQ(RiepilogaMese(registro, MeseCalendario{1996, 7}).primoRecord, 0);

    // No month chosen: nothing read.
    registro.letture.clear();
    EXPECT_FALSE(RiepilogaMese(registro, std::nullopt).medie.has_value());
    EXPECT_TRUE(registro.letture.empty());
}

TEST(RiepilogoGiornoTest, LeChiamateDelGiornoEIlTotaleComeSiMostrano) {
    RegistroInMemoria registro;
    registro.AggiungiChiamata("1996/05/04", "23.10.00", "23.20.00", "00.10.00", 4, 100);
    registro.AggiungiChiamata("1996/05/05", "9.05.03", "9.45.53", "00.40.50", 15, 151.13);
    registro.AggiungiChiamata("1996/05/05", "10.00.00", "10.30.20", "00.30.20", 11, 302.26);
    registro.AggiungiChiamata("1996/05/06", "08.00.00", "08.05.00", "00.05.00", 2, 302.26);

    // The calls of the 4th and the 6th enclose the day, and only records 3 and 4 may enter it:
    // 40:50 + 30:20 = 01:11:10, and 15 + 11 = 26 pulses.
    const RiepilogoGiorno giorno = RiepilogaGiorno(registro, GiornoDi(1996, 5, 5));
    ASSERT_EQ(giorno.chiamate.size(), 2U);
    EXPECT_EQ(giorno.chiamate[0].record, 3);
    EXPECT_EQ(giorno.chiamate[1].record, 4);
    EXPECT_EQ(giorno.totale.chiamate, 2);
    EXPECT_EQ(giorno.totale.durata.Testo(), "01:11:10");
    EXPECT_EQ(giorno.totale.scatti, 26);
    EXPECT_DOUBLE_EQ(giorno.totale.costo, 453.39);

    // The summary above has already filled the list of reads; it must be emptied for the last
    // check to speak of the missing day alone.
    registro.letture.clear();
    EXPECT_TRUE(RiepilogaGiorno(registro, std::nullopt).chiamate.empty());
    EXPECT_TRUE(registro.letture.empty());
}

} // namespace
} // namespace veltricanto::test
