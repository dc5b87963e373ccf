/*
 * Checks how the total and the load in percent are worked out from text laid out like Linux's
 * /proc/meminfo, and what the running system answers. The parser's tests pass it text directly, so
 * their figures are the same on any machine. Those on the live system come last and depend on the
 * platform: they can only check ranges, or compare with what Windows itself reports.
 */
#include "platform/MemoriaSistema.h"

#include <gtest/gtest.h>

#include "platform/SistemaWindows.h"

#include <string>

namespace veltricanto::test {
namespace {

// Both values are inserted as text, so a case can also pass something that is no number. The fixed
// lines around them must not affect the result; one of them has no unit.
std::string Meminfo(const std::string& totale, const std::string& disponibile) {
    return "MemTotal:       " + totale +
           " kB\n"
           "MemFree:          734512 kB\n"
           "MemAvailable:   " +
           disponibile +
           " kB\n"
           "Buffers:          204800 kB\n"
           "Cached:          5242880 kB\n"
           "HugePages_Total:       0\n"
           "Hugepagesize:       2048 kB\n";
}

TEST(StatoMemoriaDaMeminfo, TestoTipico) {
    // 3440000 of 8000000 kB available: 43 % free, so 57 % in use.
    const auto stato = StatoMemoriaDaMeminfo(Meminfo("8000000", "3440000"));
    // An empty result ends the test here, before it is dereferenced below.
    ASSERT_TRUE(stato.has_value());
    EXPECT_EQ(stato->totaleByte, 8000000ULL * 1024);
    EXPECT_EQ(stato->caricoPercento, 57);
}

// 750 of 1000 kB are in use, hence 75 %, and a kB counts as 1024 bytes.
TEST(StatoMemoriaDaMeminfo, OrdineDelleRigheIndifferente) {
    const auto stato = StatoMemoriaDaMeminfo("MemAvailable: 250 kB\nMemTotal: 1000 kB\n");
    ASSERT_TRUE(stato.has_value());
    EXPECT_EQ(stato->totaleByte, 1024000U);
    EXPECT_EQ(stato->caricoPercento, 75);
}

// Both halves are needed: rounding them up would give 55 for the first, and cutting them off would
// give 53 for the second.
TEST(StatoMemoriaDaMeminfo, CaricoArrotondatoAlPari) {
    struct Caso {
        const char* disponibile;
        int carico;
    };
    // Of 200 kB: 91 available leaves 54.5 % in use, 93 leaves 53.5 %; both go to 54.
    for (const Caso& caso : {Caso{"91", 54}, Caso{"93", 54}, Caso{"0", 100}, Caso{"200", 0}}) {
        SCOPED_TRACE(caso.disponibile);
        const auto stato = StatoMemoriaDaMeminfo(Meminfo("200", caso.disponibile));
        ASSERT_TRUE(stato.has_value());
        EXPECT_EQ(stato->caricoPercento, caso.carico);
    }
}

// 25165824 kB are 24 GiB, a byte count that would wrap to 0 in 32 bits.
TEST(StatoMemoriaDaMeminfo, OltreIQuattroGiB) {
    const auto stato = StatoMemoriaDaMeminfo(Meminfo("25165824", "12582912"));
    ASSERT_TRUE(stato.has_value());
    EXPECT_EQ(stato->totaleByte, 24ULL * 1024 * 1024 * 1024);
    EXPECT_EQ(stato->caricoPercento, 50);
}

// The memory in use would be -10 kB here, which unsigned arithmetic would turn into a huge number;
// the load stays at 0.
TEST(StatoMemoriaDaMeminfo, PiuDisponibileCheTotaleENessunCarico) {
    const auto stato = StatoMemoriaDaMeminfo(Meminfo("1000", "1010"));
    ASSERT_TRUE(stato.has_value());
    EXPECT_EQ(stato->caricoPercento, 0);
}

TEST(StatoMemoriaDaMeminfo, TestiSenzaRisposta) {
    struct Caso {
        const char* nome;
        std::string testo;
    };
    // Each text must give no answer instead of a guessed one. A total of zero leaves nothing to
    // take a percentage of, and 18014398509481984 kB is 2^54, which times 1024 makes 2^64, one
    // more than 64 bits hold.
    const Caso casi[] = {
        {"vuoto", ""},
        {"senza MemAvailable", "MemTotal: 8000000 kB\nMemFree: 734512 kB\n"},
        {"senza MemTotal", "MemFree: 734512 kB\nMemAvailable: 3440000 kB\n"},
        {"totale zero", Meminfo("0", "0")},
        {"totale non numerico", Meminfo("abc", "3440000")},
        {"disponibile negativo", Meminfo("8000000", "-5")},
        {"unita sconosciuta", "MemTotal: 8000000 MB\nMemAvailable: 3440000 kB\n"},
        {"totale oltre 64 bit in byte", Meminfo("18014398509481984", "1")},
        {"testo a caso", "\x01\x02 nessuna riga\n::::\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_FALSE(StatoMemoriaDaMeminfo(caso.testo).has_value());
    }
}

#if defined(__linux__) || defined(_WIN32)
TEST(LeggiStatoMemoria, IlSistemaDaUnaRisposta) {
    const auto stato = LeggiStatoMemoria();
    ASSERT_TRUE(stato.has_value());
    EXPECT_GT(stato->totaleByte, 0U);
    EXPECT_GE(stato->caricoPercento, 0);
    EXPECT_LE(stato->caricoPercento, 100);
}
#endif

#ifdef _WIN32
// The figures are the physical memory's: the total of GlobalMemoryStatusEx, not the page file's or the
// virtual one, and its load (which may move by a point between the two questions).
TEST(LeggiStatoMemoria, WindowsDaGlobalMemoryStatusEx) {
    MEMORYSTATUSEX sistema{};
    // The call fails unless the structure's size is set first.
    sistema.dwLength = sizeof(sistema);
    ASSERT_TRUE(GlobalMemoryStatusEx(&sistema));
    const auto stato = LeggiStatoMemoria();
    ASSERT_TRUE(stato.has_value());
    EXPECT_EQ(stato->totaleByte, sistema.ullTotalPhys);
    EXPECT_NEAR(stato->caricoPercento, static_cast<int>(sistema.dwMemoryLoad), 2);
}
#endif

} // namespace
} // namespace veltricanto::test
