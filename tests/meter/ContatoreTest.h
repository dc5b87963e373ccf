// The meter suites' fixture: a meter over a temporary folder, started as the program starts it.
#pragma once

#include "supporto/ContatoreDiProva.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

namespace veltricanto::test {

class ContatoreTest : public ::testing::Test, protected ContatoreDiProva {
  protected:
    void Avvia(char separatore = ',') {
        Crea(separatore);
        ASSERT_TRUE(contatore->Avvia());
    }
};

} // namespace veltricanto::test
