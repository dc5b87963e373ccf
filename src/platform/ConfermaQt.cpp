#include "platform/ConfermaQt.h"

#include <QMessageBox>

namespace veltricanto {

bool ConfermaQt::Chiedi(const std::string& titolo, const std::string& testo) {
    QMessageBox domanda(QMessageBox::NoIcon, QString::fromStdString(titolo), QString::fromStdString(testo),
                        QMessageBox::Ok | QMessageBox::Cancel, genitore_);
    domanda.setDefaultButton(QMessageBox::Ok);
    return domanda.exec() == QMessageBox::Ok;
}

} // namespace veltricanto
