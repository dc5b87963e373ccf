// Entry of the window suites: one QApplication for all tests, offscreen unless told otherwise.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/Caratteri.h"

#include <optional>

namespace {

// What one case leaves in the one QApplication must not reach the next, whatever the order: a window or a box
// still shown is hidden, a queued timer or a posted event runs now, and a quit request made outside an event
// loop (the main window's Quit calls exit()) is consumed, or the next modal window's exec() would return at
// once.
class FineCasoQt : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            if (finestra->isVisible())
                finestra->hide();
        }
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A machine without a session (CI, a container) has no runtime folder: the suites get a private one of
    // their own rather than Qt's warning in every run. QTemporaryDir makes it readable by its owner only, as
    // Qt wants.
    std::optional<QTemporaryDir> cartellaRuntime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        cartellaRuntime.emplace();
        if (cartellaRuntime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cartellaRuntime->path()));
    }
    QApplication app(argc, argv);
    // The faces the program asks for, matched as the program matches them; and, for the windows that take the
    // system's font, one font whatever the machine's desktop would give: DejaVu Sans, the system's own choice
    // on a Debian desktop without settings of its own (installed by the set-up scripts, as Liberation is).
    veltricanto::ImpostaSostitutiCaratteri();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FineCasoQt);
    return RUN_ALL_TESTS();
}
