// What the reader asks of the system as the window program asks it: through the reader's module, which holds
// the window program's own code with Qt Core, loaded at the first question. A command that asks nothing (a
// list of a given file in CSV or JSON) never loads it, nor Qt.
#pragma once

#include "calllog/CampiRegistro.h"

#include <optional>
#include <string>

namespace veltricanto {

class SistemaSuRichiesta {
  public:
    // The program's own arguments, for Qt to find the program's folder as the window program does.
    SistemaSuRichiesta(int argc, char** argv) : argc_(argc), argv_(argv) {}

    // Each nothing when the module cannot be used; Motivo() then says why, in Italian.
    std::optional<std::string> CartellaDati(); // UTF-8
    std::optional<char> SeparatoreDecimale();
    std::optional<Giorno> Oggi();
    const std::string& Motivo() const { return motivo_; }

  private:
    bool Carica();

    int argc_;
    char** argv_;
    bool provato_ = false;
    void* cartellaDati_ = nullptr;
    void* separatore_ = nullptr;
    void* oggi_ = nullptr;
    std::string motivo_;
};

// The folder of the running program, in UTF-8; empty when the system does not tell it.
std::string CartellaDelProgramma(const char* argv0);

} // namespace veltricanto
