// Every window of the program over a meter of a temporary folder, made as the program makes them: the main
// window, the configuration and its program picker, the statistics and the About window.
#pragma once

#include "supporto/AvvioCost.h"
#include "supporto/ContatoreDiProva.h"
#include "supporto/StampanteRegistrata.h"
#include "ui/AboutForm.h"
#include "ui/Config.h"
#include "ui/Cost.h"
#include "ui/SceltaFile.h"
#include "ui/StatColl.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veltricanto::test {

class FinestreDelProgramma : public ContatoreDiProva {
  protected:
    StampanteRegistrata stampante;
    std::unique_ptr<Cost> principale;

    ServiziStatistiche Servizi() {
        return ServiziStatistiche{*registro, orologio, ',', conferma, stampante, avvisi};
    }

    // The main window after the start-up, not yet shown.
    Cost& Principale() {
        if (!principale) {
            ContatoreDiProva::Crea();
            principale = std::make_unique<Cost>(*contatore, *posti, Servizi(), [] {
                return std::optional<StatoMemoria>(StatoMemoria{16777216, 57});
            });
            EXPECT_TRUE(AvvioCompleto(*contatore, *principale));
        }
        return *principale;
    }

    // The window of class `classe` ("Cost", "Config", "SceltaFile", "StatColl", "AboutForm"), shown; the
    // main window owns every other.
    QWidget* Apri(const std::string& classe) {
        Cost& cost = Principale();
        QWidget* finestra = &cost;
        if (classe == "Config")
            finestra = &cost.Configurazione();
        else if (classe == "SceltaFile")
            finestra = new SceltaFile(&cost.Configurazione());
        else if (classe == "StatColl")
            finestra = new StatColl(Servizi(), *posti, &cost);
        else if (classe == "AboutForm")
            finestra = new AboutForm(
                *posti, [] { return std::optional<StatoMemoria>(); }, &cost);
        if (finestra != &cost && finestra != &cost.Configurazione())
            aperte_.emplace_back(finestra);
        finestra->show();
        return finestra;
    }

    // The windows opened go before the main window, as the program closes them: hidden first.
    void Chiudi() {
        for (auto finestra = aperte_.rbegin(); finestra != aperte_.rend(); ++finestra) {
            if (*finestra)
                (*finestra)->hide();
            delete finestra->data();
        }
        aperte_.clear();
        principale.reset();
    }

  private:
    std::vector<QPointer<QWidget>> aperte_;
};

} // namespace veltricanto::test
