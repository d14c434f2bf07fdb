#!/usr/bin/env bash
# Drives tav like a person would, on a virtual X server: choose a photo book
# on the start page, add a photo area (tool bar), a text (the text tool's
# frame drawn with the mouse on the page, "Ihr Text" typed into it, a click
# beside it) and a clipart (cliparts tab, double click), save it under a
# name, quit (Ctrl+Q), open the saved project again and take a picture of it.
# The saved project must hold the three areas and the typed text.
#   tools/journeys/ui-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-journey}" && cd "${1:-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
fail() { shot failed; echo "ui journey: $1" >&2; exit 1; }

start_tav
shot 1-start
click 103 137 1 3                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 3
shot 2-new-book
click 540 73                                     # tool bar: "Fotofeld"
# The text below the photo on the left page, away from the page's edges
# (a text near them would be caught by the question whether to move it).
page_place
# shellcheck disable=SC2046
draw_text_area $(page_point 0.2 0.72) $(page_point 0.42 0.8)
xdotool type --delay 40 "Ihr Text"; sleep 1
shot 2b-text-typed
page_click 0.75 0.3                              # beside it, on the right page: the typing ends
click 52 232 1 2                                 # the left dock's navigation button "Cliparts" (sixth tab)
shot 3a-tabs
shot 3-cliparts-tab
xdotool mousemove 154 210 click --repeat 2 --delay 80 1; sleep 1   # double click the first clipart
shot 4-areas
xdotool key ctrl+s; sleep 2                      # save: the file dialog asks for a name
xdotool type --delay 20 "$home/Urlaub.vbk"; xdotool key Return; sleep 2
shot 5-saved
xdotool key ctrl+q                               # quit: nothing unsaved, so no question
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
if kill -0 "$tav" 2>/dev/null; then
  shot 5b-not-quit; echo "tav did not quit on Ctrl+Q" >&2; exit 1
fi
wait "$tav" 2>/dev/null || true

start_tav "$home/Urlaub.vbk"
shot 6-reopened
cp "$home/Urlaub.vbk" "$out/Urlaub.vbk"
for kind in 2 32 256; do
  grep -Eq "<area [^>]*type=\"$kind\"" "$out/Urlaub.vbk" || { echo "area type $kind missing in the saved project" >&2; exit 1; }
done
grep -q "Ihr Text" "$out/Urlaub.vbk" || { echo "the typed text \"Ihr Text\" is missing in the saved project" >&2; exit 1; }
echo "journey done: $out"
