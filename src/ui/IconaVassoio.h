// The meter in the desktop's tray: whether a call runs and what it costs at a glance, the main actions a
// click away. Where the desktop has no tray there is none, and the window's title still carries the call.
#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QSystemTrayIcon;

namespace veltricanto {

class IconaVassoio : public QObject {
    Q_DECLARE_TR_FUNCTIONS(veltricanto::IconaVassoio)

  public:
    struct Azioni {
        std::function<void()> startStop, statistiche, configurazione, quit;
        std::function<void()> mostra; // the icon activated: the main window to the front
    };

    IconaVassoio(QIcon programma, Azioni azioni, QObject* genitore);
    ~IconaVassoio() override;

    // What the icon and its tooltip show: the call under way, with its time and cost as the window shows
    // them, or the meter at rest; the menu's first entry reads as the main window's button.
    void Aggiorna(bool inCorso, const QString& tempo, const QString& costo, const QString& start);

    QSystemTrayIcon& Icona() const { return *icona_; }
    QMenu& Menu() const { return *menu_; }

    // The icon of a call under way: the program's, with a green mark and the cost written across it.
    static QIcon IconaInChiamata(const QIcon& programma, const QString& costo);

  private:
    QIcon programma_;
    QMenu* menu_;
    QSystemTrayIcon* icona_;
    QString costoDisegnato_;
    bool inCorso_ = false;
};

} // namespace veltricanto
