// The configuration window: call type, pulse lengths and cost, holidays, running totals and the monthly
// spending limit, the programs started with a call and the network link calls may start and stop with, all
// shown from and edited into the meter's live settings.
#pragma once

#include "common/Osservatori.h"

#include <QDialog>

#include <array>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTabWidget;
class QToolButton;

namespace veltricanto {

class ImpostazioniInUso;
class PostiFinestre;
class SceltaFile;

class Config : public QDialog {
    Q_OBJECT

  public:
    // Moves to its stored place. The fields show the meter's settings and follow them as they change. Failed
    // writes are told by the meter and `posti`.
    Config(ImpostazioniInUso& impostazioni, PostiFinestre& posti, QWidget* parent = nullptr);

    void ImpostaVersione(const QString& versione);
    // The program picker, made at its first use and placed at its stored place.
    SceltaFile& Picker();

    // The controls, for tests.
    QTabBar* Schede() const;
    QTabWidget* TabStrip1() const { return tabStrip1_; }
    QWidget* Pannello(int i) const { return pannelli_.at(static_cast<std::size_t>(i)); }
    QRadioButton* TipoChiamata(int i) const { return tipoChiamata_.at(i); }
    QLineEdit* Costo(int i) const { return costo_.at(i); }
    QLineEdit* Other(int i) const { return other_.at(i); }
    QLineEdit* Programs(int i) const { return programs_.at(i); }
    QToolButton* StartPrograms(int i) const { return startPrograms_.at(i); }
    QPushButton* Salva() const { return salva_; }
    QLineEdit* Festivi() const { return festivi_; }
    QCheckBox* Pasquetta() const { return pasquetta_; }
    QPushButton* Exit() const { return exit_; }
    QLabel* Label1() const { return label1_; }
    QCheckBox* Automatico() const { return automatico_; }
    QComboBox* Interfaccia() const { return interfaccia_; }
    QLineEdit* LimiteSpesa() const { return limiteSpesa_; }
    QComboBox* PeriodoBolletta() const { return periodoBolletta_; }
    QComboBox* InizioBolletta() const { return inizioBolletta_; }

  public slots:
    // The close box and Escape do what OK does.
    void reject() override;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

  private:
    void CreaPannelloTipo(QWidget* pannello);
    void CreaPannelloCosti(QWidget* pannello);
    void CreaPannelloTotali(QWidget* pannello);
    void CreaPannelloProgrammi(QWidget* pannello);
    void CreaPannelloConnessione(QWidget* pannello);
    void ElencaInterfacce();
    QString NomeMostrato(const QString& interfaccia) const;
    void Aggiorna();
    void SegnalaCosto(int indice);
    void SegnalaFestivi();
    void SegnalaLimite();
    void ScegliProgramma(int indice);
    void Chiudi();

    ImpostazioniInUso& impostazioni_;
    PostiFinestre& posti_;
    Iscrizione iscrizione_;
    SceltaFile* picker_ = nullptr;
    QTabWidget* tabStrip1_ = nullptr;
    std::vector<QWidget*> pannelli_;
    QButtonGroup* gruppoTipi_;
    std::array<QRadioButton*, 6> tipoChiamata_{};
    std::array<QLineEdit*, 6> costo_{};
    std::array<QLineEdit*, 4> other_{};
    std::array<QLineEdit*, 6> programs_{};
    std::array<QToolButton*, 6> startPrograms_{};
    QPushButton* salva_ = nullptr;
    QLineEdit* festivi_ = nullptr;
    QCheckBox* pasquetta_ = nullptr;
    QCheckBox* automatico_ = nullptr;
    QComboBox* interfaccia_ = nullptr;
    QLineEdit* limiteSpesa_ = nullptr;
    QComboBox* periodoBolletta_ = nullptr;
    QComboBox* inizioBolletta_ = nullptr;
    QPushButton* exit_ = nullptr;
    QLabel* label1_ = nullptr;
};

} // namespace veltricanto
