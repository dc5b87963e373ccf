// A plain table of text cells, as the statistics views write it: row 0 and column 0 are fixed headings; each
// column has a width in twips and an alignment for its data cells and one for its fixed cell.
#pragma once

#include <string>
#include <vector>

namespace veltricanto {

enum class Allineamento { Predefinito, Sinistra, Destra, Centro };

class Griglia {
  public:
    static constexpr int RigheFisse = 1;
    static constexpr int ColonneFisse = 1;

    Griglia(int colonne, int righe);

    int Colonne() const { return colonne_; }
    int Righe() const { return static_cast<int>(celle_.size()); }
    // Rows added come empty; rows taken away are gone with their texts. Never fewer than the fixed row.
    void ImpostaRighe(int righe);

    // Empty outside the table.
    const std::string& Testo(int riga, int colonna) const;
    // Ignored outside the table.
    void ImpostaTesto(int riga, int colonna, std::string testo);

    // 0 is the grid's default width.
    double LarghezzaColonna(int colonna) const;
    void ImpostaLarghezzaColonna(int colonna, double twips);
    Allineamento AllineamentoDati(int colonna) const;
    Allineamento AllineamentoFisso(int colonna) const;
    // The alignment of a column's data cells and of its fixed cell together.
    void ImpostaAllineamento(int colonna, Allineamento allineamento);

  private:
    struct Colonna {
        double larghezza = 0;
        Allineamento dati = Allineamento::Predefinito;
        Allineamento fisso = Allineamento::Predefinito;
    };
    bool Dentro(int riga, int colonna) const;

    int colonne_;
    std::vector<std::vector<std::string>> celle_;
    std::vector<Colonna> formato_;
};

} // namespace veltricanto
