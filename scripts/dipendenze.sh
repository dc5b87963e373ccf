#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# shellcheck source=installa-pacchetti.sh source-path=SCRIPTDIR
source "$(dirname "$0")/installa-pacchetti.sh"

# xvfb and xdotool: the crash and full-disk sweeps run the real window under a display of their own.
# clang-format: the tests fail on a source file that does not follow the project's format.
# iproute2 and util-linux: the network link's test makes interfaces (ip) in a namespace of its own (unshare).
# fonts-liberation: the faces that stand for the windows' Windows faces, at their widths; fonts-dejavu-core: the
# system's own font where a desktop sets none (without it fontconfig would give a fixed-pitch face).
# dbus-daemon: the desktop notifications' test runs a bus of its own.
# faketime: the clock's trial sets the program's wall clock while its monotonic clock runs on.
# qt6-translations-l10n: Qt's own texts (buttons, the file dialog) in Italian, as the program's.
# qt6-l10n-tools: lrelease makes the translations of the program's texts at build time, lupdate checks them.
# libcups2-dev: the printer asks CUPS what it made of a document; cups-daemon and cups-client: the printer's
# tests run a print server of their own on a socket in a temporary folder (never the system's).
pacchetti=(build-essential cmake qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmock-dev
           libbenchmark-dev fonts-liberation fonts-dejavu-core desktop-file-utils appstream python3 xvfb xdotool
           clang-format qt6-translations-l10n iproute2 util-linux dbus-daemon libcups2-dev cups-daemon cups-client
           faketime qt6-l10n-tools)
InstallaPacchetti "${pacchetti[@]}"
