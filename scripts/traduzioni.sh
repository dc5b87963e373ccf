#!/usr/bin/env bash
# Brings the translations in translations/ up to date with the sources: every text marked for translation
# (tr(), QCoreApplication::translate, and the cores' Traduci and TESTO_TRADUCIBILE) is added, unfinished, for
# Qt Linguist or an editor to translate; texts no longer in the sources go. The build fails while one is left
# unfinished.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate-qt6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for ts in translations/*.ts; do
  "$lupdate" -I src -locations none -no-obsolete -source-language it \
    -tr-function-alias translate+=Traduci,QT_TRANSLATE_NOOP+=TESTO_TRADUCIBILE src -ts "$ts"
done
