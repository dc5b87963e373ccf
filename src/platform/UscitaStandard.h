// The standard output as bytes: CSV's CR LF and UTF-8 reach a file or a pipe as written on every system.
#pragma once

namespace veltricanto {

void UscitaStandardBinaria();

} // namespace veltricanto
