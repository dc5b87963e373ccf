// The configuration window's holidays, spending limit and bill period, and a write that fails.
#include "ConfigProva.h"

#include <gtest/gtest.h>

namespace veltricanto::test {
namespace {

TEST_F(ConfigTest, UnaScritturaFallitaEDettaAllUtente) {
    Avvia();
    Mostra();
    // A folder in the place of the settings file makes every write fail.
    std::filesystem::remove(cartella / "Cost.ini");
    // The name has to be free before a folder can take it, hence the removal first; removing a
    // file that isn't there is no error.
    std::filesystem::create_directory(cartella / "Cost.ini");
    Scheda(1);
    QTest::mouseClick(config_->Salva(), Qt::LeftButton);
    auto detti = avvisi.Prendi();
    // Taking the notices also empties the queue, so the count after the second click covers the
    // new failure alone.
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos) << detti[0];

    // The two places and the six slots all fail the same way: the user is told once.
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos) << detti[0];
    // A failed save must not trap the user: the window closes anyway.
    EXPECT_FALSE(config_->isVisible());
}

TEST_F(ConfigTest, IFestiviStannoNelloSpazioLiberoDellaSchedaDelleDurate) {
    Avvia();
    Mostra();
    Scheda(1);
    // At 96 DPI this is 305 by 313 pixels. Fixing the size here means that the holiday controls
    // have to fit in the room the tab already had.
    EXPECT_EQ(config_->size(), QSize(PixelDaTwips(4575, DpiLogico(config_.get())),
                                     PixelDaTwips(4695, DpiLogico(config_.get()))));
    QWidget* pannello = config_->Pannello(1);
    // A widget's geometry is relative to its parent. With the panel as the parent, the rectangles
    // compared below share one coordinate system.
    ASSERT_EQ(config_->Festivi()->parentWidget(), pannello);
    ASSERT_EQ(config_->Pasquetta()->parentWidget(), pannello);
    EXPECT_TRUE(config_->Festivi()->isVisible());
    EXPECT_TRUE(config_->Pasquetta()->isVisible());
    // Every control of the tab whole inside it, none over another, the check box's caption not cut.
    const QList<QWidget*> controlli = pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controllo : controlli) {
        SCOPED_TRACE(controllo->objectName().toStdString() + " " +
                     controllo->property("text").toString().toStdString());
        // Both rectangles have their origin at the panel's corner: rect() starts at 0, 0 and
        // geometry() is measured from there.
        EXPECT_TRUE(pannello->rect().contains(controllo->geometry()));
        for (QWidget* altro : controlli) {
            if (altro != controllo) {
                // Each pair is met twice, once from each side, which costs little and names both
                // controls in a failure.
                EXPECT_FALSE(controllo->geometry().intersects(altro->geometry()))
                    << altro->objectName().toStdString();
            }
        }
    }
    // The size hint includes the check box's indicator and its whole caption, so a width below it
    // would cut the text.
    EXPECT_LE(config_->Pasquetta()->sizeHint().width(), config_->Pasquetta()->width());
}

TEST_F(ConfigTest, IFestiviMostratiSonoQuelliDelFileOLeOttoDateStoriche) {
    Avvia();
    // Started without settings text, the window shows the eight built-in dates rather than an
    // empty box.
    EXPECT_EQ(config_->Festivi()->text(), QStringLiteral("01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12"));
    EXPECT_FALSE(config_->Pasquetta()->isChecked());
    EXPECT_EQ(config_->Festivi()->cursorPosition(), 0) << "the list shows from its first date";

    // Starting again replaces the window, so the controls are fetched anew from `config_` and no
    // pointer from the first start is used.
    Avvia("[Festivi]\r\nDate=02/06,08/12\r\nPasquetta=1\r\n");
    EXPECT_EQ(config_->Festivi()->text(), QStringLiteral("02/06,08/12"));
    EXPECT_TRUE(config_->Pasquetta()->isChecked());
    // Two dates fit in the box, so the tooltip is the hint alone, without the list that the next
    // case finds there.
    EXPECT_EQ(config_->Festivi()->toolTip(),
              QStringLiteral("Giorni festivi: date gg/mm, separate da virgole"));
}

// Eight dates do not fit in the box the tab has room for: its tooltip has them all, each whole.
TEST_F(ConfigTest, UnElencoPiuLungoDellaCasellaSiLeggeTuttoNelSuggerimento) {
    Avvia();
    QLineEdit* casella = config_->Festivi();
    // The precondition of the case: the text must really be wider than the box. If a font made it
    // fit, the check on the tooltip below would mean nothing, so the case stops here.
    ASSERT_GT(casella->fontMetrics().horizontalAdvance(casella->text()), casella->width());
    EXPECT_EQ(casella->toolTip(),
              QStringLiteral("Giorni festivi: date gg/mm, separate da virgole\n\nIn elenco: 01/01, "
                             "06/01, 08/04, 25/04, 01/05, 15/08, 25/12, 26/12"));
    Mostra();
    Scheda(1);
    // The ninth item is wrong on purpose. The tooltip then has three parts in order: the hint, the
    // whole list with the bad item in its place, and the reason why that item doesn't count.
    Digita(casella, QStringLiteral("01/01,06/01,08/04,25/04,01/05,15/08,25/12,26/12,31/04"));
    EXPECT_TRUE(casella->toolTip().endsWith(QStringLiteral(
        "In elenco: 01/01, 06/01, 08/04, 25/04, 01/05, 15/08, 25/12, 26/12, 31/04\n\nNon contano "
        "come festivi:\n«31/04» non è una data: aprile ha i giorni da 01 a 30.")))
        << casella->toolTip().toStdString();
}

// A text typed in the holidays box and the complaint it must raise. `errori` is dereferenced by
// the test, so it must point to a string even when there is no complaint.
struct CasoFestivi {
    const char* nome;
    const char* testo;
    const char* errori; // what the tooltip says does not count; empty when every item is a date
};

// Adds nothing but the parameter: starting, showing and typing come from ConfigTest.
class FestiviInErroreTest : public ConfigTest, public testing::WithParamInterface<CasoFestivi> {};

TEST_P(FestiviInErroreTest, UnaVoceCheNonEUnaDataEMostrataInErrore) {
    const CasoFestivi& caso = GetParam();
    Avvia();
    Mostra();
    Scheda(1);
    QLineEdit* casella = config_->Festivi();
    Digita(casella, QString::fromUtf8(caso.testo));
    // The configuration's fields follow the typing and keep the text as it stands, bad items and
    // spaces included; "02/06, 8/12" isn't rewritten.
    EXPECT_EQ(contatore->Configurazione().Campi().Festivi, caso.testo);
    const bool errato = *caso.errori != '\0';
    QString atteso = QStringLiteral("Giorni festivi: date gg/mm, separate da virgole");
    if (errato)
        atteso += QStringLiteral("\n\nNon contano come festivi:\n") + QString::fromUtf8(caso.errori);
    EXPECT_EQ(casella->toolTip(), atteso);
    // One comparison covers both directions: red when there is an error, and not red when there is
    // none.
    EXPECT_EQ(casella->palette().color(QPalette::Text) == QColor(0xC0, 0, 0), errato);
    // Colour alone tells a screen reader nothing, so the accessible description starts with the
    // error in words and then repeats the tooltip.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(casella)->text(QAccessible::Description),
              errato ? QStringLiteral("Valore non valido. ") + atteso : atteso);
    // Typed, not yet saved: the bands still use the list of the file.
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), FestiviPredefiniti());
}

// The cases cover a one-digit day, which is accepted; a day past the month's end, 31 in a month of
// 30; day zero; text that isn't a date; and two errors, listed one per line in the order typed.
// The names are plain letters, since gtest allows no spaces or punctuation in a test name.
INSTANTIATE_TEST_SUITE_P(
    Casi, FestiviInErroreTest,
    testing::Values(CasoFestivi{"DueDateValide", "02/06, 8/12", ""}, CasoFestivi{"NessunaData", "", ""},
                    CasoFestivi{"TrentunoAprile", "02/06,31/04",
                                "«31/04» non è una data: aprile ha i giorni da 01 a 30."},
                    CasoFestivi{"GiornoZero", "00/05",
                                "«00/05» non è una data: maggio ha i giorni da 01 a 31."},
                    CasoFestivi{"Testo", "Ferragosto", "«Ferragosto» non è una data nella forma gg/mm."},
                    CasoFestivi{"DueErrori", "31/04,xx",
                                "«31/04» non è una data: aprile ha i giorni da 01 a 30.\n"
                                "«xx» non è una data nella forma gg/mm."}),
    NomeDelCaso());

TEST_F(ConfigTest, UnaDataCorrettaTogliLErroreDeiFestivi) {
    Avvia();
    Mostra();
    Scheda(1);
    QLineEdit* casella = config_->Festivi();
    Digita(casella, QStringLiteral("31/04"));
    // The case needs the error to be there first, or its disappearance would prove nothing.
    ASSERT_EQ(casella->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
    Digita(casella, QStringLiteral("30/04"));
    EXPECT_EQ(casella->toolTip(), QStringLiteral("Giorni festivi: date gg/mm, separate da virgole"));
    // Compared with "not red" because the normal text colour depends on the palette in force.
    EXPECT_NE(casella->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
}

TEST_F(ConfigTest, LOkEIlPulsanteDiChiusuraSalvanoIFestiviEIlContatoreLiUsa) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Festivi(), QStringLiteral("02/06,08/12"));
    QTest::mouseClick(config_->Pasquetta(), Qt::LeftButton);
    // The click reaches the configuration's fields at once, while the file waits for the OK: the
    // section isn't there yet and reads as "assente".
    EXPECT_TRUE(contatore->Configurazione().Campi().Pasquetta);
    EXPECT_EQ(Ini("Festivi", "Date"), "assente") << "saved with OK, not while typed";

    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    EXPECT_FALSE(config_->isVisible());
    EXPECT_EQ(Ini("Festivi", "Date"), "02/06,08/12");
    EXPECT_EQ(Ini("Festivi", "Pasquetta"), "1");
    // The expected value is a list of day and month pairs followed by the Easter Monday flag. The
    // outer parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}, {8, 12}}, true}));
    EXPECT_TRUE(avvisi.Prendi().empty());

    // The window was hidden by the OK, not destroyed, so the same object is shown again and must
    // still have the box ticked.
    Mostra();
    EXPECT_TRUE(config_->Pasquetta()->isChecked());
    QTest::mouseClick(config_->Pasquetta(), Qt::LeftButton);
    // Closing with the window's own button saves just as the OK does. The cleared box is written
    // as "0", and the dates already saved are left as they were.
    config_->close();
    EXPECT_EQ(Ini("Festivi", "Pasquetta"), "0");
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}, {8, 12}}, false}));
}

TEST_F(ConfigTest, IFestiviSiSalvanoNellaStessaSostituzioneDelFileDelRestoDellOk) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Festivi(), QStringLiteral("02/06"));
    // The moment the meter takes the new list, the OK's group is still open and the file not yet replaced.
    const AlMomento presi = AlMomentoCheLoPrende(
        [&] {
            return contatore->Configurazione().FestiviInUso() == Festivi{{{2, 6}}, false};
        },
        "Festivi", "Date", [&] { QTest::mouseClick(config_->Exit(), Qt::LeftButton); });
    // If the condition never came true, the other two fields would describe no moment at all, so
    // the case ends here.
    ASSERT_TRUE(presi.preso);
    EXPECT_TRUE(presi.inGruppo);
    // The meter already uses the new list while the file still lacks it. Once the click is over
    // the date is there, so the write came at the end of the group.
    EXPECT_EQ(presi.nelFile, "assente");
    EXPECT_EQ(Ini("Festivi", "Date"), "02/06");
}

TEST_F(ConfigTest, LOkConFestiviNonValidiLiSalvaEDiceCosaNonConta) {
    Avvia();
    Mostra();
    Scheda(1);
    Digita(config_->Festivi(), QStringLiteral("02/06,31/04"));
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    // The list is saved as typed, bad item included, so the user finds it again and can correct
    // it. The meter skips that item and uses the rest: 2 June alone.
    EXPECT_EQ(Ini("Festivi", "Date"), "02/06,31/04");
    const auto detti = avvisi.Prendi();
    // One notice from one OK, although the list holds both a good and a bad date.
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("«31/04» non è una data"), std::string::npos) << detti[0];
    EXPECT_EQ(contatore->Configurazione().FestiviInUso(), (Festivi{{{2, 6}}, false}));
}

// What the user types is held and stored in the system's 8-bit text, as Windows' profile functions keep it;
// the messages that quote it are UTF-8 and show what was typed, on Windows' code page too.
TEST_F(ConfigTest, UnaListaConLettereAccentateECitataComeScritta) {
    Avvia();
    Mostra();
    Scheda(1);
    const QString lista = QStringLiteral("02/06,Città");
    // The same text in two encodings: these bytes are what the configuration and the file must
    // hold, while the messages are compared as Unicode.
    const std::string comeNelSistema = lista.toLocal8Bit().toStdString();
    QLineEdit* casella = config_->Festivi();
    Digita(casella, lista);
    EXPECT_EQ(contatore->Configurazione().Campi().Festivi, comeNelSistema);
    EXPECT_TRUE(casella->toolTip().endsWith(QStringLiteral("\n«Città» non è una data nella forma gg/mm.")))
        << casella->toolTip().toStdString();

    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    const std::string testo = cartella.Leggi("Cost.ini");
    // The raw bytes of the file are searched, so the check depends neither on the code that reads
    // settings nor on its conversions. The line end is included so that a longer value would not
    // match.
    EXPECT_NE(testo.find("Date=" + comeNelSistema + "\r\n"), std::string::npos) << testo;
    const auto detti = avvisi.Prendi();
    ASSERT_EQ(detti.size(), 1u);
    // The notice is decoded from UTF-8 before the search; had it quoted the system's bytes, the
    // accented letter would not match on a code page other than UTF-8.
    EXPECT_NE(QString::fromStdString(detti[0]).indexOf(QStringLiteral("«Città» non è una data")), -1)
        << detti[0];

    // Read back from the file at the next start, and quoted so again.
    config_.reset();
    // Started without settings text, so the file saved above stays in place and is what gets read.
    Avvia();
    EXPECT_EQ(config_->Festivi()->text(), lista);
    const auto letti = avvisi.Prendi();
    // The earlier notices were taken before the restart, so this one comes from reading the file:
    // a bad item is reported at the start as well as at the OK.
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_NE(QString::fromStdString(letti[0]).indexOf(QStringLiteral("«Città»")), -1) << letti[0];
}

// The monthly limit on the totals tab: shown as stored, in error while it is not a limit, and saved by the OK
// as the meter reads it, within the OK's one replacement of Cost.ini.
TEST_F(ConfigTest, IlLimiteDiSpesaNeiTotaliSiSalvaConLOkComeLoLeggeIlContatore) {
    // The dot separates thousands: the stored value is a limit of 50000 lire, and the box keeps
    // the dot as it was written.
    Avvia("[Limite Spesa]\r\nMensile=50.000\r\n");
    Mostra();
    Scheda(2);
    QLineEdit* limite = config_->LimiteSpesa();
    QWidget* pannello = config_->Pannello(2);
    ASSERT_EQ(limite->parentWidget(), pannello);
    EXPECT_TRUE(limite->isVisible());
    EXPECT_LE(limite->geometry().right(), pannello->width());
    EXPECT_EQ(limite->text(), QStringLiteral("50.000"));
    EXPECT_NE(limite->palette().color(QPalette::Text), QColor(0xC0, 0, 0));

    // A decimal comma isn't accepted, so the box turns red and the tooltip quotes the text. Typing
    // a good value next must clear both.
    Digita(limite, QStringLiteral("12,5"));
    EXPECT_EQ(limite->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
    EXPECT_TRUE(limite->toolTip().startsWith(QStringLiteral("«12,5» non è un limite di spesa")))
        << limite->toolTip().toStdString();
    Digita(limite, QStringLiteral("1.000"));
    EXPECT_NE(limite->palette().color(QPalette::Text), QColor(0xC0, 0, 0));
    EXPECT_TRUE(limite->toolTip().isEmpty());

    // The new limit is 1000, unlike the stored 50000, so the condition can't hold before the
    // click.
    const AlMomento salvato =
        AlMomentoCheLoPrende([&] { return contatore->LimiteSpesa() == 1000.0; }, "Limite Spesa", "Mensile",
                             [&] { QTest::mouseClick(config_->Exit(), Qt::LeftButton); });
    ASSERT_TRUE(salvato.preso);
    EXPECT_TRUE(salvato.inGruppo);
    // When the meter takes 1000 the file still has the old text, so the replacement comes later,
    // with the rest of the OK.
    EXPECT_EQ(salvato.nelFile, "50.000");
    // Typed as "1.000" but written without the separator, as the number the meter read; the box
    // then shows the same form.
    EXPECT_EQ(Ini("Limite Spesa", "Mensile"), "1000");
    EXPECT_EQ(limite->text(), QStringLiteral("1000")) << "shown as it was read";
    EXPECT_TRUE(avvisi.Prendi().empty()) << "no call in June 1996";
}

// Quoted as typed, on Windows' code page too.
TEST_F(ConfigTest, UnLimiteConLettereAccentateECitatoComeScritto) {
    Avvia();
    Mostra();
    Scheda(2);
    QLineEdit* limite = config_->LimiteSpesa();
    Digita(limite, QStringLiteral("mille lirè"));
    // The field holds the system's 8-bit bytes, while the tooltip below is Unicode and must still
    // show the accented letter as typed.
    EXPECT_EQ(contatore->Configurazione().Campi().LimiteSpesa,
              QStringLiteral("mille lirè").toLocal8Bit().toStdString());
    EXPECT_TRUE(limite->toolTip().startsWith(QStringLiteral("«mille lirè» non è un limite di spesa")))
        << limite->toolTip().toStdString();
}

TEST_F(ConfigTest, UnLimiteNonValidoAllOkSiDiceERestaNellaCasella) {
    Avvia("[Limite Spesa]\r\nMensile=50000\r\n");
    Mostra();
    Scheda(2);
    // Unlike the holidays, where the good dates of a list still count, a limit is one value: if it
    // can't be read, nothing of it is used.
    Digita(config_->LimiteSpesa(), QStringLiteral("cinquantamila"));
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    const auto detti = avvisi.Prendi();
    // One notice says both what was refused and which limit stays in force, so the user needn't
    // look for it.
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("«cinquantamila» non è un limite di spesa"), std::string::npos) << detti[0];
    EXPECT_NE(detti[0].find("Resta in uso il limite di 50000 lire."), std::string::npos) << detti[0];
    // The refused text never reaches the file, and the meter goes on with the stored limit.
    EXPECT_EQ(Ini("Limite Spesa", "Mensile"), "50000");
    EXPECT_EQ(contatore->LimiteSpesa(), 50000.0);

    Mostra();
    // The refused text lives on in the window alone, ready to be corrected when it is opened
    // again.
    EXPECT_EQ(config_->LimiteSpesa()->text(), QStringLiteral("cinquantamila")) << "nothing typed is lost";
}

// The bill's period beside the limit: shown as stored, chosen by keys, written at OK with the rest of the
// action, and measured against at once.
TEST_F(ConfigTest, IlPeriodoDellaBollettaSiSceglieNeiTotaliESiSalvaConLOk) {
    // The settings have no bill section, so the period starts from its default, the calendar
    // month.
    Avvia("[Limite Spesa]\r\nMensile=50000\r\n");
    Mostra();
    Scheda(2);
    QComboBox* periodo = config_->PeriodoBolletta();
    QComboBox* inizio = config_->InizioBolletta();
    QWidget* pannello = config_->Pannello(2);
    EXPECT_EQ(periodo->currentText(), QStringLiteral("Mese solare"));
    // The start day has a meaning only for the other periods, so its box opens up once one of them
    // is chosen.
    EXPECT_FALSE(inizio->isEnabled()) << "a calendar month has no start to choose";
    // Every control of the tab inside it, none over another.
    const auto controlli = pannello->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controllo : controlli) {
        SCOPED_TRACE(controllo->objectName().toStdString());
        // The limit and the two bill boxes share this tab with the totals, so adding or widening
        // one can push it past the edge or over another.
        EXPECT_TRUE(pannello->rect().contains(controllo->geometry()));
        for (QWidget* altro : controlli) {
            if (altro != controllo) {
                EXPECT_FALSE(controllo->geometry().intersects(altro->geometry()))
                    << altro->objectName().toStdString();
            }
        }
    }

    periodo->setFocus();
    // Two steps down from the first entry reach the two-month period, as a user without a mouse
    // would.
    QTest::keyClick(periodo, Qt::Key_Down);
    QTest::keyClick(periodo, Qt::Key_Down);
    EXPECT_EQ(periodo->currentText(), QStringLiteral("Bimestrale"));
    EXPECT_TRUE(inizio->isEnabled());
    inizio->setFocus();
    // Fourteen steps from the first entry, day 1, lead to day 15.
    for (int i = 0; i < 14; ++i)
        QTest::keyClick(inizio, Qt::Key_Down);
    EXPECT_EQ(inizio->currentText(), QStringLiteral("dal 15"));
    EXPECT_EQ(Ini("Periodo Bolletta", "Mesi"), "assente") << "saved at OK only";

    const AlMomento salvato = AlMomentoCheLoPrende(
        [&] {
            // Two months starting on day 15. Both parts have to match, so the moment is caught
            // when the meter holds the whole rule and not half of it.
            return contatore->PeriodoBolletta() == RegolaPeriodo{2, 15};
        },
        "Periodo Bolletta", "Mesi", [&] { QTest::mouseClick(config_->Exit(), Qt::LeftButton); });
    ASSERT_TRUE(salvato.preso);
    EXPECT_TRUE(salvato.inGruppo);
    EXPECT_EQ(Ini("Periodo Bolletta", "Mesi"), "2");
    EXPECT_EQ(Ini("Periodo Bolletta", "Inizio"), "15");

    Mostra();
    inizio->setFocus();
    // End jumps to the last entry, which is no fixed day: it stands for the last of the month,
    // whatever its length.
    QTest::keyClick(inizio, Qt::Key_End);
    EXPECT_EQ(inizio->currentText(), QStringLiteral("dall'ultimo"));
    QTest::mouseClick(config_->Exit(), Qt::LeftButton);
    // Stored as a word and not as a number, since the last day is 28, 29, 30 or 31 depending on
    // the month.
    EXPECT_EQ(Ini("Periodo Bolletta", "Inizio"), "ultimo");
    EXPECT_TRUE(avvisi.Prendi().empty());
}

} // namespace
} // namespace veltricanto::test
