#!/usr/bin/env bash
# Brings the translations in translations/ up to date with the sources: every text marked for translation
# (tr(), QCoreApplication::translate, and the cores' Traduci and TESTO_TRADUCIBILE) is added, unfinished, for
# Qt Linguist or an editor to translate; texts no longer in the sources go. The windows' texts go to
# veltricanto_en.ts, the log reader's own to veltricanto-registro_en.ts. The build fails while one is left
# unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate-qt6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
elenchi=$(mktemp -d)
trap 'rm -rf "$elenchi"' EXIT
traduzioni=("$PWD"/translations/*.ts)
IFS=';'
cmake -DLUPDATE="$lupdate" -DSORGENTI="$PWD/src" -DCOPIA="$elenchi" -DAGGIORNA=ON "-DTS=${traduzioni[*]}" \
  -P cmake/ControllaTraduzioniAggiornate.cmake
