#!/usr/bin/env bash
# Orders photo prints like a person would, on a virtual X server: opens
# "Fotoabzüge bestellen" on the start page of a fresh data folder, leaves
# the photo folder question, drags three photos (red, green, blue JPEGs)
# from tools/drag-source onto the empty grid, chooses the format after the
# default one in "Format" (11x17 after 10x15) and types the amount 2 for all
# three (they are selected after the drop), goes "In den Warenkorb", quits
# keeping the cart and starts again. It fails unless the log shows the
# format and amount changes and the cart mode, "shopcart.vbk" holds three
# prints of amount 2 of one format other than 10x15 whose paths are three
# distinct copies in the photo-order folder, and the photo prints after the
# new start show the three photos again.
# Pictures: `1-leer.png`, `2-fotos.png`, `3-format-anzahl.png`,
# `4-warenkorb.png`, `5-nach-neustart.png`.
#   tools/journeys/prints-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-prints-journey}" && cd "${1:-prints-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
cart="$home/data/shopcart"

fail() { shot failed; echo "prints journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
# Pixels of the colour in the grid's area of the picture (fuzz 10 %).
grid_pixels() {
  convert "$out/$1.png" -crop 900x560+330+125 +repage -fuzz 10% -fill black +opaque "$2" \
    -fill white -opaque "$2" -format "%[fx:round(mean*w*h)]" info:
}
PRINT_MIN_PIXELS=2000
# The print elements of the cart file.
prints_in_cart() { grep -o '<foto [^>]*>' "$cart/shopcart.vbk" 2>/dev/null || true; }

# Three photos large enough for a good 10x15 print.
mkdir -p "$home/Abzuege"
convert -size 1800x1200 xc:'#c03030' "$home/Abzuege/rot.jpg"
convert -size 1800x1200 xc:'#30a040' "$home/Abzuege/gruen.jpg"
convert -size 1200x1800 xc:'#3050c0' "$home/Abzuege/blau.jpg"
drag_source="$home/drag-source"
g++ -std=c++17 -fPIC "$root/tools/drag-source/main.cpp" -o "$drag_source" $(pkg-config --cflags --libs Qt5Widgets)

start_tav
click 175 $((298 + $(start_page_shift))) 1 4     # start page: "Fotoabzüge bestellen"
expect_lines "TAV:MODECHANGE TO:8" 1 "Fotoabzüge bestellen"
xdotool key Escape; sleep 1                      # no photo folder chosen now
shot 1-leer

"$drag_source" "$home"/Abzuege/*.jpg >"$out/drag-source.log" 2>&1 &
companions="$companions $!"
sleep 2
# Press in the drag window (top left), move onto the grid, let go.
xdotool mousemove 60 40 mousedown 1; sleep 0.5
for point in "200 200" "500 350" "760 420" "800 400"; do xdotool mousemove $point; sleep 0.3; done
xdotool mouseup 1; sleep 3
grep -q "drop accepted" "$out/drag-source.log" || fail "the grid refused the photos"
xdotool mousemove 900 600; sleep 1               # away from the cells: no editor over them
shot 2-fotos
for colour in "#c03030" "#30a040" "#3050c0"; do
  [ "$(grid_pixels 2-fotos "$colour")" -ge "$PRINT_MIN_PIXELS" ] || fail "no print of the photo $colour in the grid"
done

click 720 98 1 1                                 # "Format": its list opens
xdotool key Down Return; sleep 2                 # the next format
expect_lines "FotoMode ACTION:userChangedCurrentProduct" 1 "the next format"
click 360 98 1 1                                 # "Anzahl"
xdotool key ctrl+a; xdotool type --delay 50 "2"; xdotool key Return; sleep 2
expect_lines "FotoMode ACTION:userChangedCurrentAmount FROM:1 TO:2" 1 "the amount 2"
xdotool mousemove 900 600; sleep 1
shot 3-format-anzahl

click 1205 750 1 3                               # "In den Warenkorb"
expect_lines "TAV:MODECHANGE TO:4" 1 "In den Warenkorb"
shot 4-warenkorb

# Quitting keeps the cart: the question comes because the cart holds prints.
main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
[ -n "$main" ] && xdotool windowfocus "$main" 2>/dev/null || true
xdotool key ctrl+q; sleep 2
question=$(window_named "Achtung" || true)
[ -n "$question" ] || fail "no question about the cart when quitting"
eval "$(xdotool getwindowgeometry --shell "$question")"
click $((X + 180)) $((Y + 140)) 1 1              # "Warenkorb speichern"
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
kill -0 "$tav" 2>/dev/null && fail "tav did not quit after keeping the cart"
wait "$tav" 2>/dev/null || true

[ -f "$cart/shopcart.vbk" ] || fail "no shopcart.vbk after keeping the cart"
cp "$cart/shopcart.vbk" "$out/shopcart.vbk"
[ "$(prints_in_cart | wc -l)" -eq 3 ] || fail "shopcart.vbk does not hold three prints"
[ "$(prints_in_cart | grep -c 'count="2"')" -eq 3 ] || fail "the prints in shopcart.vbk are not of amount 2"
[ "$(grep -o 'articleid="[0-9]*"' "$cart/shopcart.vbk" | sort -u | wc -l)" -eq 1 ] || fail "the prints are not of one format"
grep -q 'articleid="5001"' "$cart/shopcart.vbk" && fail "the prints kept the default format"
copies=$(prints_in_cart | grep -o 'path="[^"]*"' | cut -d'"' -f2 | sort -u)
[ "$(echo "$copies" | wc -l)" -eq 3 ] || fail "the prints do not name three distinct photo files"
for copy in $copies; do
  case "$copy" in "$home/Abzuege/"*) fail "a print names its original, not a copy: $copy" ;; esac
  [ -f "$copy" ] || fail "the photo copy $copy is missing"
done
[ "$(for copy in $copies; do md5sum <"$copy"; done | sort -u | wc -l)" -eq 3 ] || fail "the photo copies are not three distinct files"

# The next start brings the prints back.
start_tav
expect_lines "TAV:MODECHANGE TO:4" 2 "the new start"
grep -q "Could not open shopcart file" "$log" && fail "the cart file could not be read"
ls "$cart"/shopcart.vbk.unread-* >/dev/null 2>&1 && fail "the cart file was not read completely"
# The window keeps its place of the last run: click relative to it.
main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
[ -n "$main" ] || fail "no window after the new start"
eval "$(xdotool getwindowgeometry --shell "$main")"
click $((X + 126)) $((Y + 39)) 1 2               # tool bar: "Startseite"
expect_lines "TAV:MODECHANGE TO:1" 2 "Startseite after the new start"
click $((X + 175)) $((Y + 298 + $(start_page_shift))) 1 4  # "Fotoabzüge bestellen"
expect_lines "TAV:MODECHANGE TO:8" 2 "Fotoabzüge bestellen after the new start"
xdotool mousemove 900 600; sleep 1
shot 5-nach-neustart
for colour in "#c03030" "#30a040" "#3050c0"; do
  [ "$(grid_pixels 5-nach-neustart "$colour")" -ge "$PRINT_MIN_PIXELS" ] || fail "the print of $colour did not come back"
done
quit_tav
grep "FotoMode\|MODECHANGE" "$log"
echo "prints journey done: $out"
