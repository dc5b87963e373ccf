// Paths handed from Qt to the cores: named in messages as the system writes them.
#include "platform/PercorsoQt.h"
#include "common/FormeTesto.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

TEST(PercorsoQtTest, UnFileDellaCartellaENominatoConISeparatoriDelSistema) {
#if defined(Q_OS_WIN)
    EXPECT_EQ(TestoPercorso(PercorsoDaTesto(QStringLiteral("C:/Users/Anna/AppData/Roaming/Veltricanto")) /
                            "Cost.ini"),
              "C:\\Users\\Anna\\AppData\\Roaming\\Veltricanto\\Cost.ini");
#else
    EXPECT_EQ(
        TestoPercorso(PercorsoDaTesto(QStringLiteral("/home/anna/.local/share/Veltricanto")) / "Cost.ini"),
        "/home/anna/.local/share/Veltricanto/Cost.ini");
#endif
    // Not Latin-1 alone: the path goes through UTF-16.
    EXPECT_EQ(TestoPercorso(PercorsoDaTesto(QStringLiteral("Chiamate \u20ac"))), "Chiamate \u20ac");
}

} // namespace
} // namespace veltricanto::test
