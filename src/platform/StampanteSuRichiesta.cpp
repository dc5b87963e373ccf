/*
 * Stands in for a printer whose code lives in a separately loaded module. NuovoDocumento and
 * Destinazione both go through Modulo, which finds the file, checks it, loads it, compares
 * versions and keeps the resulting printer in stampante_ for later calls. When a step fails,
 * Modulo leaves the reason in motivo_ and returns null; the callers then give a
 * SuperficieSenzaModulo or a sentence built from that reason.
 */
#include "platform/StampanteSuRichiesta.h"

#include "platform/ControlloModulo.h"
#include "platform/ModuloStampa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstring>
#include <filesystem>
#include <utility>

namespace veltricanto {

namespace {

// What a document is when the module is missing: it draws nothing and ends telling why, as a printer that
// cannot begin does.
class SuperficieSenzaModulo : public SuperficieStampa {
  public:
    explicit SuperficieSenzaModulo(std::string motivo) : motivo_(std::move(motivo)) {}

    void ImpostaFont(const std::string&) override {}
    void ImpostaDimensioneFont(double) override {}
    void ImpostaGrassetto(bool) override {}
    void ImpostaCorsivo(bool) override {}
    void ImpostaColore(int) override {}
    int ModoColore() const override { return 1; }
    double X() const override { return x_; }
    double Y() const override { return y_; }
    void ImpostaX(double x) override { x_ = x; }
    void ImpostaY(double y) override { y_ = y; }
    void Stampa(const std::string&) override {}
    // Text has no size here: X goes back to the margin but Y stays, and moves only through
    // ImpostaY, Linea and NuovaPagina.
    void StampaACapo(const std::string&) override { x_ = 0; }
    double LarghezzaTesto(const std::string&) const override { return 0; }
    // An A4 page less its margins, so a report laid out on it still ends.
    double LarghezzaPagina() const override { return 11000; }
    double AltezzaPagina() const override { return 15500; }
    int Pagina() const override { return pagina_; }
    // The position ends at the line's second point, as it does on SuperficieQt.
    void Linea(double, double, double x2, double y2) override {
        x_ = x2;
        y_ = y2;
    }
    void NuovaPagina() override {
        ++pagina_;
        x_ = 0;
        y_ = 0;
    }
    EsitoDocumento FineDocumento() override { return EsitoDocumento{false, motivo_, {}, false, {}}; }

  private:
    // A copy taken when the document is made, so a later attempt of the printer to load its module
    // does not change what this document reports.
    std::string motivo_;
    double x_ = 0;
    double y_ = 0;
    int pagina_ = 1;
};

} // namespace

StampanteSuRichiesta::StampanteSuRichiesta(QString cartellaDati, QStringList cartelleModulo, bool soloFile)
    : cartellaDati_(std::move(cartellaDati)), cartelleModulo_(std::move(cartelleModulo)),
      soloFile_(soloFile) {}

StampanteSuRichiesta::~StampanteSuRichiesta() = default;

// The constructor's default argument calls this, so the QCoreApplication must exist before a
// printer is made without its own list of folders.
QStringList StampanteSuRichiesta::CartelleModulo() {
    const QString programma = QCoreApplication::applicationDirPath();
    QStringList cartelle{programma};
    // cleanPath resolves the dots, so that the comparison below can tell equal folders: from
    // `/opt/v/bin`, a setting of `../lib` gives `/opt/v/lib`, while `.` gives `/opt/v/bin` again
    // and is not listed twice.
    const QString installata =
        QDir::cleanPath(programma + QLatin1Char('/') + QStringLiteral(VELTRICANTO_CARTELLA_MODULI));
    if (installata != programma)
        cartelle << installata;
    return cartelle;
}

QString StampanteSuRichiesta::NomeModulo() {
    return QStringLiteral(VELTRICANTO_NOME_MODULO_STAMPA);
}

std::unique_ptr<SuperficieStampa> StampanteSuRichiesta::NuovoDocumento(const std::string& nome) {
    if (Stampante* stampante = Modulo())
        return stampante->NuovoDocumento(nome);
    // motivo_ is fresh here, because Modulo sets it on the way to returning null.
    return std::make_unique<SuperficieSenzaModulo>(motivo_);
}

std::string StampanteSuRichiesta::Destinazione() const {
    // Even this question loads the module, which is why stampante_ and motivo_ are mutable.
    if (const Stampante* stampante = Modulo())
        return stampante->Destinazione();
    return QCoreApplication::translate("veltricanto::Piattaforma", "La stampa non è disponibile: %1.")
        .arg(QString::fromStdString(motivo_))
        .toStdString();
}

Stampante* StampanteSuRichiesta::Modulo() const {
    // Looked for again after a failure: a module put back meanwhile is used at once.
    if (stampante_)
        return stampante_.get();
    const QString nome = NomeModulo();
    QString file;
    // The first folder holding the file decides. If that file then fails a check or does not load,
    // the copies in later folders are not tried.
    for (const QString& cartella : cartelleModulo_) {
        const QFileInfo candidato(QDir(cartella), nome);
        if (candidato.isFile()) {
            file = candidato.absoluteFilePath();
            break;
        }
    }
    if (file.isEmpty()) {
        QStringList dove;
        for (const QString& cartella : cartelleModulo_)
            dove << QDir::toNativeSeparators(cartella);
        // Both texts go into one arg call, which replaces the markers in a single pass, so a `%2`
        // within a name or folder stays as it is.
        motivo_ = QCoreApplication::translate("veltricanto::Piattaforma",
                                              "il modulo di stampa %1 non c'è (cercato in %2)")
                      .arg(nome, dove.join(QStringLiteral(", ")))
                      .toStdString();
        return nullptr;
    }
    // Looked at whole before the loader maps it: a file cut short would bring the program down at the first
    // touch of its missing part, and one another user can change is his code running with the user's calls.
    const std::filesystem::path percorso = file.toStdU16String();
    // The braces run both checks before the loop looks at either result; when both fail, the
    // reason of ModuloFidato is the one kept.
    for (const Risultato& controllo : {ModuloFidato(percorso), ModuloIntero(percorso)}) {
        if (!controllo) {
            motivo_ = QCoreApplication::translate("veltricanto::Piattaforma", "il modulo di stampa %1 %2")
                          .arg(QDir::toNativeSeparators(file), QString::fromStdString(controllo.Motivo()))
                          .toStdString();
            return nullptr;
        }
    }
    // Never unloaded: the printer and its documents are code of the module.
    QLibrary modulo(file);
    if (!modulo.load()) {
        motivo_ = QCoreApplication::translate("veltricanto::Piattaforma",
                                              "il modulo di stampa %1 non si carica (%2)")
                      .arg(QDir::toNativeSeparators(file), modulo.errorString())
                      .toStdString();
        return nullptr;
    }
    const auto versione = reinterpret_cast<VersioneModuloStampa>(modulo.resolve(SimboloVersioneModuloStampa));
    const auto nuova = reinterpret_cast<NuovaStampante>(modulo.resolve(SimboloNuovaStampante));
    // The null tests come first because versione is called in the last one. The texts must match
    // exactly, so "1.2" against "1.2.0" is refused, and this happens before `nuova` runs: program
    // and module share C++ classes, whose layout must agree on both sides.
    if (versione == nullptr || nuova == nullptr || std::strcmp(versione(), VELTRICANTO_VERSIONE) != 0) {
        motivo_ =
            QCoreApplication::translate("veltricanto::Piattaforma",
                                        "il modulo di stampa %1 non è di questa versione di Veltricanto (%2)")
                .arg(QDir::toNativeSeparators(file), QStringLiteral(VELTRICANTO_VERSIONE))
                .toStdString();
        return nullptr;
    }
    // stampante_ owns the new printer from here on, and later calls return it without looking at
    // the folders again.
    stampante_.reset(nuova(cartellaDati_, soloFile_));
    return stampante_.get();
}

} // namespace veltricanto
