// Steps that give a Risultato, checked in a test with their reason in the failure's message.
#pragma once

#include "common/Risultato.h"

#include <gtest/gtest.h>

#include <string>

namespace veltricanto::test {

// A step that must be done; when it was not, the test says why.
inline ::testing::AssertionResult Riesce(const Risultato& risultato) {
    if (risultato)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << risultato.Motivo();
}

// A step that must fail; its reason goes to `motivo`.
inline ::testing::AssertionResult Fallisce(const Risultato& risultato, std::string& motivo) {
    motivo = risultato.Motivo();
    if (!risultato)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "riuscito";
}

} // namespace veltricanto::test
