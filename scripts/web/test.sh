#!/usr/bin/env bash
# Runs the web build's tests (after test.sh --web has built it): the logic test programs under
# node, then the browser tests in Chromium. Prints each program's summary; fails on any failure.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$ROOT/build/web/test-output"
mkdir -p "$out"
# What only the desktop store has: child processes killed mid-write, and its write-ahead log
# (a browser's store keeps a rollback journal; the browser tests check that it keeps its data).
desktop_only="SettingsStoreDurability.*:SettingsStoreUpgrade.*:SettingsStoreTest.RunsInWalMode"
failed=0
for program in test_linkboard test_foundation test_engine_logic; do
  log="$out/$program.log"
  # Node 18 and later run emscripten's output only without their own fetch.
  if node --no-experimental-fetch "$ROOT/build/web/tests/$program.js" --gtest_filter="-$desktop_only" \
    >"$log" 2>&1; then
    echo "$program (node): $(grep -E '^\[  PASSED  \]' "$log")"
  else
    echo "$program (node): FAILED, see $log"
    grep -E '^\[  FAILED  \]' "$log" | head -20 || true
    failed=1
  fi
done
if ! node "$ROOT/tests/web/run.js" --page "$ROOT/build/web/page" --out "$ROOT/build/web/browser"; then
  failed=1
fi
exit "$failed"
