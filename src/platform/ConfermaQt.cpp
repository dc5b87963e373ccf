#include "platform/ConfermaQt.h"

#include <QApplication>
#include <QMessageBox>

namespace veltricanto {

bool ConfermaQt::Chiedi(const std::string& titolo, const std::string& testo, Domanda tipo) {
    QMessageBox domanda(QMessageBox::NoIcon, QString::fromStdString(titolo), QString::fromStdString(testo),
                        QMessageBox::Ok | QMessageBox::Cancel,
                        // Over the window that asked, when a modal one (the statistics) is in front.
                        QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                          : genitore_.data());
    domanda.setDefaultButton(tipo == Domanda::Distruttiva ? QMessageBox::Cancel : QMessageBox::Ok);
    domanda.setEscapeButton(QMessageBox::Cancel);
    return domanda.exec() == QMessageBox::Ok;
}

} // namespace veltricanto
