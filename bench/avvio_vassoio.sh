#!/usr/bin/env bash
# Inside a session bus of its own (dbus-run-session): the program's start-up beside its floor, to the first
# paint, on a desktop without a tray or with the benchmark's own (vassoio_di_prova.py), where the program makes
# its icon after that paint; then the instructions of the program's first 8 seconds, ended by SIGTERM (which
# it ends on as on Quit), the icon's making in them when there is a tray.
#
#   bench/avvio_vassoio.sh senza|con BUILD LAVORO
set -euo pipefail
vassoio=$1 cartella=$2 lavoro=$3
if [ "$vassoio" = con ]; then
  /usr/bin/python3 "$(dirname "$0")/vassoio_di_prova.py" > "$lavoro/vassoio.log" &
  osservatore=$!
  trap 'kill "$osservatore"' EXIT
  for _ in $(seq 50); do
    grep -q pronto "$lavoro/vassoio.log" && break
    sleep 0.1
  done
fi
echo "vassoio: $vassoio"
"$cartella"/bench/avvio_finestra "$cartella"/veltricanto "$cartella"/bench/pavimento_avvio 40 2> /dev/null
programma="$lavoro/vassoio-$vassoio"
mkdir -p "$programma"
cp "$cartella"/veltricanto "$cartella"/veltricanto-*.so "$programma"/
(cd "$programma" && exec valgrind --tool=callgrind --callgrind-out-file="$lavoro/conta-$vassoio" ./veltricanto \
   > /dev/null 2>&1) &
contato=$!
sleep 8
kill -TERM "$contato"
wait "$contato" || true
echo "istruzioni dei primi 8 s: $(sed -n 's/^totals: //p' "$lavoro/conta-$vassoio")"
if [ "$vassoio" = con ]; then
  echo "icone registrate nel vassoio: $(grep -c '^icona' "$lavoro/vassoio.log" || true)"
fi
