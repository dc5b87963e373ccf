// The About window over a temporary settings file: its place, its figures and how it closes.
#include "ui/AboutForm.h"

#include "common/Servizi.h"
#include "settings/FileProfilo.h"
#include "settings/PostiFinestre.h"
#include "supporto/CartellaTemporanea.h"
#include "ui/Immagini.h"
#include "ui/TwipsSchermo.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace veltricanto::test {
namespace {

// In Kb this is 16777216 / 1024 = 16384, the total the first memory case expects on the label.
constexpr std::uint64_t SediciMiB = 16 * 1024 * 1024;

// A place in twips as the window can really take it: whole pixels at the screen's DPI.
QPointF PostoRaggiungibile(const QWidget* finestra, double sinistra, double alto) {
    // The expected place goes through the same twips-to-pixel-to-twips round trip as the window.
    // At 96 DPI a pixel is 15 twips, so 1234 twips becomes pixel 82 and comes back as 1230;
    // comparing with the raw 1234 would fail.
    const double dpi = DpiLogico(finestra);
    return {TwipsDaPixel(PixelDaTwips(sinistra, dpi), dpi), TwipsDaPixel(PixelDaTwips(alto, dpi), dpi)};
}

// Each case gets its own folder, settings file and notice queue, so a place saved by one case
// can't be read by another. The members are built in the order they are declared and destroyed in
// reverse: `posti` needs the profile and the queue, and the profile needs the folder's path.
class AboutFormTest : public ::testing::Test {
  protected:
    // The caller gets a bare pointer with no parent to delete it. A case either deletes the window
    // itself or closes it and then calls EliminaFinestreChiuse; keeping it in a QPointer lets the
    // case see that it is gone.
    AboutForm* Crea(AboutForm::FonteMemoria memoria = [] { return StatoMemoria{SediciMiB, 57}; }) {
        return new AboutForm(posti, std::move(memoria));
    }

    // Runs the deletion a closed window asked for, as the event loop would.
    static void EliminaFinestreChiuse() {
        // No event loop runs inside a case, so a deferred deletion would stay queued. Naming the
        // DeferredDelete type delivers it here, for all receivers.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::CartellaTemporanea cartella;
    FileProfilo profilo{cartella / "Cost.ini"};
    CodaAvvisi avvisi;
    PostiFinestre posti{profilo, avvisi};
};

// The second figure is the percentage in use, so the free memory is the rest: 43% of 16384 Kb is
// 7045.12, shown as 7045. In the second half 70% of 25165824 Kb is 17616076.8, shown as 17616077,
// which pins rounding to the nearest Kb rather than truncation.
TEST_F(AboutFormTest, EtichetteDellaMemoriaDallaFonte) {
    int chiamate = 0;
    QPointer<AboutForm> finestra = Crea([&] {
        ++chiamate;
        return StatoMemoria{SediciMiB, 57};
    });
    // Checked before the labels are read: building the window is what asks the source, and it asks
    // once.
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(finestra->TestoMemoriaTotale(), QStringLiteral("16384 Kb"));
    EXPECT_EQ(finestra->TestoMemoriaDisponibile(), QStringLiteral("7045 Kb"));
    delete finestra;

    // The ULL suffix makes the product 64-bit: 24 GiB is 25769803776 bytes, more than a 32-bit
    // integer holds.
    finestra = Crea([] { return StatoMemoria{24ULL * 1024 * 1024 * 1024, 30}; });
    EXPECT_EQ(finestra->TestoMemoriaTotale(), QStringLiteral("25165824 Kb"));
    EXPECT_EQ(finestra->TestoMemoriaDisponibile(), QStringLiteral("17616077 Kb"));
    delete finestra;
}

TEST_F(AboutFormTest, SenzaStatoDellaMemoriaNessunaFigura) {
    // Two ways of having no figure: a source that is there but answers with an empty optional, and
    // an empty std::function, which would throw if called. The window must check for both.
    for (AboutForm::FonteMemoria fonte :
         {AboutForm::FonteMemoria([] { return std::optional<StatoMemoria>(); }), AboutForm::FonteMemoria()}) {
        // A std::function converts to false when it holds no callable, which tells the two rounds
        // apart in a failure.
        SCOPED_TRACE(fonte ? "fonte senza risposta" : "nessuna fonte");
        QPointer<AboutForm> finestra = Crea(fonte);
        EXPECT_EQ(finestra->TestoMemoriaTotale(), QStringLiteral("n.d."));
        EXPECT_EQ(finestra->TestoMemoriaDisponibile(), QStringLiteral("n.d."));
        delete finestra;
    }
}

TEST_F(AboutFormTest, FinestraFissaConIconaEVersione) {
    QPointer<AboutForm> finestra = Crea();
    finestra->ImpostaVersione(QStringLiteral("Veltricanto V. 1.2 Build 110"));

    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("About"));
    EXPECT_FALSE(finestra->windowIcon().isNull()) << "the icon resource is not linked in";
    const double dpi = DpiLogico(finestra);
    // At 96 DPI the area is 289 by 216 pixels. An equal minimum and maximum are what keep the user
    // from resizing the window.
    const QSize area(PixelDaTwips(4335, dpi), PixelDaTwips(3240, dpi));
    EXPECT_EQ(finestra->minimumSize(), area);
    EXPECT_EQ(finestra->maximumSize(), area);
    EXPECT_FALSE(finestra->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(finestra->windowFlags() & Qt::WindowCloseButtonHint);

    const auto* picIcon = finestra->findChild<QLabel*>(QStringLiteral("picIcon"));
    ASSERT_NE(picIcon, nullptr);
    EXPECT_FALSE(picIcon->pixmap().isNull());
    // The picture has no text of its own, so a screen reader depends on the accessible name. The
    // cast is there because the query takes a non-const object.
    const QAccessibleInterface* icona = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(picIcon));
    EXPECT_EQ(icona->text(QAccessible::Name), QStringLiteral("Icona di Veltricanto"));

    const auto* versione = finestra->findChild<QLabel*>(QStringLiteral("lbltxt(0)"));
    ASSERT_NE(versione, nullptr);
    EXPECT_EQ(versione->text(), QStringLiteral("Veltricanto V. 1.2 Build 110"));
    EXPECT_TRUE(versione->font().bold());
    // Labels sized to their text show it whole, each in its own font (bold ones are wider).
    for (const char* nome : {"lbltxt(0)", "lbltxt(1)", "Label1(2)", "Label1(0)", "Label1(1)"}) {
        SCOPED_TRACE(nome);
        const auto* etichetta = finestra->findChild<QLabel*>(QString::fromLatin1(nome));
        ASSERT_NE(etichetta, nullptr);
        EXPECT_FALSE(etichetta->text().isEmpty());
        // The size hint is the room the text needs in the label's own font; a narrower label would
        // cut it.
        EXPECT_GE(etichetta->width(), etichetta->sizeHint().width());
    }
    EXPECT_TRUE(finestra->findChild<QLabel*>(QStringLiteral("Label1(1)"))->font().bold());
    // QRect::right() is the last pixel inside the rectangle, x + width - 1, so a strict "less
    // than" means that the two labels share no column.
    EXPECT_LT(finestra->findChild<QLabel*>(QStringLiteral("Label1(0)"))->geometry().right(),
              finestra->findChild<QLabel*>(QStringLiteral("Label1(1)"))->x())
        << "the two parts of the contact line run into each other";

    const auto* cmdOk = finestra->findChild<QPushButton*>(QStringLiteral("cmdOk"));
    ASSERT_NE(cmdOk, nullptr);
    EXPECT_EQ(cmdOk->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(cmdOk->isDefault());
    delete finestra;
}

// The pictures the windows show are the build's own drawings, pixel for pixel, at every size they carry: the
// pixels kept in the program and the PNGs the build made for the desktop come from the same SVG.
TEST(ImmaginiTest, SonoQuelleDisegnateDallaCompilazione) {
    // Each row pairs an icon with the folder of its PNGs and the sizes it must carry, in ascending
    // order.
    const struct {
        QIcon icona;
        QString cartella;
        QList<int> lati;
    } casi[] = {{IconaProgramma(), QStringLiteral(VELTRICANTO_CARTELLA_IMMAGINI "/icone"), {16, 32, 48, 64}},
                {IconaCartella(), QStringLiteral(VELTRICANTO_CARTELLA_IMMAGINI "/cartella"), {16, 32}}};
    for (const auto& [icona, cartella, lati] : casi) {
        SCOPED_TRACE(cartella.toStdString());
        QList<int> disponibili;
        for (const QSize lato : icona.availableSizes())
            disponibili << lato.width();
        // Comparing the whole list catches a missing size, an extra one and a changed order; the
        // loop below would notice none of the last two.
        EXPECT_EQ(disponibili, lati);
        for (const int lato : lati) {
            SCOPED_TRACE(lato);
            const QImage attesa = QImage(QStringLiteral("%1/%2.png").arg(cartella).arg(lato))
                                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // Stops at a PNG that is absent or unreadable, before a null image can take part in
            // the comparison.
            ASSERT_FALSE(attesa.isNull());
            // QImage equality also compares the pixel format, so both sides are converted to the
            // same one. Premultiplying also turns a fully transparent pixel into zero whatever
            // colour it carried, so invisible differences don't count.
            EXPECT_EQ(icona.pixmap(lato, lato).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      attesa);
        }
    }
}

TEST_F(AboutFormTest, SenzaPostoSalvatoStaAlPostoDisegnatoENonScrive) {
    QPointer<AboutForm> finestra = Crea();
    // With no file to read, the window falls back to 1185, 1680 twips: pixel 79, 112 at 96 DPI.
    EXPECT_EQ(PosizioneInTwips(finestra), PostoRaggiungibile(finestra, 1185, 1680));
    EXPECT_FALSE(profilo.Esiste()) << "loading the window must not write the settings";
    delete finestra;
}

TEST_F(AboutFormTest, PostoLettoConCinqueCaratteri) {
    // Read whole, 12345 twips would put the window past the screen's edge.
    cartella.Scrivi("Cost.ini", "[About]\r\nLeft=012345\r\nTop=2000\r\n");
    QPointer<AboutForm> finestra = Crea();
    // The first five characters of "012345" are "01234", which reads as 1234. The leading zero
    // makes the cut visible in the result.
    EXPECT_EQ(PosizioneInTwips(finestra), PostoRaggiungibile(finestra, 1234, 2000));
    delete finestra;
}

TEST_F(AboutFormTest, ValoreSenzaNumeroPortaIlBordoAZero) {
    cartella.Scrivi("Cost.ini", "[About]\r\nLeft=abc\r\nTop=3000\r\n");
    QPointer<AboutForm> finestra = Crea();
    // Text that isn't a number counts as 0 and does not bring back the default of 1185; the other
    // coordinate is still taken from the file.
    EXPECT_EQ(PosizioneInTwips(finestra), PostoRaggiungibile(finestra, 0, 3000));
    delete finestra;
}

// One way for the user to close the window; the name appears in the trace of a failing round.
struct ModoDiChiudere {
    const char* nome;
    std::function<void(AboutForm*)> chiudi;
};

TEST_F(AboutFormTest, OgniChiusuraSalvaIlPostoELaProssimaAperturaViCompare) {
    const ModoDiChiudere modi[] = {
        {"croce", [](AboutForm* f) { f->close(); }},
        {"OK", [](AboutForm* f) { f->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click(); }},
        {"Invio sul pulsante predefinito", [](AboutForm* f) { QTest::keyClick(f, Qt::Key_Return); }},
        {"Esc", [](AboutForm* f) { QTest::keyClick(f, Qt::Key_Escape); }},
    };
    double sinistra = 3000;
    for (const ModoDiChiudere& modo : modi) {
        SCOPED_TRACE(modo.nome);
        // Each round uses a new place, from 3150 to 3600 twips, so a value left in the file by the
        // round before can't pass for a fresh save.
        sinistra += 150;
        QPointer<AboutForm> finestra = Crea();
        // The window has to be shown first: one that never was saves no place when closed, as the
        // next case checks.
        finestra->show();
        SpostaInTwips(finestra, sinistra, 4500);
        // Worked out while the window still exists, since its DPI is needed and closing destroys
        // it.
        const QPointF atteso = PostoRaggiungibile(finestra, sinistra, 4500);

        modo.chiudi(finestra);
        EliminaFinestreChiuse();
        EXPECT_TRUE(finestra.isNull()) << "a closed About window is destroyed";

        // The file holds whole twips. The cast drops the fraction that appears when a pixel isn't
        // a whole number of twips, as at 144 DPI or other scales where 1440 / DPI may not be
        // whole.
        EXPECT_EQ(profilo.Leggi("About", "Left", "", 6), std::to_string(static_cast<int>(atteso.x())));
        EXPECT_EQ(profilo.Leggi("About", "Top", "", 6), std::to_string(static_cast<int>(atteso.y())));
        QPointer<AboutForm> successiva = Crea();
        // The new window reads the place back from the file while being built, without being
        // shown.
        EXPECT_EQ(PosizioneInTwips(successiva), atteso);
        delete successiva;
    }
}

TEST_F(AboutFormTest, FinestraMaiMostrataNonScriveNulla) {
    QPointer<AboutForm> finestra = Crea();
    // Closing still destroys a window that was never shown, but there is no place chosen by the
    // user to save, so the file isn't even created.
    finestra->close();
    EliminaFinestreChiuse();
    EXPECT_TRUE(finestra.isNull());
    EXPECT_FALSE(profilo.Esiste());
}

TEST_F(AboutFormTest, ScritturaImpossibileNonFermaLaChiusuraEVieneDetta) {
    // The folder "manca" is never created, so the file can't be created inside it and the write
    // fails.
    FileProfilo irraggiungibile(cartella / "manca" / "Cost.ini");
    PostiFinestre postiIrraggiungibili(irraggiungibile, avvisi);
    // Built by hand because Crea ties the window to the fixture's own `posti`. The two locals
    // above must outlive the window, which is destroyed further down in this case.
    QPointer<AboutForm> finestra = new AboutForm(postiIrraggiungibili, [] {
        return StatoMemoria{SediciMiB, 57};
    });
    finestra->show();
    finestra->close();
    EliminaFinestreChiuse();
    EXPECT_TRUE(finestra.isNull());
    EXPECT_FALSE(irraggiungibile.Esiste());
    const auto detti = avvisi.Prendi();
    // Two coordinates could not be written, but closing once gives one notice.
    ASSERT_EQ(detti.size(), 1u);
    EXPECT_NE(detti[0].find("Cost.ini"), std::string::npos) << detti[0];
}

} // namespace
} // namespace veltricanto::test
