// The printer the program loads from its module at the first print: the real module of this build, a module
// that is missing or is no module, and a report printed through each.
#include "platform/StampanteSuRichiesta.h"
#include "platform/ControlloModulo.h"
#include "stats/StampaStatistiche.h"
#include "stats/VisteStatistiche.h"
#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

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
        return Stampa_Statistiche(registro, stampante, MeseCalendario{1996, 5}, ',');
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

fs::path ModuloCostruito() {
    return fs::path(QStringLiteral(VELTRICANTO_CARTELLA_MODULO_COSTRUITO).toStdU16String()) /
           StampanteSuRichiesta::NomeModulo().toStdU16String();
}

struct CasoModuloTroncato {
    const char* nome;
    std::uintmax_t lunghezza; // 0: the whole file less its last byte
    const char* motivo;
    friend void PrintTo(const CasoModuloTroncato& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class ModuloTroncato : public StampanteSuRichiestaTest,
                       public ::testing::WithParamInterface<CasoModuloTroncato> {};

// Loaded, a module cut short kills the program with SIGBUS at the first touch of its missing part: it is
// told, as a missing one is, and never loaded.
TEST_P(ModuloTroncato, SiDiceIncompletoENonSiCarica) {
    const fs::path troncato = moduli.Percorso() / StampanteSuRichiesta::NomeModulo().toStdU16String();
    fs::copy_file(ModuloCostruito(), troncato);
    const std::uintmax_t intero = fs::file_size(troncato);
    const std::uintmax_t lunghezza = GetParam().lunghezza == 0 ? intero - 1 : GetParam().lunghezza;
    ASSERT_LT(lunghezza, intero);
    fs::resize_file(troncato, lunghezza);

    StampanteSuRichiesta stampante = Stampante({Testo(moduli.Percorso())});
    const std::string inizio = "La stampa non è disponibile: il modulo di stampa " +
                               QDir::toNativeSeparators(Testo(troncato)).toStdString() +
                               " è incompleto: il file ";
    const std::string destinazione = stampante.Destinazione();
    EXPECT_EQ(destinazione.rfind(inizio, 0), 0u) << destinazione;
    EXPECT_NE(destinazione.find(GetParam().motivo), std::string::npos) << destinazione;
    EXPECT_EQ(StampaMaggio(stampante).stato, EsitoStampa::Stato::NonStampato);
    EXPECT_TRUE(fs::is_empty(dati.Percorso()));
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ModuloTroncato,
    ::testing::Values(CasoModuloTroncato{"UnaCopiaInterrotta", 36864, "le sue intestazioni ne indicano"},
                      CasoModuloTroncato{"SenzaLUltimoByte", 0, "le sue intestazioni ne indicano"},
                      CasoModuloTroncato{"SoloLInizioDelleIntestazioni", 40,
                                         "finisce prima delle sue stesse intestazioni"}),
    NomeDelCaso{});

#ifndef _WIN32
// The module runs with the user's calls: one that another user wrote, or can write, is not loaded.
TEST_F(StampanteSuRichiestaTest, UnModuloCheAltriPossonoScrivereNonSiCarica) {
    const fs::path copia = moduli.Percorso() / StampanteSuRichiesta::NomeModulo().toStdU16String();
    fs::copy_file(ModuloCostruito(), copia);
    fs::permissions(copia, fs::perms::others_write, fs::perm_options::add);
    StampanteSuRichiesta scrivibile = Stampante({Testo(moduli.Percorso())});
    EXPECT_NE(scrivibile.Destinazione().find("può essere modificato da altri utenti (permessi 7"),
              std::string::npos)
        << scrivibile.Destinazione();
    EXPECT_EQ(StampaMaggio(scrivibile).stato, EsitoStampa::Stato::NonStampato);

    // The group's right to write is the user's own when the group is his: a umask of 002 gives it.
    fs::permissions(copia, fs::perms::others_write, fs::perm_options::remove);
    fs::permissions(copia, fs::perms::group_write, fs::perm_options::add);
    EXPECT_TRUE(ModuloFidato(copia, ::getuid(), ::getgid()));
    EXPECT_FALSE(ModuloFidato(copia, ::getuid(), ::getgid() + 1));
    // Another user's file, even one only its owner can write.
    fs::permissions(copia, fs::perms::group_write, fs::perm_options::remove);
    EXPECT_TRUE(ModuloFidato(copia, ::getuid(), ::getgid()));
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(copia.c_str(), 4242, 4242), 0);
        EXPECT_NE(StampanteSuRichiesta(Testo(dati.Percorso()), {Testo(moduli.Percorso())}, true)
                      .Destinazione()
                      .find("appartiene a un altro utente (4242)"),
                  std::string::npos);
    } else {
        const Risultato fidato = ModuloFidato(copia, ::getuid() + 1, ::getgid());
        ASSERT_FALSE(fidato);
        EXPECT_EQ(
            fidato.Motivo().rfind("appartiene a un altro utente (" + std::to_string(::getuid()) + ")", 0),
            0u);
    }
}
#endif

} // namespace
} // namespace veltricanto::test
