#!/usr/bin/env bash
# Installs what is missing and configures build/, the one build folder of scripts/run and scripts/test: the same
# options for both, so neither builds again what the other has built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dipendenze.sh
cmake -S . -B build -DVELTRICANTO_WERROR=ON -DVELTRICANTO_TESTS=ON -DVELTRICANTO_BENCH=ON -DVELTRICANTO_QT=ON
