# The web build's steps, shared by play.sh --web and test.sh --web (sourced after common.sh).
source "$ROOT/scripts/web/deps.sh"

# Debian's emscripten, kept to Debian's python and node modules whatever else is on PATH.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

pp_web_install() {
  pp_install_deps "$ROOT/scripts/web/packages.txt"
  command -v npm >/dev/null || { echo "npm is missing (it comes with the machine's Node.js)" >&2; return 1; }
  # playwright-core at the version in the lock file, nothing else.
  if [[ ! -f "$ROOT/tests/web/node_modules/.package-lock.json" ||
    "$ROOT/tests/web/package-lock.json" -nt "$ROOT/tests/web/node_modules/.package-lock.json" ]]; then
    (cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# Builds the page into build/web/page and the node test programs into build/web/tests.
pp_web_build() {
  # The pictures and sounds come from the desktop build's generator.
  cd "$ROOT"
  if [[ ! -f build/release/CMakeCache.txt ]]; then cmake --preset release >/dev/null; fi
  cmake --build --preset release --target pp_assets pp_level_table
  local began=$SECONDS deps
  deps="$(pp_web_deps_build | tail -1)"
  ((SECONDS - began < 5)) || echo "Web libraries built in $((SECONDS - began)) s into $deps"
  if [[ ! -f build/web/CMakeCache.txt ]] || ! grep -q "PP_WEB_DEPS:PATH=$deps\$" build/web/CMakeCache.txt; then
    emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPP_WEB_DEPS="$deps" \
      -DPP_WEB_ASSETS="$ROOT/build/release/assets" >/dev/null
  fi
  cmake --build build/web
}
