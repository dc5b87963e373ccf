// Where Cost.ini and costi.rec live, and the lock that keeps a second copy of the program off them.
#pragma once

#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

namespace veltricanto {

struct SceltaCartella {
    QString cartella; // empty when no folder can be used
    QString avviso;   // what the user must be told about the choice, once; empty when nothing
};

// The program's own folder when it can be written and is not one of the system's (an installed program's
// /usr/bin), as users of the program have always found the files there; otherwise the user's data folder,
// created when missing. When the program's folder holds the files but cannot be written, and the user's
// folder has none yet, the files are copied there first, so no total and no call is left behind; `avviso`
// then says which folder is used and why. Once the user's folder has stood in for the program's, it stays the
// data folder (the files are never split between the two): when the program's folder can be written again,
// `avviso` says so once, and where the files are.
SceltaCartella ScegliCartellaDati(const QString& delProgramma, const QString& dellUtente,
                                  const std::function<bool(const QString&)>& scrivibile);
SceltaCartella CartellaDatiPredefinita();

// Whether the folder is, or lies in, one where installed programs live: /usr, /bin, /sbin or /opt; on Windows
// the Program Files folders, as the environment names them. They are read-only to users by design, and
// writable to root or an administrator (or any user under Wine), who must not find his calls among the
// system's programs: the program's folder there is never the data folder.
bool CartellaDiSistema(const QString& cartella);

// The user's data folder for the program (~/.local/share/Veltricanto on Linux). An XDG_DATA_HOME that is not
// an absolute path is ignored, as the XDG rule says, instead of making a folder under the current one.
QString CartellaDellUtente();

// The same folder, for a program that only reads the files: nothing is copied and no folder is made (the test
// of the program's folder is the window program's own, a file created there and removed at once). The user's
// folder stands in for the program's when the program's cannot be written, unless the user's holds neither
// file and the program's does (the window program copies them over only when it next starts); and once it
// has stood in, it stays, as for the window program.
QString CartellaDatiDaLeggere(const QString& delProgramma, const QString& dellUtente,
                              const std::function<bool(const QString&)>& scrivibile);
QString CartellaDatiPredefinitaDaLeggere();

// Held for the whole run. Acquisisci fails when another running copy holds the lock on the same folder, or
// when the lock cannot be made at all (a full disk, something else under its name): Motivo() then says which.
class BloccoIstanza {
  public:
    explicit BloccoIstanza(const QString& cartella);
    bool Acquisisci();
    // Whether the failure was another copy holding the lock.
    bool AltraCopiaInEsecuzione() const;
    // The reason of a failure, in Italian, naming the lock file.
    QString Motivo() const;

  private:
    bool SenzaNome() const;

    QLockFile blocco_;
    QString percorso_;
};

} // namespace veltricanto
