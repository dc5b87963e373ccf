// The program's pictures, from the pixels the build draws from our SVGs: no SVG or image file is read, no
// theme searched.
#pragma once

#include <QIcon>

namespace veltricanto {

// The program's icon, at the sizes title bars, task bars and the About window draw.
QIcon IconaProgramma();

// An open folder, on the buttons that open the program picker.
QIcon IconaCartella();

} // namespace veltricanto
