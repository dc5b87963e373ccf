// The configuration window over a live meter, as its suites open it: the meter, the window, typing and
// clicks.
#pragma once

#include "ui/Config.h"

#include "config/Festivi.h"
#include "settings/FileProfilo.h"
#include "stats/PeriodoBolletta.h"
#include "supporto/ContatoreDiProva.h"
#include "supporto/NomeCaso.h"
#include "supporto/StampaQString.h"
#include "ui/SceltaFile.h"
#include "ui/TwipsSchermo.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace veltricanto::test {

class ConfigTest : public testing::Test, protected test::ContatoreDiProva {
  protected:
    // The window is created before the meter starts, as at start-up, over an optional settings file.
    void Avvia(const std::string& contenutoIni = {}) {
        if (!contenutoIni.empty())
            cartella.Scrivi("Cost.ini", contenutoIni);
        Crea();
        config_ = std::make_unique<Config>(contatore->Configurazione(), *posti);
        ASSERT_TRUE(contatore->Avvia());
    }

    void Mostra() {
        config_->show();
        config_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(config_.get()));
    }

    void Scheda(int indice) {
        QTabBar* schede = config_->Schede();
        QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(indice).center());
    }

    // Clicks into the box, as a user would, and types over what its focus selected.
    static void Digita(QLineEdit* casella, const QString& testo) {
        QTest::mouseClick(casella, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (casella->selectedText() != casella->text())
            casella->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(casella, Qt::Key_Delete);
        for (const QChar carattere : testo) {
            // QTest types ASCII only; a letter of another keyboard comes as the text of its key.
            if (carattere.unicode() < 0x80)
                QTest::keyClick(casella, carattere.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, casella, Qt::Key_unknown, QString(carattere), {});
        }
    }

    std::string Ini(const char* sezione, const std::string& chiave) const {
        return FileProfilo(cartella / "Cost.ini").Leggi(sezione, chiave, "assente", 256);
    }

    // The moment, during `azione`, the meter first holds what `preso` asks for: whether the action's group
    // of writes was still open, and what Cost.ini's key held then.
    struct AlMomento {
        bool preso = false;
        bool inGruppo = false;
        std::string nelFile;
    };
    AlMomento AlMomentoCheLoPrende(const std::function<bool()>& preso, const char* sezione,
                                   const char* chiave, const std::function<void()>& azione) {
        AlMomento momento;
        const Iscrizione spia = contatore->Osserva([&] {
            if (!momento.preso && preso()) {
                momento.preso = true;
                momento.inGruppo = profilo->InGruppo();
                momento.nelFile = Ini(sezione, chiave);
            }
        });
        azione();
        return momento;
    }

    std::unique_ptr<Config> config_;
};

} // namespace veltricanto::test
