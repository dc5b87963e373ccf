// The program picker: a drive list, a folder list and a file list in which the user chooses a slot's program.
#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

#include <optional>

class QComboBox;
class QFocusFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTreeWidget;
class QTreeWidgetItem;

namespace veltricanto {

class SceltaFile : public QDialog {
    Q_OBJECT

  public:
    explicit SceltaFile(QWidget* parent = nullptr);

    // Shows the picker modally, on the folder of the slot's command line when it names one that can be read
    // (else on the folder shown last, or the user's home), and gives the full path of the program chosen;
    // nothing when the picker was closed without choosing one. A file that is no program is refused where it
    // was chosen, saying why, and the picker stays open.
    std::optional<QString> Scegli(const QString& testoSlot);
    QString ProgrammaScelto() const { return programmaScelto_; }

    // The folder shown, with the system's separators. Moving to a folder that cannot be read is refused.
    QString Cartella() const;
    bool ImpostaCartella(const QString& cartella);

    QComboBox* Drive1() const { return drive1_; }
    QTreeWidget* Dir1() const { return dir1_; }
    QListWidget* File1() const { return file1_; }
    // The line under the lists: how to choose, or why a file was refused.
    QLabel* Suggerimento() const { return suggerimento_; }

  public slots:
    // The close box and Escape: nothing is chosen.
    void reject() override;

  protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

  private:
    void Suggerisci(const QString& testo, bool errore);
    void ElencaUnita();
    void MostraUnita();
    void UnitaScelta(int indice);
    void CartellaAttivata(QTreeWidgetItem* voce);
    void FileScelto(QListWidgetItem* voce);

    QComboBox* drive1_;
    QTreeWidget* dir1_;
    QListWidget* file1_;
    QLabel* suggerimento_;
    QFocusFrame* cornice_;                  // around the list that has the focus
    QString cartella_;                      // absolute, with '/' separators
    QHash<QString, QString> cartellaUnita_; // the folder last shown on each drive, by the drive's root
    QString programmaScelto_;
    bool scelto_ = false;
};

} // namespace veltricanto
