#!/usr/bin/env bash
# Clicks the actions that once did nothing, on a virtual X server: opens the
# project of tools/journeys/ui-journey.sh (a photo area under a clipart and a text),
# goes to the start page ("Startseite"), to the cart ("Warenkorb"), opens the
# project again (Ctrl+O), selects the photo area and brings it to the front
# ("Rahmen > Nach vorne"). The log must show each mode change and the z
# order change; the screenshots show each step.
#   tools/journeys/actions-journey.sh <output-folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-actions-journey}" && cd "${1:-actions-journey}" && pwd)"
"$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
project="$home/Urlaub.vbk"
cp "$out/project/Urlaub.vbk" "$project"
log="$home/data/log/tav.log"

# The number of log lines with the text so far.
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
# Waits until the log has one more line with the text than before, or fails naming the step.
expect_more() {
  for _ in $(seq 20); do [ "$(count "$1")" -gt "$2" ] && return 0; sleep 0.5; done
  echo "no new \"$1\" in the log after: $3" >&2; exit 1
}
# Clicks at a point given relative to the main window (the largest window of tav).
click_in_window() {
  local geometry
  geometry=$(for w in $(xdotool search --onlyvisible --pid "$tav"); do
      xdotool getwindowgeometry --shell "$w" | tr '\n' ' '; echo; done |
    sed -E 's/.*X=([0-9-]+) Y=([0-9-]+) WIDTH=([0-9]+) HEIGHT=([0-9]+).*/\3 \4 \1 \2/' | sort -n -k1,1 -k2,2 | tail -1)
  read -r _ _ x y <<<"$geometry"
  click $((x + $1)) $((y + $2)) 1 "${3:-1}"
}
# One step: a click, then a new log line with the text.
step() {
  local before; before=$(count "$3")
  click_in_window "$1" "$2" 2
  expect_more "$3" "$before" "$4"
}

editor=$(count "TAV:MODECHANGE TO:2")
start_tav "$project"
expect_more "TAV:MODECHANGE TO:2" "$editor" "opening the project"
shot 1-opened

step 126 40 "TAV:MODECHANGE TO:1" "Startseite"   # headline: "Startseite"
shot 2-start-page
step 328 40 "TAV:MODECHANGE TO:4" "Warenkorb"    # headline: "Warenkorb"
shot 3-cart

editor=$(count "TAV:MODECHANGE TO:2")
xdotool key ctrl+o; sleep 2                      # "Projekt öffnen...": the file dialog
xdotool type --delay 20 "$project"; xdotool key Return
expect_more "TAV:MODECHANGE TO:2" "$editor" "Ctrl+O"
sleep 2
shot 4-reopened

click_in_window 524 332                          # the photo area, beside the clipart
click_in_window 233 10                           # menu "Rahmen"
shot 5-frame-menu
step 260 33 "ACTION:ZORDER;VALUE=front" "Rahmen > Nach vorne"   # its first entry
shot 6-to-front
grep -E "MODECHANGE|ZORDER" "$log"
echo "actions journey done: $out"
