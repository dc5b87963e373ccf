// The start-up's earlier, lower floor: a bare Qt Widgets window of the main window's size with four labels in
// its fonts (Times at 9, 14.25, 24 bold and 21.75 bold points) and a button, nothing else. Beside the floor
// of the same content, it tells what the window's texts and widgets cost a bare Qt program.
#include "platform/PrimoDisegno.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

QFont Times(double punti, bool grassetto = false) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    return font;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget finestra;
    finestra.setWindowTitle(QStringLiteral("Pavimento"));
    finestra.setFont(Times(9));
    finestra.setFixedSize(313, 193); // the main window at 96 dots an inch
    const struct {
        const char* testo;
        QFont font;
        QRect posto;
    } etichette[] = {
        {"Durata Connessione", Times(14.25), {16, 16, 153, 25}},
        {"00.00.00", Times(24, true), {168, 8, 129, 40}},
        {"000.00.00", Times(21.75, true), {160, 48, 137, 33}},
        {"Rimanenza Scatto", Times(9), {16, 96, 97, 17}},
    };
    for (const auto& [testo, font, posto] : etichette) {
        auto* etichetta = new QLabel(QString::fromLatin1(testo), &finestra);
        etichetta->setFont(font);
        etichetta->setGeometry(posto);
    }
    auto* pulsante = new QPushButton(QStringLiteral("&Start"), &finestra);
    pulsante->setGeometry(240, 160, 65, 25);
    veltricanto::MisuraAvvioSeRichiesta(&finestra);
    finestra.show();
    return QApplication::exec();
}
