// The search of the call log by date: the record it gives and the records it reads, in order.
#include "stats/Ricerca.h"

#include "supporto/NomeCaso.h"
#include "supporto/RegistroInMemoria.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace veltricanto::test {
namespace {

RegistroInMemoria RegistroConDate(const std::vector<std::string>& date) {
    RegistroInMemoria registro;
    for (const std::string& data : date) {
        registro.AggiungiChiamata(data, "10.00.00", "10.05.00", "00.05.00", 2, 302.26);
    }
    return registro;
}

// Records 2 to 10 of the worked example.
const std::vector<std::string> DateEsempio = {"1996/05/01", "1996/05/01", "1996/05/03",
                                              "1996/05/03", "1996/05/03", "1996/05/07",
                                              "1996/05/09", "1996/05/09", "1996/05/12"};

// Records 2 to 7; May has no call.
const std::vector<std::string> DateSenzaMaggio = {"1996/04/28", "1996/04/30", "1996/06/01",
                                                  "1996/06/01", "1996/06/02", "1996/07/03"};

// Records 2 to 8; the first probe (4) lands on the last call of 1996/05/02.
const std::vector<std::string> DateSondaInFondoAlGiorno = {
    "1996/05/01", "1996/05/02", "1996/05/02", "1996/05/05", "1996/05/06", "1996/05/07", "1996/05/08"};

struct CasoRicerca {
    std::string nome;
    std::vector<std::string> date;
    std::string cercata;
    bool soloMese = false;
    // The header's count when it disagrees with the calls held.
    std::optional<long> ultimo = std::nullopt;
    std::vector<long> letture;
    long risultato = 0;
    // A failure names the row, not its bytes.
    friend void PrintTo(const CasoRicerca& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class RicercaTest : public testing::TestWithParam<CasoRicerca> {};

TEST_P(RicercaTest, TrovaIlPrimoRecordNonPrimaDellaDataLeggendoNellOrdineDelleSonde) {
    const CasoRicerca& caso = GetParam();
    RegistroInMemoria registro = RegistroConDate(caso.date);
    registro.ultimoDichiarato = caso.ultimo;

    EXPECT_EQ(Ricerca(registro, caso.cercata, caso.soloMese), caso.risultato);
    EXPECT_EQ(registro.letture, caso.letture);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, RicercaTest,
    testing::Values(CasoRicerca{.nome = "EsempioTreChiamateNelGiorno",
                                .date = DateEsempio,
                                .cercata = "1996/05/03",
                                .letture = {5, 4, 3},
                                .risultato = 4},
                    CasoRicerca{.nome = "EsempioNessunaNelGiornoMaDopo",
                                .date = DateEsempio,
                                .cercata = "1996/05/08",
                                .letture = {5, 8, 7},
                                .risultato = 8},
                    CasoRicerca{.nome = "EsempioOgniChiamataPrima",
                                .date = DateEsempio,
                                .cercata = "1996/05/13",
                                .letture = {5, 8, 10, 10},
                                .risultato = 0},
                    CasoRicerca{.nome = "EsempioOgniChiamataDopo",
                                .date = DateEsempio,
                                .cercata = "1996/04/30",
                                .letture = {5, 4, 3, 2},
                                .risultato = 2},
                    CasoRicerca{.nome = "EsempioSoloMese",
                                .date = DateEsempio,
                                .cercata = "1996/05",
                                .soloMese = true,
                                .letture = {5, 4, 3, 2},
                                .risultato = 2},
                    CasoRicerca{.nome = "EsempioUltimoGiorno",
                                .date = DateEsempio,
                                .cercata = "1996/05/12",
                                .letture = {5, 8, 10, 9},
                                .risultato = 10},
                    CasoRicerca{.nome = "EsempioSondaSulPrimoDelGiorno",
                                .date = DateEsempio,
                                .cercata = "1996/05/09",
                                .letture = {5, 8, 7},
                                .risultato = 8},
                    CasoRicerca{.nome = "SondaSullUltimoDelGiorno",
                                .date = DateSondaInFondoAlGiorno,
                                .cercata = "1996/05/02",
                                .letture = {4, 3, 2},
                                .risultato = 3},
                    CasoRicerca{.nome = "SoloMeseSenzaChiamateNelMese",
                                .date = DateSenzaMaggio,
                                .cercata = "1996/05",
                                .soloMese = true,
                                .letture = {4, 3},
                                .risultato = 4},
                    CasoRicerca{.nome = "SoloMeseTrovatoAlSecondoSguardoSullUltimo",
                                .date = DateSenzaMaggio,
                                .cercata = "1996/07",
                                .soloMese = true,
                                .letture = {4, 6, 7, 6},
                                .risultato = 7},
                    CasoRicerca{.nome = "SoloMeseDopoLUltimo",
                                .date = DateSenzaMaggio,
                                .cercata = "1996/08",
                                .soloMese = true,
                                .letture = {4, 6, 7},
                                .risultato = 0},
                    CasoRicerca{.nome = "GiornoNelMeseConPiuGiorni",
                                .date = DateSenzaMaggio,
                                .cercata = "1996/06/02",
                                .letture = {4, 6, 5},
                                .risultato = 6},
                    CasoRicerca{.nome = "RegistroConZeroRecord",
                                .date = {"1996/05/01", "1996/05/02"},
                                .cercata = "1996/05/01",
                                .ultimo = 0,
                                .letture = {},
                                .risultato = 0},
                    CasoRicerca{.nome = "RegistroConLaSolaIntestazione",
                                .date = {"1996/05/01", "1996/05/02"},
                                .cercata = "1996/05/01",
                                .ultimo = 1,
                                .letture = {},
                                .risultato = 0},
                    CasoRicerca{.nome = "UnaChiamataNonPrima",
                                .date = {"1996/05/03"},
                                .cercata = "1996/05/03",
                                .letture = {2},
                                .risultato = 2},
                    CasoRicerca{.nome = "UnaChiamataPrima",
                                .date = {"1996/05/03"},
                                .cercata = "1996/05/04",
                                .letture = {2, 2},
                                .risultato = 0},
                    // The header already counts a call whose record is not written yet: record 10 reads as
                    // nothing, and stands for the latest call of all.
                    CasoRicerca{.nome = "UltimoIlleggibileDopoOgniData",
                                .date = std::vector<std::string>(DateEsempio.begin(), DateEsempio.end() - 1),
                                .cercata = "1996/05/10",
                                .ultimo = 10,
                                .letture = {5, 8, 10, 9},
                                .risultato = 10},
                    CasoRicerca{.nome = "LaChiamataFinitaPrimaDiQuellaInCorsoSiTrova",
                                .date = {"1996/05/01", "1996/05/01", "1996/05/01", "1996/05/01", "1996/05/01",
                                         "1996/05/01", "1996/05/01", "1996/05/02"},
                                .cercata = "1996/05/02",
                                .ultimo = 10,
                                .letture = {5, 8, 10, 9, 8},
                                .risultato = 9},
                    CasoRicerca{.nome = "UltimoIlleggibileNonToccato",
                                .date = std::vector<std::string>(DateEsempio.begin(), DateEsempio.end() - 1),
                                .cercata = "1996/05/08",
                                .ultimo = 10,
                                .letture = {5, 8, 7},
                                .risultato = 8}),
    NomeDelCaso{});

// A full log, records 2 to 32767: four calls a day on 28-day months, so every record's date is known, and the
// last record alone on a later day, where only the jump past the end can find it.
constexpr long UltimoPieno = 32767;
const std::string DataUltimoPieno = "2014/12/31";

std::string DataDelGiorno(long giorno) {
    const long anno = 1990 + giorno / (12 * 28);
    const long mese = 1 + giorno / 28 % 12;
    const long giornoDelMese = 1 + giorno % 28;
    auto dueCifre = [](long valore) { return (valore < 10 ? "0" : "") + std::to_string(valore); };
    return std::to_string(anno) + "/" + dueCifre(mese) + "/" + dueCifre(giornoDelMese);
}

std::string DataDelRecord(long numero) {
    return numero == UltimoPieno ? DataUltimoPieno : DataDelGiorno((numero - 2) / 4);
}

// Built once: 32766 calls take a while to encode, and no test changes them.
RegistroInMemoria& RegistroPieno() {
    static RegistroInMemoria pieno = [] {
        RegistroInMemoria registro;
        for (long numero = 2; numero <= UltimoPieno; ++numero) {
            registro.AggiungiChiamata(DataDelRecord(numero), "10.00.00", "10.05.00", "00.05.00", 2, 302.26);
        }
        return registro;
    }();
    pieno.letture.clear();
    return pieno;
}

struct CasoPieno {
    std::string nome;
    std::string cercata;
    bool soloMese;
    long risultato;
    friend void PrintTo(const CasoPieno& caso, std::ostream* uscita) { *uscita << caso.nome; }
};

class RicercaRegistroPienoTest : public testing::TestWithParam<CasoPieno> {};

TEST_P(RicercaRegistroPienoTest, LeSondeRestanoNelRegistroEIlRisultatoEGiusto) {
    const CasoPieno& caso = GetParam();
    RegistroInMemoria& pieno = RegistroPieno();
    ASSERT_EQ(pieno.UltimoRecord(), UltimoPieno);

    EXPECT_EQ(Ricerca(pieno, caso.cercata, caso.soloMese), caso.risultato);
    ASSERT_FALSE(pieno.letture.empty());
    for (const long letto : pieno.letture) {
        EXPECT_GE(letto, 2);
        EXPECT_LE(letto, UltimoPieno);
    }
}

// Record 32766 is the only call of day 8191; day 4200 opens July 2002.
INSTANTIATE_TEST_SUITE_P(
    Casi, RicercaRegistroPienoTest,
    testing::Values(CasoPieno{"PrimoGiorno", DataDelRecord(2), false, 2},
                    CasoPieno{"UltimoRecord", DataUltimoPieno, false, UltimoPieno},
                    CasoPieno{"PenultimoRecord", DataDelRecord(UltimoPieno - 1), false, UltimoPieno - 1},
                    CasoPieno{"DopoLUltimo", "2020/01/01", false, 0},
                    CasoPieno{"MeseInMezzo", DataDelGiorno(4200).substr(0, 7), true, 4200 * 4 + 2},
                    CasoPieno{"GiornoInMezzo", DataDelGiorno(5000), false, 5000 * 4 + 2}),
    NomeDelCaso{});

TEST(RicercaRegistroPieno, LaFineSiRaggiungeConPocheSondeELUltimoSiLeggeDopoIlSalto) {
    RegistroInMemoria& pieno = RegistroPieno();
    EXPECT_EQ(Ricerca(pieno, "2020/01/01", false), 0);
    // The jumps halve the distance to the end; the one from 32766 lands on 32768, past the end, which sends
    // the search back to 32767.
    EXPECT_LE(pieno.letture.size(), 20U);
    ASSERT_GE(pieno.letture.size(), 2U);
    EXPECT_EQ(pieno.letture[pieno.letture.size() - 2], UltimoPieno - 1);
    EXPECT_EQ(pieno.letture.back(), UltimoPieno);
}

// The calls a view reads for a period: from the record the search finds up to the first one dated later, or
// the whole log; a record that cannot be read ends them.
TEST(PerOgniChiamataTest, LeChiamateDelPeriodoNellOrdineDelRegistro) {
    struct Caso {
        std::string periodo;
        std::optional<long> ultimo;
        std::vector<long> attesi;
    };
    // Records 2 to 8; record 6 is out of order: read with May, as the walk goes on while dates are not later.
    const std::vector<std::string> date = {"1996/04/30", "1996/05/03", "1996/05/03", "1996/05/09",
                                           "1996/05/01", "1996/06/01", "1996/06/02"};
    const std::vector<Caso> casi = {
        {"", std::nullopt, {2, 3, 4, 5, 6, 7, 8}},
        {"", 5, {2, 3, 4, 5}},           // the header's count bounds the whole log
        {"", 10, {2, 3, 4, 5, 6, 7, 8}}, // a call in progress: its record is not there yet
        {"1996/05", std::nullopt, {3, 4, 5, 6}},
        {"1996/05/03", std::nullopt, {3, 4}},
        {"1996/05/04", std::nullopt, {}},
        {"1996/06", std::nullopt, {7, 8}},
        {"1996/07", std::nullopt, {}},
        {"1996/03", std::nullopt, {}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE("\"" + caso.periodo + "\"");
        RegistroInMemoria registro = RegistroConDate(date);
        registro.ultimoDichiarato = caso.ultimo;
        std::vector<long> visti;
        PerOgniChiamata(registro, caso.periodo, [&](long numero, const RecordChiamata& record) {
            EXPECT_EQ(record.DataRec, date[static_cast<std::size_t>(numero - 2)]);
            visti.push_back(numero);
        });
        EXPECT_EQ(visti, caso.attesi);
    }
}

// A record of blanks (skipped over by a write) or of zero bytes (left by a crash) holds no call: the whole
// log's walk passes over them, as the totals and the check do.
TEST(PerOgniChiamataTest, IRecordVuotiNonSonoChiamate) {
    RegistroInMemoria registro = RegistroConDate({"1996/05/03", "1996/05/04"});
    RecordChiamata zeri;
    zeri.DataRec = std::string(10, '\0');
    zeri.OraInizioRec = zeri.OraFineRec = zeri.DurataRec = std::string(8, '\0');
    registro.chiamate.insert(registro.chiamate.begin() + 1, {zeri, RecordIntestazione(0), zeri});
    std::vector<long> visti;
    PerOgniChiamata(registro, "", [&](long numero, const RecordChiamata&) { visti.push_back(numero); });
    EXPECT_EQ(visti, (std::vector<long>{2, 6}));
}

} // namespace
} // namespace veltricanto::test
