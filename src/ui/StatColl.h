// The statistics window: the calls of a day and the days of a month, each on its tab with its own selectors,
// the month's days as a chart on a third tab that follows the monthly tab's month and year, and on a fourth
// the bills' periods with the bills the user entered beside the calls the meter recorded.
#pragma once

#include "common/Calendario.h"
#include "stats/Griglia.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTabWidget;
class QTableView;

namespace veltricanto {

class Avvisi;
class Conferma;
class GraficoMese;
class ModelloGriglia;
class Orologio;
class PostiFinestre;
struct BollettaInserita;
struct EsitoStampa;
struct RegolaPeriodo;
struct RigaBollette;
class Stampante;
class VistaRegistro;

// What the statistics use: the open call log, today's date, the decimal separator of their numbers, for the
// printed report the question before it, the printer and the notices after it, and the spending limit and
// the bill's period in use (none when empty: the calendar month) for the estimate and the chart.
struct ServiziStatistiche {
    VistaRegistro& registro;
    const Orologio& orologio;
    char separatoreDecimale;
    Conferma& conferma;
    Stampante& stampante;
    Avvisi& avvisi;
    std::function<std::optional<double>()> limiteSpesa = {};
    std::function<std::optional<RegolaPeriodo>()> periodoBolletta = {};
    // The bill entered for the period that starts on a day, and the entry of one (nothing takes it away).
    std::function<std::optional<BollettaInserita>(const Giorno&)> bolletta = {};
    std::function<void(const Giorno&, const std::optional<BollettaInserita>&)> registraBolletta = {};
};

class StatColl : public QDialog {
    Q_OBJECT
  public:
    // Created at its first opening, and again after its close box destroyed it: at its stored place, with the
    // selectors' lists filled and the tables set up, tab 1 in front. Mese(2) and Anno(2), over the chart, are
    // Mese(1) and Anno(1) shown again: a choice in either pair is made in both.
    StatColl(ServiziStatistiche servizi, PostiFinestre& posti, QWidget* parent = nullptr);
    ~StatColl() override;

    // The controls, for tests.
    QTabBar* Schede() const;
    QTabWidget* TabStrip() const { return tabStrip_; }
    QWidget* Pannello(int i) const { return pannelli_.at(static_cast<std::size_t>(i)); }
    QComboBox* Giorno() const { return giorno_; }
    QComboBox* Mese(int i) const { return mese_.at(i); }
    QComboBox* Anno(int i) const { return anno_.at(i); }
    QTableView* GridGiornaliera() const { return gridGiornaliera_; }
    QTableView* GridMensile() const { return gridMensile_; }
    QLabel* StimaFineMese() const { return stima_; }
    GraficoMese* Grafico() const { return grafico_; }
    QTableView* GridBollette() const { return gridBollette_; }
    QLabel* RegolaBollette() const { return regolaBollette_; }
    QLabel* ConfrontoPeriodo() const { return confrontoPeriodo_; }
    QLabel* ConfrontoBolletta() const { return confrontoBolletta_; }
    QLabel* SpiegazioneBolletta() const { return spiegazione_; }
    QLineEdit* ScattiBolletta() const { return scattiBolletta_; }
    QLineEdit* ImportoBolletta() const { return importoBolletta_; }
    QPushButton* RegistraBolletta() const { return registra_; }
    const Griglia& Bollette() const { return bollette_; }
    QPushButton* BStampa() const { return bStampa_; }
    QPushButton* Ok() const { return ok_; }
    const Griglia& Giornaliera() const { return giornaliera_; }
    const Griglia& Mensile() const { return mensile_; }

  public slots:
    // Escape does what OK does: the window is hidden and keeps everything.
    void reject() override;

  protected:
    // Each showing selects today in all five selectors and builds both views for it.
    void showEvent(QShowEvent* evento) override;
    // The close box: the steps of OK, then the window is destroyed.
    void closeEvent(QCloseEvent* evento) override;

  private:
    static constexpr int SchedaBollette = 3;
    // The tab's panel, with its rule under the selectors.
    QWidget* PreparaPannello(int indice);
    // The panel's table, in its own container under the rule, `altezza` twips high.
    QTableView* CreaTabella(QWidget* pannello, int indice, ModelloGriglia* modello, const Griglia& griglia,
                            double altezza);
    void Attiva();
    // The chosen day's calls and the chosen month's days, read from the log and written on the tables.
    void MostraGiorno();
    void MostraMese();
    void CreaPannelloBollette();
    // The periods from the log, newest first, with the bills entered; the period chosen stays chosen.
    void LeggiBollette();
    void MostraConfronto();
    void Registra();
    void StampaPeriodo();
    // What printing a month or a period tells the user, each a whole sentence with the month's or the
    // period's name for %1.
    struct FrasiStampa {
        QString nonStampato;
        QString salvatoSuFile;
        QString inviato;
        QString inviatoConNota;
        QString senzaChiamate;
    };
    void Stampato(const std::function<EsitoStampa()>& stampa, const FrasiStampa& frasi,
                  const std::string& nome);
    void SchedaScelta(int indice);
    void Accoppia(std::array<QComboBox*, 3>& selettori, int indice);
    void Stampa();
    void Chiudi();

    ServiziStatistiche servizi_;
    PostiFinestre& posti_;
    Griglia giornaliera_;
    Griglia mensile_;
    Griglia bollette_;
    QTabWidget* tabStrip_ = nullptr;
    std::vector<QWidget*> pannelli_;
    QComboBox* giorno_ = nullptr;
    std::array<QComboBox*, 3> mese_{};
    std::array<QComboBox*, 3> anno_{};
    ModelloGriglia* modelloGiornaliero_;
    ModelloGriglia* modelloMensile_;
    ModelloGriglia* modelloBollette_;
    QTableView* gridGiornaliera_ = nullptr;
    QTableView* gridMensile_ = nullptr;
    QLabel* stima_ = nullptr;
    GraficoMese* grafico_ = nullptr;
    QTableView* gridBollette_ = nullptr;
    QLabel* regolaBollette_ = nullptr;
    QLabel* confrontoPeriodo_ = nullptr;
    QLabel* confrontoBolletta_ = nullptr;
    QLabel* spiegazione_ = nullptr;
    QLineEdit* scattiBolletta_ = nullptr;
    QLineEdit* importoBolletta_ = nullptr;
    QPushButton* registra_ = nullptr;
    std::vector<RigaBollette> periodi_;
    QPushButton* bStampa_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace veltricanto
