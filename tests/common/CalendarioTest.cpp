// Days and times of day turned to and from the numbers and texts of the files, in the one place they are.
#include "common/Calendario.h"
#include "common/Orologio.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// Checks the calendar's arithmetic at the places where it can slip: ends of months and years, leap
// years, and spans counted by day. GiornoDi and OraDi build the values, and the other functions
// step from them, take them apart or write them as text. Expected days are themselves built with
// GiornoDi, while the texts are spelled out in full.
TEST(CalendarioTest, IGiorniVicinoPassanoMesiEAnni) {
    EXPECT_EQ(GiornoDopo(GiornoDi(2026, 12, 31)), GiornoDi(2027, 1, 1));
    EXPECT_EQ(GiornoDopo(GiornoDi(2024, 2, 28)), GiornoDi(2024, 2, 29));
    // 1900 divides by 100 but not by 400, so it has no 29 February.
    EXPECT_EQ(GiornoDopo(GiornoDi(1900, 2, 28)), GiornoDi(1900, 3, 1));
    EXPECT_EQ(GiornoPrima(GiornoDi(2027, 3, 1)), GiornoDi(2027, 2, 28));
    EXPECT_EQ(GiornoPrima(GiornoDi(2027, 1, 1)), GiornoDi(2026, 12, 31));
}

TEST(CalendarioTest, IGiorniTraContanoEntrambiICapi) {
    EXPECT_EQ(GiorniTra(GiornoDi(2026, 11, 15), GiornoDi(2026, 11, 15)), 1);
    // 16 days of November, 31 of December and 14 of January make 61.
    EXPECT_EQ(GiorniTra(GiornoDi(2026, 11, 15), GiornoDi(2027, 1, 14)), 61);
    EXPECT_EQ(GiorniTra(GiornoDi(2024, 2, 1), GiornoDi(2024, 3, 1)), 30);
    EXPECT_EQ(GiorniTra(GiornoDi(2026, 11, 15), GiornoDi(2026, 11, 14)), 0) << "an end before the start";
}

TEST(CalendarioTest, IlMeseHaIlPrimoLUltimoEIMesiVicini) {
    const MeseCalendario febbraio{2024, 2};
    EXPECT_EQ(febbraio.Primo(), GiornoDi(2024, 2, 1));
    EXPECT_EQ(febbraio.Ultimo(), GiornoDi(2024, 2, 29));
    // The outer parentheses keep the macro from taking the comma inside the braces as a separator
    // between its arguments.
    EXPECT_EQ((MeseCalendario{1900, 2}.Ultimo()), GiornoDi(1900, 2, 28));
    EXPECT_EQ((MeseCalendario{2027, 1}.Dopo(-1)), (MeseCalendario{2026, 12}));
    EXPECT_EQ((MeseCalendario{2026, 11}.Dopo(2)), (MeseCalendario{2027, 1}));
    EXPECT_EQ(MeseCalendario::Di(GiornoDi(2026, 12, 14)), (MeseCalendario{2026, 12}));
}

TEST(CalendarioTest, NumeriETestiDelGiornoEDellOra) {
    const Giorno giorno = GiornoDi(996, 1, 5);
    EXPECT_EQ(AnnoDi(giorno), 996);
    EXPECT_EQ(MeseDi(giorno), 1);
    EXPECT_EQ(NumeroDi(giorno), 5);
    // The year is filled to four digits.
    EXPECT_EQ(TestoIso(giorno), "0996-01-05");
    EXPECT_EQ(GiornoSettimanaDi(GiornoDi(1996, 6, 3)), 1) << "a Monday";
    EXPECT_EQ(GiornoSettimanaDi(GiornoDi(2027, 1, 3)), 0) << "a Sunday";
    // An impossible date is not moved to 1 May; it stays invalid, and ok() tells.
    EXPECT_FALSE(GiornoDi(2026, 4, 31).ok());

    const OraDelGiorno ora = OraDi(7, 8, 9);
    EXPECT_EQ(OreDi(ora), 7);
    EXPECT_EQ(MinutiDi(ora), 8);
    EXPECT_EQ(SecondiDi(ora), 9);
    EXPECT_EQ(TestoIso(ora), "07:08:09");
    EXPECT_EQ(TestoIso(OraDi(23, 59, 59)), "23:59:59");
}

TEST(CalendarioTest, UnMomentoDellOrologioHaIlSuoGiornoELaSuaOra) {
    DataOra momento;
    momento.anno = 2026;
    momento.mese = 12;
    momento.giorno = 14;
    momento.ore = 15;
    momento.minuti = 42;
    momento.secondi = 10;
    EXPECT_EQ(momento.Data(), GiornoDi(2026, 12, 14));
    EXPECT_EQ(TestoIso(momento.Ora()), "15:42:10");
    EXPECT_EQ(DataRegistro(momento), DataRegistro(momento.Data()));
    // Three orders for the same day: year first, month first, and day first with a two-digit year.
    EXPECT_EQ(DataRegistro(momento.Data()), "2026/12/14");
    EXPECT_EQ(DataSalvata(momento.Data()), "12-14-2026");
    EXPECT_EQ(DataSchermo(momento.Data()), "14/12/26");
}

} // namespace
} // namespace veltricanto::test
