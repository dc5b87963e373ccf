// Every text the meter makes, through whole calls: the main window's texts and title, the totals and their
// fields, each record of the log and Cost.ini as a whole, at the moments a row names. The rows hold the texts
// the program has always shown and written, so a change in how the figures are held shows there.
#pragma once

#include "supporto/ContatoreDiProva.h"
#include "supporto/NomeCaso.h"

#include <gtest/gtest.h>

#include <charconv>
#include <ostream>
#include <string>
#include <vector>

namespace veltricanto::test {

struct Passo {
    enum Tipo {
        Start,   // Start or Stop
        Secondi, // `n` seconds, one timer event each
        Ritardo, // `n` seconds that one late timer event counts
        Salto,   // the wall clock set `n` seconds on (back when negative)
        Prezzo,  // the pulse cost typed as `testo`
        Totale,  // the total `n` (0 date, 1 time, 2 cost, 3 calls) typed as `testo`, and its box left
        Reset,
        Riavvio, // Quit, and the program started again
        Crollo,  // the program ends without Quit, and is started again
        Foto,    // every text, compared with the next of the row's
    };
    Tipo tipo;
    long n = 0;
    std::string testo = {};
};

struct CasoTesti {
    std::string nome;
    std::string ini = {}; // Cost.ini before the start; empty for none
    int ore = 10; // Monday 3 June 1996 at this hour: band 1 from 8.30 to 13.00, band 3 from 18.30 to 22.00
    std::vector<Passo> passi = {};
    std::vector<std::string> foto = {};
    friend void PrintTo(const CasoTesti& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

inline std::string Esatto(double valore) {
    char testo[32];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore).ptr;
    return std::string(testo, fine);
}

class TestiDelContatore : public ::testing::TestWithParam<CasoTesti>, protected ContatoreDiProva {
  protected:
    std::string Foto() const {
        const TestiCost t = contatore->Testi();
        const TestiTotali s = contatore->Somme().Testi();
        std::string foto = "Titolo=" + t.Titolo + "|TempoConn=" + t.TempoConn + "|Durata=" + t.Durata +
                           "|Scatti=" + t.Scatti + "|CostoL=" + t.CostoL + "|Start=" + t.CaptionStart +
                           "|TempoTot=" + s.TempoTot + "|Label2_1=" + s.Label2_1 + "|CostoTot=" + s.CostoTot +
                           "|Chiamate=" + s.Chiamate;
        for (const std::string& campo : contatore->Configurazione().Campi().Other)
            foto += "|Other=" + campo;
        RegistroChiamate altro(cartella / "costi.rec");
        if (altro.Apri()) {
            for (long numero = 1; numero <= altro.UltimoRecord(); ++numero) {
                const auto r = altro.Leggi(numero);
                if (r)
                    foto += "|" + std::to_string(numero) + ":" + r->DataRec + "," + r->OraInizioRec + "," +
                            r->OraFineRec + "," + r->DurataRec + "," + std::to_string(r->ScattiRec) + "," +
                            Esatto(r->CostoRec);
            }
        }
        std::string ini = cartella.Leggi("Cost.ini");
        for (std::size_t a = ini.find("\r\n"); a != std::string::npos; a = ini.find("\r\n", a))
            ini.replace(a, 2, ";");
        return foto + "|Cost.ini=" + ini;
    }

    void Esegui(const Passo& passo, std::vector<std::string>& foto) {
        switch (passo.tipo) {
        case Passo::Start:
            contatore->PremiStart();
            break;
        case Passo::Secondi:
            Secondi(static_cast<int>(passo.n));
            break;
        case Passo::Ritardo:
            orologio.Avanza(passo.n);
            contatore->Battito();
            break;
        case Passo::Salto:
            orologio.Salta(passo.n);
            break;
        case Passo::Prezzo:
            contatore->Configurazione().ImpostaCosto(IndiceCostoScatto, passo.testo);
            break;
        case Passo::Totale:
            contatore->Configurazione().ImpostaOther(static_cast<int>(passo.n), passo.testo);
            contatore->Configurazione().UscitaOther(static_cast<int>(passo.n));
            break;
        case Passo::Reset:
            contatore->PremiReset();
            break;
        case Passo::Riavvio:
            contatore->Termina();
            [[fallthrough]];
        case Passo::Crollo:
            Crea();
            ASSERT_TRUE(contatore->Avvia());
            break;
        case Passo::Foto:
            foto.push_back(Foto());
            break;
        }
    }
};

using P = Passo;

} // namespace veltricanto::test
