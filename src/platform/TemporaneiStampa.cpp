/*
 * Turns the data folder into the base path whose leftover temporaries the helper removes.
 */
#include "platform/TemporaneiStampa.h"

#include "platform/FileTemporaneo.h"

#include <filesystem>

namespace veltricanto {

void RimuoviTemporaneiStampa(const QString& cartella) {
    RimuoviTemporaneiAccanto(std::filesystem::path(cartella.toStdU16String()) / BaseTemporaneiStampa);
}

} // namespace veltricanto
