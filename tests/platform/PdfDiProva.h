// The printer surface's suites: a printer of their own that never reaches an installed one, and what they
// read in the PDF it writes (pages, contents, colours, the page's scale).
#pragma once

#include "platform/StampanteQt.h"
#include "platform/TemporaneiStampa.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <charconv>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace veltricanto::test {

inline const std::string NomeMaggio = "Statistiche Maggio 1996";
inline const std::string FileMaggio = NomeMaggio + ".pdf";

// Tests never reach a printer that happens to be installed.
inline StampanteQt SenzaStampante(const std::filesystem::path& cartella) {
    return StampanteQt(QString::fromStdString(cartella.string()), [] { return QPrinterInfo(); });
}

// Page objects of a PDF; the page tree's own object is "/Type /Pages".
inline int Pagine(const std::string& pdf) {
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page\\b"));
    int pagine = 0;
    for (auto trovate =
             pagina.globalMatch(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())));
         trovate.hasNext(); trovate.next())
        ++pagine;
    return pagine;
}

// The packed streams of a PDF, unpacked: the pages' drawing operators are among them.
inline std::string Contenuti(const std::string& pdf) {
    std::string contenuti;
    std::size_t inizio = 0;
    while ((inizio = pdf.find(">>\nstream\n", inizio)) != std::string::npos) {
        inizio += 10;
        const std::size_t fine = pdf.find("endstream", inizio);
        if (fine == std::string::npos)
            break;
        if (pdf[inizio] == '\x78') { // a zlib stream
            // qUncompress wants the unpacked length in front; an upper bound will do.
            QByteArray compresso("\x00\x10\x00\x00", 4);
            compresso.append(pdf.data() + inizio, static_cast<qsizetype>(fine - inizio));
            contenuti += qUncompress(compresso).toStdString();
        }
        inizio = fine;
    }
    return contenuti;
}

// The C locale's form whatever the program's locale, as in a PDF; strtod would follow QApplication's.
inline double Numero(const std::ssub_match& testo) {
    const std::string cifre = testo.str();
    double numero = 0;
    std::from_chars(cifre.data(), cifre.data() + cifre.size(), numero);
    return numero;
}

struct Rgb {
    int rosso, verde, blu;
    bool operator==(const Rgb&) const = default;
};

inline void PrintTo(const Rgb& colore, std::ostream* uscita) {
    *uscita << "(" << colore.rosso << ", " << colore.verde << ", " << colore.blu << ")";
}

inline Rgb DaPdf(const std::smatch& trovato, std::size_t primo) {
    const auto canale = [&](std::size_t i) {
        return static_cast<int>(std::lround(Numero(trovato[i]) * 255));
    };
    return Rgb{canale(primo), canale(primo + 1), canale(primo + 2)};
}

// The fill colours in the order they were set: each text sets its own.
inline std::vector<Rgb> ColoriDeiTesti(const std::string& contenuti) {
    static const std::regex riempimento(R"(([\d.]+) ([\d.]+) ([\d.]+) scn)");
    std::vector<Rgb> colori;
    for (std::sregex_iterator i(contenuti.begin(), contenuti.end(), riempimento), fine; i != fine; ++i)
        colori.push_back(DaPdf(*i, 1));
    return colori;
}

// PDF points per device unit, across and down, from the matrix that places the printable area on the page.
struct Scala {
    double x = 0;
    double y = 0;
};

inline Scala ScalaDellaPagina(const std::string& contenuti) {
    static const std::regex matrice(R"((-?[\d.]+) 0 0 (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) cm)");
    std::smatch trovata;
    if (!std::regex_search(contenuti, trovata, matrice))
        return {};
    return Scala{Numero(trovata[1]), -Numero(trovata[2])};
}

} // namespace veltricanto::test
