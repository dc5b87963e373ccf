/*
 * Plays a printer by appending a Voce to one list for each setting, text, line, page break and
 * document end, with the font and page in force at that moment. Setters change the state before
 * recording, so their entry shows the new value; texts and page breaks record first and move the
 * pen afterwards, so their entry shows where they began. FineDocumento reads the list back to
 * decide its outcome and leaves the entries in place, so successive documents follow one another
 * in it.
 */
#include "supporto/SuperficieRegistrata.h"

#include <cstddef>
#include <utility>

namespace veltricanto::test {

namespace {

// Continuation bytes (10xxxxxx) are not characters of their own.
std::size_t Caratteri(const std::string& testo) {
    std::size_t caratteri = 0;
    for (const char c : testo) {
        // In UTF-8 "è" is C3 A8: C3 is counted and A8 skipped, so it measures as one character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++caratteri;
        }
    }
    return caratteri;
}

const char* NomeTipo(SuperficieRegistrata::Tipo tipo) {
    using Tipo = SuperficieRegistrata::Tipo;
    switch (tipo) {
    case Tipo::Font:
        return "Font";
    case Tipo::DimensioneFont:
        return "DimensioneFont";
    case Tipo::Grassetto:
        return "Grassetto";
    case Tipo::Corsivo:
        return "Corsivo";
    case Tipo::Colore:
        return "Colore";
    case Tipo::PosizioneX:
        return "PosizioneX";
    case Tipo::PosizioneY:
        return "PosizioneY";
    case Tipo::Testo:
        return "Testo";
    case Tipo::TestoACapo:
        return "TestoACapo";
    case Tipo::Linea:
        return "Linea";
    case Tipo::NuovaPagina:
        return "NuovaPagina";
    case Tipo::FineDocumento:
        return "FineDocumento";
    }
    return "?";
}

} // namespace

void SuperficieRegistrata::ImpostaFont(const std::string& nome) {
    font_.nome = nome;
    Registra(Tipo::Font);
}

void SuperficieRegistrata::ImpostaDimensioneFont(double punti) {
    font_.dimensione = punti;
    Registra(Tipo::DimensioneFont);
}

void SuperficieRegistrata::ImpostaGrassetto(bool attivo) {
    font_.grassetto = attivo;
    Registra(Tipo::Grassetto);
}

void SuperficieRegistrata::ImpostaCorsivo(bool attivo) {
    font_.corsivo = attivo;
    Registra(Tipo::Corsivo);
}

void SuperficieRegistrata::ImpostaColore(int indicePalette) {
    font_.colore = indicePalette;
    Registra(Tipo::Colore);
}

void SuperficieRegistrata::ImpostaX(double x) {
    x_ = x;
    Registra(Tipo::PosizioneX);
}

void SuperficieRegistrata::ImpostaY(double y) {
    y_ = y;
    Registra(Tipo::PosizioneY);
}

void SuperficieRegistrata::Stampa(const std::string& testo) {
    Registra(Tipo::Testo, testo);
    x_ += LarghezzaTesto(testo);
}

void SuperficieRegistrata::StampaACapo(const std::string& testo) {
    Registra(Tipo::TestoACapo, testo);
    x_ = 0;
    y_ += AltezzaRiga();
}

// Needs no real font metrics: four characters at size 12 give 4 * 0.6 * 12 * 20 = 576 in any font
// whose name starts with "Courier", and 480 in others.
double SuperficieRegistrata::LarghezzaTesto(const std::string& testo) const {
    const double frazione = font_.nome.starts_with("Courier") ? 0.6 : 0.5;
    return static_cast<double>(Caratteri(testo)) * frazione * font_.dimensione * 20;
}

void SuperficieRegistrata::Linea(double x1, double y1, double x2, double y2) {
    // Built here because Registra would store the pen position as the start and zeros as the end.
    voci.push_back(Voce{Tipo::Linea, {}, x1, y1, x2, y2, font_, pagina_});
    x_ = x2;
    y_ = y2;
}

void SuperficieRegistrata::NuovaPagina() {
    // Recorded before the count goes up, so the first break carries page 1 and the text after it
    // page 2.
    Registra(Tipo::NuovaPagina);
    x_ = 0;
    y_ = 0;
    ++pagina_;
}

EsitoDocumento SuperficieRegistrata::FineDocumento() {
    // As a real printer's: a document with nothing drawn on it is not handed over, and has no reason either.
    bool disegnato = false;
    // Walks back only to the previous document's end, so earlier drawings don't count. It must run
    // before this document's own end is recorded, or it would stop at once.
    for (auto voce = voci.rbegin(); voce != voci.rend() && voce->tipo != Tipo::FineDocumento; ++voce)
        disegnato = disegnato || voce->tipo == Tipo::Testo || voce->tipo == Tipo::TestoACapo ||
                    voce->tipo == Tipo::Linea;
    Registra(Tipo::FineDocumento);
    // Pen and page start afresh for the next document, while the font settings carry over.
    x_ = 0;
    y_ = 0;
    pagina_ = 1;
    EsitoDocumento esito;
    if (!disegnato)
        return esito;
    // A refusal is set by motivoRifiuto holding a value, even an empty string.
    esito.consegnato = !motivoRifiuto;
    esito.motivo = motivoRifiuto.value_or("");
    esito.dove = suFile.value_or("registrata");
    esito.suFile = suFile.has_value();
    return esito;
}

std::vector<SuperficieRegistrata::Voce> SuperficieRegistrata::Testi() const {
    std::vector<Voce> testi;
    for (const Voce& voce : voci) {
        if (voce.tipo == Tipo::Testo || voce.tipo == Tipo::TestoACapo) {
            testi.push_back(voce);
        }
    }
    return testi;
}

std::vector<SuperficieRegistrata::Voce> SuperficieRegistrata::VociDi(Tipo tipo) const {
    std::vector<Voce> scelte;
    for (const Voce& voce : voci) {
        if (voce.tipo == tipo) {
            scelte.push_back(voce);
        }
    }
    return scelte;
}

void SuperficieRegistrata::Registra(Tipo tipo, std::string testo) {
    voci.push_back(Voce{tipo, std::move(testo), x_, y_, 0, 0, font_, pagina_});
}

void PrintTo(const SuperficieRegistrata::Voce& voce, std::ostream* uscita) {
    *uscita << NomeTipo(voce.tipo) << " \"" << voce.testo << "\" at (" << voce.x << ", " << voce.y << ")";
    // Only lines carry an end point; other entries hold zeros there.
    if (voce.tipo == SuperficieRegistrata::Tipo::Linea) {
        *uscita << " to (" << voce.x2 << ", " << voce.y2 << ")";
    }
    *uscita << " page " << voce.pagina << ", " << voce.font.nome << " " << voce.font.dimensione
            << (voce.font.grassetto ? " bold" : "") << (voce.font.corsivo ? " italic" : "") << ", colour "
            << voce.font.colore;
}

} // namespace veltricanto::test
