#include "platform/AvvisiQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <utility>
#include <vector>

namespace veltricanto {

AvvisiQt::AvvisiQt(Scrittura senzaUtente) : senzaUtente_(std::move(senzaUtente)) {
    if (!senzaUtente_) {
        // stdio, not std::cerr: the C++ streams would be set up at every start for a line that is rarely
        // written.
        senzaUtente_ = [](const std::string& testo) {
            std::fprintf(stderr, "veltricanto: %s\n", testo.c_str());
        };
    }
}

void AvvisiQt::Avvisa(const std::string& testo) {
    coda_.Avvisa(testo);
    if (!inCoda_) {
        inCoda_ = true;
        QTimer::singleShot(0, this, &AvvisiQt::Mostra);
    }
}

void AvvisiQt::Mostra() {
    inCoda_ = false;
    const std::vector<std::string> avvisi = coda_.Prendi();
    if (avvisi.empty())
        return;
    if (presente_) {
        QStringList righe;
        for (const std::string& avviso : avvisi)
            righe << QString::fromStdString(avviso);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Veltricanto"),
                        righe.join(QStringLiteral("\n\n")), QMessageBox::Ok,
                        QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                          : genitore_.data());
        aperti_.push_back(&box);
        box.exec();
        aperti_.pop_back();
        // Answered by someone, or closed as the program ended without anyone reading it.
        if (box.clickedButton() != nullptr)
            return;
    }
    for (const std::string& avviso : avvisi)
        senzaUtente_(avviso);
}

void AvvisiQt::NessunoRisponde() {
    presente_ = false;
    for (QMessageBox* box : aperti_)
        box->hide();
}

} // namespace veltricanto
