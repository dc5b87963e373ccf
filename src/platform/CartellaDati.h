// Where Cost.ini and costi.rec live, and the lock that keeps a second copy of the program off them.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace veltricanto {

// The program's own folder when it can be written, as users of the program have always found the files there;
// otherwise the user's data folder, created when missing. Empty when neither can be used.
QString CartellaDatiPredefinita();

// Held for the whole run. Acquisisci fails when another running copy holds the lock on the same folder.
class BloccoIstanza {
  public:
    explicit BloccoIstanza(const QString& cartella);
    bool Acquisisci();

  private:
    QLockFile blocco_;
};

} // namespace veltricanto
