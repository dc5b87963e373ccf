// An exit() from inside the event loop, as Qt's X11 platform makes when the display is gone, runs what must
// be saved first; a normal end runs nothing.
#include "platform/UscitaImprovvisa.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace veltricanto {
namespace {

TEST(UscitaImprovvisaTest, UnExitSalvaPrimaDiFinire) {
    EXPECT_EXIT(
        {
            UscitaImprovvisa uscita([] { std::fputs("salvato\n", stderr); });
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "^salvato\n$");
}

TEST(UscitaImprovvisaTest, DopoLaFineNormaleUnExitNonSalvaNulla) {
    EXPECT_EXIT(
        {
            {
                UscitaImprovvisa uscita([] { std::fputs("salvato\n", stderr); });
            }
            std::exit(1);
        },
        ::testing::ExitedWithCode(1), "^$");
}

} // namespace
} // namespace veltricanto
