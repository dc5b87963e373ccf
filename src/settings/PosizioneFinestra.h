// A window's remembered place: "Left" and "Top" in twips in a section named after the window.
#pragma once

#include <string>
#include <string_view>

namespace veltricanto {

class FileProfilo;

struct Posizione {
    double sinistra = 0; // twips
    double alto = 0;
};

// Reads "Left" and "Top" with the given place as default (capacity 6, so five characters survive).
Posizione LeggiPosizione(const FileProfilo& profilo, std::string_view sezione, Posizione predefinita);

// Writes "Left" then "Top" as plain decimal numbers; false and the reason on failure.
bool ScriviPosizione(FileProfilo& profilo, std::string_view sezione, Posizione posizione,
                     std::string* errore = nullptr);

} // namespace veltricanto
