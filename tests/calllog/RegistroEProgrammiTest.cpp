// The call log and the programs started with a call: they never get the log's handle.
#include "calllog/RegistroChiamate.h"
#include "platform/AvvioProgrammiQt.h"

#include "supporto/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <string>

#ifndef _WIN32
namespace veltricanto::test {
namespace {

// The log is open in this process while the script lists its own shell's descriptors, so an
// inherited handle would show up as a link to costi.rec.
TEST(RegistroChiamateEProgrammi, UnProgrammaAvviatoNonEreditaIlRegistro) {
    test::CartellaTemporanea cartella;
    RegistroChiamate registro(cartella / "costi.rec");
    ASSERT_TRUE(registro.Apri());
    const std::string uscita = (cartella / "descrittori.txt").string();
    // The list is written under a .tmp name and renamed once complete, so descrittori.txt does not
    // exist half written.
    const std::string script =
        cartella.Script("elenca.sh", "{ ls -l /proc/$$/fd; echo fine; } > '" + uscita + ".tmp'; mv '" +
                                         uscita + ".tmp' '" + uscita + "'\n");
    AvvioProgrammiQt avvio;
    ASSERT_TRUE(avvio.Avvia(script));
    const std::string descrittori = cartella.Attendi("descrittori.txt");
    // The word is echoed after ls, so it shows that the script ran to its end; without this check
    // an empty text would pass the next one.
    ASSERT_NE(descrittori.find("fine"), std::string::npos);
    EXPECT_EQ(descrittori.find("costi.rec"), std::string::npos) << descrittori;
}

} // namespace
} // namespace veltricanto::test
#endif
