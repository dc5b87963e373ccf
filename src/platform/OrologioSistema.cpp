/*
 * Reads the local date and time through Qt, and the time since start-up from the system. Adesso
 * and Indietro share one conversion to DataOra.
 */
#include "platform/OrologioSistema.h"

#include "platform/SistemaWindows.h"

#include <QDateTime>

#if !defined(_WIN32)
#include <time.h>
#endif

namespace veltricanto {

namespace {

DataOra DaQDateTime(const QDateTime& momento) {
    const QDate data = momento.date();
    const QTime ora = momento.time();
    DataOra d;
    d.anno = data.year();
    d.mese = data.month();
    d.giorno = data.day();
    // The remainder turns Sunday's 7 into 0 and leaves Monday to Saturday as 1 to 6.
    d.giornoSettimana = data.dayOfWeek() % 7; // Qt counts Monday 1 to Sunday 7
    d.ore = ora.hour();
    d.minuti = ora.minute();
    d.secondi = ora.second();
    d.millisecondi = ora.msec();
    return d;
}

} // namespace

long long MillisecondiDallAvvio() {
#if defined(_WIN32)
    return static_cast<long long>(GetTickCount64());
#else
    timespec adesso{};
#if defined(CLOCK_BOOTTIME)
    // If this clock fails, or is not defined, the next call reads CLOCK_MONOTONIC instead.
    if (clock_gettime(CLOCK_BOOTTIME, &adesso) != 0)
#endif
        clock_gettime(CLOCK_MONOTONIC, &adesso);
    // 12 s and 345,678,901 ns give 12,345.
    return static_cast<long long>(adesso.tv_sec) * 1000 + adesso.tv_nsec / 1'000'000;
#endif
}

DataOra OrologioSistema::Adesso() const {
    return DaQDateTime(QDateTime::currentDateTime());
}

DataOra OrologioSistema::Indietro(long long millisecondi) const {
    return DaQDateTime(QDateTime::currentDateTime().addMSecs(-millisecondi));
}

} // namespace veltricanto
