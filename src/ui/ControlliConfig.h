// The configuration window's controls made to fit today's fonts, and the look of a box whose text the meter
// will not take as typed.
#pragma once

#include "ui/TwipsSchermo.h"

#include <QProxyStyle>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace veltricanto {

// The system's style with narrower tabs.
class StileSchedeCompatte : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const override;
};

// The widget's text at the largest size, down to 6.5 points, at which `entra` holds: in the font's own face
// or else in its condensed one. The window was drawn for a narrow 8-point font, today's are wider.
void AdattaCarattere(QWidget* widget, const std::function<bool()>& entra);

QLabel* EtichettaBordata(const QString& testo, QWidget* genitore);

// Today's fonts draw some captions wider than their frames were made for: a frame widens to hold its caption
// with a little room, up to the field beside it.
void AllargaPerIlTesto(QLabel* etichetta, const QWidget* campo);

QLineEdit* Casella(const QString& nome, QWidget* genitore);

// Only a real change: setting the same text would move the cursor of a box being typed in.
void ImpostaTesto(QLineEdit* casella, const QString& testo);

// A box in error shows its text in red, and not by colour alone: its tooltip says what is expected, and the
// description a screen reader reads says that the value is not valid as well.
void MostraErrore(QLineEdit* casella, bool errato, const QString& suggerimento);

// During a call the totals follow the meter: their boxes look read-only and say why, rather than ignore
// typing.
void MostraSolaLettura(QLineEdit* casella, bool solaLettura);

// The caption tied to its field: a screen reader names the field after it.
void Lega(QLabel* etichetta, QWidget* campo);

// A caption in its frame and the box it names, each at its place, the frame widened to its text and tied to
// the box.
QLineEdit* CasellaConDidascalia(const QString& didascalia, const QString& nome, QWidget* pannello,
                                const RettangoloTwips& postoDidascalia, const RettangoloTwips& postoCasella);

// A few plain words under a panel's fields, wrapped within their place.
QLabel* Nota(const QString& testo, const QString& nome, QWidget* pannello, const RettangoloTwips& posto);

} // namespace veltricanto
