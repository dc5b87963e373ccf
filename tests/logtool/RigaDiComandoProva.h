// veltricanto-registro run as a process over a log of three calls, as its suites run it.
#pragma once

#include "calllog/RegistroChiamate.h"

#include "supporto/CartellaTemporanea.h"
#include "supporto/RegistroInMemoria.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace veltricanto::test {

using test::CartellaTemporanea;
using test::NuovaChiamata;
using test::ScriviRegistro;

struct Esito {
    int codice = -1;
    std::string uscita;
    std::string errori;
};

// What the program writes as text (its messages, its version) ends its lines as the system's text does:
// "\r\n" on Windows. Read here with "\n", as on every other system.
inline std::string RigheDiTesto(std::string testo) {
#ifdef _WIN32
    for (std::size_t a = testo.find("\r\n"); a != std::string::npos; a = testo.find("\r\n", a))
        testo.erase(a, 1);
#endif
    return testo;
}

// Runs the program with a fixed locale (or the one given), so the text form's separator is known, and in
// Italian (or the language given) whatever the language of the one who runs the tests.
inline Esito Esegui(const QStringList& argomenti, const QString& locale = QStringLiteral("C"),
                    const std::string& ingresso = {},
                    const QString& programma = QStringLiteral(VELTRICANTO_REGISTRO),
                    const QString& lingua = QStringLiteral("it")) {
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LANGUAGE"), lingua);
    ambiente.insert(QStringLiteral("LC_ALL"), locale);
    ambiente.insert(QStringLiteral("LANG"), locale);
    processo.setProcessEnvironment(ambiente);
    processo.start(programma, argomenti);
    if (!ingresso.empty())
        processo.write(ingresso.data(), static_cast<qint64>(ingresso.size()));
    processo.closeWriteChannel();
    if (!processo.waitForFinished(30000) || processo.exitStatus() != QProcess::NormalExit)
        return {};
    return {processo.exitCode(), processo.readAllStandardOutput().toStdString(),
            RigheDiTesto(processo.readAllStandardError().toStdString())};
}

// Three calls on two days, the second across midnight, written as the meter writes them.
inline const std::vector<RecordChiamata> TreChiamate = {
    NuovaChiamata("2026/12/12", "09.05.03", "09.06.08", "00.01.05", 2, 302.26),
    NuovaChiamata("2026/12/12", "23.59.00", "00.01.00", "00.02.00", 3, 453.39),
    NuovaChiamata("2026/12/13", "10.00.00", "10.30.00", "00.30.00", 16, 2418.08),
};

class RigaDiComandoTest : public ::testing::Test {
  protected:
    void SetUp() override { ScriviRegistro(cartella / "costi.rec", TreChiamate); }
    QStringList Con(QStringList argomenti) const {
        return QStringList{QStringLiteral("--file"),
                           QString::fromStdString((cartella / "costi.rec").string())} +
               argomenti;
    }
    CartellaTemporanea cartella;
};

} // namespace veltricanto::test
