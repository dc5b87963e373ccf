// The printer the program loads from its module at the first print: the real module of this build, a module
// that is missing or is no module, and a report printed through each.
#include "platform/StampanteSuRichiesta.h"
#include "stats/StampaStatistiche.h"
#include "stats/VisteStatistiche.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/RegistroInMemoria.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace veltricanto::test {
namespace {

namespace fs = std::filesystem;

QString Testo(const fs::path& percorso) {
    return QString::fromStdU16String(percorso.u16string());
}

class StampanteSuRichiestaTest : public ::testing::Test {
  protected:
    // A printer that never reaches a printer installed on the machine: a PDF in the data folder always.
    StampanteSuRichiesta Stampante(const QStringList& cartelleModulo) const {
        return StampanteSuRichiesta(Testo(dati.Percorso()), cartelleModulo, true);
    }

    EsitoStampa StampaMaggio(StampanteSuRichiesta& stampante) {
        RegistroInMemoria registro;
        registro.AggiungiChiamata("1996/05/06", "10.00.00", "10.10.00", "00.10.00", 4, 604.52);
        return Stampa_Statistiche(registro, stampante, *MeseDaiSelettori({"Maggio", "1996"}), ',');
    }

    CartellaTemporanea dati;
    CartellaTemporanea moduli;
};

TEST_F(StampanteSuRichiestaTest, IlModuloDellaBuildStampaUnMeseInUnPdf) {
    StampanteSuRichiesta stampante = Stampante({QStringLiteral(VELTRICANTO_CARTELLA_MODULO_COSTRUITO)});
    EXPECT_EQ(
        stampante.Destinazione(),
        "Non c'è una stampante predefinita: le statistiche saranno salvate in un file PDF nella cartella " +
            QDir::toNativeSeparators(Testo(dati.Percorso())).toStdString() + ".");

    const EsitoStampa esito = StampaMaggio(stampante);
    ASSERT_EQ(esito.stato, EsitoStampa::Stato::Stampato) << esito.documento.motivo;
    EXPECT_TRUE(esito.documento.suFile);
    EXPECT_EQ(dati.Leggi("Statistiche Maggio 1996.pdf").rfind("%PDF-", 0), 0u);
}

TEST_F(StampanteSuRichiestaTest, SenzaModuloLaDomandaEIlReportDiconoPercheNonSiStampa) {
    StampanteSuRichiesta stampante = Stampante({Testo(moduli.Percorso())});
    const std::string motivo = "il modulo di stampa " + StampanteSuRichiesta::NomeModulo().toStdString() +
                               " non c'è (cercato in " +
                               QDir::toNativeSeparators(Testo(moduli.Percorso())).toStdString() + ")";
    EXPECT_EQ(stampante.Destinazione(), "La stampa non è disponibile: " + motivo + ".");

    // The report runs to its end on a document that draws nothing, and says why nothing came out.
    const EsitoStampa esito = StampaMaggio(stampante);
    EXPECT_EQ(esito.stato, EsitoStampa::Stato::NonStampato);
    EXPECT_EQ(esito.documento.motivo, motivo);
    EXPECT_TRUE(fs::is_empty(dati.Percorso()));
}

TEST_F(StampanteSuRichiestaTest, UnFileCheNonEUnModuloNonSiCaricaEIlModuloRimessoSiUsaSubito) {
    const fs::path finto = moduli.Percorso() / StampanteSuRichiesta::NomeModulo().toStdU16String();
    std::ofstream(finto, std::ios::binary) << "non sono un modulo";
    StampanteSuRichiesta stampante = Stampante({Testo(moduli.Percorso())});
    const std::string destinazione = stampante.Destinazione();
    EXPECT_EQ(destinazione.rfind("La stampa non è disponibile: il modulo di stampa " +
                                     QDir::toNativeSeparators(Testo(finto)).toStdString() +
                                     " non si carica (",
                                 0),
              0u)
        << destinazione;

    // The user puts the module back while the program runs: the next print finds it.
    fs::copy_file(fs::path(QStringLiteral(VELTRICANTO_CARTELLA_MODULO_COSTRUITO).toStdU16String()) /
                      StampanteSuRichiesta::NomeModulo().toStdU16String(),
                  finto, fs::copy_options::overwrite_existing);
    EXPECT_EQ(StampaMaggio(stampante).stato, EsitoStampa::Stato::Stampato);
}

TEST_F(StampanteSuRichiestaTest, UnModuloDiUnAltraVersioneNonSiUsa) {
    const fs::path altro = moduli.Percorso() / StampanteSuRichiesta::NomeModulo().toStdU16String();
    fs::copy_file(fs::path(QStringLiteral(VELTRICANTO_MODULO_ALTRA_VERSIONE).toStdU16String()), altro);
    StampanteSuRichiesta stampante = Stampante({Testo(moduli.Percorso())});
    const std::string motivo = "il modulo di stampa " + QDir::toNativeSeparators(Testo(altro)).toStdString() +
                               " non è di questa versione di Veltricanto (" VELTRICANTO_VERSIONE ")";
    EXPECT_EQ(stampante.Destinazione(), "La stampa non è disponibile: " + motivo + ".");
    EXPECT_EQ(StampaMaggio(stampante).documento.motivo, motivo);
}

} // namespace
} // namespace veltricanto::test
