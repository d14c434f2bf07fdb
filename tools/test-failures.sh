#!/usr/bin/env bash
# Prints, for every test of the last CTest run in <build> that did not pass,
# its name and the end of its output: the run's own summary scrolls far above
# the end of ./test.sh, where a failure must still be readable.
#   tools/test-failures.sh <build> [lines per test, default 25]
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
lines="${2:-25}"
[ -f "$log" ] || exit 0
awk -v keep="$lines" '
  / Testing: / && /^[0-9]+\/[0-9]+ / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); n = 0; next }
  /^Output:$/ { inside = 1; next }
  /^<end of output>$/ { inside = 0; next }
  inside { tail[n++ % keep] = $0; next }
  /^Test (Failed|Not Run)|^Test time|\*\*\*/ {
    if ($0 ~ /^Test time/) next
    printf "--- %s: %s\n", name, $0
    start = (n > keep) ? n - keep : 0
    for (i = start; i < n; ++i) print "    " tail[i % keep]
  }' "$log"
