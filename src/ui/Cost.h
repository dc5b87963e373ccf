// The main window: the meter's displays, Start/Stop and Reset, and the pop-up menu to the other windows.
#pragma once

#include "meter/Contatore.h"
#include "ui/AboutForm.h"
#include "ui/StatColl.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>

class QLabel;
class QMenu;
class QMouseEvent;
class QProgressBar;
class QPushButton;
class QSystemTrayIcon;
class QTimer;

namespace veltricanto {

class Annuncio;
class Config;
class Etichetta;
class IconaVassoio;
class PostiFinestre;

class Cost : public QWidget {
    Q_OBJECT
  public:
    // The meter's changes reach the displays from then on. The configuration, statistics and About windows
    // are made when first opened: none of them is needed to meter a call.
    Cost(Contatore& contatore, PostiFinestre& posti, ServiziStatistiche statistiche,
         AboutForm::FonteMemoria memoria, QWidget* parent = nullptr);
    ~Cost() override;

    // Once the meter has started: moves to the stored place and shows what the meter holds.
    void DopoAvvio();
    // The configuration window, made at its first use.
    Config& Configurazione();
    QMenu& Menu() { return *menu_; }
    // The About window while it exists: from its opening until its close.
    AboutForm* About() const { return about_; }
    // The statistics window while it exists: from its first opening until its close box.
    StatColl* Statistiche() const { return statistiche_; }

    // Quit: saves everything, then ends the event loops and hides the windows open over this one, without
    // their closing steps. Runs once.
    void Esci();
    // Saves what Quit saves and goes on running, for a session manager that may end the program afterwards.
    void SalvaStato();
    // Brings the window to the front, restored if it was minimised: what a second start asks of this copy.
    void MostraInPrimoPiano();
    // The folder of the files in use, which "Importa i dati di un'altra copia…" compares another copy's with;
    // `sceltaCartella` chooses the other copy's folder (by default a folder dialog), empty for none.
    void ImpostaCartellaDati(std::filesystem::path cartella, std::function<QString()> sceltaCartella = {});
    // The folder whose files the user chose to take in place of those in use: taken once the program has
    // quit and closed them. Empty when none.
    const std::filesystem::path& DaImportare() const { return daImportare_; }

  signals:
    // The icon in the desktop's tray is there, after the window's first paint; never where there is no tray.
    void VassoioMostrato(QSystemTrayIcon* icona);

  protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

  private:
    void CreaControlli();
    void RendiUdibile();
    void CreaMenu();
    bool ApriMenu(QMouseEvent* evento); // a right-button press anywhere on the window
    void ApriMenuDaTastiera();          // the menu key or Shift+F10
    void Aggiorna();
    void AggiornaTimer();
    void CreaAbout();
    void MostraConfig();
    void MostraStatistiche();
    void MostraAbout();
    void ImportaAltraCopia();
    void SalvaPosto();
    void NascondiFinestreAperte();
    void CreaVassoio();

    Contatore& contatore_;
    PostiFinestre& posti_;
    ServiziStatistiche serviziStatistiche_;
    AboutForm::FonteMemoria memoria_;
    Iscrizione iscrizione_;
    Config* config_ = nullptr;
    QPointer<AboutForm> about_;
    QPointer<StatColl> statistiche_;
    QMenu* menu_ = nullptr;
    std::filesystem::path cartellaDati_;
    std::function<QString()> sceltaCartella_;
    std::filesystem::path daImportare_;
    QTimer* timer1_ = nullptr;
    IconaVassoio* vassoio_ = nullptr;
    bool vassoioChiesto_ = false;

    Etichetta* label1_ = nullptr;
    std::array<Etichetta*, 6> label2_{};
    Etichetta* tempoConn_ = nullptr;
    QWidget* frame1_ = nullptr;
    Etichetta* tempoTot_ = nullptr;
    Etichetta* label3_ = nullptr;
    Etichetta* durata_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    Etichetta* scatti_ = nullptr;
    Etichetta* costoL_ = nullptr;
    Etichetta* costoTot_ = nullptr;
    Etichetta* chiamate_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPushButton* start_ = nullptr;
    Annuncio* annuncio_ = nullptr;
};

} // namespace veltricanto
