#!/usr/bin/env bash
# Runs the short check mode of every benchmark that has one (./test.sh's
# bench-check stage) side by side, each pinned to cores of its own (one,
# the opening check more): as many at once as this process has cores for,
# the next one on the cores that became free. Each check compares its
# figures to floors measured in the same run on the same cores, so the
# others beside it on other cores do not tilt its ratios. The outputs
# follow in a fixed order, each with its cores and wall time; a line per
# failed program. Non-zero when one fails.
#   bench/run-checks.sh <build folder>
set -uo pipefail
build="${1:?build folder}"
root="$(cd "$(dirname "$0")/.." && pwd)"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# The order of the outputs.
checks=(production_bench importer_bench tessel_bench many_photos_bench opening_bench page_turn_bench assistant_bench
  startup_bench file_check_bench track_paint_bench cart_restore_bench big_book_bench)
# The longest first, so that none of them ends last alone when there are
# fewer cores than checks.
start_order=(opening_bench big_book_bench assistant_bench page_turn_bench production_bench tessel_bench importer_bench many_photos_bench
  startup_bench file_check_bench track_paint_bench cart_restore_bench)
# The cores this process may run on (taskset), e.g. "2-7" or "0,2,4-5".
free_cores=()
IFS=, read -ra ranges < <(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
for range in "${ranges[@]}"; do
  for ((core = ${range%-*}; core <= ${range#*-}; ++core)); do
    free_cores+=("$core")
  done
done

declare -A running=() core_used=() started=() seconds=() exit_code=()

# Waits for one running check, notes its exit code and time, frees its cores.
reap_one() {
  local pid rc name
  wait -n -p pid
  rc=$?
  name="${running[$pid]}"
  unset "running[$pid]"
  exit_code[$name]=$rc
  seconds[$name]="$(awk -v a="${started[$name]}" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')"
  IFS=, read -ra freed <<<"${core_used[$name]}"
  free_cores+=("${freed[@]}")
}

all_cores=${#free_cores[@]}
# The opening check reads and probes 3,000 photos on threads below the GUI
# thread, three times: on one core it takes minutes, on three about 150 s,
# while the six others take about 90 s together on one core each. So it
# gets all cores but three, which the others share; all below four cores.
# The big book's check measures how long the window does not answer while
# its save and autosave run beside it: it gets a core for those besides
# the GUI thread's.
declare -A cores_needed=([opening_bench]=$((all_cores < 4 ? all_cores : all_cores - 3)) [big_book_bench]=2)
for name in "${start_order[@]}"; do
  # The start-up check starts tav and the minimal window on an X server of
  # its own (Xvfb).
  if [ "$name" = startup_bench ]; then
    [ -x "$build/bin/tav" ] && [ -x "$build/bin/minimal_qt_window" ] || continue
    command=("$root/bench/startup/startup_bench.sh" "$build" --check)
  else
    [ -x "$build/bin/$name" ] || continue
    command=("$build/bin/$name" --check)
  fi
  needed="${cores_needed[$name]:-1}"
  [ "$needed" -le "$all_cores" ] || needed="$all_cores"
  while [ ${#free_cores[@]} -lt "$needed" ]; do
    reap_one
  done
  core_used[$name]="$(IFS=,; echo "${free_cores[*]:0:$needed}")"
  free_cores=("${free_cores[@]:$needed}")
  started[$name]="$EPOCHREALTIME"
  QT_QPA_PLATFORM=offscreen taskset -c "${core_used[$name]}" "${command[@]}" >"$logs/$name.log" 2>&1 &
  running[$!]="$name"
done
while [ ${#running[@]} -gt 0 ]; do
  reap_one
done

status=0
for name in "${checks[@]}"; do
  [ -n "${exit_code[$name]:-}" ] || continue
  echo "== $name --check: cores ${core_used[$name]}, ${seconds[$name]} s, exit ${exit_code[$name]}"
  cat "$logs/$name.log"
done
for name in "${checks[@]}"; do
  if [ "${exit_code[$name]:-0}" != 0 ]; then
    echo "FAILED benchmark check: $name --check (exit ${exit_code[$name]})"
    status=1
  fi
done
exit $status
