// A meter over a temporary folder, with a clock the test sets, recorded program starts, scripted answers and
// collected notices: the meter suites and the window suites build it the same way.
#pragma once

#include "calllog/RegistroChiamate.h"
#include "common/Servizi.h"
#include "meter/ConfigurazioneInUso.h"
#include "meter/Contatore.h"
#include "meter/OrologioChiamata.h"
#include "meter/TestiContatore.h"
#include "meter/Totali.h"
#include "settings/FileProfilo.h"
#include "settings/PostiFinestre.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/OrologioFinto.h"
#include "supporto/ServiziFinti.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veltricanto::test {

class ContatoreDiProva {
  protected:
    CartellaTemporanea cartella;
    // Monday 3 June 1996, 10.15.00: band 1, a TUT pulse of 170 s.
    OrologioFinto orologio{1996, 6, 3, 10, 15, 0};
    AvvioRegistrato avvio;
    ConfermaFinta conferma;
    CodaAvvisi avvisi;
    CollegamentoFinto collegamento;
    std::function<void()> eventi; // runs where the window system would handle waiting events
    std::unique_ptr<FileProfilo> profilo;
    std::unique_ptr<RegistroChiamate> registro;
    std::unique_ptr<PostiFinestre> posti;
    std::unique_ptr<Contatore> contatore;

    // A new run of the program over the same folder; whatever used the previous meter must be gone.
    void Crea(char separatore = ',') {
        contatore.reset();
        posti.reset();
        registro.reset();
        profilo = std::make_unique<FileProfilo>(cartella / "Cost.ini");
        registro = std::make_unique<RegistroChiamate>(cartella / "costi.rec");
        posti = std::make_unique<PostiFinestre>(*profilo, avvisi);
        ServiziContatore servizi{.orologio = orologio,
                                 .avvio = avvio,
                                 .conferma = conferma,
                                 .avvisi = avvisi,
                                 .collegamento = collegamento,
                                 .gestisciEventi = [this] {
                                     if (eventi)
                                         eventi();
                                 }};
        contatore = std::make_unique<Contatore>(*profilo, *registro, servizi, separatore);
    }

    // Seconds that pass with one timer event each, in step with the wall clock.
    void Secondi(int quanti) {
        for (int i = 0; i < quanti; ++i) {
            orologio.Avanza(1);
            contatore->Battito();
        }
    }

    TestiCost Testi() const { return contatore->Testi(); }
    TestiTotali Totali() const { return contatore->Somme().Testi(); }
    const OrologioChiamata& Tempi() const { return contatore->Tempi(); }

    std::string Chiave(std::string_view sezione, std::string_view chiave) const {
        return FileProfilo(cartella / "Cost.ini").Leggi(sezione, chiave, "<assente>", 300);
    }

    // Read through a handle of its own, as another reader of the log would.
    std::optional<RecordChiamata> Record(long numero) const {
        RegistroChiamate altro(cartella / "costi.rec");
        if (!altro.Apri())
            return std::nullopt;
        return altro.Leggi(numero);
    }

    // A record's text field without its padding.
    static std::string Testo(const std::string& campo) {
        const auto fine = campo.find_last_not_of(' ');
        return fine == std::string::npos ? std::string() : campo.substr(0, fine + 1);
    }
};

} // namespace veltricanto::test
