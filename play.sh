#!/usr/bin/env bash
# Installs what is missing, builds the release preset and runs the game; arguments pass through
# (./play.sh --headless --screenshot shot.png --at 1 --frames 120; ./play.sh --help).
# ./play.sh --web [--port N]: builds the web version and serves it to this machine's network,
# printing the addresses to open (on a phone on the same network, the one that is not 127.0.0.1).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
if [[ "${1:-}" == "--web" ]]; then
  shift
  port=8080
  if [[ "${1:-}" == "--port" && "${2:-}" =~ ^[0-9]+$ ]]; then port="$2"; shift 2; fi
  (($# == 0)) || { echo "usage: ./play.sh --web [--port N]" >&2; exit 2; }
  source "$ROOT/scripts/web/web.sh"
  pp_install_deps
  pp_web_install
  pp_web_build
  echo "Game flags go in the address: index.html?args=--autoplay|1|--frame-stats"
  exec node "$ROOT/scripts/web/serve.js" "$ROOT/build/web/page" --port "$port"
fi
pp_install_deps
pp_build release
exec "$ROOT/build/release/pairpath" "$@"
