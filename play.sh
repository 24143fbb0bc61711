#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs the game; arguments pass through
# (./play.sh --headless --screenshot shot.png --at 1 --frames 120; ./play.sh --help).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
pp_install_deps
pp_build release
exec "$ROOT/build/release/pairpath" "$@"
