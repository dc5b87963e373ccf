// Where each window was left: "Left" and "Top" in twips in a section of Cost.ini named after the window.
#pragma once

#include <string_view>

namespace veltricanto {

class Avvisi;
class FileProfilo;

struct Posizione {
    double sinistra = 0; // twips
    double alto = 0;
};

// The one way every window reads and keeps its place.
class PostiFinestre {
  public:
    PostiFinestre(FileProfilo& profilo, Avvisi& avvisi) : profilo_(profilo), avvisi_(avvisi) {}

    // "Left" and "Top" with the given place as default (capacity 6, so five characters survive).
    Posizione Leggi(std::string_view sezione, Posizione predefinita) const;

    // Writes "Left" then "Top" as whole numbers. A failure is told like any failed write of Cost.ini, since
    // it means the settings file cannot be written at all; false then.
    bool Scrivi(std::string_view sezione, Posizione posizione);

  private:
    FileProfilo& profilo_;
    Avvisi& avvisi_;
};

} // namespace veltricanto
