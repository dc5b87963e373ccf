// The statistics window's day, month and year lists with their captions, made to fit today's fonts.
#pragma once

#include "common/Twips.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace veltricanto {

// A list of `voci` at its place in twips, widened to show its longest item.
QComboBox* Selettore(const QString& nome, QWidget* genitore, const RettangoloTwips& posto,
                     const std::vector<std::string>& voci);

// The caption of a list, tied to it: its letter moves the focus there.
QLabel* DidascaliaDiSelettore(const QString& nome, const QString& testo, QWidget* genitore, double l,
                              double t, QComboBox* campo);

// A row of captions and their lists, drawn for narrower fonts: a caption that would reach the list before it
// moves right together with its own list, into the room the row has left at its end.
void FaiSpazioNellaRiga(std::initializer_list<std::pair<QLabel*, QComboBox*>> riga);

} // namespace veltricanto
