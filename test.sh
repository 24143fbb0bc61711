#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. --sanitize uses the ASan+UBSan preset.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
preset=release
for arg in "$@"; do
  case "$arg" in
    --sanitize) preset=asan ;;
    *) echo "usage: ./test.sh [--sanitize]" >&2; exit 2 ;;
  esac
done
pp_install_deps
pp_build "$preset"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset"
