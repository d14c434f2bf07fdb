#!/usr/bin/env bash
# Runs the journeys (tools/journeys/*-journey.sh) side by side, each on an X
# display of its own (each journey starts its own Xvfb on a free display),
# and prints a table: journey, result, seconds. Non-zero when one fails; the
# end of a failed journey's output and its last picture are named.
#   tools/run-journeys.sh <build folder> [<output folder>] [<journey name>...]
# The output folder (default <build folder>/journeys) gets one folder per
# journey with its pictures, tav's log and the journey's own output
# (journey.out). KX_JOURNEY_JOBS sets how many run at once (default: one per
# three cores, at least four); KX_JOURNEY_SECONDS caps one journey (900). A
# journey that fails beside the others runs once more alone (below).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?build folder}" && pwd)"
out="${2:-$build/journeys}"
shift $(( $# >= 2 ? 2 : 1 ))
mkdir -p "$out"
out="$(cd "$out" && pwd)"
cores="$(nproc)"
# Journeys mostly wait for the program: even two cores carry four at once.
jobs="${KX_JOURNEY_JOBS:-$(( cores / 3 > 4 ? cores / 3 : 4 ))}"
cap="${KX_JOURNEY_SECONDS:-900}"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for script in "$root"/tools/journeys/*-journey.sh; do
    names+=("$(basename "$script" -journey.sh)")
  done
fi
# The longest first, so that no long one ends last alone: by their times in
# this folder's last run, else by those of tools/journeys/seconds.tsv (a run
# on an idle machine); journeys of unknown time start first of all.
times_file="$build/journey-seconds.tsv"
known_times="$root/tools/journeys/seconds.tsv"
[ -s "$times_file" ] || times_file="$known_times"
ordered=()
while read -r _ name; do ordered+=("$name"); done < <(
  for name in "${names[@]}"; do
    awk -F '\t' -v n="$name" '$1 == n { s = $2 } END { print (s == "" ? 1e9 : s) "\t" n }' "$times_file" 2>/dev/null ||
      printf '1e9\t%s\n' "$name"
  done | sort -g -r -k1,1)
times_file="$build/journey-seconds.tsv"

declare -A running=() started=() seconds=() result=()

# Waits for one running journey and notes its result and time.
reap_one() {
  local pid rc name
  wait -n -p pid
  rc=$?
  name="${running[$pid]}"
  unset "running[$pid]"
  seconds[$name]=$(( $(date +%s) - ${started[$name]} ))
  case $rc in
    0) result[$name]=passed ;;
    124|137) result[$name]="timed out after ${cap} s" ;;
    *) result[$name]="failed (exit $rc)" ;;
  esac
}

start_one() {
  local name="$1"
  rm -rf "${out:?}/$name"
  mkdir -p "$out/$name"
  started[$name]=$(date +%s)
  # Each journey in a session of its own, so that the cap ends all it started.
  TAV_BUILD_DIR="$build" setsid timeout -k 30 "$cap" "$root/tools/journeys/$name-journey.sh" "$out/$name" \
    >"$out/$name/journey.out" 2>&1 </dev/null &
  running[$!]="$name"
}

for name in "${ordered[@]}"; do
  while [ ${#running[@]} -ge "$jobs" ]; do reap_one; done
  start_one "$name"
done
while [ ${#running[@]} -gt 0 ]; do reap_one; done

# A journey that failed beside the others runs once more alone: one that
# then passes failed by the load of its neighbours, which is a fault of its
# own waiting. It counts as passed, and the table and a line say so, so
# that it is mended; its first run's output is kept as journey-beside.out.
declare -A first_result=()
for name in "${ordered[@]}"; do
  [ "${result[$name]}" = passed ] && continue
  first_result[$name]="${result[$name]}"
  mv "$out/$name/journey.out" "$out/$name.journey-beside.out"
  start_one "$name"
  reap_one
  mv "$out/$name.journey-beside.out" "$out/$name/journey-beside.out"
  [ "${result[$name]}" = passed ] && result[$name]="passed alone (beside the others: ${first_result[$name]})"
done

failed=0
# This run's times, and the times of the journeys it did not run.
: >"$times_file.new"
[ -f "$times_file" ] && awk -F '\t' -v ran=" ${ordered[*]} " 'index(ran, " " $1 " ") == 0' "$times_file" >"$times_file.new"
for name in "${ordered[@]}"; do
  printf '%s\t%s\n' "$name" "${seconds[$name]}" >>"$times_file.new"
  case "${result[$name]}" in
    passed) continue ;;
    "passed alone"*)
      echo "journey $name failed beside the others and passed alone: its waits are to be mended ($out/$name/journey-beside.out)"
      continue ;;
  esac
  failed=$((failed + 1))
  echo
  echo "=== journey $name: ${result[$name]}; its output ($out/$name/journey.out) ends:"
  tail -n 25 "$out/$name/journey.out"
  last="$(ls -t "$out/$name"/*.png 2>/dev/null | head -n 1)"
  [ -n "$last" ] && echo "its last picture: $last"
done
mv "$times_file.new" "$times_file"

echo
printf '%-24s %-28s %8s\n' "journey ($jobs at once)" result seconds
for name in "${names[@]}"; do
  printf '%-24s %-28s %8s\n' "$name" "${result[$name]}" "${seconds[$name]}"
done
passed=$(( ${#names[@]} - failed ))
echo "journeys: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
