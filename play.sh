#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs the game; arguments pass through.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
pp_install_deps
pp_build release
if [[ -x "$ROOT/build/release/pairpath" ]]; then
  exec "$ROOT/build/release/pairpath" "$@"
fi
exec "$ROOT/build/release/pairpath-level" "${@:---help}"
