// The main window over a temporary folder, as its suites open it: the meter, the window and its controls.
#pragma once

#include "ui/Cost.h"

#include "supporto/AvvioCost.h"
#include "supporto/ContatoreDiProva.h"
#include "supporto/NomeCaso.h"
#include "supporto/StampaQString.h"
#include "supporto/StampanteRegistrata.h"
#include "supporto/TemaScuro.h"
#include "ui/CifraAccessibile.h"
#include "ui/Colori.h"
#include "ui/Config.h"
#include "ui/Etichetta.h"
#include "ui/SceltaFile.h"
#include "ui/TwipsSchermo.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace veltricanto::test {

class FinestraCostTest : public ::testing::Test, protected ContatoreDiProva {
  protected:
    StampanteRegistrata stampante;
    std::unique_ptr<Cost> finestra;

    // A start of the program: a new meter over the folder, the main window, and the start-up. False where the
    // program would stop.
    [[nodiscard]] bool Crea() {
        finestra.reset();
        ContatoreDiProva::Crea();
        finestra = std::make_unique<Cost>(
            *contatore, *posti, ServiziStatistiche{*registro, orologio, ',', conferma, stampante, avvisi},
            [] {
                return std::optional<StatoMemoria>(StatoMemoria{16777216, 57});
            });
        return AvvioCompleto(*contatore, *finestra);
    }

    void Apri() { ASSERT_TRUE(Crea()); }

    template <class T = QWidget> T* Controllo(const char* nome) const {
        auto* controllo = finestra->findChild<T*>(QLatin1String(nome));
        EXPECT_NE(controllo, nullptr) << nome;
        return controllo;
    }

    QString Testo(const char* nome) const { return Controllo<QLabel>(nome)->text(); }
};

} // namespace veltricanto::test
