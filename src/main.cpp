// Veltricanto: meters what a telephone or modem call costs under the Italian pulse tariff.
#include "ui/Cost.h"
#include "platform/AvvioProgrammiQt.h"
#include "platform/CartellaDati.h"
#include "platform/ConfermaQt.h"
#include "platform/GestoreSegnali.h"
#include "platform/MemoriaSistema.h"
#include "platform/OrologioSistema.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QSessionManager>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(risorse);
    QApplication::setApplicationName(QStringLiteral("Veltricanto"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icona.svg")));
    const QString titolo = QStringLiteral("Veltricanto");

    const QString cartella = veltricanto::CartellaDatiPredefinita();
    if (cartella.isEmpty()) {
        QMessageBox::critical(
            nullptr, titolo,
            QStringLiteral("Non è possibile scrivere né nella cartella del programma né nella "
                           "cartella dei dati dell'utente: le chiamate non potrebbero essere "
                           "annotate."));
        return 1;
    }
    veltricanto::BloccoIstanza blocco(cartella);
    if (!blocco.Acquisisci()) {
        QMessageBox::critical(
            nullptr, titolo,
            QStringLiteral("Veltricanto è già in esecuzione e usa i file della cartella %1.\n"
                           "Una seconda copia non può annotare le chiamate nello stesso registro.")
                .arg(cartella));
        return 1;
    }

    veltricanto::OrologioSistema orologio;
    veltricanto::AvvioProgrammiQt avvio;
    veltricanto::ConfermaQt conferma;
    veltricanto::Cost::Servizi servizi;
    servizi.orologio = &orologio;
    servizi.avvio = &avvio;
    servizi.conferma = &conferma;
    servizi.memoria = veltricanto::LeggiStatoMemoria;
    servizi.gestisciEventi = [] { QCoreApplication::processEvents(); };

    const QString separatore = QLocale::system().decimalPoint();
    const char separatoreDecimale = separatore.size() == 1 && separatore.at(0).unicode() < 128
                                        ? static_cast<char>(separatore.at(0).unicode())
                                        : '.';

    veltricanto::Cost cost(cartella, std::move(servizi), separatoreDecimale);
    conferma.ImpostaGenitore(&cost);
    if (!cost.Avviato())
        return 1; // the reason was shown: without its call log the meter would lose calls
    cost.show();

    // A logout, a shutdown or a kill request saves exactly what Quit saves.
    veltricanto::GestoreSegnali segnali([&cost] { cost.close(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &cost,
                     [&cost](QSessionManager&) { cost.Esci(); });
    return app.exec();
}
