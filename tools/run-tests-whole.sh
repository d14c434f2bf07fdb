#!/usr/bin/env bash
# Runs every GoogleTest program of a build folder once, whole, with the tests
# in a shuffled order (the seed is printed), several programs at a time.
# Programs whose tests CTest runs under Xvfb run under xvfb-run here too.
# Non-zero when one program fails; its output is printed. The longest start
# first: by their times in this folder's last run, else in that of the
# second folder given, else by CTest's times of their tests.
#   tools/run-tests-whole.sh <build folder> [<build folder whose times order the programs>]
set -uo pipefail
build="${1:?build folder}"
logs="$(mktemp -d)"
# The longest a program may run (KX_WHOLE_SECONDS, 1200 s): the longest
# sanitizer program takes a few minutes on two cores.
cap="${KX_WHOLE_SECONDS:-1200}"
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
    # Without a session bus address the web engine's D-Bus library forks to
    # start one; under the sanitizers such a child once hung for good in the
    # sanitizer's allocator lock, which another thread held at the fork. An
    # address where no bus listens makes it give up at once.
    runner=(env QTWEBENGINE_DISABLE_SANDBOX=1 DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kx-no-session-bus xvfb-run -a)
  fi
  local attempt leaks rc hung=0
  for attempt in 1 2 3; do
    # LeakSanitizer's own tracer sometimes crashes while it stops the threads
    # at exit, after every test passed (most often with the web engine's
    # many threads on a loaded machine); then no leak check took place, so
    # the program runs once more. The same for a leak report of unloaded
    # code only (unreadable_leak). After two such runs the last run checks
    # everything but leaks, and says so. Any other failure counts at once.
    leaks=()
    [ "$attempt" -eq 3 ] && leaks=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0")
    # A program that does not end within its cap is stopped and runs once
    # more, once; a second stop counts.
    rc=0
    (cd "$folder" && QT_QPA_PLATFORM=offscreen "${leaks[@]}" "${runner[@]}" timeout -k 10 "$cap" "$program" --gtest_shuffle) \
      >"$log" 2>&1 || rc=$?
    if [ "$rc" -eq 0 ]; then
      [ "$attempt" -lt 3 ] || echo "$program: passed, but without a leak check (two runs without a readable leak check)" >&2
      return 0
    fi
    if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
      echo "$program: did not end within $cap s and was stopped" | tee -a "$log" >&2
      [ "$hung" -eq 0 ] && [ "$attempt" -lt 3 ] || return 1
      hung=1
      echo "$program: running once more" >&2
      continue
    fi
    [ "$attempt" -lt 3 ] || return 1
    { grep -q '^Tracer caught signal' "$log" || unreadable_leak "$log"; } && grep -q '^\[  PASSED  \]' "$log" &&
      ! grep -q '^\[  FAILED  \]' "$log" || return 1
    echo "LeakSanitizer's tracer crashed or reported only unloaded code at exit (all tests had passed); running once more" >&2
  done
  return 1
}

# The longest programs start first, so that no long one ends last alone
# while the other slots stand empty. A program's expected time: its time in
# the last whole run of this build folder (kept there), else in that of the
# folder named second (the sanitizer build takes the normal build's), else
# the sum of its tests' times in CTest's last run of this folder; programs
# of unknown time start last, in name order.
seconds_file=Testing/whole-and-shuffled-seconds.tsv
order_by="${2:-}"
expected_seconds() {
  local tests_file="$1" name="${1#"$build"/}" file seconds=""
  for file in "$build/$seconds_file" ${order_by:+"$order_by/$seconds_file"}; do
    [ -f "$file" ] && seconds="$(awk -F '\t' -v n="$name" '$2 == n { print $1; exit }' "$file")"
    [ -n "$seconds" ] && { echo "$seconds"; return; }
  done
  file="$build/Testing/Temporary/CTestCostData.txt"
  [ -f "$file" ] || { echo 0; return; }
  # Cost lines "<test> <runs> <seconds>"; the failed tests follow "---".
  awk 'FNR == NR { if ($0 == "---") failed = 1; if (!failed && NF == 3) cost[$1] = $3; next }
       /^add_test\(\[=\[/ { test = substr($0, 13); sum += cost[substr(test, 1, index(test, "]=]") - 1)] }
       END { printf "%.1f\n", sum }' "$file" "$tests_file"
}
start_order() {
  local tests_file
  while IFS= read -r -d '' tests_file; do
    printf '%s\t%s\0' "$(expected_seconds "$tests_file")" "$tests_file"
  done < <(find "$build" -name '*_tests.cmake' -print0 | sort -z)
}

status=0
pids=()
names=()
index=0
launch() {
  local tests_file="$1" log="$logs/$index.log"
  (
    start="$EPOCHREALTIME"
    run_one "$tests_file" "$log"
    rc=$?
    awk -v a="$start" -v b="$EPOCHREALTIME" -v n="${tests_file#"$build"/}" 'BEGIN { printf "%.1f\t%s\n", b - a, n }' \
      >"$logs/$index.seconds"
    exit $rc
  ) &
  pids+=($!)
  names+=("$tests_file")
  index=$((index + 1))
}
# Programs whose tests CTest runs alone (RUN_SERIAL: they assert how long
# the window may not answer) run alone here too, after the others.
serial=()
while IFS= read -r -d '' tests_file; do
  if grep -q 'RUN_SERIAL' "$tests_file"; then
    serial+=("$tests_file")
    continue
  fi
  launch "$tests_file"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
done < <(start_order | sort -z -t $'\t' -k1,1gr -k2,2 | cut -z -f 2-)
for tests_file in "${serial[@]}"; do
  while [ "$(jobs -rp | wc -l)" -gt 0 ]; do
    wait -n || true
  done
  launch "$tests_file"
done

# What failed is also kept in a few lines, for ./test.sh to show again at
# its end, far below this stage's own output.
failures="$build/Testing/whole-and-shuffled-failures.txt"
mkdir -p "$build/Testing" && : >"$failures"
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    status=1
    echo "FAILED whole and shuffled: ${names[$i]}"
    # The seed, each failed expectation with its place, then the end of the run.
    grep -m 1 'Randomizing' "$logs/$i.log"
    grep -B 2 -A 12 ': Failure$' "$logs/$i.log" | head -n 200
    tail -n 60 "$logs/$i.log"
    {
      echo "--- whole and shuffled: ${names[$i]#"$build"/} $(grep -m 1 'Randomizing' "$logs/$i.log")"
      { grep -A 6 ': Failure$' "$logs/$i.log" || tail -n 15 "$logs/$i.log"; } | head -n 40 | sed 's/^/    /'
    } >>"$failures"
  fi
done
mkdir -p "$build/Testing" && cat "$logs"/*.seconds >"$build/$seconds_file" 2>/dev/null
[ $status -eq 0 ] && echo "All ${#pids[@]} test programs passed whole and shuffled."
exit $status
