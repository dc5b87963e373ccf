#include "logtool/UscitaJson.h"

#include "calllog/CampiRegistro.h"
#include "common/FormeTesto.h"
#include "logtool/FormatiRegistro.h"
#include "stats/Riepiloghi.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <ostream>

namespace veltricanto {

namespace {

// The largest integer a double holds exactly: up to it an integral number is written as an integer.
constexpr double InteroEsatto = 9007199254740992.0;

void AggiungiIntero(std::string& json, long long numero) {
    char cifre[24];
    json.append(cifre, std::to_chars(cifre, cifre + sizeof cifre, numero).ptr);
}

void AggiungiTestoONull(std::string& json, const std::optional<std::string>& testo) {
    if (testo)
        AggiungiTestoJson(json, *testo);
    else
        json += "null";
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
    // The shortest digits, written positionally or with an exponent, whichever is shorter (positionally
    // when both are as long): 302.26, 1e-07, 1e+16, 123456789012345680.
    char scientifica[32];
    const auto esito = std::to_chars(scientifica, scientifica + sizeof scientifica, std::fabs(numero),
                                     std::chars_format::scientific);
    const std::string_view testo(scientifica, static_cast<std::size_t>(esito.ptr - scientifica));
    const std::size_t posizioneE = testo.find('e');
    std::string cifre;
    for (std::size_t i = 0; i < posizioneE; ++i)
        if (testo[i] != '.')
            cifre += testo[i];
    int esponente = 0;
    const char* inizioEsponente = scientifica + posizioneE + 1;
    std::from_chars(inizioEsponente + (*inizioEsponente == '+' ? 1 : 0), esito.ptr, esponente);
    const auto numeroCifre = static_cast<int>(cifre.size());
    const int puntoDopo = esponente + 1; // digits before the decimal point
    const int lunghezzaPosizionale = puntoDopo <= 0 ? 2 - puntoDopo + numeroCifre
                                                    : (puntoDopo < numeroCifre ? numeroCifre + 1 : puntoDopo);
    const int cifreEsponente = std::abs(esponente) >= 100 ? 3 : 2;
    const int lunghezzaEsponenziale = numeroCifre + (numeroCifre > 1 ? 1 : 0) + 2 + cifreEsponente;

    if (numero < 0)
        json += '-';
    if (lunghezzaPosizionale <= lunghezzaEsponenziale) {
        if (puntoDopo <= 0) {
            json += "0.";
            json.append(static_cast<std::size_t>(-puntoDopo), '0');
            json += cifre;
        } else if (puntoDopo < numeroCifre) {
            json.append(cifre, 0, static_cast<std::size_t>(puntoDopo));
            json += '.';
            json.append(cifre, static_cast<std::size_t>(puntoDopo));
        } else {
            json += cifre;
            json.append(static_cast<std::size_t>(puntoDopo - numeroCifre), '0');
        }
        return;
    }
    json += cifre[0];
    if (numeroCifre > 1) {
        json += '.';
        json.append(cifre, 1);
    }
    json += esponente < 0 ? "e-" : "e+";
    if (std::abs(esponente) < 10)
        json += '0';
    AggiungiIntero(json, std::abs(esponente));
}

void AggiungiTestoJson(std::string& json, std::string_view testo) {
    static constexpr char Esadecimali[] = "0123456789abcdef";
    json += '"';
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

void ScriviElencoJson(VistaRegistro& registro, std::string_view periodo, std::ostream& uscita) {
    bool primo = true;
    std::string riga;
    uscita << '[';
    PerOgniChiamataLetta(registro, periodo, [&](const ChiamataLetta& c) {
        riga = primo ? "\n" : ",\n";
        primo = false;
        riga += "{\"costo\":";
        AggiungiNumeroJson(riga, c.costo);
        riga += ",\"data\":";
        AggiungiTestoONull(riga, c.giorno ? std::optional(c.giorno->Iso()) : std::nullopt);
        riga += ",\"durata\":";
        AggiungiTestoONull(riga, c.secondi ? std::optional(DurataIso(*c.secondi)) : std::nullopt);
        riga += ",\"ora_fine\":";
        AggiungiTestoONull(riga, c.oraFine ? std::optional(c.oraFine->Iso()) : std::nullopt);
        riga += ",\"ora_inizio\":";
        AggiungiTestoONull(riga, c.oraInizio ? std::optional(c.oraInizio->Iso()) : std::nullopt);
        riga += ",\"record\":";
        AggiungiIntero(riga, c.record);
        riga += ",\"scatti\":";
        AggiungiIntero(riga, c.scatti);
        riga += ",\"secondi\":";
        if (c.secondi)
            AggiungiIntero(riga, *c.secondi);
        else
            riga += "null";
        riga += '}';
        uscita.write(riga.data(), static_cast<std::streamsize>(riga.size()));
    });
    uscita << (primo ? "]\n" : "\n]\n");
}

void ScriviMeseJson(const MeseCalendario& mese, const RiepilogoMese& riepilogo, std::ostream& uscita) {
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
    AggiungiTestoJson(json, DataChiamata{mese.anno, mese.mese, 1}.Iso().substr(0, 7));
    json += ",\n";
    Chiave(json, 4, "totale");
    json += "{\n";
    SommeJson(json, 8, riepilogo.totale, std::nullopt);
    json += "    }\n}\n";
    uscita << json;
}

} // namespace veltricanto
