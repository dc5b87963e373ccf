#include "stats/VisteStatistiche.h"

#include "calllog/VistaRegistro.h"
#include "common/FormeTesto.h"
#include "common/Orologio.h"
#include "common/ValoreNumerico.h"
#include "stats/CampiRecord.h"
#include "stats/Ricerca.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace veltricanto {

namespace {

constexpr int UltimoAnnoElencato = 2020;

constexpr int ColonneGiornaliere = 6;
constexpr int RigheGiornaliereIniziali = 2;
constexpr std::array<std::string_view, ColonneGiornaliere> IntestazioniGiornaliere = {
    "Numero", "Ora Inizio", "Ora Fine", "Durata", "Scatti", "Costo"};
// Width of columns 1 to 5; column 0 keeps the grid's default.
constexpr std::array<double, ColonneGiornaliere - 1> LarghezzeGiornaliere = {1050, 1050, 1100, 650, 1300};
constexpr int PrimaColonnaGiornalieraADestra = 4;

constexpr int ColonneMensili = 5;
constexpr int RigheMensili = 35;
constexpr std::array<std::string_view, ColonneMensili> IntestazioniMensili = {
    "Giorno", "Tempo Giornaliero", "N° Chiamate ", "Tot. Scatti ", "Costo Tot. "};
constexpr std::array<double, ColonneMensili - 1> LarghezzeMensili = {1650, 1160, 1160, 1160};
constexpr int PrimaColonnaMensileADestra = 2;
constexpr int RigaTotale = 33;
constexpr int RigaMedia = 34;

constexpr int ColonnaOre = 3;
constexpr int ColonnaScatti = 4;
constexpr int ColonnaCosto = 5;

// The selectors only ever hold digits; anything else, or a number too long to be a date's, names no day.
std::optional<long> NumeroScelto(std::string_view testo, long minimo, long massimo) {
    const std::string_view cifre = SenzaBlanchi(testo);
    if (cifre.empty() || cifre.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const double valore = ValoreNumerico(cifre);
    if (valore < minimo || valore > massimo) {
        return std::nullopt;
    }
    return static_cast<long>(valore);
}

std::optional<long> NumeroMese(std::string_view nome) {
    const auto trovato = std::find(NomiMesi.begin(), NomiMesi.end(), nome);
    if (trovato == NomiMesi.end()) {
        return std::nullopt;
    }
    return static_cast<long>(trovato - NomiMesi.begin()) + 1;
}

// "yyyy/mm/dd" of the chosen day, or nothing when the selectors do not name a day of the calendar.
std::optional<std::string> TestoGiorno(const GiornoScelto& scelto) {
    const std::optional<long> mese = NumeroMese(scelto.mese);
    const std::optional<long> anno = NumeroScelto(scelto.anno, 1, 9999);
    if (!mese || !anno) {
        return std::nullopt;
    }
    const std::optional<long> giorno =
        NumeroScelto(scelto.giorno, 1, GiorniDelMese(static_cast<int>(*mese), static_cast<int>(*anno)));
    if (!giorno) {
        return std::nullopt;
    }
    DataOra data;
    data.anno = static_cast<int>(*anno);
    data.mese = static_cast<int>(*mese);
    data.giorno = static_cast<int>(*giorno);
    return DataRegistro(data);
}

void ScriviSomme(Griglia& griglia, int riga, const SommeChiamate& somme, char separatoreDecimale) {
    griglia.ImpostaTesto(riga, 1, somme.durata.Testo());
    griglia.ImpostaTesto(riga, 2, TestoIntero(somme.chiamate));
    griglia.ImpostaTesto(riga, 3, TestoIntero(somme.scatti));
    griglia.ImpostaTesto(riga, 4, TestoSemplice(somme.costo, separatoreDecimale));
}

void ScriviMedie(Griglia& griglia, const SommeChiamate& mese, long giorni, char separatoreDecimale) {
    griglia.ImpostaTesto(RigaMedia, 1, DurataMedia(mese.durata, giorni).Testo());

    // Counts and pulses are averaged in single precision and the cost in double, which decides the last
    // decimal shown in a few cases.
    const auto giorniFloat = static_cast<float>(giorni);
    griglia.ImpostaTesto(
        RigaMedia, 2,
        FormatoNumerico(static_cast<float>(mese.chiamate) / giorniFloat, "###.##", separatoreDecimale));
    griglia.ImpostaTesto(
        RigaMedia, 3,
        FormatoNumerico(static_cast<float>(mese.scatti) / giorniFloat, "###.##", separatoreDecimale));
    griglia.ImpostaTesto(RigaMedia, 4,
                         FormatoNumerico(mese.costo / giorni, "#######.##", separatoreDecimale));
}

} // namespace

std::optional<std::string> MeseDelRegistro(const MeseScelto& scelto) {
    const std::optional<long> mese = NumeroMese(scelto.mese);
    const std::optional<long> anno = NumeroScelto(scelto.anno, 1, 9999);
    if (!mese || !anno) {
        return std::nullopt;
    }
    DataOra data;
    data.anno = static_cast<int>(*anno);
    data.mese = static_cast<int>(*mese);
    return DataRegistro(data).substr(0, 7);
}

std::vector<std::string> ElencoGiorni() {
    std::vector<std::string> giorni;
    for (long giorno = 1; giorno <= 31; ++giorno) {
        giorni.push_back(TestoIntero(giorno));
    }
    return giorni;
}

std::vector<std::string> ElencoAnni(int annoCorrente) {
    std::vector<std::string> anni;
    for (int anno = PrimoAnnoStatistiche; anno <= std::max(UltimoAnnoElencato, annoCorrente); ++anno) {
        anni.push_back(TestoIntero(anno));
    }
    return anni;
}

Griglia NuovaGrigliaGiornaliera() {
    Griglia griglia(ColonneGiornaliere, RigheGiornaliereIniziali);
    for (int colonna = 0; colonna < ColonneGiornaliere; ++colonna) {
        griglia.ImpostaTesto(0, colonna,
                             std::string(IntestazioniGiornaliere[static_cast<std::size_t>(colonna)]));
        if (colonna >= 1) {
            griglia.ImpostaLarghezzaColonna(colonna,
                                            LarghezzeGiornaliere[static_cast<std::size_t>(colonna - 1)]);
        }
        if (colonna >= PrimaColonnaGiornalieraADestra) {
            griglia.ImpostaAllineamento(colonna, Allineamento::Destra);
        }
    }
    return griglia;
}

Griglia NuovaGrigliaMensile() {
    Griglia griglia(ColonneMensili, RigheMensili);
    for (int colonna = 0; colonna < ColonneMensili; ++colonna) {
        griglia.ImpostaTesto(0, colonna, std::string(IntestazioniMensili[static_cast<std::size_t>(colonna)]));
        if (colonna >= 1) {
            griglia.ImpostaLarghezzaColonna(colonna, LarghezzeMensili[static_cast<std::size_t>(colonna - 1)]);
        }
        if (colonna >= PrimaColonnaMensileADestra) {
            griglia.ImpostaAllineamento(colonna, Allineamento::Destra);
        }
    }
    for (int giorno = 1; giorno <= 31; ++giorno) {
        griglia.ImpostaTesto(giorno, 0, TestoIntero(giorno));
    }
    griglia.ImpostaTesto(RigaTotale, 0, "Totale");
    griglia.ImpostaTesto(RigaMedia, 0, "Media");
    return griglia;
}

void LeggiDatabase1(VistaRegistro& registro, Griglia& griglia, const GiornoScelto& scelto,
                    char separatoreDecimale) {
    griglia.ImpostaRighe(RigheGiornaliereIniziali);
    for (int colonna = 0; colonna < ColonneGiornaliere; ++colonna) {
        griglia.ImpostaTesto(1, colonna, {});
    }

    DurataSommata durata;
    long long scatti = 0;
    double costo = 0;

    const std::optional<std::string> cercato = TestoGiorno(scelto);
    int riga = 1;
    if (cercato) {
        PerOgniChiamata(registro, *cercato, [&](long, const RecordChiamata& record) {
            griglia.ImpostaTesto(riga, 0, TestoIntero(riga));
            griglia.ImpostaTesto(riga, 1, FormatoOrario(record.OraInizioRec));
            griglia.ImpostaTesto(riga, 2, FormatoOrario(record.OraFineRec));
            const std::string testoDurata = FormatoOrario(record.DurataRec);
            griglia.ImpostaTesto(riga, ColonnaOre, testoDurata);
            // Summed from the shown text, so a time written without leading zeros ("9.05.03") adds up as
            // shown.
            AggiungiDurata(durata, testoDurata);
            griglia.ImpostaTesto(riga, ColonnaScatti, TestoIntero(record.ScattiRec));
            griglia.ImpostaTesto(riga, ColonnaCosto, TestoSemplice(record.CostoRec, separatoreDecimale));
            scatti += record.ScattiRec;
            costo += record.CostoRec;

            ++riga;
            // One row ahead of the counter: the row under the last call stays empty.
            if (riga >= griglia.Righe()) {
                griglia.ImpostaRighe(riga + 1);
            }
        });
    }

    griglia.ImpostaRighe(griglia.Righe() + 1);
    const int totale = griglia.Righe() - 1;
    griglia.ImpostaTesto(totale, 0, "Totale");
    griglia.ImpostaTesto(totale, ColonnaOre, durata.Testo());
    griglia.ImpostaTesto(totale, ColonnaScatti, TestoIntero(scatti));
    griglia.ImpostaTesto(totale, ColonnaCosto, TestoSemplice(costo, separatoreDecimale));
}

void LeggiDatabase2(VistaRegistro& registro, Griglia& griglia, const MeseScelto& scelto,
                    char separatoreDecimale) {
    for (int riga = 1; riga <= RigaMedia; ++riga) {
        for (int colonna = 1; colonna < ColonneMensili; ++colonna) {
            griglia.ImpostaTesto(riga, colonna, {});
        }
    }

    SommeChiamate mese;
    long giorni = 0;

    const std::optional<std::string> cercato = MeseDelRegistro(scelto);

    SommeChiamate giorno;
    std::optional<std::string> dataDelGiorno;
    auto chiudiGiorno = [&] {
        ++giorni;
        // A damaged date may name no day of a month: its calls still count in the month, but have no row.
        const long numeroGiorno = NumeroIn(*dataDelGiorno, 8, 2);
        if (numeroGiorno >= 1 && numeroGiorno <= 31) {
            ScriviSomme(griglia, static_cast<int>(numeroGiorno), giorno, separatoreDecimale);
        }
        mese.Aggiungi(giorno);
        giorno = SommeChiamate{};
        dataDelGiorno.reset();
    };

    // A day ends where the date changes, so a day met in two separate runs (a log out of order) has its row
    // written twice, the second run's sums replacing the first's, while the month counts both.
    if (cercato) {
        PerOgniChiamata(registro, *cercato, [&](long, const RecordChiamata& record) {
            if (dataDelGiorno && record.DataRec != *dataDelGiorno) {
                chiudiGiorno();
            }
            dataDelGiorno = record.DataRec;
            giorno.Aggiungi(record);
        });
    }
    if (dataDelGiorno) {
        chiudiGiorno();
    }

    ScriviSomme(griglia, RigaTotale, mese, separatoreDecimale);
    if (giorni >= 1) {
        ScriviMedie(griglia, mese, giorni, separatoreDecimale);
    }
}

} // namespace veltricanto
