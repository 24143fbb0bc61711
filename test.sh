#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. --sanitize uses the ASan+UBSan preset;
# --tsan builds and runs only the threaded tests under ThreadSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
preset=release
for arg in "$@"; do
  case "$arg" in
    --sanitize) preset=asan ;;
    --tsan) preset=tsan ;;
    *) echo "usage: ./test.sh [--sanitize | --tsan]" >&2; exit 2 ;;
  esac
done
pp_install_deps
pp_build "$preset"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset"
