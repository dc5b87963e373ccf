#include "logtool/FormatiRegistro.h"

#include "calllog/CampiRegistro.h"
#include "calllog/RecordChiamata.h"
#include "common/FormeTesto.h"
#include "common/ValoreNumerico.h"
#include "stats/Griglia.h"
#include "stats/Ricerca.h"
#include "stats/VisteStatistiche.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <ostream>

namespace veltricanto {

namespace {

// RFC 4180 ends every line with CR LF.
constexpr std::string_view FineRigaCsv = "\r\n";

// Characters on screen: the bytes of UTF-8 that do not continue a character ("N°" is two).
std::size_t Larghezza(std::string_view testo) {
    return static_cast<std::size_t>(std::count_if(testo.begin(), testo.end(), [](char carattere) {
        return (static_cast<unsigned char>(carattere) & 0xC0) != 0x80;
    }));
}

std::string Riempimento(std::string_view testo, std::size_t larghezza) {
    return std::string(Larghezza(testo) < larghezza ? larghezza - Larghezza(testo) : 0, ' ');
}

void Allinea(std::ostream& uscita, std::string_view testo, std::size_t larghezza, bool aDestra) {
    const std::string riempimento = Riempimento(testo, larghezza);
    if (aDestra)
        uscita << riempimento << testo;
    else
        uscita << testo << riempimento;
}

struct Colonna {
    std::string_view titolo;
    std::size_t larghezza;
    bool aDestra;
};

constexpr std::array<Colonna, 7> ColonneElenco = {{{"Record", 6, true},
                                                   {"Data", 10, false},
                                                   {"Ora Inizio", 10, false},
                                                   {"Ora Fine", 8, false},
                                                   {"Durata", 8, false},
                                                   {"Scatti", 6, true},
                                                   {"Costo", 12, true}}};

void RigaAllineata(std::ostream& uscita, const std::array<std::string, ColonneElenco.size()>& celle) {
    for (std::size_t colonna = 0; colonna < ColonneElenco.size(); ++colonna) {
        if (colonna > 0)
            uscita << "  ";
        Allinea(uscita, celle[colonna], ColonneElenco[colonna].larghezza, ColonneElenco[colonna].aDestra);
    }
    uscita << '\n';
}

// "123:07:09" in seconds.
long long SecondiDiTempo(std::string_view tempo) {
    long long secondi = 0;
    long long parte = 0;
    for (const char carattere : tempo) {
        if (carattere == ':') {
            secondi = (secondi + parte) * 60;
            parte = 0;
        } else if (carattere >= '0' && carattere <= '9') {
            parte = parte * 10 + (carattere - '0');
        }
    }
    return secondi + parte;
}

Griglia GrigliaDelMese(VistaRegistro& registro, std::string_view mese, char separatoreDecimale) {
    Griglia griglia = NuovaGrigliaMensile();
    const std::optional<DataChiamata> primo = LeggiDataRecord(std::string(mese) + "/01");
    LeggiDatabase2(griglia,
                   RiepilogaMese(registro, primo ? std::optional<MeseCalendario>({primo->anno, primo->mese})
                                                 : std::nullopt),
                   separatoreDecimale);
    return griglia;
}

void AggiungiCampoCsv(std::string& riga, std::string_view testo) {
    const auto speciale = [](char carattere) {
        return carattere == ',' || carattere == '"' || carattere == '\r' || carattere == '\n';
    };
    if (std::none_of(testo.begin(), testo.end(), speciale)) {
        riga += testo;
        return;
    }
    riga += '"';
    for (const char carattere : testo) {
        if (carattere == '"')
            riga += '"';
        riga += carattere;
    }
    riga += '"';
}

void AggiungiNumero(std::string& riga, long long numero) {
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, numero).ptr;
    riga.append(cifre, fine);
}

} // namespace

std::string CampoCsv(std::string_view testo) {
    std::string campo;
    AggiungiCampoCsv(campo, testo);
    return campo;
}

ChiamataElencata Elencata(long numero, const RecordChiamata& record) {
    ChiamataElencata chiamata;
    chiamata.record = numero;
    if (const auto data = LeggiDataRecord(record.DataRec))
        chiamata.data = data->Iso();
    chiamata.testoData = TestoLeggibile(record.DataRec);
    if (const auto inizio = LeggiOraRecord(record.OraInizioRec))
        chiamata.inizio = inizio->Iso();
    if (const auto fine = LeggiOraRecord(record.OraFineRec))
        chiamata.fine = fine->Iso();
    chiamata.testoInizio = FormatoOrario(record.OraInizioRec);
    chiamata.testoFine = FormatoOrario(record.OraFineRec);
    chiamata.testoDurata = FormatoOrario(record.DurataRec);
    chiamata.secondi = LeggiDurataRecord(record.DurataRec).value_or(-1);
    chiamata.scatti = record.ScattiRec;
    chiamata.costo = record.CostoRec;
    return chiamata;
}

void ScriviElencoTesto(VistaRegistro& registro, std::string_view periodo, char separatoreDecimale,
                       std::ostream& uscita) {
    std::array<std::string, ColonneElenco.size()> celle;
    std::transform(ColonneElenco.begin(), ColonneElenco.end(), celle.begin(),
                   [](const Colonna& colonna) { return std::string(colonna.titolo); });
    RigaAllineata(uscita, celle);

    DurataSommata durata;
    long long scatti = 0;
    double costo = 0;
    PerOgniChiamata(registro, periodo, [&](long numero, const RecordChiamata& record) {
        const ChiamataElencata chiamata = Elencata(numero, record);
        RigaAllineata(uscita, {TestoIntero(numero), chiamata.testoData, chiamata.testoInizio,
                               chiamata.testoFine, chiamata.testoDurata, TestoIntero(chiamata.scatti),
                               TestoSemplice(chiamata.costo, separatoreDecimale)});
        // Summed from the shown text, as the daily view sums it.
        const TempoLetto mostrata = LeggiTempo(record.DurataRec);
        durata.Aggiungi(static_cast<long>(mostrata.ore), mostrata.minuti, mostrata.secondi);
        scatti += chiamata.scatti;
        costo += chiamata.costo;
    });
    RigaAllineata(uscita, {"Totale", "", "", "", durata.Testo(), TestoIntero(scatti),
                           TestoSemplice(costo, separatoreDecimale)});
}

void ScriviElencoCsv(VistaRegistro& registro, std::string_view periodo, std::ostream& uscita) {
    uscita << "record,data,ora_inizio,ora_fine,durata,secondi,scatti,costo" << FineRigaCsv;
    // Each line is made in one buffer and written whole, from the record's fields rather than through
    // Elencata (which also makes the JSON's times): a full log is 32766 lines, and this is the form a
    // spreadsheet reads.
    std::string riga;
    PerOgniChiamata(registro, periodo, [&](long numero, const RecordChiamata& record) {
        riga.clear();
        AggiungiNumero(riga, numero);
        riga += ',';
        if (const auto data = LeggiDataRecord(record.DataRec))
            riga += data->Iso();
        else
            AggiungiCampoCsv(riga, TestoLeggibile(record.DataRec));
        for (const std::string* orario : {&record.OraInizioRec, &record.OraFineRec, &record.DurataRec}) {
            riga += ',';
            AggiungiCampoCsv(riga, FormatoOrario(*orario));
        }
        riga += ',';
        if (const auto secondi = LeggiDurataRecord(record.DurataRec))
            AggiungiNumero(riga, *secondi);
        riga += ',';
        AggiungiNumero(riga, record.ScattiRec);
        riga += ',';
        riga += TestoSemplice(record.CostoRec, '.');
        riga += FineRigaCsv;
        uscita.write(riga.data(), static_cast<std::streamsize>(riga.size()));
    });
}

std::vector<RigaMese> RigheMese(VistaRegistro& registro, std::string_view mese) {
    // Written with '.', which ValoreNumerico reads back whatever the locale.
    const Griglia griglia = GrigliaDelMese(registro, mese, '.');
    std::vector<RigaMese> righe;
    for (int riga = 1; riga < griglia.Righe(); ++riga) {
        // Days without calls are empty in the grid, and so is "Media" in a month without them.
        if (griglia.Testo(riga, 2).empty())
            continue;
        righe.push_back({griglia.Testo(riga, 0), griglia.Testo(riga, 1),
                         SecondiDiTempo(griglia.Testo(riga, 1)), ValoreNumerico(griglia.Testo(riga, 2)),
                         ValoreNumerico(griglia.Testo(riga, 3)), ValoreNumerico(griglia.Testo(riga, 4))});
    }
    return righe;
}

void ScriviMeseTesto(VistaRegistro& registro, std::string_view mese, char separatoreDecimale,
                     std::ostream& uscita) {
    const Griglia griglia = GrigliaDelMese(registro, mese, separatoreDecimale);
    std::vector<std::size_t> larghezze(static_cast<std::size_t>(griglia.Colonne()), 0);
    for (int riga = 0; riga < griglia.Righe(); ++riga)
        for (int colonna = 0; colonna < griglia.Colonne(); ++colonna)
            larghezze[static_cast<std::size_t>(colonna)] =
                std::max(larghezze[static_cast<std::size_t>(colonna)],
                         Larghezza(SenzaBlanchi(griglia.Testo(riga, colonna))));
    for (int riga = 0; riga < griglia.Righe(); ++riga) {
        std::string linea;
        for (int colonna = 0; colonna < griglia.Colonne(); ++colonna) {
            const std::string_view testo = SenzaBlanchi(griglia.Testo(riga, colonna));
            const std::string riempimento = Riempimento(testo, larghezze[static_cast<std::size_t>(colonna)]);
            if (colonna > 0)
                linea += "  ";
            // As in the grid: the day column and the times on the left, the counts and the cost on the right.
            linea += griglia.AllineamentoDati(colonna) == Allineamento::Destra
                         ? riempimento + std::string(testo)
                         : std::string(testo) + riempimento;
        }
        linea.erase(linea.find_last_not_of(' ') + 1);
        uscita << linea << '\n';
    }
}

void ScriviMeseCsv(VistaRegistro& registro, std::string_view mese, std::ostream& uscita) {
    uscita << "giorno,tempo,secondi,chiamate,scatti,costo" << FineRigaCsv;
    for (const RigaMese& riga : RigheMese(registro, mese))
        uscita << CampoCsv(riga.etichetta) << ',' << CampoCsv(riga.tempo) << ',' << riga.secondi << ','
               << TestoSemplice(riga.chiamate, '.') << ',' << TestoSemplice(riga.scatti, '.') << ','
               << TestoSemplice(riga.costo, '.') << FineRigaCsv;
}

} // namespace veltricanto
