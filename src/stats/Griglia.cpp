/*
 * Holds a table's cell texts and, for each column, a width and two alignments. The column count is
 * set at construction while the rows can be resized, and each row has that many cells. Positions
 * outside the table are tolerated: reads give an empty text or a default, writes do nothing.
 */
#include "stats/Griglia.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace veltricanto {

namespace {

// Testo returns a reference, so its empty answer needs an object that outlives the call.
const std::string TestoVuoto;

} // namespace

// colonne_ must be declared before celle_ and formato_, since both take their size from it after
// the minimum is applied.
Griglia::Griglia(int colonne, int righe)
    : colonne_(std::max(colonne, ColonneFisse)),
      celle_(static_cast<std::size_t>(std::max(righe, RigheFisse)),
             std::vector<std::string>(static_cast<std::size_t>(colonne_))),
      formato_(static_cast<std::size_t>(colonne_)) {}

// Rows that remain keep their texts; dropped rows lose theirs, and added ones start empty.
void Griglia::ImpostaRighe(int righe) {
    celle_.resize(static_cast<std::size_t>(std::max(righe, RigheFisse)),
                  std::vector<std::string>(static_cast<std::size_t>(colonne_)));
}

bool Griglia::Dentro(int riga, int colonna) const {
    return riga >= 0 && riga < Righe() && colonna >= 0 && colonna < colonne_;
}

const std::string& Griglia::Testo(int riga, int colonna) const {
    if (!Dentro(riga, colonna)) {
        return TestoVuoto;
    }
    return celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)];
}

void Griglia::ImpostaTesto(int riga, int colonna, std::string testo) {
    if (Dentro(riga, colonna)) {
        celle_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)] = std::move(testo);
    }
}

// Row 0 stands in for any row, so only the column is really tested.
double Griglia::LarghezzaColonna(int colonna) const {
    return Dentro(0, colonna) ? formato_[static_cast<std::size_t>(colonna)].larghezza : 0;
}

void Griglia::ImpostaLarghezzaColonna(int colonna, double twips) {
    if (Dentro(0, colonna)) {
        formato_[static_cast<std::size_t>(colonna)].larghezza = twips;
    }
}

Allineamento Griglia::AllineamentoDati(int colonna) const {
    return Dentro(0, colonna) ? formato_[static_cast<std::size_t>(colonna)].dati : Allineamento::Predefinito;
}

Allineamento Griglia::AllineamentoFisso(int colonna) const {
    return Dentro(0, colonna) ? formato_[static_cast<std::size_t>(colonna)].fisso : Allineamento::Predefinito;
}

void Griglia::ImpostaAllineamento(int colonna, Allineamento allineamento) {
    if (Dentro(0, colonna)) {
        formato_[static_cast<std::size_t>(colonna)].dati = allineamento;
        formato_[static_cast<std::size_t>(colonna)].fisso = allineamento;
    }
}

} // namespace veltricanto
