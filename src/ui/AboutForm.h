// The About window: version, notices and the machine's memory, remembering its place in Cost.ini.
#pragma once

#include "common/Twips.h"
#include "platform/MemoriaSistema.h"

#include <QDialog>

#include <functional>
#include <optional>

class QFont;
class QLabel;

namespace veltricanto {

class PostiFinestre;

class AboutForm : public QDialog {
    Q_OBJECT
  public:
    using FonteMemoria = std::function<std::optional<StatoMemoria>()>;

    // Loads the window hidden: its place from section "About" and the memory figures of this moment.
    AboutForm(PostiFinestre& posti, FonteMemoria memoria, QWidget* parent = nullptr);

    void ImpostaVersione(const QString& versione);

    QString TestoMemoriaTotale() const;
    QString TestoMemoriaDisponibile() const;

    // Every way of closing (OK, close box, Escape) ends here: the place is stored, then the window goes.
    void done(int risultato) override;

  private:
    // A label sized to its text, as its font draws it.
    QLabel* EtichettaAutoDimensionata(const QString& nome, const QString& testo, double sinistra, double alto,
                                      const QFont& font);
    QLabel* EtichettaFissa(const QString& nome, const QString& testo, const RettangoloTwips& posto);
    void MostraMemoria(const std::optional<StatoMemoria>& stato);

    PostiFinestre& posti_;
    QLabel* versione_ = nullptr;
    QLabel* memoriaTotale_ = nullptr;
    QLabel* memoriaDisponibile_ = nullptr;
};

} // namespace veltricanto
