// Observers and their subscriptions, and the queue of notices that tells each failure once.
#include "common/Osservatori.h"
#include "common/Servizi.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

TEST(OsservatoriTest, UnaIscrizioneChiusaNonVieneEseguitaPiu) {
    Osservatori osservatori;
    std::vector<std::string> eseguiti;
    // The returned subscription has to be kept: destroying it ends the observation, as the reset
    // of the second one shows below.
    Iscrizione prima = osservatori.Aggiungi([&] { eseguiti.push_back("prima"); });
    std::optional<Iscrizione> seconda = osservatori.Aggiungi([&] { eseguiti.push_back("seconda"); });
    osservatori.Notifica();
    EXPECT_EQ(eseguiti, (std::vector<std::string>{"prima", "seconda"}));

    seconda.reset(); // a window destroyed and created again leaves no dead callback
    eseguiti.clear();
    osservatori.Notifica();
    EXPECT_EQ(eseguiti, std::vector<std::string>{"prima"});

    // The move hands over the one registration. The emptied source must not end it, and the
    // callback must still run once per notice, not twice.
    Iscrizione spostata = std::move(prima);
    eseguiti.clear();
    osservatori.Notifica();
    EXPECT_EQ(eseguiti, std::vector<std::string>{"prima"}) << "a moved subscription still holds";
}

TEST(OsservatoriTest, UnOsservatorePuoChiudereLaSuaOUnAltraIscrizioneDuranteLaNotifica) {
    Osservatori osservatori;
    int seconda = 0;
    // Both subscriptions are declared before the callbacks, which capture them by reference and
    // reset them later.
    std::optional<Iscrizione> iscrizioneSeconda;
    std::optional<Iscrizione> prima;
    // This observer was added first and so runs first. It ends the second before its turn in the
    // same pass, then its own while its callback is still running, so Notifica must cope with a
    // list that changes under it.
    prima = osservatori.Aggiungi([&] {
        iscrizioneSeconda.reset();
        prima.reset();
    });
    iscrizioneSeconda = osservatori.Aggiungi([&] { ++seconda; });
    osservatori.Notifica();
    osservatori.Notifica();
    EXPECT_EQ(seconda, 0);
}

TEST(OsservatoriTest, UnaIscrizioneSopravviveAlSoggetto) {
    auto osservatori = std::make_unique<Osservatori>();
    Iscrizione iscrizione = osservatori->Aggiungi([] {});
    osservatori.reset();
    // The subscription is ended twice after its subject is gone, here and again by its destructor,
    // and both must do nothing.
    iscrizione.Annulla(); // nothing left to end, and no crash
}

TEST(CodaAvvisiTest, OgniAvvisoUnaVoltaNellOrdineDiArrivo) {
    CodaAvvisi coda;
    coda.Avvisa("Impossibile scrivere Cost.ini");
    coda.Avvisa("Impossibile scrivere costi.rec");
    coda.Avvisa("Impossibile scrivere Cost.ini");
    // A repeated notice keeps its first place in the queue. Prendi empties the queue and also
    // forgets what was told, so the same text is accepted again afterwards.
    EXPECT_EQ(coda.Prendi(),
              (std::vector<std::string>{"Impossibile scrivere Cost.ini", "Impossibile scrivere costi.rec"}));
    EXPECT_TRUE(coda.Prendi().empty());
    coda.Avvisa("Impossibile scrivere Cost.ini"); // a later step tells it again
    EXPECT_EQ(coda.Prendi().size(), 1u);
}

} // namespace
} // namespace veltricanto::test
