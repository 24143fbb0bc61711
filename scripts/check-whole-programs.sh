#!/usr/bin/env bash
# Runs each test program of a build folder (default build/release) as one process, in a shuffled
# order. ctest starts every test alone, so state one test leaves for the next goes unseen there;
# here it fails, and the seed gtest prints replays the order (--gtest_random_seed=N).
# The seed is fixed (PP_SHUFFLE_SEED, default 1) so that a run's outcome depends on the code
# alone; set PP_SHUFFLE_SEED=0 for a new order each run when hunting.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/release}"
seed="${PP_SHUFFLE_SEED:-1}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=0
shopt -s nullglob
programs=("$build"/test_*)
if ((${#programs[@]} == 0)); then
  echo "check-whole-programs: no test programs in $build" >&2
  exit 1
fi
for program in "${programs[@]}"; do
  [[ -x "$program" ]] || continue
  name="$(basename "$program")"
  log="$build/whole-$name.log"
  # From the build folder, where ctest runs them too.
  if (cd "$build" && "./$name" --gtest_shuffle "--gtest_random_seed=$seed") >"$log" 2>&1; then
    echo "$name: $(grep -m1 -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log"), passed whole and shuffled"
  else
    echo "$name: FAILED whole and shuffled ($(grep -m1 -o 'with a seed of [0-9]*' "$log" || echo 'no seed')), see $log"
    grep '^\[  FAILED  \]' "$log" | sort -u | head -20
    failed=1
  fi
done
exit "$failed"
