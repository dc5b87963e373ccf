#!/usr/bin/env python3
"""Makes the log reader's table of translations, plain C++, from .ts files: the reader has no Qt to load a .qm.

tabella-traduzioni.py OUTPUT.cpp FILE.ts...

Every finished entry of every file, sorted by context and Italian text for a binary search. An entry left
unfinished stops the build, as for the windows: its text would stay Italian.
"""
import sys
import xml.etree.ElementTree as ET


def Letterale(testo):
    """A C++ string literal of `testo`'s UTF-8 bytes: printable ASCII as it is, the rest in octal."""
    pezzi = []
    for byte in testo.encode("utf-8"):
        carattere = chr(byte)
        if carattere in '"\\':
            pezzi.append("\\" + carattere)
        elif 0x20 <= byte < 0x7F:
            pezzi.append(carattere)
        else:
            pezzi.append("\\%03o" % byte)
    return '"' + "".join(pezzi) + '"'


def main():
    uscita, file_ts = sys.argv[1], sys.argv[2:]
    voci = {}
    for nome in file_ts:
        incompiute = 0
        for contesto in ET.parse(nome).getroot().iter("context"):
            nome_contesto = contesto.findtext("name", "")
            for messaggio in contesto.iter("message"):
                traduzione = messaggio.find("translation")
                tipo = traduzione.get("type", "") if traduzione is not None else "unfinished"
                if tipo == "unfinished":
                    incompiute += 1
                    continue
                # Texts gone from the sources, and those with a comment, which Traduci never asks for.
                if tipo in ("obsolete", "vanished") or messaggio.find("comment") is not None:
                    continue
                voci[(nome_contesto, messaggio.findtext("source", ""))] = traduzione.text or ""
        if incompiute:
            sys.exit("%s: %d entries not translated (type=\"unfinished\"): translate them with Qt Linguist or "
                     "in the file itself" % (nome, incompiute))
    righe = ["// Made at build time by scripts/tabella-traduzioni.py from %s: not to be edited."
             % ", ".join(n.replace("\\", "/").split("/")[-1] for n in file_ts),
             '#include "logtool/TestiInglesi.h"',
             "",
             "namespace veltricanto {",
             "",
             "namespace {",
             "",
             "constexpr VoceTraduzione Voci[] = {"]
    for (contesto, testo) in sorted(voci, key=lambda chiave: (chiave[0].encode(), chiave[1].encode())):
        righe.append("    {%s, %s, %s}," % (Letterale(contesto), Letterale(testo),
                                          Letterale(voci[(contesto, testo)])))
    righe += ["};", "", "} // namespace", "",
              "std::span<const VoceTraduzione> VociInglesi() {", "    return Voci;", "}", "",
              "} // namespace veltricanto", ""]
    with open(uscita, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(righe))


if __name__ == "__main__":
    main()
