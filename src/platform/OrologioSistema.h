// The system's local clock, and a monotonic count for measuring calls.
#pragma once

#include "common/Orologio.h"

#include <QElapsedTimer>

namespace veltricanto {

class OrologioSistema : public Orologio {
  public:
    OrologioSistema();
    DataOra Adesso() const override;
    long long MillisecondiMonotoni() const override;

  private:
    QElapsedTimer monotono_;
};

} // namespace veltricanto
