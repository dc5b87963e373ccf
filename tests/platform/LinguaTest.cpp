// The language of the texts, from the user's environment as gettext reads it.
#include "platform/Lingua.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace veltricanto::test {
namespace {

// Checks which of the two languages is chosen from a set of environment variables and the system's
// interface language. Each row carries its own small environment as a map, which the test wraps in
// a lookup function and hands to LinguaDallAmbiente, so the real environment of the machine
// running the tests is not read here. The row's name serves both as the test's suffix and as its
// printed form.
struct CasoLingua {
    const char* nome;
    std::map<std::string, std::string> ambiente;
    const char* linguaSistema;
    Lingua attesa;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoLingua; without it a failure would dump the struct's raw bytes.
void PrintTo(const CasoLingua& caso, std::ostream* uscita) {
    *uscita << caso.nome;
}

class LinguaTest : public testing::TestWithParam<CasoLingua> {};

TEST_P(LinguaTest, SceglieLaLinguaDelleVariabili) {
    const CasoLingua& caso = GetParam();
    const LetturaAmbiente ambiente = [&caso](const char* nome) -> std::optional<std::string> {
        const auto trovata = caso.ambiente.find(nome);
        // A name missing from the map reads as unset, which stays distinct from a variable set to
        // an empty value.
        if (trovata == caso.ambiente.end())
            return std::nullopt;
        return trovata->second;
    };
    EXPECT_EQ(LinguaDallAmbiente(ambiente, caso.linguaSistema), caso.attesa);
}

// Order matters in these rows: with LANGUAGE "fr:en_GB:it", fr is passed over and en_GB gives
// Inglese before it is reached, while LC_MESSAGES "C" gives Italiano even though LANG is English.
const CasoLingua CasiLingua[] = {
    {"NienteImpostato", {}, "", Lingua::Italiano},
    {"LangInglese", {{"LANG", "en_US.UTF-8"}}, "", Lingua::Inglese},
    {"LangItaliano", {{"LANG", "it_IT.UTF-8"}}, "", Lingua::Italiano},
    {"LangC", {{"LANG", "C"}}, "", Lingua::Italiano},
    {"LangCUtf8", {{"LANG", "C.UTF-8"}}, "", Lingua::Italiano},
    {"LangTedesco", {{"LANG", "de_DE.UTF-8"}}, "", Lingua::Italiano},
    {"LanguageInglese", {{"LANGUAGE", "en"}, {"LANG", "C"}}, "", Lingua::Inglese},
    {"LanguageItalianoSuLangInglese", {{"LANGUAGE", "it_IT"}, {"LANG", "en_GB.UTF-8"}}, "", Lingua::Italiano},
    {"LanguageListaPrimaNotaInglese", {{"LANGUAGE", "fr:en_GB:it"}}, "", Lingua::Inglese},
    {"LanguageListaPrimaNotaItaliano", {{"LANGUAGE", "de:it:en"}}, "", Lingua::Italiano},
    {"LanguageSenzaLingueNoteCedeALang",
     {{"LANGUAGE", "fr:de"}, {"LANG", "en_US.UTF-8"}},
     "",
     Lingua::Inglese},
    {"LanguageVuotoCedeALang", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, "", Lingua::Inglese},
    {"LcAllPrimaDiLcMessages",
     {{"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
     "",
     Lingua::Italiano},
    {"LcMessagesPrimaDiLang", {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "it_IT.UTF-8"}}, "", Lingua::Inglese},
    {"LcMessagesCPrimaDiLangInglese", {{"LC_MESSAGES", "C"}, {"LANG", "en_US.UTF-8"}}, "", Lingua::Italiano},
    {"ParolaCheCominciaPerEnNonELInglese", {{"LANG", "english"}}, "", Lingua::Italiano},
    {"ModificatoreInglese", {{"LANG", "en@quot"}}, "", Lingua::Inglese},
    {"InterfacciaDiWindowsInglese", {}, "en-GB", Lingua::Inglese},
    {"InterfacciaDiWindowsItaliana", {}, "it-IT", Lingua::Italiano},
    {"LeVariabiliValgonoPiuDelSistema", {{"LANG", "it_IT.UTF-8"}}, "en-US", Lingua::Italiano},
};

// GoogleTest accepts only unique suffixes of letters, digits and underscores, so each new row's
// name must keep to that.
INSTANTIATE_TEST_SUITE_P(Casi, LinguaTest, testing::ValuesIn(CasiLingua),
                         [](const testing::TestParamInfo<CasoLingua>& riga) { return riga.param.nome; });

} // namespace
} // namespace veltricanto::test
