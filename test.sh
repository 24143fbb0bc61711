#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. --sanitize uses the ASan+UBSan preset;
# --tsan builds and runs only the threaded tests under ThreadSanitizer;
# --fuzz [SECONDS] builds the libFuzzer targets (preset fuzz) and runs each for SECONDS (60);
# --web builds the web version, runs the logic test programs under node and the browser tests in
# Chromium (tests/web).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"
preset=release
fuzz_seconds=""
web=""
while (($#)); do
  case "$1" in
    --web) web=1 ;;
    --sanitize) preset=asan ;;
    --tsan) preset=tsan ;;
    --fuzz)
      fuzz_seconds=60
      if [[ "${2:-}" =~ ^[0-9]+$ ]]; then fuzz_seconds="$2"; shift; fi
      ;;
    *) echo "usage: ./test.sh [--sanitize | --tsan | --fuzz [SECONDS] | --web]" >&2; exit 2 ;;
  esac
  shift
done
pp_install_deps
if [[ -n "$web" ]]; then
  source "$ROOT/scripts/web/web.sh"
  pp_web_install
  pp_web_build
  exec "$ROOT/scripts/web/test.sh"
fi
if [[ -n "$fuzz_seconds" ]]; then
  pp_build fuzz
  failed=0
  for target in "$ROOT"/build/fuzz/tests/fuzz/fuzz_*; do
    name="$(basename "$target")"
    seeds="$ROOT/tests/fuzz/corpus/${name#fuzz_}"
    work="$ROOT/build/fuzz/corpus/${name#fuzz_}"
    mkdir -p "$work"
    # New inputs go to the work folder; the committed seeds are only read. Inputs may be long
    # enough to nest a record 100,000 levels deep.
    if "$target" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -max_len=262144 -print_final_stats=1 \
      -artifact_prefix="$ROOT/build/fuzz/$name-" "$work" "$seeds" >"$ROOT/build/fuzz/$name.log" 2>&1; then
      echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$ROOT/build/fuzz/$name.log" | grep -o '[0-9]*$') runs in ${fuzz_seconds} s, clean"
    else
      echo "$name: FAILED, see build/fuzz/$name.log"
      failed=1
    fi
  done
  exit "$failed"
fi
pp_build "$preset"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset"
