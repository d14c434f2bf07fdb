#!/usr/bin/env bash
# Runs every GoogleTest program of a build folder once, whole, with the tests
# in a shuffled order (the seed is printed), several programs at a time.
# Programs whose tests CTest runs under Xvfb run under xvfb-run here too.
# Non-zero when one program fails; its output is printed.
#   tools/run-tests-whole.sh <build folder>
set -uo pipefail
build="${1:?build folder}"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
jobs="$(nproc)"

# A leak report none of whose stacks can be read past the allocator: the
# memory came from code unloaded before the check (the web engine's GPU
# drivers), where no entry of the suppressions can name it.
unreadable_leak() {
  grep -q 'LeakSanitizer: detected memory leaks' "$1" &&
    ! grep -qE '^ +#[1-9][0-9]* 0x[0-9a-f]+ in ' "$1"
}

run_one() {
  local tests_file="$1" log="$2"
  local program folder
  program="$(sed -n 's/^add_test(\[=\[[^]]*\]=\] *\([^ ]*\) .*/\1/p' "$tests_file" | head -n 1)"
  [ -x "$program" ] || return 0
  folder="$(dirname "$tests_file")"
  local runner=()
  if grep -q 'LABELS[^)]*xvfb' "$tests_file"; then
    runner=(env QTWEBENGINE_DISABLE_SANDBOX=1 xvfb-run -a)
  fi
  local attempt leaks
  for attempt in 1 2 3; do
    # LeakSanitizer's own tracer sometimes crashes while it stops the threads
    # at exit, after every test passed (most often with the web engine's
    # many threads on a loaded machine); then no leak check took place, so
    # the program runs once more. The same for a leak report of unloaded
    # code only (unreadable_leak). After two such runs the last run checks
    # everything but leaks, and says so. Any other failure counts at once.
    leaks=()
    [ "$attempt" -eq 3 ] && leaks=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
    (cd "$folder" && QT_QPA_PLATFORM=offscreen "${leaks[@]}" "${runner[@]}" "$program" --gtest_shuffle) >"$log" 2>&1 &&
      { [ "$attempt" -lt 3 ] || echo "$program: passed, but without a leak check (two runs without a readable leak check)" >&2; return 0; }
    [ "$attempt" -lt 3 ] || return 1
    { grep -q '^Tracer caught signal' "$log" || unreadable_leak "$log"; } && grep -q '^\[  PASSED  \]' "$log" &&
      ! grep -q '^\[  FAILED  \]' "$log" || return 1
    echo "LeakSanitizer's tracer crashed or reported only unloaded code at exit (all tests had passed); running once more" >&2
  done
  return 1
}

status=0
pids=()
names=()
index=0
while IFS= read -r -d '' tests_file; do
  log="$logs/$index.log"
  run_one "$tests_file" "$log" &
  pids+=($!)
  names+=("$tests_file")
  index=$((index + 1))
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
done < <(find "$build" -name '*_tests.cmake' -print0 | sort -z)

for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "FAILED whole and shuffled: ${names[$i]}"
    # The seed, each failed expectation with its place, then the end of the run.
    grep -m 1 'Randomizing' "$logs/$i.log"
    grep -B 2 -A 12 ': Failure$' "$logs/$i.log" | head -n 200
    tail -n 60 "$logs/$i.log"
  fi
done
[ $status -eq 0 ] && echo "All ${#pids[@]} test programs passed whole and shuffled."
exit $status
