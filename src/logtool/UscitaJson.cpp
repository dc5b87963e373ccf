#include "logtool/UscitaJson.h"

#include "calllog/CampiRegistro.h"
#include "common/FormeTesto.h"
#include "logtool/FormatiRegistro.h"
#include "logtool/UscitaAPezzi.h"
#include "stats/Riepiloghi.h"
#include "stats/StimaMese.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>

namespace veltricanto {

namespace {

// The largest integer a double holds exactly: up to it an integral number is written as an integer.
constexpr double InteroEsatto = 9007199254740992.0;

void AggiungiIntero(std::string& json, long long numero) {
    char cifre[24];
    const char* fine = std::to_chars(cifre, cifre + sizeof cifre, numero).ptr;
    json.append(cifre, static_cast<std::size_t>(fine - cifre));
}

// The key and the ISO form of what a record may not hold, or null; `chiave` ends with the string's opening
// quote, left out before null. Digits, '-', ':' and letters: nothing to escape.
template <class Campo, class Iso>
void AggiungiIsoONull(std::string& json, std::string_view chiave, const std::optional<Campo>& campo,
                      Iso iso) {
    if (campo) {
        json += chiave;
        iso(json, *campo);
        json += '"';
    } else {
        json += chiave.substr(0, chiave.size() - 1);
        json += "null";
    }
}

// A key and its value at `rientro` spaces, in the indented form.
void Chiave(std::string& json, int rientro, std::string_view chiave) {
    json.append(static_cast<std::size_t>(rientro), ' ');
    AggiungiTestoJson(json, chiave);
    json += ": ";
}

// The fields of a day, of the total and of the average, in the order of their keys; `giorno` only for a
// day.
void ValoriJson(std::string& json, int rientro, double chiamate, double costo, const DurataSommata& durata,
                std::optional<long> giorno, double scatti) {
    const std::string chiusura = ",\n";
    Chiave(json, rientro, "chiamate");
    AggiungiNumeroJson(json, chiamate);
    json += chiusura;
    Chiave(json, rientro, "costo");
    AggiungiNumeroJson(json, costo);
    json += chiusura;
    Chiave(json, rientro, "durata");
    AggiungiTestoJson(json, DurataIso(static_cast<long>(durata.InSecondi())));
    json += chiusura;
    if (giorno) {
        Chiave(json, rientro, "giorno");
        AggiungiIntero(json, *giorno);
        json += chiusura;
    }
    Chiave(json, rientro, "scatti");
    AggiungiNumeroJson(json, scatti);
    json += chiusura;
    Chiave(json, rientro, "secondi");
    AggiungiNumeroJson(json, static_cast<double>(durata.InSecondi()));
    json += chiusura;
    Chiave(json, rientro, "tempo");
    AggiungiTestoJson(json, durata.Testo());
    json += '\n';
}

// Sums as the monthly view shows them: the cost to 15 significant digits.
void SommeJson(std::string& json, int rientro, const SommeChiamate& somme, std::optional<long> giorno) {
    ValoriJson(json, rientro, static_cast<double>(somme.chiamate), ArrotondaCifreSignificative(somme.costo),
               somme.durata, giorno, static_cast<double>(somme.scatti));
}

} // namespace

void AggiungiNumeroJson(std::string& json, double numero) {
    if (!std::isfinite(numero)) {
        json += "null";
        return;
    }
    if (numero == std::trunc(numero) && std::fabs(numero) <= InteroEsatto) {
        AggiungiIntero(json, static_cast<long long>(numero));
        return;
    }
    // The shortest digits that read back as the number, positionally or with an exponent, whichever is
    // shorter (positionally when both are as long): 302.26, 1e-07, 1e+16, 123456789012345680.
    char testo[32];
    if (std::fabs(numero) < InteroEsatto) {
        const char* fine = std::to_chars(testo, testo + sizeof testo, numero).ptr;
        json.append(testo, static_cast<std::size_t>(fine - testo));
        return;
    }
    // Beyond the exact integers the standard writes every digit of the binary value positionally; Qt writes
    // the shortest digits and zeros after them.
    const char* fine = std::to_chars(testo, testo + sizeof testo, numero, std::chars_format::scientific).ptr;
    const std::string_view scientifica(testo, static_cast<std::size_t>(fine - testo));
    const std::size_t posizioneE = scientifica.find('e');
    int esponente = 0;
    std::from_chars(testo + posizioneE + 2, fine, esponente); // past "e+": the exponent is positive here
    std::string cifre;
    for (const char carattere : scientifica.substr(0, posizioneE))
        if (carattere != '.' && carattere != '-')
            cifre += carattere;
    const auto lunghezzaPosizionale = static_cast<std::size_t>(esponente) + 1;
    if (lunghezzaPosizionale > scientifica.size() - (numero < 0 ? 1 : 0)) {
        json += scientifica;
        return;
    }
    if (numero < 0)
        json += '-';
    json += cifre;
    json.append(lunghezzaPosizionale - cifre.size(), '0');
}

void AggiungiTestoJson(std::string& json, std::string_view testo) {
    static constexpr char Esadecimali[] = "0123456789abcdef";
    json += '"';
    // Dates, times and durations need nothing escaped: copied whole.
    if (std::all_of(testo.begin(), testo.end(), [](char carattere) {
            return static_cast<unsigned char>(carattere) >= 0x20 && carattere != '"' && carattere != '\\';
        })) {
        json += testo;
        json += '"';
        return;
    }
    for (const char carattere : testo) {
        switch (carattere) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\f':
            json += "\\f";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(carattere) < 0x20) {
                json += "\\u00";
                json += Esadecimali[static_cast<unsigned char>(carattere) >> 4];
                json += Esadecimali[static_cast<unsigned char>(carattere) & 0xF];
            } else {
                json += carattere;
            }
        }
    }
    json += '"';
}

void ScriviElencoJson(VistaRegistro& registro, std::string_view periodo, std::ostream& uscitaStandard,
                      const OgniRecordLetto& letto) {
    UscitaAPezzi uscita(uscitaStandard);
    std::string& riga = uscita.Testo();
    bool primo = true;
    riga += '[';
    PerOgniRecordLetto(registro, periodo, [&](const RecordChiamata& record, const ChiamataLetta& c) {
        if (letto)
            letto(record, c);
        // Each object closed with the comma before the next.
        riga += primo ? "\n{\"costo\":" : "},\n{\"costo\":";
        primo = false;
        AggiungiNumeroJson(riga, c.costo);
        const auto iso = [](std::string& json, const auto& campo) { AggiungiIso(json, campo); };
        AggiungiIsoONull(riga, ",\"data\":\"", c.giorno, iso);
        AggiungiIsoONull(riga, ",\"durata\":\"", c.secondi, AggiungiDurataIso);
        AggiungiIsoONull(riga, ",\"ora_fine\":\"", c.oraFine, iso);
        AggiungiIsoONull(riga, ",\"ora_inizio\":\"", c.oraInizio, iso);
        riga += ",\"record\":";
        AggiungiIntero(riga, c.record);
        riga += ",\"scatti\":";
        AggiungiIntero(riga, c.scatti);
        riga += ",\"secondi\":";
        if (c.secondi)
            AggiungiIntero(riga, *c.secondi);
        else
            riga += "null";
        uscita.Riga();
    });
    riga += primo ? "]\n" : "}\n]\n";
}

void ScriviMeseJson(const MeseCalendario& mese, const RiepilogoMese& riepilogo,
                    const std::optional<double>& stima, std::ostream& uscita) {
    std::string json = "{\n";
    Chiave(json, 4, "giorni");
    json += "[\n";
    const std::array<const GiornoDelMese*, 32> giorni = RigheDeiGiorni(riepilogo);
    bool primo = true;
    for (std::size_t giorno = 1; giorno <= 31; ++giorno) {
        if (giorni[giorno] == nullptr)
            continue;
        json += primo ? "        {\n" : ",\n        {\n";
        primo = false;
        SommeJson(json, 12, giorni[giorno]->somme, static_cast<long>(giorno));
        json += "        }";
    }
    // An empty array as Qt writes it, its bracket on a line of its own.
    json += primo ? "    ],\n" : "\n    ],\n";
    Chiave(json, 4, "media");
    if (riepilogo.medie) {
        // As the view shows them: to two decimals.
        const MedieMese& medie = *riepilogo.medie;
        json += "{\n";
        ValoriJson(json, 8, ArrotondaDecimali(medie.chiamate, 2), ArrotondaDecimali(medie.costo, 2),
                   medie.durata, std::nullopt, ArrotondaDecimali(medie.scatti, 2));
        json += "    },\n";
    } else {
        json += "null,\n";
    }
    Chiave(json, 4, "mese");
    AggiungiTestoJson(json, TestoIso(mese.Primo()).substr(0, 7));
    json += ",\n";
    Chiave(json, 4, "stima");
    if (stima)
        AggiungiNumeroJson(json, StimaInLire(*stima));
    else
        json += "null";
    json += ",\n";
    Chiave(json, 4, "totale");
    json += "{\n";
    SommeJson(json, 8, riepilogo.totale, std::nullopt);
    json += "    }\n}\n";
    uscita << json;
}

} // namespace veltricanto
