// The cores' texts in the language of the windows, without Qt: the windows install the translation, the cores
// mark their texts. The files' texts (Cost.ini's sections and keys, the log's fields) are never marked, so
// the files stay the same in every language.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text the windows translate whole where they show it (a call type's name, a month's): the text
// itself, for a table of constants.
#define TESTO_TRADUCIBILE(contesto, testo) testo

namespace veltricanto {

// The translation of `testo` in `contesto`; none installed, or none for that text: `testo` itself.
using Traduttore = std::function<std::string(const char* contesto, const char* testo)>;

// From the windows, at start-up and at each change of language, on the one thread the cores run on.
void ImpostaTraduttore(Traduttore traduttore);

// A text of the cores in the language in use: the Italian as written when there is no translation.
std::string Traduci(const char* contesto, const char* testo);

// A whole sentence filled with its values: %1 to %9 become the first to the ninth value, so a translation may
// put them in the order its language wants. A value is put in as it is (a "%1" inside it stays); a %n with no
// value, and any other %, stay as written.
std::string Componi(std::string_view modello, std::initializer_list<std::string_view> valori);

} // namespace veltricanto
