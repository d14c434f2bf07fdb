#!/usr/bin/env bash
# Chooses a spot colour for a new photo book through the tool bar's
# "Schmuckfarbe", with a text selected, undoes and redoes the choice, saves,
# quits and opens the project again; checks the project file after each save.
# On a virtual X server; needs Xvfb, xdotool, ImageMagick and tesseract with
# German (tools/install-deps.sh installs them).
#   tools/journeys/spot-color-journey.sh <output-folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-spot-color-journey}" && cd "${1:-spot-color-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos

log="$home/data/log/tav.log"
fail() { shot failed; echo "spot colour journey: $1" >&2; exit 1; }
product_colour() { grep -o '<product [^>]*' "$home/Spot.vbk" | grep -o ' spotcolor="[^"]*"' || true; }
# The project file's spot colour is $1 (up to 10 s after a save).
expect_colour() {
  for _ in $(seq 40); do
    [ "$(product_colour)" = " spotcolor=\"$1\"" ] && return 0
    sleep 0.25
  done
  fail "project file has$(product_colour), not $1"
}

start_tav
click_text "Fotobuch A4 Hochformat" 1
type_photo_folder "$home/Bilder" 0               # "Wo liegen Ihre Fotos?"
expect_lines "FOTOEXPLORER ACTION:show COUNT:2" 1 "the photo folder"
# The text tool's frame drawn in the middle of the right page, away from
# the fold and the edges (a text near them would be caught by the question
# whether to move it inwards); the new text stays selected.
page_place
# shellcheck disable=SC2046
draw_text_area $(page_point 0.63 0.46) $(page_point 0.87 0.54)
xdotool type --delay 40 "Sommer"; sleep 0.5
xdotool key Escape; sleep 0.5                    # done typing: the text stays selected
click_tool "Schmuckfarbe"                        # the colours with their prices
shot 1-spot-colour-menu
click_text "Silber" 0.5                          # the text's frame pulses in the ink
shot 2-silver
save_through_dialog "$home/Spot.vbk"
expect_colour silver
grep -q '<text [^>]*spotcolor="1"' "$home/Spot.vbk" || fail "the text does not print in the spot colour"

xdotool key ctrl+z; sleep 0.5                    # one step back: no spot colour, the text as before
save_again "$home/Spot.vbk"
expect_colour ""
grep -q '<text [^>]*spotcolor="1"' "$home/Spot.vbk" && fail "undo left the text in the spot colour"
xdotool key ctrl+y; sleep 0.5                    # and forward again
save_again "$home/Spot.vbk"
expect_colour silver

quit_tav
start_tav "$home/Spot.vbk"                       # the window may come back lower
click_tool "Schmuckfarbe"                        # the reopened book's colour is checked in the menu
shot 3-reopened-menu
xdotool key Escape
cp "$home/Spot.vbk" "$out/Spot.vbk"
echo "spot colour journey done: $out"
