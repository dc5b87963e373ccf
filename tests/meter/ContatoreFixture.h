// A meter over a temporary folder, a clock the test sets, recorded program starts and scripted answers.
#pragma once

#include "meter/Contatore.h"
#include "calllog/RegistroChiamate.h"
#include "settings/FileProfilo.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"
#include "supporto/OrologioFinto.h"
#include "supporto/ServiziFinti.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace veltricanto::test {

class ContatoreTest : public ::testing::Test {
  protected:
    CartellaTemporanea cartella;
    // Monday 3 June 1996, 10.15.00: band 1, a TUT pulse of 170 s.
    OrologioFinto orologio{1996, 6, 3, 10, 15, 0};
    AvvioRegistrato avvio;
    ConfermaFinta conferma;
    std::function<void()> eventi; // runs where the window system would handle waiting events
    std::unique_ptr<Contatore> contatore;

    void Crea(char separatore = ',') {
        ServiziContatore servizi{&orologio, &avvio, &conferma, [this] {
                                     if (eventi)
                                         eventi();
                                 }};
        contatore = std::make_unique<Contatore>(cartella.Percorso(), servizi, separatore);
    }

    void Avvia(char separatore = ',') {
        Crea(separatore);
        ASSERT_TRUE(contatore->Avvia(Posizione{8730, 8730}));
    }

    // Seconds that pass with one timer tick each, in step with the wall clock.
    void Secondi(int quanti) {
        for (int i = 0; i < quanti; ++i) {
            orologio.Avanza(1);
            contatore->Tick();
        }
    }

    const TestiCost& Testi() const { return contatore->Testi(); }
    const ValoriContatore& Valori() const { return contatore->Valori(); }

    std::string Chiave(std::string_view sezione, std::string_view chiave) const {
        return FileProfilo(cartella / "Cost.ini").Leggi(sezione, chiave, "<assente>", 300);
    }

    // Read through a handle of its own, as another reader of the log would.
    std::optional<RecordChiamata> Record(int numero) const {
        RegistroChiamate registro;
        if (!registro.Apri(cartella / "costi.rec"))
            return std::nullopt;
        return registro.Leggi(numero);
    }

    static std::string Testo(const std::string& campo) {
        const auto fine = campo.find_last_not_of(' ');
        return fine == std::string::npos ? std::string() : campo.substr(0, fine + 1);
    }
};

} // namespace veltricanto::test
