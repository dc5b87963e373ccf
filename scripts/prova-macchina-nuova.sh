#!/usr/bin/env bash
# Tries the README's two commands as a new user would: a fresh Debian 12 root with nothing but git (debootstrap,
# from this machine's own package sources), a clone of this checkout, then `scripts/test` as root and, in a second
# root, as a user with sudo, and `scripts/run` under a display of its own with a screenshot of the window. Slow (a
# whole build and every test, twice): run by hand, not by CI. Needs root on this machine (debootstrap, chroot).
#
#   scripts/prova-macchina-nuova.sh [folder]     the roots go under folder (default: a new one under /var/tmp)
#
# Each step's output goes to a log beside the roots; the last lines say what passed and how long each took.
set -euo pipefail
cd "$(dirname "$0")/.."
progetto="$PWD"
# shellcheck source=installa-pacchetti.sh source-path=SCRIPTDIR
source scripts/installa-pacchetti.sh
InstallaPacchetti debootstrap xvfb x11-apps imagemagick xdotool

if [ "$(id -u)" -ne 0 ]; then
  echo "Serve root: debootstrap e chroot." >&2
  exit 2
fi

base="${1:-$(mktemp -d /var/tmp/veltricanto-macchina-nuova.XXXXXX)}"
mkdir -p "$base"
echo "Radici e log in $base"
# The suite the host runs, from the host's own sources, so the root gets the packages a machine here would.
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
mirror="$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)"
mirror="${mirror:-http://deb.debian.org/debian}"

Tempo() { # name, command...: runs it, logs it, prints its time and exit code
  local nome="$1" inizio fine rc=0
  shift
  inizio=$(date +%s)
  "$@" >"$base/$nome.log" 2>&1 || rc=$?
  fine=$(date +%s)
  printf '%-28s rc=%d  %d s\n' "$nome" "$rc" "$((fine - inizio))" | tee -a "$base/riepilogo.txt"
  return "$rc"
}

# A root with the system's essential packages and git, nothing else; then a copy of it for the user with sudo.
Radice() {
  local radice="$base/radice"
  debootstrap --variant=minbase "$suite" "$radice" "$mirror"
  cp /etc/apt/sources.list.d/*.sources "$radice/etc/apt/sources.list.d/" 2>/dev/null || true
  cp /etc/resolv.conf "$radice/etc/resolv.conf"
  Dentro "$radice" bash -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq git ca-certificates'
}

# Runs a command in a root, with /proc, /sys and /dev of its own mount namespace: nothing stays mounted after.
# The root is mounted on itself first, so that, as on a machine, its "/" is a mounted volume (the program
# picker lists the drives).
Dentro() {
  local radice="$1"
  shift
  unshare -m --propagation private bash -c '
    r="$1"; shift
    mount --bind "$r" "$r"
    mount -t proc proc "$r/proc"
    mount --rbind /sys "$r/sys"
    mount --rbind /dev "$r/dev"
    mount -t tmpfs tmpfs "$r/run"
    mkdir -p "$r/srv/origine" && mount --bind -o ro "'"$progetto"'" "$r/srv/origine"
    exec chroot "$r" env -i HOME="${HOME_DENTRO:-/root}" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      TERM=dumb LANG=C.UTF-8 "$@"' _ "$radice" "$@"
}

Clona() { # root, user: clones the checkout (its committed state) into the user's home
  local radice="$1" utente="$2"
  Dentro "$radice" su - "$utente" -c \
    'git config --global --add safe.directory "*" && rm -rf veltricanto && git clone -q /srv/origine veltricanto'
}

Utente() { # root: a user who may run apt-get through sudo, as on a desktop
  local radice="$1"
  Dentro "$radice" bash -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq sudo &&
    (id utente >/dev/null 2>&1 || useradd -m -s /bin/bash utente) &&
    echo "utente ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/utente && chmod 440 /etc/sudoers.d/utente'
}

Prova() { # root, user
  Dentro "$1" su - "$2" -c 'cd veltricanto && scripts/test'
}

# scripts/run on a display of its own: the window must come up; its screenshot is kept beside the logs.
Avvio() {
  local radice="$1" display=
  for n in $(seq 70 99); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "$radice/tmp/.X$n-lock" ]; then
      display=":$n"
      break
    fi
  done
  [ -n "$display" ] || { echo "nessun display libero" >&2; return 1; }
  Dentro "$radice" Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
  local xvfb=$!
  local esito=0
  # The program starts once the server answers: a loaded machine takes more than a moment to bring it up.
  for _ in $(seq 1 60); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.5
  done
  Dentro "$radice" su - root -c "cd veltricanto && DISPLAY=$display timeout 300 scripts/run" &
  local programma=$!
  local finestra=
  for _ in $(seq 1 600); do
    finestra="$(DISPLAY=$display xdotool search --name '^Veltricanto' 2>/dev/null | head -1 || true)"
    [ -n "$finestra" ] && break
    sleep 0.5
  done
  if [ -n "$finestra" ]; then
    sleep 2
    DISPLAY=$display import -window root "$base/finestra.png"
    echo "finestra $finestra, schermata in $base/finestra.png"
    # Quit from its menu, as a user ends it (there is no window manager to ask the window to close).
    DISPLAY=$display xdotool windowfocus --sync "$finestra" key --clearmodifiers shift+F10 sleep 0.5 key q || true
  else
    echo "la finestra non si è aperta" >&2
    esito=1
  fi
  wait "$programma" || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  return "$esito"
}

: >"$base/riepilogo.txt"
Tempo radice Radice
rm -rf "$base/radice-utente"
cp -a "$base/radice" "$base/radice-utente"
Tempo utente Utente "$base/radice-utente"
Tempo clona-root Clona "$base/radice" root
Tempo clona-utente Clona "$base/radice-utente" utente
esito=0
# The two runs at once: each root is a machine of its own.
Tempo test-root Prova "$base/radice" root &
root=$!
HOME_DENTRO=/home/utente Tempo test-utente Prova "$base/radice-utente" utente &
utente=$!
wait "$root" || esito=1
wait "$utente" || esito=1
Tempo run-root Avvio "$base/radice" || esito=1
cat "$base/riepilogo.txt"
exit "$esito"
