#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# shellcheck source=installa-pacchetti.sh source-path=SCRIPTDIR
source "$(dirname "$0")/installa-pacchetti.sh"

# xvfb and xdotool: the crash and full-disk sweeps run the real window under a display of their own.
# clang-format: the tests fail on a source file that does not follow the project's format.
# iproute2 and util-linux: the network link's test makes interfaces (ip) in a namespace of its own (unshare).
# faketime: the clock's trial sets the program's wall clock while its monotonic clock runs on.
# qt6-translations-l10n: Qt's own texts (buttons, the file dialog) in Italian, as the program's.
pacchetti=(build-essential cmake qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev
           libbenchmark-dev fonts-liberation desktop-file-utils appstream python3 xvfb xdotool clang-format
           qt6-translations-l10n iproute2 util-linux faketime)
InstallaPacchetti "${pacchetti[@]}"
