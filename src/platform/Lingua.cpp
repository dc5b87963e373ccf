/*
 * Chooses between Italian and English from the environment's language settings. LinguaDelSistema
 * passes the process's variables to LinguaDallAmbiente, which takes them through a function so
 * that other values can stand in for them. Each value is matched by its language code, and Italian
 * is the answer when nothing decides.
 */
#include "platform/Lingua.h"

#include <cstdlib>

namespace veltricanto {

namespace {

// "en", "en_GB.UTF-8", "en-US" and "en@quot" are English; "eng" or "english" are not a language code.
bool Nomina(std::string_view valore, std::string_view codice) {
    // substr stops at the end of a shorter value, so "e" simply differs from "en".
    if (valore.substr(0, codice.size()) != codice)
        return false;
    return valore.size() == codice.size() || valore[codice.size()] == '_' || valore[codice.size()] == '-' ||
           valore[codice.size()] == '.' || valore[codice.size()] == '@';
}

std::optional<Lingua> LinguaNominata(std::string_view valore) {
    if (Nomina(valore, "en"))
        return Lingua::Inglese;
    if (Nomina(valore, "it"))
        return Lingua::Italiano;
    return std::nullopt;
}

} // namespace

Lingua LinguaDallAmbiente(const LetturaAmbiente& ambiente, std::string_view linguaSistema) {
    if (const std::optional<std::string> lista = ambiente("LANGUAGE"); lista && !lista->empty()) {
        std::string_view resto = *lista;
        while (!resto.empty()) {
            const std::size_t fine = resto.find(':');
            // Entries naming neither language are passed over: "fr:en:it" gives English.
            if (const std::optional<Lingua> lingua = LinguaNominata(resto.substr(0, fine)))
                return *lingua;
            // Without a further colon the rest becomes empty, which ends the loop after the last
            // entry.
            resto = fine == std::string_view::npos ? std::string_view{} : resto.substr(fine + 1);
        }
    }
    for (const char* variabile : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Here the first non-empty variable decides even if it names neither language: LC_ALL=C
        // gives Italian although LANG is en_GB.
        if (const std::optional<std::string> valore = ambiente(variabile); valore && !valore->empty())
            return LinguaNominata(*valore).value_or(Lingua::Italiano);
    }
    return LinguaNominata(linguaSistema).value_or(Lingua::Italiano);
}

Lingua LinguaDelSistema(std::string_view linguaSistema) {
    return LinguaDallAmbiente(
        [](const char* nome) -> std::optional<std::string> {
            const char* valore = std::getenv(nome);
            if (!valore)
                return std::nullopt;
            return std::string(valore);
        },
        linguaSistema);
}

} // namespace veltricanto
