// Shows a plain table in a QTableView: row 0 as the column headings, column 0 drawn as headings too.
#pragma once

#include "stats/Griglia.h"

#include <QAbstractTableModel>

#include <vector>

namespace veltricanto {

// The view's rows are the table's rows after the fixed one; the fixed row is the horizontal header, so it
// stays in sight when the rows scroll.
class ModelloGriglia : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ModelloGriglia(const Griglia& griglia, QObject* parent = nullptr);

    int rowCount(const QModelIndex& genitore = {}) const override;
    int columnCount(const QModelIndex& genitore = {}) const override;
    QVariant data(const QModelIndex& indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento,
                        int ruolo = Qt::DisplayRole) const override;

    // After the table was rewritten. `inRosso` marks the rows (after the fixed one) whose figures show in
    // red.
    void Ricarica(std::vector<bool> inRosso = {});

  private:
    const Griglia& griglia_;
    std::vector<bool> inRosso_;
};

} // namespace veltricanto
