// What a reader of the call log sees of it: records read one at a time, and the number of the last one in
// use.
#pragma once

#include "calllog/RecordChiamata.h"

#include <optional>

namespace veltricanto {

class VistaRegistro {
  public:
    virtual ~VistaRegistro() = default;
    // Record `numero` (1 is the header), or nothing past the last whole record.
    virtual std::optional<RecordChiamata> Leggi(long numero) = 0;
    // The number of the last record in use: 1 while the log holds no call. Calls are records 2 to this.
    virtual long UltimoRecord() const = 0;
};

} // namespace veltricanto
