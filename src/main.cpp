// Veltricanto: meters what a telephone or modem call costs under the Italian pulse tariff.
#include "calllog/RegistroChiamate.h"
#include "config/CopiaPrecedente.h"
#include "meter/Contatore.h"
#include "platform/AvvioProgrammiQt.h"
#include "platform/AvvisiQt.h"
#include "platform/CartellaDati.h"
#include "platform/CollegamentoQt.h"
#include "platform/ConfermaQt.h"
#include "platform/GestoreSegnali.h"
#include "platform/IstanzaUnica.h"
#include "platform/MemoriaSistema.h"
#include "platform/NotificheDesktop.h"
#include "platform/NotificheVassoio.h"
#include "platform/OrologioSistema.h"
#include "platform/PrimoDisegno.h"
#include "platform/SeparatoreDecimale.h"
#include "platform/StampanteSuRichiesta.h"
#include "platform/TemporaneiStampa.h"
#include "platform/UscitaImprovvisa.h"
#include "settings/FileProfilo.h"
#include "settings/PostiFinestre.h"
#include "ui/Caratteri.h"
#include "ui/Cost.h"
#include "ui/Guida.h"
#include "ui/Immagini.h"
#include "ui/TestoQt.h"
#include "ui/Traduzioni.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    veltricanto::ImpostaLingua(veltricanto::LinguaDelSistema(veltricanto::LinguaInterfacciaSistema()));
    veltricanto::InstallaAiutoF1(app);
    Q_INIT_RESOURCE(risorse);
    veltricanto::ImpostaSostitutiCaratteri();
    QApplication::setApplicationName(QStringLiteral("Veltricanto"));
    // The same id as the menu entry's file, so the desktop matches the window with its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("it.veltricanto.Veltricanto"));
    QApplication::setWindowIcon(veltricanto::IconaProgramma());
    const QString titolo = QStringLiteral("Veltricanto");

    const veltricanto::SceltaCartella scelta = veltricanto::CartellaDatiPredefinita();
    const QString cartella = scelta.cartella;
    if (cartella.isEmpty()) {
        QMessageBox::critical(nullptr, titolo,
                              scelta.avviso.isEmpty()
                                  ? QCoreApplication::translate(
                                        "main",
                                        "Non è possibile scrivere né nella cartella del programma né nella "
                                        "cartella dei dati dell'utente: le chiamate non potrebbero essere "
                                        "annotate.")
                                  : scelta.avviso);
        return 1;
    }
    if (!scelta.avviso.isEmpty())
        QMessageBox::information(nullptr, titolo, scelta.avviso);
    veltricanto::BloccoIstanza blocco(cartella);
    veltricanto::IstanzaUnica istanza(cartella);
    if (!blocco.Acquisisci()) {
        // A second start in the same folder brings the running copy's window forward, and that is all.
        if (blocco.AltraCopiaInEsecuzione() && istanza.ChiediDiMostrarsi())
            return 0;
        const QString testo =
            blocco.AltraCopiaInEsecuzione()
                ? QCoreApplication::translate(
                      "main", "Veltricanto è già in esecuzione e usa i file della cartella %1.\n"
                              "Una seconda copia non può annotare le chiamate nello stesso registro.")
                      .arg(QDir::toNativeSeparators(cartella))
                : QCoreApplication::translate(
                      "main",
                      "Veltricanto non può partire: %1.\nSenza questo file una seconda copia potrebbe "
                      "annotare le chiamate nello stesso registro.")
                      .arg(blocco.Motivo());
        QMessageBox::critical(nullptr, titolo, testo);
        return 1;
    }

    using namespace veltricanto;
    const std::filesystem::path cartellaDati = PercorsoDaTesto(cartella);
    FileProfilo profilo(cartellaDati / "Cost.ini");
    RegistroChiamate registro(cartellaDati / "costi.rec");
    OrologioSistema orologio;
    AvvioProgrammiQt avvio;
    ConfermaQt conferma;
#ifdef Q_OS_WIN
    // Windows tells notices in the balloon of the program's icon by the clock, once the window has made it.
    NotificheVassoio notifiche;
#else
    NotificheDesktop notifiche;
#endif
    AvvisiQt avvisi({}, &notifiche);
    CollegamentoQt collegamento;
    StampanteSuRichiesta stampante(cartella);
    // Of a report that a crash cut short; the lock says no copy is printing. Without loading the printing
    // module.
    RimuoviTemporaneiStampa(cartella);
    // Files of another copy beside the program, which keeps its own elsewhere (installed, or its folder not
    // writable): told with what they hold beside what is in use, and taken only on the user's word.
    // Not the files this folder took over from the program's when that could not be written: those are the
    // older copy of the calls in use, and taking them would split the log.
    if (const QString delProgramma = QCoreApplication::applicationDirPath();
        QDir(delProgramma) != QDir(cartella) && !FilePresiDalProgramma(cartella, delProgramma))
        OffriCopiaAccanto(PercorsoDaTesto(delProgramma), cartellaDati, orologio.Adesso(), conferma, avvisi);

    const char separatoreDecimale = SeparatoreDecimaleDiSistema();
    Contatore contatore(profilo, registro,
                        ServiziContatore{.orologio = orologio,
                                         .avvio = avvio,
                                         .conferma = conferma,
                                         .avvisi = avvisi,
                                         .collegamento = collegamento,
                                         .gestisciEventi = [] { QCoreApplication::processEvents(); }},
                        separatoreDecimale);
    PostiFinestre posti(profilo, avvisi);

    // A logout, a shutdown or a kill request saves exactly what Quit saves. Caught from before the start-up's
    // writes, so a request that comes meanwhile waits for the event loop instead of cutting a write short; a
    // session's save request is the window's own business, since it saves without quitting. No one is there
    // to answer a message box then: what must be told goes to the error output, and the end never waits.
    QPointer<Cost> principale;
    const auto chiudi = [&principale, &avvisi] {
        avvisi.NessunoRisponde();
        if (principale)
            principale->close();
    };
    GestoreSegnali segnali(chiudi);
    // The start-up: the windows first, hidden, the configuration and About reading their places; then the
    // meter loads the settings and opens the call log; then the main window takes its place and the meter's
    // texts.
    Cost cost(contatore, posti,
              ServiziStatistiche{registro, orologio, separatoreDecimale, conferma, stampante, avvisi},
              LeggiStatoMemoria);
#ifdef Q_OS_WIN
    QObject::connect(&cost, &Cost::VassoioMostrato, [&notifiche](QSystemTrayIcon* icona) {
        notifiche.ImpostaFumetto(NotificheVassoio::FumettoDi(icona));
    });
#endif
    const bool avviato = contatore.Avvia();
    cost.DopoAvvio();
    principale = &cost;
    // Listened to from now on: the window is there to show. Without it a second start says a copy is running.
    (void)istanza.Ascolta([&cost] { cost.MostraInPrimoPiano(); });
    conferma.ImpostaGenitore(&cost);
    if (!avviato) {
        avvisi.MostraEAttendi();
        return 1; // without its call log the meter would lose calls
    }
    MisuraAvvioSeRichiesta(&cost);
    // The display gone (the X server stopped, a remote session dropped): Qt ends the program with exit()
    // from inside the event loop. The running call is closed and the totals saved first, as at a signal.
    UscitaImprovvisa displayPerso([&chiudi, &avvisi] {
        chiudi();
        avvisi.Mostra();
    });
    cost.show();
    cost.ImpostaCartellaDati(cartellaDati);
    const int esito = app.exec();
    // What Quit could not save is told before the program goes (written out when no one is there).
    avvisi.MostraEAttendi();
    // Another copy's files, chosen from the menu: taken now that the log is closed, the lock still held.
    if (!cost.DaImportare().empty()) {
        std::filesystem::path salvati;
        const Risultato importato =
            ImportaCopia(cost.DaImportare(), cartellaDati, orologio.Adesso(), salvati);
        if (importato)
            QMessageBox::information(
                nullptr, titolo,
                QCoreApplication::translate(
                    "main", "Veltricanto usa ora i file dell'altra copia: riavvialo per vederli. Quelli di "
                            "prima sono nella cartella %1.")
                    .arg(QDir::toNativeSeparators(QString::fromStdU16String(salvati.u16string()))));
        else
            QMessageBox::critical(
                nullptr, titolo,
                QCoreApplication::translate("main", "I file dell'altra copia non sono stati presi: %1")
                    .arg(QString::fromStdString(importato.Motivo())));
    }
    return esito;
}
