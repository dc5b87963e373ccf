/*
 * Adapts a text grid owned elsewhere to Qt's model interface, read-only and without copying its
 * cells. Each request from the view is answered from the grid at that moment, so the grid must
 * outlive the model. Whoever rewrites the grid calls Ricarica afterwards, since nothing here
 * notices a change by itself. The only state kept here is the list of red rows, which data()
 * consults when choosing a text colour.
 */
#include "ui/ModelloGriglia.h"

#include "ui/Colori.h"
#include "ui/TestoQt.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <utility>

namespace veltricanto {

namespace {

QVariant Allinea(Allineamento allineamento) {
    switch (allineamento) {
    case Allineamento::Sinistra:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Allineamento::Destra:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Allineamento::Centro:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // An empty variant leaves the alignment to the view's own default.
    case Allineamento::Predefinito:
        break;
    }
    return {};
}

} // namespace

ModelloGriglia::ModelloGriglia(const Griglia& griglia, QObject* parent)
    : QAbstractTableModel(parent), griglia_(griglia) {}

int ModelloGriglia::rowCount(const QModelIndex& genitore) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return genitore.isValid() ? 0 : griglia_.Righe() - Griglia::RigheFisse;
}

int ModelloGriglia::columnCount(const QModelIndex& genitore) const {
    return genitore.isValid() ? 0 : griglia_.Colonne();
}

QVariant ModelloGriglia::data(const QModelIndex& indice, int ruolo) const {
    if (!checkIndex(indice, CheckIndexOption::IndexIsValid))
        return {};
    // View row 0 is the first grid row after the fixed ones; inRosso_ is indexed by the unshifted
    // view row.
    const int riga = indice.row() + Griglia::RigheFisse;
    const int colonna = indice.column();
    const bool fissa = colonna < Griglia::ColonneFisse;
    switch (ruolo) {
    case Qt::DisplayRole:
        return DaUtf8(griglia_.Testo(riga, colonna));
    case Qt::TextAlignmentRole:
        return Allinea(fissa ? griglia_.AllineamentoFisso(colonna) : griglia_.AllineamentoDati(colonna));
    case Qt::BackgroundRole:
        if (fissa)
            return QApplication::palette().button();
        return {};
    case Qt::ForegroundRole:
        // The list may be shorter than the table, or empty: rows past its end keep the normal
        // colour.
        if (!fissa && static_cast<std::size_t>(indice.row()) < inRosso_.size() &&
            inRosso_[static_cast<std::size_t>(indice.row())])
            return Leggibile(RossoLeggibile(), QApplication::palette().color(QPalette::Base));
        return {};
    default:
        return {};
    }
}

QVariant ModelloGriglia::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const {
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= griglia_.Colonne())
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    switch (ruolo) {
    case Qt::DisplayRole:
        return DaUtf8(griglia_.Testo(0, sezione));
    case Qt::TextAlignmentRole:
        return Allinea(griglia_.AllineamentoFisso(sezione));
    default:
        return {};
    }
}

void ModelloGriglia::Ricarica(std::vector<bool> inRosso) {
    // The reset makes views ask again for counts and cells, and drops their selection and current
    // cell.
    beginResetModel();
    inRosso_ = std::move(inRosso);
    endResetModel();
}

} // namespace veltricanto
