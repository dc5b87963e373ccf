// The colours the windows' texts share.
#pragma once

#include <QColor>

namespace veltricanto {

// The red of the pulse count, the version line and a value in error: dark enough to read on the windows'
// grey (5.6:1), where pure red is not.
inline QColor RossoLeggibile() {
    return {0xC0, 0x00, 0x00};
}

} // namespace veltricanto
