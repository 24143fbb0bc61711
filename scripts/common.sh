# Shared by play.sh and test.sh: install what is missing, then configure and build a preset.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# pp_install_deps [LIST]: the Debian packages of LIST (default scripts/packages.txt) not yet installed.
pp_install_deps() {
  local list="${1:-$ROOT/scripts/packages.txt}" want missing=()
  while read -r want; do
    [[ -z "$want" || "$want" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$want" 2>/dev/null | grep -q 'install ok installed' || missing+=("$want")
  done <"$list"
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  # Waits for another install's lock instead of failing on it.
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -q
  $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
}

pp_build() {
  local preset="$1"
  cd "$ROOT"
  if [[ ! -f "build/$preset/CMakeCache.txt" ]]; then
    cmake --preset "$preset" >/dev/null
  fi
  cmake --build --preset "$preset"
}
