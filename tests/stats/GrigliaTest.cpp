// The plain table the statistics views write on.
#include "stats/Griglia.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

// Checks the table's behaviour at its edges: changing the number of rows keeps the cells that
// remain and brings new rows in empty, while coordinates outside the table are ignored on writing
// and give neutral values on reading.
TEST(GrigliaTest, LeRigheTolteSpariscanoConIlTestoELeNuoveArrivanoVuote) {
    Griglia griglia(3, 4);
    griglia.ImpostaTesto(1, 2, "tenuta");
    griglia.ImpostaTesto(3, 1, "tolta");

    griglia.ImpostaRighe(2);
    EXPECT_EQ(griglia.Righe(), 2);
    EXPECT_EQ(griglia.Testo(1, 2), "tenuta");

    griglia.ImpostaRighe(5);
    EXPECT_EQ(griglia.Righe(), 5);
    EXPECT_EQ(griglia.Testo(1, 2), "tenuta");
    EXPECT_EQ(griglia.Testo(3, 1), "");

    // Asking for no rows is not an error; the count stops at RigheFisse.
    griglia.ImpostaRighe(0);
    EXPECT_EQ(griglia.Righe(), Griglia::RigheFisse);
}

TEST(GrigliaTest, FuoriDallaTabellaNienteSiScriveENienteSiLegge) {
    Griglia griglia(2, 2);
    griglia.ImpostaTesto(2, 0, "oltre l'ultima riga");
    griglia.ImpostaTesto(0, 2, "oltre l'ultima colonna");
    griglia.ImpostaTesto(-1, 0, "prima della prima riga");
    griglia.ImpostaLarghezzaColonna(5, 1000);
    griglia.ImpostaAllineamento(-1, Allineamento::Destra);

    EXPECT_EQ(griglia.Righe(), 2);
    EXPECT_EQ(griglia.Testo(2, 0), "");
    EXPECT_EQ(griglia.Testo(0, 2), "");
    EXPECT_EQ(griglia.Testo(-1, 0), "");
    EXPECT_EQ(griglia.LarghezzaColonna(5), 0);
    EXPECT_EQ(griglia.AllineamentoDati(-1), Allineamento::Predefinito);
    // Goes through each real cell to show that the writes outside were dropped and did not land in
    // a neighbouring row or column.
    for (int riga = 0; riga < 2; ++riga) {
        for (int colonna = 0; colonna < 2; ++colonna) {
            EXPECT_EQ(griglia.Testo(riga, colonna), "") << riga << "," << colonna;
        }
    }
}

} // namespace
} // namespace veltricanto::test
