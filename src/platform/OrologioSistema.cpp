/*
 * Splits Qt's local date and time into a DataOra, and counts the milliseconds elapsed since the
 * clock object was made.
 */
#include "platform/OrologioSistema.h"

#include <QDateTime>

namespace veltricanto {

OrologioSistema::OrologioSistema() {
    monotono_.start();
}

DataOra OrologioSistema::Adesso() const {
    // Date and time come from one reading, so midnight cannot fall between them.
    const QDateTime adesso = QDateTime::currentDateTime();
    const QDate data = adesso.date();
    const QTime ora = adesso.time();
    DataOra d;
    d.anno = data.year();
    d.mese = data.month();
    d.giorno = data.day();
    d.giornoSettimana = data.dayOfWeek() % 7; // Qt counts Monday 1 to Sunday 7
    d.ore = ora.hour();
    d.minuti = ora.minute();
    d.secondi = ora.second();
    d.millisecondi = ora.msec();
    return d;
}

long long OrologioSistema::MillisecondiMonotoni() const {
    return monotono_.elapsed();
}

} // namespace veltricanto
