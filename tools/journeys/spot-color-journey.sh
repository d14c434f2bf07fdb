#!/usr/bin/env bash
# Chooses a spot colour for a new photo book through the tool bar's
# "Schmuckfarbe", with a text selected, undoes and redoes the choice, saves,
# quits and opens the project again; checks the project file after each save.
# On a virtual X server.
#   tools/journeys/spot-color-journey.sh <output-folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-spot-color-journey}" && cd "${1:-spot-color-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos

product_colour() { grep -o '<product [^>]*' "$home/Spot.vbk" | grep -o ' spotcolor="[^"]*"' || true; }
expect_colour() {
  [ "$(product_colour)" = " spotcolor=\"$1\"" ] || { echo "project file has$(product_colour), not $1" >&2; exit 1; }
}

start_tav
click 103 137 1 3                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 3
click 608 73                                     # tool bar: "Textfeld"
click 650 300                                    # the text goes where the page is clicked and stays selected
click 750 73                                     # tool bar: "Schmuckfarbe" (right of "Karte"): the colours with their prices
shot 1-spot-colour-menu
click 777 122 1 0.5                              # "Silber": the text's frame pulses in the ink
shot 2-silver
xdotool key ctrl+s; sleep 2
xdotool type --delay 20 "$home/Spot.vbk"; xdotool key Return; sleep 2
expect_colour silver
grep -q '<text [^>]*spotcolor="1"' "$home/Spot.vbk" || { echo "the text does not print in the spot colour" >&2; exit 1; }

xdotool key ctrl+z; sleep 1                      # one step back: no spot colour, the text as before
xdotool key ctrl+s; sleep 2
expect_colour ""
grep -q '<text [^>]*spotcolor="1"' "$home/Spot.vbk" && { echo "undo left the text in the spot colour" >&2; exit 1; }
xdotool key ctrl+y; sleep 1                      # and forward again
xdotool key ctrl+s; sleep 2
expect_colour silver

xdotool key ctrl+q
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
wait "$tav" 2>/dev/null || true
start_tav "$home/Spot.vbk"                       # the window comes back 20 pixels lower
click 750 93                                     # "Schmuckfarbe": the reopened book's colour is checked in the menu
shot 3-reopened-menu
xdotool key Escape
cp "$home/Spot.vbk" "$out/Spot.vbk"
echo "spot colour journey done: $out"
