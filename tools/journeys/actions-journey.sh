#!/usr/bin/env bash
# Clicks the actions that once did nothing, on a virtual X server: opens the
# project of tools/journeys/ui-journey.sh (a photo area under a clipart and a text),
# goes to the start page ("Startseite"), to the cart ("Warenkorb"), opens the
# project again (Ctrl+O), selects the photo area and brings it to the front
# ("Rahmen > Nach vorne") and saves it. The log must show each mode change
# and the saved file the photo area in front of the clipart; the
# screenshots show each step. It finds the buttons and menu entries by their
# words on the screen, the empty photo area by its light blue.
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
# The headline bar (the top strip of the main window) holds the words.
headline() { tav_window; echo "${WIDTH}x70+${X}+${Y}"; }
# One step: a click on the words in the headline bar, then a new log line with the text.
step() {
  local before; before=$(count "$2")
  click_text "$1" 1 "$(headline)"
  expect_more "$2" "$before" "$3"
}
# The page of the project whose photo area (type 2) lies in front of the
# clipart (type 256), as the saved file orders them: the last one is in front.
photo_in_front() {
  python3 - "$project" <<'PY'
import sys, xml.etree.ElementTree as ET
for page in ET.parse(sys.argv[1]).getroot().iter("page"):
    kinds = [a.get("type") for a in page.iter("area")]
    if "2" in kinds and "256" in kinds:
        sys.exit(0 if kinds.index("2") > kinds.index("256") else 1)
sys.exit(1)
PY
}
fail() { shot failed; echo "actions journey: $1" >&2; exit 1; }

editor=$(count "TAV:MODECHANGE TO:2")
start_tav "$project"
expect_more "TAV:MODECHANGE TO:2" "$editor" "opening the project"
shot 1-opened
photo_in_front && fail "the photo area lies in front of the clipart before Nach vorne"

step "Startseite" "TAV:MODECHANGE TO:1" "Startseite"
shot 2-start-page
step "Warenkorb" "TAV:MODECHANGE TO:4" "Warenkorb"
shot 3-cart

editor=$(count "TAV:MODECHANGE TO:2")
xdotool key ctrl+o                               # "Projekt öffnen...": the file dialog
[ -n "$(wait_for_window "Bitte wählen Sie ein Projekt")" ] || fail "Ctrl+O opened no file dialog"
for _ in $(seq 20); do
  [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Bitte wählen Sie ein Projekt" ] && break; sleep 0.5
done
xdotool type --delay 20 "$project"; xdotool key Return
expect_more "TAV:MODECHANGE TO:2" "$editor" "Ctrl+O"
shot 4-reopened

# The empty photo area, light blue, beside the clipart that covers a corner of it.
read -r x y _ <<<"$(colour_place "#dde8f3")"
[ -n "${y:-}" ] || fail "no empty photo area on the screen"
click "$x" "$y"
click_text "Rahmen" 1 "$(headline)"
shot 5-frame-menu
click_text "Nach vorne" 1
shot 6-to-front
saved=$(stat -c %.9Y "$project")
xdotool key ctrl+s                               # saved in place: the file orders the areas
for _ in $(seq 40); do [ "$(stat -c %.9Y "$project")" != "$saved" ] && break; sleep 0.5; done
for _ in $(seq 20); do photo_in_front && break; sleep 0.5; done
cp "$project" "$out/Urlaub.vbk"
photo_in_front || fail "Rahmen > Nach vorne did not bring the photo area in front of the clipart"
grep -E "MODECHANGE" "$log"
echo "actions journey done: $out"
