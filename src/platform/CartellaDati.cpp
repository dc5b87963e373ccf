#include "platform/CartellaDati.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

namespace veltricanto {

namespace {

bool Scrivibile(const QString& cartella) {
    if (!QDir().mkpath(cartella))
        return false;
    // Asking the folder's permissions is not enough on every system: try to create a file there.
    QTemporaryFile prova(QDir(cartella).filePath(QStringLiteral(".veltricanto-prova-XXXXXX")));
    return prova.open();
}

// The program's files that the folder holds.
QStringList FileDeiDati(const QDir& cartella) {
    QStringList trovati;
    for (const QString& nome : {QStringLiteral("Cost.ini"), QStringLiteral("costi.rec")})
        if (cartella.exists(nome))
            trovati << nome;
    return trovati;
}

// The program folders whose files the user's folder took over, one a line, each followed by a tab and "detto"
// once the user was told that the files stay there. Kept in the user's folder, beside the files.
const QString NomeOrigini = QStringLiteral("veltricanto.origini");
const QString Detto = QStringLiteral("detto");

QString Normalizzata(const QString& cartella) {
    return QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
}

struct Origine {
    QString cartella;
    bool detta = false;
};

QList<Origine> LeggiOrigini(const QDir& utente) {
    QFile file(utente.filePath(NomeOrigini));
    QList<Origine> origini;
    if (!file.open(QIODevice::ReadOnly))
        return origini;
    for (const QByteArray& riga : file.readAll().split('\n')) {
        const QList<QByteArray> parti = riga.split('\t');
        if (!parti.first().isEmpty())
            origini.append(
                {QString::fromUtf8(parti.first()), parti.size() > 1 && parti[1] == Detto.toUtf8()});
    }
    return origini;
}

bool ScriviOrigini(const QDir& utente, const QList<Origine>& origini) {
    QSaveFile file(utente.filePath(NomeOrigini));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const Origine& origine : origini)
        file.write(origine.cartella.toUtf8() + (origine.detta ? "\t" + Detto.toUtf8() : QByteArray()) + "\n");
    return file.commit();
}

// The place in the list of the program folder, or -1.
qsizetype PostoOrigine(const QList<Origine>& origini, const QString& delProgramma) {
    const QString cercata = Normalizzata(delProgramma);
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity maiuscole = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity maiuscole = Qt::CaseSensitive;
#endif
    for (qsizetype i = 0; i < origini.size(); ++i)
        if (origini[i].cartella.compare(cercata, maiuscole) == 0)
            return i;
    return -1;
}

// Whether the user's folder holds the files of the program's, having taken them over once.
bool FileSpostati(const QDir& utente, const QString& delProgramma) {
    return !FileDeiDati(utente).isEmpty() && PostoOrigine(LeggiOrigini(utente), delProgramma) >= 0;
}

// From now on the program's folder stays behind the user's, even when it can be written again: the calls
// made here would otherwise be missing from the files found there.
void RicordaOrigine(const QDir& utente, const QString& delProgramma) {
    // An installed program's folder is never the data folder: nothing to remember.
    if (CartellaDiSistema(delProgramma))
        return;
    QList<Origine> origini = LeggiOrigini(utente);
    if (PostoOrigine(origini, delProgramma) >= 0)
        return;
    origini.append({Normalizzata(delProgramma), false});
    ScriviOrigini(utente, origini);
}

SceltaCartella CartellaDelleOrigini(const QString& delProgramma, const QString& dellUtente,
                                    bool programmaScrivibile, bool utenteScrivibile) {
    const QString programma = QDir::toNativeSeparators(delProgramma);
    const QString utente = QDir::toNativeSeparators(dellUtente);
    if (!utenteScrivibile)
        return {{},
                QCoreApplication::translate(
                    "veltricanto::Piattaforma",
                    "I file di Veltricanto sono nella cartella %2, dove sono stati copiati quando la "
                    "cartella del programma %1 non era scrivibile, ma ora la cartella %2 non è "
                    "scrivibile: le chiamate non potrebbero essere annotate.")
                    .arg(programma, utente)};
    if (!programmaScrivibile)
        return {dellUtente, {}};
    QList<Origine> origini = LeggiOrigini(QDir(dellUtente));
    const qsizetype posto = PostoOrigine(origini, delProgramma);
    if (origini[posto].detta)
        return {dellUtente, {}};
    origini[posto].detta = true;
    ScriviOrigini(QDir(dellUtente), origini);
    return {dellUtente, QCoreApplication::translate(
                            "veltricanto::Piattaforma",
                            "La cartella del programma %1 è di nuovo scrivibile, ma Veltricanto continua "
                            "a usare i file della cartella %2, dove li ha copiati quando non lo era: lì "
                            "ci sono tutte le chiamate. Per tornare alla cartella del programma, "
                            "chiudete Veltricanto e spostatevi Cost.ini e costi.rec.")
                            .arg(programma, utente)};
}

} // namespace

bool CartellaDiSistema(const QString& cartella) {
#ifdef Q_OS_WIN
    QStringList sistema;
    for (const char* variabile : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString percorso = qEnvironmentVariable(variabile);
        if (!percorso.isEmpty())
            sistema << QDir::cleanPath(QDir::fromNativeSeparators(percorso));
    }
    const Qt::CaseSensitivity maiuscole = Qt::CaseInsensitive;
#else
    const QStringList sistema{QStringLiteral("/usr"), QStringLiteral("/bin"), QStringLiteral("/sbin"),
                              QStringLiteral("/opt")};
    const Qt::CaseSensitivity maiuscole = Qt::CaseSensitive;
#endif
    const QString percorso = QDir::cleanPath(QFileInfo(cartella).absoluteFilePath());
    for (const QString& radice : sistema) {
        if (percorso.compare(radice, maiuscole) == 0 ||
            percorso.startsWith(radice + QLatin1Char('/'), maiuscole))
            return true;
    }
    return false;
}

SceltaCartella ScegliCartellaDati(const QString& delProgramma, const QString& dellUtente,
                                  const std::function<bool(const QString&)>& scrivibile) {
    const QDir utente(dellUtente);
    const bool programmaScrivibile = scrivibile(delProgramma);
    if (!dellUtente.isEmpty() && FileSpostati(utente, delProgramma))
        return CartellaDelleOrigini(delProgramma, dellUtente, programmaScrivibile, scrivibile(dellUtente));
    if (programmaScrivibile)
        return {delProgramma, {}};
    if (dellUtente.isEmpty() || !scrivibile(dellUtente))
        return {};
    const QDir programma(delProgramma);
    const QStringList daCopiare = FileDeiDati(programma);
    if (daCopiare.isEmpty() || !FileDeiDati(utente).isEmpty()) {
        RicordaOrigine(utente, delProgramma);
        return {dellUtente, {}};
    }
    // The real reason: an installed program's folder is never used, even where it could be written.
    const bool installato = CartellaDiSistema(delProgramma);
    for (const QString& nome : daCopiare) {
        const QString destinazione = utente.filePath(nome);
        if (!QFile::copy(programma.filePath(nome), destinazione)) {
            // Never start on an empty folder beside the user's files: all the totals would look reset.
            for (const QString& copiato : daCopiare)
                QFile::remove(utente.filePath(copiato));
            return {{},
                    (installato
                         ? QCoreApplication::translate(
                               "veltricanto::Piattaforma",
                               "La cartella del programma %1 è quella di un programma installato, dove "
                               "Veltricanto non tiene i suoi file e i suoi file non possono essere "
                               "copiati nella cartella %2.")
                         : QCoreApplication::translate("veltricanto::Piattaforma",
                                                       "La cartella del programma %1 non è scrivibile e i "
                                                       "suoi file non possono essere copiati nella "
                                                       "cartella %2."))
                        .arg(QDir::toNativeSeparators(delProgramma), QDir::toNativeSeparators(dellUtente))};
        }
        QFile::setPermissions(destinazione, QFile::permissions(destinazione) | QFileDevice::WriteOwner);
    }
    RicordaOrigine(utente, delProgramma);
    // The one file, or the two joined as the language joins two names.
    const QString copiati = daCopiare.size() == 2
                                ? QCoreApplication::translate("veltricanto::Piattaforma", "%1 e %2")
                                      .arg(daCopiare[0], daCopiare[1])
                                : daCopiare.value(0);
    return {dellUtente,
            (installato ? QCoreApplication::translate(
                              "veltricanto::Piattaforma",
                              "La cartella del programma %1 è quella di un programma installato, dove "
                              "Veltricanto non tiene i suoi file: Veltricanto usa ora la cartella %2, "
                              "dove sono stati copiati %3.")
                        : QCoreApplication::translate("veltricanto::Piattaforma",
                                                      "La cartella del programma %1 non è scrivibile: "
                                                      "Veltricanto usa ora la cartella %2, dove sono "
                                                      "stati copiati %3."))
                .arg(QDir::toNativeSeparators(delProgramma), QDir::toNativeSeparators(dellUtente), copiati)};
}

// The system's folders are never the program's data folder: asked first, so no probe is ever written there.
std::function<bool(const QString&)> ScrivibileDalProgramma(const QString& delProgramma) {
    return [delProgramma](const QString& cartella) {
        return !(cartella == delProgramma && CartellaDiSistema(cartella)) && Scrivibile(cartella);
    };
}

SceltaCartella CartellaDatiPredefinita() {
    const QString delProgramma = QCoreApplication::applicationDirPath();
    return ScegliCartellaDati(delProgramma, CartellaDellUtente(), ScrivibileDalProgramma(delProgramma));
}

QString CartellaDellUtente() {
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    if (xdg.isEmpty() || QDir::isAbsolutePath(QFile::decodeName(xdg)))
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt takes the value as it is: asked without it, it gives the default. The environment is put back, so
    // the programs started with a call get it as the user set it.
    qunsetenv("XDG_DATA_HOME");
    const QString cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    qputenv("XDG_DATA_HOME", xdg);
    return cartella;
}

QString CartellaDatiDaLeggere(const QString& delProgramma, const QString& dellUtente,
                              const std::function<bool(const QString&)>& scrivibile) {
    if (FileSpostati(QDir(dellUtente), delProgramma))
        return dellUtente;
    if (scrivibile(delProgramma))
        return delProgramma;
    // The window program's rule: the program's files are copied into a user's folder that holds neither;
    // until it has started once, they are read where they are.
    if (FileDeiDati(QDir(dellUtente)).isEmpty() && !FileDeiDati(QDir(delProgramma)).isEmpty())
        return delProgramma;
    return dellUtente;
}

QString CartellaDatiPredefinitaDaLeggere() {
    const QString delProgramma = QCoreApplication::applicationDirPath();
    return CartellaDatiDaLeggere(
        delProgramma, CartellaDellUtente(), [&delProgramma](const QString& cartella) {
            // Only the program's own folder is tried, and never created.
            return QFileInfo(cartella).isDir() && ScrivibileDalProgramma(delProgramma)(cartella);
        });
}

BloccoIstanza::BloccoIstanza(const QString& cartella)
    : blocco_(QDir(cartella).filePath(QStringLiteral("veltricanto.lock"))),
      percorso_(QDir(cartella).filePath(QStringLiteral("veltricanto.lock"))) {
    // Held for the whole run, so it never ages out; a lock left by a copy that died is known by its process
    // id.
    blocco_.setStaleLockTime(0);
}

bool BloccoIstanza::Acquisisci() {
    if (blocco_.tryLock(0))
        return true;
    // A copy killed between making the lock and writing its process into it left a lock that names no one,
    // which would keep every later start out. Looked at twice, a moment apart, so a copy making its lock just
    // now has the time to write it.
    if (!SenzaNome())
        return false;
    QThread::msleep(100);
    if (!SenzaNome())
        return false;
    blocco_.removeStaleLockFile();
    return blocco_.tryLock(0);
}

bool BloccoIstanza::SenzaNome() const {
    const QFileInfo file(percorso_);
    qint64 processo = 0;
    QString macchina;
    QString programma;
    return blocco_.error() == QLockFile::LockFailedError && file.isFile() && !file.isSymLink() &&
           !blocco_.getLockInfo(&processo, &macchina, &programma);
}

bool BloccoIstanza::AltraCopiaInEsecuzione() const {
    // Qt says "held" for anything it cannot take; another copy is there only when the lock names its process.
    qint64 processo = 0;
    QString macchina;
    QString programma;
    return blocco_.error() == QLockFile::LockFailedError && QFileInfo(percorso_).isFile() &&
           blocco_.getLockInfo(&processo, &macchina, &programma) && processo > 0;
}

QString BloccoIstanza::Motivo() const {
    const QString file = QDir::toNativeSeparators(percorso_);
    if (AltraCopiaInEsecuzione())
        return QCoreApplication::translate(
                   "veltricanto::Piattaforma",
                   "il file %1 è tenuto da un'altra copia del programma in esecuzione")
            .arg(file);
    // Asked first, since the questions below follow a link: one that leads nowhere would look like no file.
    const QFileInfo collegamento(percorso_);
    if (blocco_.error() != QLockFile::NoError && collegamento.isSymbolicLink()) {
        const QString destinazione = QDir::toNativeSeparators(collegamento.symLinkTarget());
        return collegamento.exists()
                   ? QCoreApplication::translate("veltricanto::Piattaforma",
                                                 "al posto del file %1 c'è un collegamento simbolico a %2")
                         .arg(file, destinazione)
                   : QCoreApplication::translate(
                         "veltricanto::Piattaforma",
                         "al posto del file %1 c'è un collegamento simbolico a %2, che non esiste")
                         .arg(file, destinazione);
    }
    switch (blocco_.error()) {
    case QLockFile::NoError:
        return {};
    case QLockFile::LockFailedError:
    case QLockFile::PermissionError:
        if (!QFileInfo(percorso_).exists())
            return QCoreApplication::translate("veltricanto::Piattaforma", "non è permesso creare il file %1")
                .arg(file);
        break;
    case QLockFile::UnknownError:
        break;
    }
    // A folder under the lock's name, a full disk, a read error: the system says no more than this.
    const QFileInfo info(percorso_);
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("veltricanto::Piattaforma",
                                           "al posto del file %1 c'è qualcos'altro (una cartella?)")
            .arg(file);
    return QCoreApplication::translate("veltricanto::Piattaforma",
                                       "impossibile creare il file %1 (disco pieno o non scrivibile?)")
        .arg(file);
}

bool FilePresiDalProgramma(const QString& dellUtente, const QString& delProgramma) {
    return FileSpostati(QDir(dellUtente), delProgramma);
}

} // namespace veltricanto
