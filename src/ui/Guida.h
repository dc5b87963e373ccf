// The user's guide: a window of the program over the HTML in the resources, with its contents and a search.
#pragma once

#include <QWidget>

class QCoreApplication;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace veltricanto {

class Guida : public QWidget {
    Q_OBJECT
  public:
    // The guide in the language in use, at its beginning.
    explicit Guida(QWidget* parent = nullptr);

    // Brings the part named `parte` (an anchor of the guide: "principale", "configurazione" ...) to the top;
    // none, the beginning.
    void MostraParte(const QString& parte);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void CreaIndice();
    void Cerca();
    void SegnaParteInVista();

    QListWidget* indice_ = nullptr;
    QLineEdit* cerca_ = nullptr;
    QLabel* esitoRicerca_ = nullptr;
    QTextBrowser* testo_ = nullptr;
};

// Opens the guide at `parte`, over `finestra` (a window shown modally too: the guide stays usable beside it).
// One guide at a time: an open one comes to the front at that part.
Guida* ApriGuida(QWidget* finestra, const QString& parte);

// The part of the guide about a window of the program.
QString ParteDellaGuida(const QWidget* finestra);

// F1 in any window of the program opens the guide at the part about that window.
void InstallaAiutoF1(QCoreApplication& applicazione);

} // namespace veltricanto
