#!/usr/bin/env bash
# Start-up against its floor: the time from launching until the start page
# has been painted, for tav and for a minimal Qt program that shows one
# window (bench/startup/MinimalWindow.cpp), in turns on one virtual X
# server. The first run of tav starts in a new home
# folder (a first start: settings written, welcome); the runs after it
# reuse that folder. Prints each run and the median (lowest–highest) of
# the later starts and of their ratios to the floor of the same turn.
#   bench/startup/startup_bench.sh [<build-dir>] [<runs>]
# --check as the last argument: three runs; exits with 1 when the median
# ratio is over three times the goal (1.5).
# Needs Xvfb (tools/install-deps.sh installs it).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
check=0
args=()
for argument in "$@"; do
  if [ "$argument" = --check ]; then check=1; else args+=("$argument"); fi
done
build="${args[0]:-$root/build}"
runs="${args[1]:-5}"
[ "$check" = 1 ] && runs=3
goal=1.5
work="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$work/.display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/.display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/.display")"
# On that server, whatever platform the caller chose (the checks run with
# Qt's offscreen platform).
export QT_QPA_PLATFORM=xcb
sleep 1

# Milliseconds from launching the command until it has painted its first
# page: tav its start page, the floor its window. Both write the time of
# that paint into the file that TAV_START_PAINTED_FILE names.
export TAV_START_PAINTED_FILE="$work/painted"
time_to_paint() {
  local start pid painted
  rm -f "$TAV_START_PAINTED_FILE"
  start=$(( $(date +%s%N) / 1000000 ))
  "$@" >/dev/null 2>&1 &
  pid=$!
  until [ -s "$TAV_START_PAINTED_FILE" ]; do
    sleep 0.01
    if [ $(( $(date +%s%N) / 1000000 - start )) -gt 20000 ]; then break; fi
  done
  painted=$(cat "$TAV_START_PAINTED_FILE" 2>/dev/null || echo $(( start + 20000 )))
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo $(( painted - start ))
}

mkdir -p "$work/home"
# exec: the measured process is the program itself, not a subshell.
tav() { HOME="$work/home" TAV_DATA_HOME="$work/home/data" QTWEBENGINE_DISABLE_SANDBOX=1 exec "$build/bin/tav"; }
minimal() { exec "$build/bin/minimal_qt_window"; }

echo "load $(cut -d' ' -f1-3 /proc/loadavg) before"
printf "| run | floor ms | tav ms | ratio |\n|---|---|---|---|\n"
ratios=()
times=()
floors=()
for run in $(seq 0 "$runs"); do
  floor=$(time_to_paint minimal)
  started=$(time_to_paint tav)
  ratio=$(awk -v a="$started" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')
  label=$run
  [ "$run" = 0 ] && label="0 (first start)"
  printf "| %s | %s | %s | %s |\n" "$label" "$floor" "$started" "$ratio"
  if [ "$run" != 0 ]; then ratios+=("$ratio"); times+=("$started"); floors+=("$floor"); fi
done
summary() { printf "%s\n" "$@" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%s (%s–%s)", m, v[1], v[NR] }'; }
echo "load $(cut -d' ' -f1-3 /proc/loadavg) after"
echo "later starts: tav $(summary "${times[@]}") ms, floor $(summary "${floors[@]}") ms, ratio $(summary "${ratios[@]}"), goal $goal"
if [ "$check" = 1 ]; then
  median=$(printf "%s\n" "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
  if awk -v m="$median" -v g="$goal" 'BEGIN { exit !(m > 3 * g) }'; then
    echo "check: ratio $median over three times the goal: FAILED"
    exit 1
  fi
  echo "check: ratio $median within three times the goal: passed"
fi
