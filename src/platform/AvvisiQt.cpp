#include "platform/AvvisiQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace veltricanto {

void AvvisiQt::Avvisa(const std::string& testo) {
    coda_.Avvisa(testo);
    if (!inCoda_) {
        inCoda_ = true;
        QTimer::singleShot(0, this, &AvvisiQt::Mostra);
    }
}

void AvvisiQt::Mostra() {
    inCoda_ = false;
    QStringList righe;
    for (const std::string& avviso : coda_.Prendi())
        righe << QString::fromStdString(avviso);
    if (!righe.isEmpty())
        QMessageBox::warning(QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                               : genitore_.data(),
                             QStringLiteral("Veltricanto"), righe.join(QStringLiteral("\n\n")));
}

} // namespace veltricanto
