// The check's findings judged: what the original program writes into a sound log is a note, all else damage.
#include "calllog/GiudizioRilievi.h"
#include "calllog/LetturaRegistro.h"
#include "calllog/RecordChiamata.h"

#include "supporto/CartellaTemporanea.h"
#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

std::string Bytes(const RecordChiamata& record) {
    const BytesRecord bytes = CodificaRecord(record);
    return std::string(bytes.begin(), bytes.end());
}

std::string Chiamata(const std::string& data) {
    return Bytes(NuovaChiamata(data, "9.05.03", "9.10.03", "00.05.00", 2, 302.26));
}

std::string Intestazione(long ultimo) {
    return Bytes(RecordIntestazione(static_cast<std::int16_t>(ultimo)));
}

// What the system leaves where a file was written past its end: zeros.
const std::string Zeri(LunghezzaRecord, '\0');
const std::string Bianchi = Bytes(RecordChiamata{});

struct CasoGiudizio {
    std::string nome;
    std::string file;
    std::vector<GenereRilievo> attesi; // the kind of each finding, in order
    friend void PrintTo(const CasoGiudizio& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class GiudizioRilieviTest : public ::testing::TestWithParam<CasoGiudizio> {};

TEST_P(GiudizioRilieviTest, OgniRilievoColSuoGenere) {
    CartellaTemporanea cartella;
    cartella.Scrivi("costi.rec", GetParam().file);
    LetturaRegistro lettura(cartella / "costi.rec");
    ASSERT_TRUE(lettura.Apri());
    const std::vector<Rilievo> rilievi = ControllaRegistro(lettura);
    const std::vector<RilievoGiudicato> giudicati = GiudicaRilievi(lettura, rilievi);
    ASSERT_EQ(giudicati.size(), rilievi.size());
    std::vector<GenereRilievo> generi;
    for (std::size_t i = 0; i < giudicati.size(); ++i) {
        EXPECT_EQ(giudicati[i].rilievo, rilievi[i]);
        generi.push_back(giudicati[i].genere);
    }
    EXPECT_EQ(generi, GetParam().attesi);
}

using enum GenereRilievo;
const std::string Integre = Chiamata("1996/05/02") + Chiamata("1996/05/03");

INSTANTIATE_TEST_SUITE_P(
    Casi, GiudizioRilieviTest,
    ::testing::Values(
        CasoGiudizio{"Integro", Intestazione(3) + Integre, {}},
        // Quit during a call before its first pulse ended.
        CasoGiudizio{"IntestazioneUnoAvanti", Intestazione(4) + Integre, {IntestazioneUnoAvanti}},
        CasoGiudizio{"IntestazioneDueAvanti", Intestazione(5) + Integre, {Danno}},
        CasoGiudizio{
            "IntestazioneUnoAvantiERecordTroncato", Intestazione(4) + Integre + "1996/05", {Danno, Danno}},
        // The next run wrote its first call one record further on: the skipped one zeros, or blanks.
        CasoGiudizio{
            "RecordDiZeri", Intestazione(5) + Integre + Zeri + Chiamata("1996/05/04"), {RecordDiRiempimento}},
        CasoGiudizio{"RecordDiBianchi",
                     Intestazione(5) + Integre + Bianchi + Chiamata("1996/05/04"),
                     {RecordDiRiempimento}},
        CasoGiudizio{"OriginaleCompleto",
                     Intestazione(6) + Integre + Zeri + Chiamata("1996/05/04"),
                     {IntestazioneUnoAvanti, RecordDiRiempimento}},
        // Past the header's count the blank record is no filler of the original's.
        CasoGiudizio{
            "RecordDiZeriOltreLIntestazione", Intestazione(3) + Integre + Zeri, {Danno, Danno, Danno}},
        // Blank times but pulses or a cost: a record the original never writes.
        CasoGiudizio{"BianchiConScatti",
                     Intestazione(4) + Integre + Bytes(NuovaChiamata("", "", "", "", 3, 0)),
                     {Danno}},
        CasoGiudizio{"BianchiConCosto",
                     Intestazione(4) + Integre + Bytes(NuovaChiamata("", "", "", "", 0, 151.13)),
                     {Danno}},
        CasoGiudizio{
            "DataNonValida", Intestazione(3) + Chiamata("1996/13/02") + Chiamata("1996/05/03"), {Danno}}),
    NomeDelCaso());

TEST(RigaRilievoTest, DiceSeENotaODannoEPercheIlProgrammaOriginaleScriveLaNota) {
    EXPECT_EQ(RigaRilievo({{7, "data non valida: \"x\""}, GenereRilievo::Danno}),
              "record 7: danno: data non valida: \"x\"");
    EXPECT_EQ(RigaRilievo({{1, "l'intestazione indica 4"}, GenereRilievo::IntestazioneUnoAvanti}),
              "record 1: nota: l'intestazione indica 4 (lo scrive il programma originale quando si esce "
              "durante una chiamata prima del suo primo scatto)");
    EXPECT_EQ(RigaRilievo({{4, "record vuoto"}, GenereRilievo::RecordDiRiempimento}),
              "record 4: nota: record vuoto (lo lascia il programma originale dopo un'uscita durante una "
              "chiamata, scrivendo la chiamata seguente un record più avanti)");
}

} // namespace
} // namespace veltricanto::test
