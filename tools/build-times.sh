#!/usr/bin/env bash
# How long ./test.sh takes from a fresh clone on N cores with an empty
# compiler cache: clones the checkout (or --rev REV of it) into a temporary
# folder, gives it a private, empty ccache and runs its ./test.sh under
# taskset on the first N cores (with --from K on cores K to K+N-1, so that
# two runs can share a machine without sharing cores). Prints wall and CPU time per stage and the
# machine's load before and after. With --warm it then runs ./test.sh once
# more in a second fresh clone on the now warm cache. With --touch it then
# touches one editor source in the first clone and times the rebuild.
#   tools/build-times.sh <cores> [--from K] [--rev REV] [--warm] [--touch] [--keep]
# A revision from before the stages were timed gets today's test.sh and
# tools/stages.sh, so that its stages can be told apart; the output says so.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cores="${1:?number of cores}"; shift
rev=HEAD warm=0 touch=0 keep=0 first=0
while [ $# -gt 0 ]; do
  case "$1" in
    --rev) rev="$2"; shift 2 ;;
    --from) first="$2"; shift 2 ;;
    --warm) warm=1; shift ;;
    --touch) touch=1; shift ;;
    --keep) keep=1; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
[ "$cores" -ge 1 ] && [ "$first" -ge 0 ] && [ $((first + cores)) -le "$(nproc --all)" ] ||
  { echo "cores: 1 to $(nproc --all), from core 0 to $(( $(nproc --all) - 1 )), within the machine" >&2; exit 2; }
work="$(mktemp -d /tmp/kx-build-times.XXXXXX)"
[ "$keep" = 1 ] || trap 'rm -rf "$work"' EXIT
cpus="$first-$((first + cores - 1))"
export CCACHE_DIR="$work/ccache"
mkdir -p "$CCACHE_DIR"

load() { cut -d ' ' -f 1-3 /proc/loadavg; }

clone() {
  local into="$1"
  git clone -q "$root" "$into" && git -C "$into" checkout -q "$(git -C "$root" rev-parse "$rev")" || return 1
  if ! grep -q 'tools/stages.sh' "$into/test.sh"; then
    echo "($rev has no timed stages: its test.sh and tools/build.sh are today's)"
    cp "$root/test.sh" "$into/test.sh"
    cp "$root/tools/stages.sh" "$root/tools/build.sh" "$into/tools/"
  fi
}

run() {
  local label="$1" into="$2" rc
  echo "== $label: $(git -C "$into" log -1 --format='%h %s' | cut -c 1-70)"
  echo "   on cores $cpus, ccache in $CCACHE_DIR; load before: $(load)"
  KX_STAGE_TIMES="$work/$label.tsv" taskset -c "$cpus" "$into/test.sh" >"$work/$label.log" 2>&1
  rc=$?
  echo "   exit $rc; load after: $(load); log: $work/$label.log"
  # The stage table test.sh printed at its end.
  sed -n '/^stage (/,$p' "$work/$label.log"
  ccache -s 2>/dev/null | grep -E 'Hits|Misses|hit rate' | sed 's/^/   ccache /'
  return $rc
}

ccache -C >/dev/null 2>&1; ccache -z >/dev/null 2>&1
clone "$work/cold" || exit 1
run cold "$work/cold"
status=$?
if [ "$touch" = 1 ]; then
  echo "== touch: one editor source changed, then the normal build"
  echo "// changed $(date)" >>"$work/cold/source/tav/editor/KXPageController.cpp"
  start="$EPOCHREALTIME"
  taskset -c "$cpus" "$work/cold/tools/build.sh" "$work/cold/build" --build-only >"$work/touch.log" 2>&1 || status=1
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "   rebuild %.1f s\n", b - a }'
fi
if [ "$warm" = 1 ]; then
  ccache -z >/dev/null 2>&1
  clone "$work/warm" || exit 1
  run warm "$work/warm" || status=1
fi
[ "$keep" = 1 ] && echo "kept: $work"
exit $status
