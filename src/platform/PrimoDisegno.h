// For the start-up benchmark: at a window's first paint the process writes its processor time and peak memory
// so far on the standard output and its event loop ends. Header only, so that the benchmark's floor program,
// a bare Qt Widgets program, reports the same way without linking anything of ours.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace veltricanto {

// The environment variable that asks for it.
inline constexpr char VariabileMisuraAvvio[] = "VELTRICANTO_MISURA_AVVIO";

class MisuraPrimoDisegno : public QObject {
  public:
    explicit MisuraPrimoDisegno(QWidget* finestra) : QObject(finestra) { finestra->installEventFilter(this); }

    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !dipinta_) {
            dipinta_ = true;
            // Queued: the paint is put on the screen after this event, in the same pass.
            QTimer::singleShot(0, this, [] {
                Riferisci();
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(oggetto, evento);
    }

    // "processore <microseconds> memoria <KiB>"; the benchmark reads it from a pipe.
    static void Riferisci() {
#if defined(Q_OS_UNIX)
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        const long long processore = (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1000000LL +
                                     uso.ru_utime.tv_usec + uso.ru_stime.tv_usec;
        std::printf("processore %lld memoria %ld\n", processore, uso.ru_maxrss);
#else
        std::printf("processore 0 memoria 0\n");
#endif
        std::fflush(stdout);
    }

  private:
    bool dipinta_ = false;
};

// Installs the measure on `finestra` when the environment asks for it.
inline void MisuraAvvioSeRichiesta(QWidget* finestra) {
    if (qEnvironmentVariableIsSet(VariabileMisuraAvvio))
        new MisuraPrimoDisegno(finestra);
}

} // namespace veltricanto
