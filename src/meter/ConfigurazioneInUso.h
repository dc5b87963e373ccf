// The live settings, apart from the call: what the configuration window edits and saves (call type, pulse
// lengths and price, holidays, programs, link, limit and bill's period), held as the window shows it and, for
// what the meter counts with, as numbers read once when loaded, typed or saved. A change the meter must act
// on is told through the one callback; the meter keeps the call, the totals and their edits.
#pragma once

#include "common/Collegamento.h"
#include "common/Osservatori.h"
#include "common/Servizi.h"
#include "config/Festivi.h"
#include "config/ImpostazioniInUso.h"
#include "settings/GruppoScritture.h"
#include "settings/Impostazioni.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace veltricanto {

class FileProfilo;

enum class CambiamentoConfigurazione : int {
    TipoChiamata,    // a new type's lengths and price are in use
    Collegamento,    // the link to follow was saved
    LimiteSpesa,     // the limit as typed is to be saved
    PeriodoBolletta, // the bill's period as chosen is to be saved
    TotaleLasciato,  // the box of total `indice` was left
};

class ConfigurazioneInUso : public ImpostazioniInUso {
  public:
    using Cambiamento = CambiamentoConfigurazione;
    using Cambiato = std::function<void(Cambiamento cambiamento, int indice)>;

    ConfigurazioneInUso(FileProfilo& profilo, Avvisi& avvisi, const Collegamento& collegamento,
                        Cambiato cambiato);

    // Start-up: the holidays, before any band is selected with them. Then the stored call type (through
    // ScegliTipoChiamata), then the program slots and the link.
    void CaricaFestivi();
    void CaricaProgrammiECollegamento();

    // For the meter.
    const Festivi& FestiviInUso() const { return festivi_; }
    double DurataScattoDellaFascia(int fascia) const { return durate_.at(static_cast<std::size_t>(fascia)); }
    double PrezzoScatto() const { return prezzoScatto_; } // VAT excluded
    // The interface the link's choice names: empty while calls do not follow the link. Asked at start-up and
    // after a save, so a name half typed is never followed.
    std::string InterfacciaSeguita() const;
    // The meter's part of the fields: the totals, locked while a call runs; the limit and the period saved.
    CampiTotali& Totali() { return impostazioni_.Other; }
    void BloccaTotali(bool bloccati) { impostazioni_.OtherSolaLettura = bloccati; }
    void MostraLimiteSpesa(std::string testo) { impostazioni_.LimiteSpesa = std::move(testo); }
    void MostraPeriodoBolletta(int mesi, int inizio);
    // Every window that shows the settings or the meter shows them again.
    void Notifica();

    const Impostazioni& Campi() const override { return impostazioni_; }
    [[nodiscard]] Iscrizione Osserva(std::function<void()> osservatore) override;
    void ScegliTipoChiamata(int tipo) override;
    void ImpostaCosto(int indice, std::string testo) override;
    void Salva() override;
    void ImpostaOther(int indice, std::string testo) override;
    void UscitaOther(int indice) override;
    void ImpostaProgramma(int indice, std::string testo) override;
    void SalvaProgrammi() override;
    void ImpostaFestivi(std::string testo) override;
    void ImpostaPasquetta(bool pasquetta) override;
    void SalvaFestivi() override;
    void ImpostaConnessioneAutomatica(bool automatica) override;
    void ImpostaInterfaccia(std::string nome) override;
    void SalvaConnessione() override;
    std::vector<InterfacciaDiRete> InterfacceDiRete() const override;
    void ImpostaLimiteSpesa(std::string testo) override;
    void SalvaLimiteSpesa() override;
    void ImpostaPeriodoBolletta(int mesi, int inizio) override;
    void SalvaPeriodoBolletta() override;
    GruppoScritture Azione() override;

  private:
    void LeggiTariffa();
    void Avvisa(const Risultato& risultato);

    FileProfilo& profilo_;
    Avvisi& avvisi_;
    const Collegamento& collegamento_;
    Cambiato cambiato_;
    Impostazioni impostazioni_;
    Festivi festivi_ = FestiviPredefiniti();
    std::array<double, NumeroFasce> durate_{}; // the pulse length of each band in force
    double prezzoScatto_ = 0;
    Osservatori osservatori_;
};

} // namespace veltricanto
