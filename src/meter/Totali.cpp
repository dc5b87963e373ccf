#include "meter/Totali.h"

#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"
#include "settings/ChiaviProfilo.h"
#include "settings/FileProfilo.h"

#include <cctype>

namespace veltricanto {

namespace {

// The total text of TempoTot: a blank and two digits of hours below 100, otherwise their last three digits.
std::string TestoTotale(const TempoContato& tempo) {
    std::string testoOre = tempo.Ore < 100 ? " " + AlmenoDueCifre(tempo.Ore) : TestoIntero(tempo.Ore);
    if (testoOre.size() > 3)
        testoOre = testoOre.substr(testoOre.size() - 3);
    return testoOre + "." + AlmenoDueCifre(tempo.Minuti) + "." + AlmenoDueCifre(tempo.Secondi);
}

// Two-digit years from 70 on are of the 1900s: the program's calls began in the 1990s.
std::string AnnoDaDueCifre(std::string_view anno) {
    const bool cifre = anno.size() == 2 && std::isdigit(static_cast<unsigned char>(anno[0])) &&
                       std::isdigit(static_cast<unsigned char>(anno[1]));
    if (cifre && anno >= "70")
        return "19" + std::string(anno);
    return "20" + std::string(anno);
}

// The cost total shows nothing rather than a bare 0.
std::string CostoMostrato(const std::string& testo) {
    return testo == "0" ? std::string() : testo;
}

// The keys of one step, written to Cost.ini together when the step ends: one replacement of the file, not one
// a key.
class Scritture {
  public:
    explicit Scritture(FileProfilo& profilo) : profilo_(profilo) {}
    void operator()(const chiavi::Chiave& chiave, std::string valore) {
        valori_.push_back({chiave, std::move(valore)});
    }
    std::vector<std::string> Esegui() {
        std::vector<FileProfilo::Valore> valori;
        for (const auto& [chiave, valore] : valori_)
            valori.push_back({chiave.sezione, chiave.nome, valore});
        std::string errore;
        if (profilo_.Scrivi(valori, &errore))
            return {};
        return {std::move(errore)};
    }

  private:
    FileProfilo& profilo_;
    std::vector<std::pair<chiavi::Chiave, std::string>> valori_;
};

} // namespace

std::vector<std::string> Totali::Carica(FileProfilo& profilo, const DataOra& adesso, char separatoreDecimale,
                                        CampiTotali& campi) {
    Scritture scrivi(profilo);
    if (!profilo.Esiste())
        scrivi(chiavi::Dal, DataSalvata(adesso));
    std::vector<std::string> errori = scrivi.Esegui();

    const std::string numero =
        profilo.Leggi(chiavi::Numero.sezione, chiavi::Numero.nome, "", chiavi::Numero.capacita);
    testi_.Chiamate = numero;
    campi[OtherChiamate] = numero;
    chiamateTotali_ = A16(ValoreNumerico(numero));

    CaricaTempo(profilo.Leggi(chiavi::Tempo.sezione, chiavi::Tempo.nome, chiavi::TempoPredefinito,
                              chiavi::Tempo.capacita));
    campi[OtherTempoTotale] = testi_.TempoTot;

    const std::string dal =
        profilo.Leggi(chiavi::Dal.sezione, chiavi::Dal.nome, DataSalvata(adesso), chiavi::Dal.capacita);
    campi[OtherDataTotali] = DataSchermoDaSalvata(dal);
    testi_.Label2_1 = "Totale dal " + campi[OtherDataTotali];

    const std::string costo =
        TestoSemplice(ValoreNumerico(profilo.Leggi(chiavi::Totale.sezione, chiavi::Totale.nome, "",
                                                   chiavi::Totale.capacita)),
                      separatoreDecimale);
    campi[OtherCostoTotale] = costo;
    testi_.CostoTot = CostoMostrato(costo);
    return errori;
}

std::vector<std::string> Totali::Salva(FileProfilo& profilo) const {
    Scritture scrivi(profilo);
    scrivi(chiavi::Tempo, testi_.TempoTot);
    scrivi(chiavi::Totale, testi_.CostoTot);
    scrivi(chiavi::Numero, testi_.Chiamate);
    return scrivi.Esegui();
}

std::vector<std::string> Totali::Azzera(FileProfilo& profilo, const DataOra& adesso, CampiTotali& campi) {
    testi_.TempoTot = "00.00.00";
    testi_.CostoTot.clear();
    testi_.Chiamate.clear();
    chiamateTotali_ = 0;
    tempo_ = {};

    campi[OtherDataTotali] = DataSchermo(adesso);
    testi_.Label2_1 = "Totale dal " + campi[OtherDataTotali];
    CopiaNeiCampi(campi);

    Scritture scrivi(profilo);
    scrivi(chiavi::Tempo, testi_.TempoTot);
    scrivi(chiavi::Dal, DataSalvata(adesso));
    scrivi(chiavi::Totale, testi_.CostoTot);
    scrivi(chiavi::Numero, testi_.Chiamate);
    return scrivi.Esegui();
}

std::vector<std::string> Totali::ScriviCampo(int indice, const std::string& testo, FileProfilo& profilo) {
    Scritture scrivi(profilo);
    switch (indice) {
    case OtherDataTotali:
        scrivi(chiavi::Dal, std::string(Pezzo(testo, 3, 2)) + "-" + std::string(Pezzo(testo, 0, 2)) + "-" +
                                AnnoDaDueCifre(Pezzo(testo, 6, 2)));
        testi_.Label2_1 = "Totale dal " + testo;
        break;
    case OtherTempoTotale:
        scrivi(chiavi::Tempo, testo);
        CaricaTempo(testo);
        break;
    case OtherCostoTotale:
        scrivi(chiavi::Totale, testo);
        testi_.CostoTot = CostoMostrato(testo);
        break;
    case OtherChiamate:
        scrivi(chiavi::Numero, testo);
        testi_.Chiamate = testo;
        chiamateTotali_ = A16(ValoreNumerico(testo));
        break;
    default:
        break;
    }
    return scrivi.Esegui();
}

void Totali::ContaChiamata() {
    chiamateTotali_ = Somma16(chiamateTotali_, 1);
    testi_.Chiamate = TestoIntero(chiamateTotali_);
}

void Totali::Addebita(double importo) {
    testi_.CostoTot = TestoContatore(importo + ValoreNumerico(testi_.CostoTot));
}

void Totali::AggiornaTempo() {
    testi_.TempoTot = TestoTotale(tempo_);
}

void Totali::CopiaNeiCampi(CampiTotali& campi) const {
    campi[OtherTempoTotale] = testi_.TempoTot;
    campi[OtherCostoTotale] = testi_.CostoTot;
    campi[OtherChiamate] = testi_.Chiamate;
}

void Totali::CaricaTempo(const std::string& testo) {
    const bool oreDueCifre = testo.size() > 2 && (testo[2] == ':' || testo[2] == '.');
    const std::string_view ore = oreDueCifre ? Pezzo(testo, 0, 2) : Pezzo(testo, 0, 3);
    const std::string_view minuti = oreDueCifre ? Pezzo(testo, 3, 2) : Pezzo(testo, 4, 2);
    const std::string_view secondi = oreDueCifre ? Pezzo(testo, 6, 2) : Pezzo(testo, 7, 2);
    tempo_.Ore = A16(ValoreNumerico(ore));
    tempo_.Minuti = A16(ValoreNumerico(minuti));
    tempo_.Secondi = A16(ValoreNumerico(secondi));
    testi_.TempoTot = std::string(ore) + "." + std::string(minuti) + "." + std::string(secondi);
}

} // namespace veltricanto
