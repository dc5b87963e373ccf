// The fixture of the meter's fault suites: the totals of Cost.ini, of the window and of the log, compared.
#pragma once

#include "ContatoreTest.h"

#include "calllog/CampiRegistro.h"
#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"
#include "supporto/RegistroInMemoria.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace veltricanto::test {

struct Somme {
    long chiamate = 0;
    long secondi = 0;
    double costo = 0;
};

// "hh.mm.ss", " hh.mm.ss" or "hhh.mm.ss" as seconds.
inline long SecondiDelTesto(const std::string& testo) {
    std::string cifre;
    for (char c : testo) {
        if (c >= '0' && c <= '9')
            cifre += c;
    }
    if (cifre.size() < 5)
        return -1;
    const auto n = cifre.size();
    return std::stol(cifre.substr(0, n - 4)) * 3600 + std::stol(cifre.substr(n - 4, 2)) * 60 +
           std::stol(cifre.substr(n - 2));
}

class ContatoreGuastiTest : public ContatoreTest {
  protected:
    // Every call the log holds, read as another reader would.
    Somme SommeDelRegistro(long dalRecord = 2) const {
        RegistroChiamate altro(cartella / "costi.rec");
        Somme somme;
        if (!altro.Apri())
            return somme;
        for (long n = dalRecord; n <= altro.RecordInteri(); ++n) {
            const auto record = altro.Leggi(n);
            if (!record || Testo(record->DataRec).empty())
                continue;
            ++somme.chiamate;
            somme.secondi += LeggiDurataRecord(record->DurataRec).value_or(-1000000);
            somme.costo += record->CostoRec;
        }
        return somme;
    }

    Somme SommeDiCostIni() const {
        Somme somme;
        somme.chiamate = static_cast<long>(ValoreNumerico(Chiave("Chiamate Totali", "Numero")));
        somme.secondi = SecondiDelTesto(Chiave("Tempo Totale", "Tempo"));
        somme.costo = ValoreNumerico(Chiave("Costo Totale", "Totale"));
        return somme;
    }

    void CostIniUgualeAlRegistro(long dalRecord = 2) const {
        const Somme registro = SommeDelRegistro(dalRecord);
        const Somme ini = SommeDiCostIni();
        EXPECT_EQ(ini.chiamate, registro.chiamate);
        EXPECT_EQ(ini.secondi, registro.secondi);
        EXPECT_NEAR(ini.costo, registro.costo, 0.005);
    }

    // Between calls.
    void TotaliUgualiAlRegistro(long dalRecord = 2) const {
        CostIniUgualeAlRegistro(dalRecord);
        const Somme registro = SommeDelRegistro(dalRecord);
        // The window shows what the file holds.
        EXPECT_EQ(ValoreNumerico(Totali().Chiamate), registro.chiamate);
        EXPECT_EQ(SecondiDelTesto(Totali().TempoTot), registro.secondi);
        EXPECT_NEAR(ValoreNumerico(Totali().CostoTot), registro.costo, 0.005);
    }

    // Quick calls, a Start and a Stop each.
    void Chiamate(int quante) {
        for (int i = 0; i < quante; ++i) {
            contatore->PremiStart();
            Secondi(3);
            contatore->PremiStart();
        }
    }

    // The step runs, the log is written, but Cost.ini stays as it was before the step: a kill between the
    // two writes.
    void UccisoPrimaDiCostIni(const std::function<void()>& passo) {
        const std::string prima = cartella.Leggi("Cost.ini");
        passo();
        contatore.reset(); // no Quit: the program is gone
        cartella.Scrivi("Cost.ini", prima);
    }

    bool Avvisato(const std::vector<std::string>& avvisi, const std::string& parte) const {
        return std::any_of(avvisi.begin(), avvisi.end(),
                           [&](const std::string& a) { return a.find(parte) != std::string::npos; });
    }
};

} // namespace veltricanto::test
