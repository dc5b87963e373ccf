// The temporaries a printed document leaves in the data folder when a crash cuts it short. Apart from the
// printing module, so the program cleans them at its start without loading Qt's printing library.
#pragma once

#include <QString>

namespace veltricanto {

// What a document's temporary is named after, whatever the document: "<this>.<number>.tmp" in the data
// folder.
inline constexpr char BaseTemporaneiStampa[] = "Documento in stampa.pdf";

// Removes them from `cartella`: only files named as a document names them. For the one program that owns the
// folder, before it prints.
void RimuoviTemporaneiStampa(const QString& cartella);

} // namespace veltricanto
