# shellcheck shell=bash
# Read by the scripts that install what they need. InstallaPacchetti installs those of the Debian packages it is
# given that are missing: with apt-get as root, through sudo otherwise. Another apt at work (an update of the
# system, another build's script) is waited for, up to ten minutes, rather than failed on.

InstallaPacchetti() {
  local mancanti=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
  done
  if [ ${#mancanti[@]} -eq 0 ]; then
    return 0
  fi

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: ${mancanti[*]}"
  local attesa=(-o DPkg::Lock::Timeout=600)
  "${sudo[@]}" apt-get "${attesa[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${attesa[@]}" install -y -qq --no-install-recommends \
    "${mancanti[@]}"
}
