#include "meter/Totali.h"

#include "common/Traduzione.h"

#include "calllog/CampiRegistro.h"
#include "calllog/VistaRegistro.h"
#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace veltricanto {

namespace {

// The hours of a stored total time that has more than three digits of them before its first separator, as
// only hours past 999 are written: none for every other text, which is read by position as it always was.
std::optional<std::size_t> CifreOreOltreTre(std::string_view testo) {
    std::size_t cifre = 0;
    while (cifre < testo.size() && Cifra(testo[cifre]))
        ++cifre;
    if (cifre <= 3 || cifre >= testo.size() || (testo[cifre] != '.' && testo[cifre] != ':'))
        return std::nullopt;
    return cifre;
}

// Two-digit years from 70 on are of the 1900s: the program's calls began in the 1990s.
std::string AnnoDaDueCifre(std::string_view anno) {
    const bool cifre = anno.size() == 2 && std::isdigit(static_cast<unsigned char>(anno[0])) &&
                       std::isdigit(static_cast<unsigned char>(anno[1]));
    // Two digits compare as text in the same order as numbers: "70" becomes 1970 and "69" becomes
    // 2069. Anything but two digits just gets "20" in front.
    if (cifre && anno >= "70")
        return "19" + std::string(anno);
    return "20" + std::string(anno);
}

// The cost total shows nothing rather than a bare 0.
std::string CostoMostrato(const std::string& testo) {
    return testo == "0" ? std::string() : testo;
}

// The cost as the shortest text that reads back as the same double, so the start-up's difference with the
// record is exactly 0 when nothing was added.
std::string CostoEsatto(double costo) {
    // The shortest form of a double takes at most 24 characters. No terminator is written, so the
    // string is built from the two ends.
    char testo[32];
    const auto [fine, errore] = std::to_chars(testo, testo + sizeof testo, costo);
    return errore == std::errc() ? std::string(testo, fine) : std::string("0");
}

// The keys of one step, written to Cost.ini together when the step ends: one replacement of the file, not one
// a key.
class Scritture {
  public:
    explicit Scritture(FileProfilo& profilo) : profilo_(profilo) {}
    void operator()(const chiavi::Chiave& chiave, std::string valore) {
        valori_.push_back({chiave, std::move(valore)});
    }
    Risultato Esegui() {
        std::vector<FileProfilo::Valore> valori;
        for (const auto& [chiave, valore] : valori_)
            valori.push_back({chiave.sezione, chiave.nome, valore});
        // Runs also with nothing collected, as in Carica when the profile exists, so Scrivi has to
        // accept an empty list.
        return profilo_.Scrivi(valori);
    }

  private:
    FileProfilo& profilo_;
    std::vector<std::pair<chiavi::Chiave, std::string>> valori_;
};

void ScriviSegno(Scritture& scrivi, const SegnoRegistro& segno) {
    // A mark without a record writes no key, and the profile keeps the mark it had.
    if (segno.Record <= 0)
        return;
    scrivi(chiavi::RecordSeguito, std::to_string(segno.Record));
    scrivi(chiavi::DataSeguita, segno.Data);
    scrivi(chiavi::InizioSeguito, segno.Inizio);
    scrivi(chiavi::SecondiSeguiti, std::to_string(segno.Secondi));
    scrivi(chiavi::CostoSeguito, CostoEsatto(segno.Costo));
}

// A whole number as the program writes it: digits alone.
std::optional<long long> InteroScritto(const std::string& testo) {
    long long valore = 0;
    const char* fine = testo.data() + testo.size();
    const auto [letto, errore] = std::from_chars(testo.data(), fine, valore);
    if (testo.empty() || errore != std::errc() || letto != fine || valore < 0)
        return std::nullopt;
    return valore;
}

// A cost as CostoEsatto writes it, read whole: a comma, a sign or a letter makes it no cost of the program.
std::optional<double> CostoScritto(const std::string& testo) {
    double costo = 0;
    const char* fine = testo.data() + testo.size();
    const auto [letto, errore] = std::from_chars(testo.data(), fine, costo);
    if (testo.empty() || errore != std::errc() || letto != fine || !std::isfinite(costo) || costo < 0)
        return std::nullopt;
    return costo;
}

// Record 0 when Cost.ini has no point (an earlier version); nothing when it has one that is not as the
// program writes it (edited by hand, or damaged).
std::optional<SegnoRegistro> LeggiSegno(const FileProfilo& profilo) {
    const auto leggi = [&](const chiavi::Chiave& chiave) {
        return profilo.Leggi(chiave.sezione, chiave.nome, "", chiave.capacita);
    };
    SegnoRegistro segno;
    segno.Data = leggi(chiavi::DataSeguita);
    segno.Inizio = leggi(chiavi::InizioSeguito);
    const std::string record = leggi(chiavi::RecordSeguito);
    const std::string secondi = leggi(chiavi::SecondiSeguiti);
    const std::string costo = leggi(chiavi::CostoSeguito);
    if (record.empty() && secondi.empty() && costo.empty() && segno.Data.empty() && segno.Inizio.empty())
        return segno;
    const std::optional<long long> numero = InteroScritto(record);
    const std::optional<long long> durata = InteroScritto(secondi);
    const std::optional<double> importo = CostoScritto(costo);
    if (!numero || *numero < 1 || *numero > NumeroRecordMassimo || !durata ||
        *durata > std::numeric_limits<long>::max() || !importo)
        return std::nullopt;
    segno.Record = static_cast<long>(*numero);
    segno.Secondi = static_cast<long>(*durata);
    segno.Costo = *importo;
    return segno;
}

} // namespace

SegnoRegistro SegnoDi(long numero, const std::optional<RecordChiamata>& record) {
    SegnoRegistro segno;
    segno.Record = numero;
    if (!record || RecordVuoto(*record))
        return segno;
    segno.Data = std::string(SenzaBlanchi(record->DataRec));
    segno.Inizio = std::string(SenzaBlanchi(record->OraInizioRec));
    segno.Secondi = LeggiDurataRecord(record->DurataRec).value_or(0);
    segno.Costo = record->CostoRec;
    return segno;
}

Risultato Totali::Carica(FileProfilo& profilo, const DataOra& adesso, char separatoreDecimale,
                         CampiTotali& campi) {
    Scritture scrivi(profilo);
    if (!profilo.Esiste())
        scrivi(chiavi::Dal, DataSalvata(adesso));
    Risultato scritto = scrivi.Esegui();

    const std::string numero =
        profilo.Leggi(chiavi::Numero.sezione, chiavi::Numero.nome, "", chiavi::Numero.capacita);
    testoChiamate_ = numero;
    campi[OtherChiamate] = numero;
    chiamateTotali_ = A16(ValoreNumerico(numero));

    CaricaTempo(profilo.Leggi(chiavi::Tempo.sezione, chiavi::Tempo.nome, chiavi::TempoPredefinito,
                              chiavi::Tempo.capacita));
    campi[OtherTempoTotale] = *testoTempo_;

    const std::string dal =
        profilo.Leggi(chiavi::Dal.sezione, chiavi::Dal.nome, DataSalvata(adesso), chiavi::Dal.capacita);
    dal_ = DataSchermoDaSalvata(dal);
    campi[OtherDataTotali] = *dal_;

    // Shown in the plain number text, and counted on as that text shows it.
    const double salvato = ValoreNumerico(
        profilo.Leggi(chiavi::Totale.sezione, chiavi::Totale.nome, "", chiavi::Totale.capacita));
    const std::string costo = TestoSemplice(salvato, separatoreDecimale);
    campi[OtherCostoTotale] = costo;
    testoCosto_ = CostoMostrato(costo);
    costo_ = SommaCosto(CostoLetto(salvato), 0);
    const std::optional<SegnoRegistro> segno = LeggiSegno(profilo);
    segnoIllegibile_ = !segno;
    segno_ = segno.value_or(SegnoRegistro{});
    return scritto;
}

Totali::Raggiunto Totali::Raggiungi(VistaRegistro& registro) {
    const long ultimo = registro.UltimoRecord();
    const auto fine = [&] { return SegnoDi(ultimo, registro.Leggi(ultimo)); };
    // Nothing tells which calls these totals hold: they stand as they are, from here on.
    if (segnoIllegibile_ || segno_.Record > ultimo) {
        segnoIllegibile_ = false;
        segno_ = fine();
        return Raggiunto::SegnoRifiutato;
    }
    if (segno_.Record <= 0) {
        segno_ = fine();
        return Raggiunto::NuovoSegno;
    }
    // The point lies within the call it names, at its end or behind it (a crash before the totals were
    // written): anything else is not this log's, and adding from it would count a call twice or a figure
    // the log does not hold.
    const SegnoRegistro ora = SegnoDi(segno_.Record, registro.Leggi(segno_.Record));
    if (ora.Data != segno_.Data || ora.Inizio != segno_.Inizio || segno_.Secondi > ora.Secondi ||
        segno_.Costo > ora.Costo) {
        segno_ = fine();
        return Raggiunto::SegnoRifiutato;
    }
    bool cambiati = false;
    const auto aggiungi = [&](long secondi, double costo) {
        if (secondi > 0)
            AggiungiSecondi(secondi);
        if (costo > 0)
            Addebita(costo);
        cambiati = cambiati || secondi > 0 || costo > 0;
    };
    aggiungi(ora.Secondi - segno_.Secondi, ora.Costo - segno_.Costo);
    segno_ = ora;
    for (long numero = segno_.Record + 1; numero <= ultimo; ++numero) {
        const SegnoRegistro chiamata = SegnoDi(numero, registro.Leggi(numero));
        if (chiamata.Data.empty())
            continue; // a blank record is no call
        ContaChiamata();
        aggiungi(chiamata.Secondi, chiamata.Costo);
        cambiati = true;
        segno_ = chiamata;
    }
    if (!cambiati)
        return Raggiunto::Gia;
    AggiornaTempo();
    return Raggiunto::Cambiati;
}

TestiTotali Totali::Testi() const {
    TestiTotali testi;
    testi.TempoTot = testoTempo_ ? *testoTempo_ : TestoTempoTotale(tempo_);
    if (dal_)
        testi.Label2_1 = TestoTotaleDal(*dal_);
    testi.CostoTot = testoCosto_ ? *testoCosto_ : TestoContatore(costo_);
    testi.Chiamate = testoChiamate_ ? *testoChiamate_ : TestoIntero(chiamateTotali_);
    return testi;
}

Risultato Totali::Salva(FileProfilo& profilo) const {
    const TestiTotali testi = Testi();
    Scritture scrivi(profilo);
    scrivi(chiavi::Tempo, testi.TempoTot);
    scrivi(chiavi::Totale, testi.CostoTot);
    scrivi(chiavi::Numero, testi.Chiamate);
    ScriviSegno(scrivi, segno_);
    return scrivi.Esegui();
}

// Leaves the totals' keys alone, which suits a mark that moved while the totals stood still, as
// when Raggiungi returns NuovoSegno.
Risultato Totali::SalvaSegno(FileProfilo& profilo) const {
    Scritture scrivi(profilo);
    ScriviSegno(scrivi, segno_);
    return scrivi.Esegui();
}

Risultato Totali::Azzera(FileProfilo& profilo, const DataOra& adesso, CampiTotali& campi,
                         const SegnoRegistro& fine) {
    testoTempo_ = "00.00.00";
    testoCosto_ = "";
    testoChiamate_ = "";
    chiamateTotali_ = 0;
    costo_ = 0;
    tempo_ = {};

    dal_ = DataSchermo(adesso);
    campi[OtherDataTotali] = *dal_;
    CopiaNeiCampi(campi);

    const TestiTotali testi = Testi();
    Scritture scrivi(profilo);
    scrivi(chiavi::Tempo, testi.TempoTot);
    scrivi(chiavi::Dal, DataSalvata(adesso));
    scrivi(chiavi::Totale, testi.CostoTot);
    scrivi(chiavi::Numero, testi.Chiamate);
    segno_ = fine;
    ScriviSegno(scrivi, segno_);
    return scrivi.Esegui();
}

Risultato Totali::ScriviCampo(int indice, const std::string& testo, FileProfilo& profilo,
                              const SegnoRegistro& fine) {
    Scritture scrivi(profilo);
    switch (indice) {
    case OtherDataTotali:
        scrivi(chiavi::Dal, std::string(Pezzo(testo, 3, 2)) + "-" + std::string(Pezzo(testo, 0, 2)) + "-" +
                                AnnoDaDueCifre(Pezzo(testo, 6, 2)));
        dal_ = testo;
        break;
    case OtherTempoTotale:
        scrivi(chiavi::Tempo, testo);
        CaricaTempo(testo);
        break;
    case OtherCostoTotale:
        scrivi(chiavi::Totale, testo);
        testoCosto_ = CostoMostrato(testo);
        costo_ = ValoreNumerico(testo);
        break;
    case OtherChiamate:
        scrivi(chiavi::Numero, testo);
        testoChiamate_ = testo;
        chiamateTotali_ = A16(ValoreNumerico(testo));
        break;
    default:
        return {};
    }
    segno_ = fine;
    ScriviSegno(scrivi, segno_);
    return scrivi.Esegui();
}

void Totali::ContaChiamata() {
    chiamateTotali_ = Somma16(chiamateTotali_, 1);
    testoChiamate_.reset();
}

void Totali::Addebita(double importo) {
    // A total that came as a text counts on from what that text reads; one the meter made, from its figure.
    const double base = testoCosto_ ? costo_ : CostoLetto(costo_);
    costo_ = SommaCosto(base, importo);
    testoCosto_.reset();
}

void Totali::AggiornaTempo() {
    testoTempo_.reset();
}

void Totali::CopiaNeiCampi(CampiTotali& campi) const {
    const TestiTotali testi = Testi();
    campi[OtherTempoTotale] = testi.TempoTot;
    campi[OtherCostoTotale] = testi.CostoTot;
    campi[OtherChiamate] = testi.Chiamate;
}

// Carries everything at once, unlike the one carry of a tick: 50 minutes 40 seconds plus 4000
// seconds give 4040 seconds, so 20 seconds remain, the minutes reach 117, and the result is one
// more hour and 57 minutes. The argument must not be negative, or the remainders could be too.
// Hours stop at the 16-bit limit.
void Totali::AggiungiSecondi(long secondi) {
    const long long tutti = static_cast<long long>(tempo_.Secondi) + secondi;
    const long long minuti = static_cast<long long>(tempo_.Minuti) + tutti / 60;
    tempo_.Secondi = static_cast<std::int16_t>(tutti % 60);
    tempo_.Minuti = static_cast<std::int16_t>(minuti % 60);
    tempo_.Ore = Somma16(tempo_.Ore, minuti / 60);
}

void Totali::CaricaTempo(const std::string& testo) {
    const bool oreDueCifre = testo.size() > 2 && (testo[2] == ':' || testo[2] == '.');
    const std::size_t cifreOre = CifreOreOltreTre(testo).value_or(oreDueCifre ? 2 : 3);
    const std::string_view ore = Pezzo(testo, 0, cifreOre);
    const std::string_view minuti = Pezzo(testo, cifreOre + 1, 2);
    const std::string_view secondi = Pezzo(testo, cifreOre + 4, 2);
    tempo_.Ore = A16(ValoreNumerico(ore));
    tempo_.Minuti = A16(ValoreNumerico(minuti));
    tempo_.Secondi = A16(ValoreNumerico(secondi));
    testoTempo_ = std::string(ore) + "." + std::string(minuti) + "." + std::string(secondi);
}

} // namespace veltricanto
