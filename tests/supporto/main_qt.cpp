// Entry of the window suites: one QApplication for all tests, offscreen unless told otherwise.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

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
#ifdef _WIN32
    // Offscreen on Windows Qt reads the fonts of one folder, with no system to match a missing face: the
    // faces the windows ask for are matched here as fontconfig matches them for the Linux suites.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
