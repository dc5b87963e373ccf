// A printer for tests: every document it is asked for is drawn on one recording surface the test keeps.
#pragma once

#include "common/SuperficieStampa.h"
#include "supporto/SuperficieRegistrata.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veltricanto::test {

class StampanteRegistrata : public Stampante {
  public:
    std::unique_ptr<SuperficieStampa> NuovoDocumento(const std::string& nome) override {
        documenti.push_back(nome);
        if (allInizio)
            allInizio();
        return std::make_unique<Inoltro>(superficie);
    }

    std::string Destinazione() const override { return destinazione; }

    SuperficieRegistrata superficie;
    std::string destinazione = "Le statistiche andranno alla stampante Prova.";
    std::vector<std::string> documenti; // the names of the documents asked for
    std::function<void()> allInizio;    // runs as each document begins, e.g. to let time pass

  private:
    // The document the report owns, drawn on the surface the test reads.
    class Inoltro : public SuperficieStampa {
      public:
        explicit Inoltro(SuperficieRegistrata& s) : s_(s) {}
        void ImpostaFont(const std::string& nome) override { s_.ImpostaFont(nome); }
        void ImpostaDimensioneFont(double punti) override { s_.ImpostaDimensioneFont(punti); }
        void ImpostaGrassetto(bool attivo) override { s_.ImpostaGrassetto(attivo); }
        void ImpostaCorsivo(bool attivo) override { s_.ImpostaCorsivo(attivo); }
        void ImpostaColore(int indice) override { s_.ImpostaColore(indice); }
        int ModoColore() const override { return s_.ModoColore(); }
        double X() const override { return s_.X(); }
        double Y() const override { return s_.Y(); }
        void ImpostaX(double x) override { s_.ImpostaX(x); }
        void ImpostaY(double y) override { s_.ImpostaY(y); }
        void Stampa(const std::string& testo) override { s_.Stampa(testo); }
        void StampaACapo(const std::string& testo) override { s_.StampaACapo(testo); }
        double LarghezzaTesto(const std::string& testo) const override { return s_.LarghezzaTesto(testo); }
        double LarghezzaPagina() const override { return s_.LarghezzaPagina(); }
        double AltezzaPagina() const override { return s_.AltezzaPagina(); }
        int Pagina() const override { return s_.Pagina(); }
        void Linea(double x1, double y1, double x2, double y2) override { s_.Linea(x1, y1, x2, y2); }
        void NuovaPagina() override { s_.NuovaPagina(); }
        EsitoDocumento FineDocumento() override { return s_.FineDocumento(); }

      private:
        SuperficieRegistrata& s_;
    };
};

} // namespace veltricanto::test
