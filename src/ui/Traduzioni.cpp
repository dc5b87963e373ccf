#include "ui/Traduzioni.h"

#include "common/Traduzione.h"
#include "platform/TraduzioneQt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// The translations live in the ui library's resources; a static library's resources are registered by hand.
static void InizializzaTraduzioni() {
    Q_INIT_RESOURCE(traduzioni);
}

namespace veltricanto {

namespace {

struct TraduzioniInstallate {
    Lingua lingua = Lingua::Italiano;
    QTranslator* programma = nullptr;
    QTranslator* qt = nullptr;
};

TraduzioniInstallate& Installate() {
    static TraduzioniInstallate installate;
    return installate;
}

void Togli(QTranslator*& traduzione) {
    if (!traduzione)
        return;
    QCoreApplication::removeTranslator(traduzione);
    delete traduzione;
    traduzione = nullptr;
}

} // namespace

bool ImpostaLingua(Lingua lingua) {
    InizializzaTraduzioni();
    TraduzioniInstallate& installate = Installate();
    // The cores' texts through the same translation as the windows'.
    ImpostaTraduttore([](const char* contesto, const char* testo) {
        return QCoreApplication::translate(contesto, testo).toStdString();
    });
    Togli(installate.programma);
    Togli(installate.qt);
    installate.lingua = lingua;
    // Qt's texts are English as written: only Italian needs Qt's translation.
    if (lingua == Lingua::Italiano) {
        installate.qt = CaricaTraduzioneQt(*QCoreApplication::instance());
        return installate.qt != nullptr;
    }
    auto* programma = new QTranslator;
    if (!programma->load(QStringLiteral(":/traduzioni/veltricanto_en.qm")) ||
        !QCoreApplication::installTranslator(programma)) {
        delete programma;
        return false;
    }
    installate.programma = programma;
    return true;
}

std::string LinguaInterfacciaSistema() {
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages().value(0).toStdString();
#else
    return {};
#endif
}

Lingua LinguaInUso() {
    return Installate().lingua;
}

} // namespace veltricanto
