// A printer surface for tests: keeps the printer's state, measures text by a rule worked out by hand, and
// records every operation in order.
//
// The rules, so a test can compute every position:
// - a character is 0.6 × size × 20 twips wide in a font whose name starts with "Courier" (Courier New 10
// points:
//   120 twips), 0.5 × size × 20 in any other font (Times New Roman 22 points: 220 twips); a character is a
//   UTF-8 code point; bold and italic change no width;
// - a line of the current font is size × 20 × 1.2 twips high (Courier New 10: 240, Times New Roman 14: 336);
// - the page is 11906 twips wide and 16838 high (an A4 sheet) and the colour mode is 1 unless the test sets
// them;
// - before anything is set the font has no name, is 12 points, plain, in colour 0;
// - the end of a document hands it over, unless `motivoRifiuto` holds a reason; either way the next output
//   starts a new document at (0, 0) of page 1, in the font and colour already set.
#pragma once

#include "common/SuperficieStampa.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace veltricanto::test {

class SuperficieRegistrata : public SuperficieStampa {
  public:
    enum class Tipo {
        Font,
        DimensioneFont,
        Grassetto,
        Corsivo,
        Colore,
        PosizioneX,
        PosizioneY,
        Testo,      // printed without line advance
        TestoACapo, // printed with line advance
        Linea,
        NuovaPagina,
        FineDocumento,
    };

    struct StatoFont {
        std::string nome;
        double dimensione = 12;
        bool grassetto = false;
        bool corsivo = false;
        int colore = 0;
        bool operator==(const StatoFont&) const = default;
    };

    // One operation. `x`, `y` and `pagina` say where it happened: where a text was drawn or a line starts,
    // where a page or the document ended, the position set by ImpostaX or ImpostaY. `font` is the font and
    // colour in force once the operation is done: a text or a line carries the ones it was drawn in, a
    // setting its new value.
    struct Voce {
        Tipo tipo;
        std::string testo; // texts only
        double x = 0;
        double y = 0;
        double x2 = 0; // a line's end
        double y2 = 0;
        StatoFont font;
        int pagina = 1;
    };

    void ImpostaFont(const std::string& nome) override;
    void ImpostaDimensioneFont(double punti) override;
    void ImpostaGrassetto(bool attivo) override;
    void ImpostaCorsivo(bool attivo) override;
    void ImpostaColore(int indicePalette) override;
    int ModoColore() const override { return modoColore; }

    double X() const override { return x_; }
    double Y() const override { return y_; }
    void ImpostaX(double x) override;
    void ImpostaY(double y) override;

    void Stampa(const std::string& testo) override;
    void StampaACapo(const std::string& testo) override;
    double LarghezzaTesto(const std::string& testo) const override;
    double LarghezzaPagina() const override { return larghezzaPagina; }
    double AltezzaPagina() const override { return altezzaPagina; }
    int Pagina() const override { return pagina_; }

    void Linea(double x1, double y1, double x2, double y2) override;
    void NuovaPagina() override;
    EsitoDocumento FineDocumento() override;

    const StatoFont& Font() const { return font_; }
    double AltezzaRiga() const { return font_.dimensione * 20 * 1.2; }
    // The texts, with and without line advance, in the order they were printed.
    std::vector<Voce> Testi() const;
    std::vector<Voce> VociDi(Tipo tipo) const;

    std::vector<Voce> voci;
    int modoColore = 1;
    double larghezzaPagina = 11906;
    double altezzaPagina = 16838;
    std::optional<std::string> motivoRifiuto;
    std::optional<std::string> suFile; // the file a document handed over went to, as with no printer

  private:
    void Registra(Tipo tipo, std::string testo = {});

    StatoFont font_;
    double x_ = 0;
    double y_ = 0;
    int pagina_ = 1;
};

// Lets a failing check show the operation it was looking at.
void PrintTo(const SuperficieRegistrata::Voce& voce, std::ostream* uscita);

} // namespace veltricanto::test
