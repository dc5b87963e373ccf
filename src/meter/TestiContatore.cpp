/*
 * Turns the figures of a call into the texts of the window, the messages and the log's record.
 * Dates and times pass through Momento to the shared clock formats, and a record's length through
 * DaSecondi to TestoTempoChiamata. The functions keep no state: each text depends on the values
 * given.
 */
#include "meter/TestiContatore.h"

#include "common/Traduzione.h"

#include "common/FormeTesto.h"
#include "common/Orologio.h"

#include <algorithm>
#include <cmath>

namespace veltricanto {

namespace {

// The moment as the clock's texts take it, so a record's date and times are those the clock writes.
DataOra Momento(const std::chrono::year_month_day& data, const OraDelGiorno& ora = OraDelGiorno{}) {
    // The day of the week is not filled in, so the result is fit for texts but not for choosing a
    // tariff band.
    DataOra momento;
    momento.anno = static_cast<int>(data.year());
    momento.mese = static_cast<int>(static_cast<unsigned>(data.month()));
    momento.giorno = static_cast<int>(static_cast<unsigned>(data.day()));
    momento.ore = static_cast<int>(ora.hours().count());
    momento.minuti = static_cast<int>(ora.minutes().count());
    momento.secondi = static_cast<int>(ora.seconds().count());
    return momento;
}

TempoContato DaSecondi(long secondi) {
    TempoContato tempo;
    // 3725 seconds give 1, 2 and 5. Only the hours can outgrow 16 bits and are held at the edge;
    // the other two are remainders below 60.
    tempo.Ore = A16(static_cast<double>(secondi / 3600));
    tempo.Minuti = static_cast<std::int16_t>(secondi / 60 % 60);
    tempo.Secondi = static_cast<std::int16_t>(secondi % 60);
    return tempo;
}

std::string TestoFacoltativo(const std::optional<double>& valore) {
    // A missing value gives an empty text, which differs from a zero.
    return valore ? TestoContatore(*valore) : std::string();
}

} // namespace

double SommaCosto(double base, double importo) {
    // + 0.0 makes -0 a 0, as its text " 0" reads.
    return ArrotondaCifreSignificative(base + importo) + 0.0;
}

double CostoLetto(double costo) {
    // NaN or an infinity counts as nothing, since a single one would spoil every sum it entered.
    return std::isfinite(costo) ? costo : 0.0;
}

TestiCost TestiDellaChiamata(const MostraChiamata& mostra) {
    TestiCost testi;
    testi.TempoConn = TestoTempoChiamata(mostra.TempoConn);
    testi.Durata = TestoFacoltativo(mostra.Durata);
    testi.Scatti = mostra.Scatti ? TestoIntero(static_cast<long long>(*mostra.Scatti)) : std::string();
    testi.CostoL = TestoFacoltativo(mostra.CostoL);
    testi.CaptionStart = mostra.InCorso ? CaptionStop : CaptionStart;
    // The figures the window shows, and whose they are: a list of windows or a screen reader reads the title
    // without the window.
    if (mostra.NelTitolo)
        testi.Titolo = TestoTempoChiamata(mostra.NelTitolo->conn) + " - " +
                       std::string(SenzaBlanchi(TestoContatore(mostra.NelTitolo->rimanenza))) + " - " +
                       std::string(NomeProgramma);
    return testi;
}

std::string TestoTempoChiamata(const TempoContato& tempo) {
    return AlmenoDueCifre(tempo.Ore) + "." + AlmenoDueCifre(tempo.Minuti) + "." +
           AlmenoDueCifre(tempo.Secondi);
}

std::string TestoTempoTotale(const TempoContato& tempo) {
    // Hours below 100 get a leading blank to fill three places: 7 reads " 07" and 123 reads "123".
    const std::string testoOre = tempo.Ore < 100 ? " " + AlmenoDueCifre(tempo.Ore) : TestoIntero(tempo.Ore);
    return testoOre + "." + AlmenoDueCifre(tempo.Minuti) + "." + AlmenoDueCifre(tempo.Secondi);
}

std::string TestoTotaleDal(std::string_view dal) {
    return Componi(Traduci("Contatore", "Totale dal %1"), {dal});
}

std::string TestoDataRecord(const std::chrono::year_month_day& data) {
    return DataRegistro(Momento(data));
}

std::string TestoOraRecord(const OraDelGiorno& ora) {
    return TestoOra(Momento(std::chrono::year_month_day{}, ora));
}

std::string TestoDataMessaggio(const std::chrono::year_month_day& data) {
    return TestoDataMessaggio(TestoDataRecord(data));
}

std::string TestoDataMessaggio(std::string_view dataRegistro) {
    // The parts of the log's "yyyy/mm/dd", in the order a message reads them; any other text as it is.
    if (dataRegistro.size() < 10 || dataRegistro[4] != '/' || dataRegistro[7] != '/')
        return std::string(dataRegistro);
    // "2026/11/05" becomes "05/11/2026". Only the length and the two slashes were checked, not the
    // digits, and whatever follows the tenth character is dropped.
    return std::string(dataRegistro.substr(8, 2)) + "/" + std::string(dataRegistro.substr(5, 2)) + "/" +
           std::string(dataRegistro.substr(0, 4));
}

long SecondiDelRecord(const ValoriChiamata& chiamata, long secondiChiamata) {
    // A call of 4000 seconds with 3600 in earlier records leaves 400 for this one.
    return secondiChiamata - chiamata.SecondiNeiRecordPrecedenti;
}

RecordChiamata RecordDellaChiamata(const ValoriChiamata& chiamata, long secondiChiamata,
                                   const std::optional<OraDelGiorno>& oraFine) {
    RecordChiamata record;
    record.DataRec = TestoDataRecord(chiamata.DataChiamata);
    record.OraInizioRec = TestoOraRecord(chiamata.OraInizio);
    // An end time given by the caller wins over the call's own; with neither, the record's end
    // stays empty.
    const std::optional<OraDelGiorno>& fine = oraFine ? oraFine : chiamata.OraFine;
    record.OraFineRec = fine ? TestoOraRecord(*fine) : std::string();
    // The length is held at the record's maximum even if more seconds have been counted.
    record.DurataRec = TestoTempoChiamata(
        DaSecondi(std::min(SecondiDelRecord(chiamata, secondiChiamata), SecondiMassimiDelRecord)));
    // The pulse count runs over the whole call, so those of earlier records come off;
    // CostoDelRecord below belongs to this record already and needs no subtraction.
    record.ScattiRec = A16(chiamata.NumeroScatti - chiamata.ScattiNeiRecordPrecedenti);
    record.CostoRec = CostoLetto(chiamata.CostoDelRecord);
    return record;
}

} // namespace veltricanto
