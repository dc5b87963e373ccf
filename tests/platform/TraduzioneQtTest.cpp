// Qt's own texts in Italian, whatever the system's language.
#include "platform/TraduzioneQt.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

TEST(TraduzioneQtTest, IBottoniDiQtParlanoItalianoAncheSuUnSistemaInglese) {
    // The default locale is made American English first, so the Italian texts below cannot come
    // from the language of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The translation is loaded before the message boxes are built, because a standard button
    // takes its text when it is created.
    ASSERT_NE(CaricaTraduzioneQt(*QCoreApplication::instance()), nullptr);
    QMessageBox domanda(QMessageBox::NoIcon, QStringLiteral("Titolo"), QStringLiteral("Domanda?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(domanda.button(QMessageBox::Cancel)->text(), QStringLiteral("Annulla"));
    QMessageBox scelta(QMessageBox::NoIcon, QStringLiteral("Titolo"), QStringLiteral("Domanda?"),
                       QMessageBox::Yes | QMessageBox::No);
    // The ampersand marks the mnemonic letter.
    EXPECT_EQ(scelta.button(QMessageBox::Yes)->text(), QStringLiteral("&Sì"));
}

} // namespace
} // namespace veltricanto::test
