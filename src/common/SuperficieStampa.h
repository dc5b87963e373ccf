// The page the statistics report is drawn on: the printer, or any canvas that measures text the same way.
#pragma once

#include <memory>
#include <string>

namespace veltricanto {

// How a document ended: handed over, or the reason it was not. A document on which nothing was drawn is not
// handed over and has no reason either.
struct EsitoDocumento {
    bool consegnato = false;
    std::string motivo;  // empty when handed over
    std::string dove;    // where it went when handed over: a printer's name, or a file's path (UTF-8)
    bool suFile = false; // a file stood in for a printer
    std::string nota;    // handed over, what the user must still know: "ma la stampante è ferma: ..."
};

// Every length is in twips (567 to the centimetre), from the top-left corner of the printable area; texts are
// UTF-8. A document starts with the first output after the previous end, at (0, 0) of page 1.
class SuperficieStampa {
  public:
    virtual ~SuperficieStampa() = default;

    virtual void ImpostaFont(const std::string& nome) = 0;
    virtual void ImpostaDimensioneFont(double punti) = 0;
    virtual void ImpostaGrassetto(bool attivo) = 0;
    virtual void ImpostaCorsivo(bool attivo) = 0;
    // An index of the classic 16-colour palette (0 black, 1 dark blue, 2 dark green, 4 dark red, ...), used
    // by the texts and lines that follow.
    virtual void ImpostaColore(int indicePalette) = 0;
    // 2 when the printer prints in colour.
    virtual int ModoColore() const = 0;

    virtual double X() const = 0;
    virtual double Y() const = 0;
    virtual void ImpostaX(double x) = 0;
    virtual void ImpostaY(double y) = 0;

    // Draws the text with its top-left corner at the current position and leaves the position at its end.
    virtual void Stampa(const std::string& testo) = 0;
    // Draws the text likewise, then moves to x 0, one line of the current font down.
    virtual void StampaACapo(const std::string& testo) = 0;
    // In the current font.
    virtual double LarghezzaTesto(const std::string& testo) const = 0;
    virtual double LarghezzaPagina() const = 0;
    // Of the printable area: a line whose bottom would pass it does not fit on the page.
    virtual double AltezzaPagina() const = 0;
    // 1 on the first page of the document, one more after each new page.
    virtual int Pagina() const = 0;

    // A thin line in the current colour; the position moves to its end (x2, y2).
    virtual void Linea(double x1, double y1, double x2, double y2) = 0;
    // Ends the page: the next output goes to (0, 0) of a new one.
    virtual void NuovaPagina() = 0;
    virtual EsitoDocumento FineDocumento() = 0;
};

// Where documents are printed: the system's default printer, or a file that stands in for it.
class Stampante {
  public:
    virtual ~Stampante() = default;
    // A new document named `nome` ("Statistiche Maggio 1996"), which a file takes as its name.
    virtual std::unique_ptr<SuperficieStampa> NuovoDocumento(const std::string& nome) = 0;
    // Where a document would go now, as a sentence the user reads before printing.
    virtual std::string Destinazione() const = 0;
};

} // namespace veltricanto
