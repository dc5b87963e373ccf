// Starts the programs of a call as processes of their own, without a shell.
#pragma once

#include "common/Servizi.h"

namespace veltricanto {

class AvvioProgrammiQt : public AvvioProgrammi {
  public:
    // The command line is split as a shell would split words and quotes, but no shell runs it: the slot's
    // text names a program and its arguments, nothing more.
    bool Avvia(const std::string& rigaComando) override;
};

} // namespace veltricanto
