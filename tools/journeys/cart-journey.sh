#!/usr/bin/env bash
# Uses the cart page like a person would, on a virtual X server: puts three
# photo prints into the cart through "Fotoabzüge bestellen" (dragged from
# tools/drag-source onto the grid, "In den Warenkorb"), looks at the cart
# page, goes back to the photo prints with "Bearbeiten" on the row and
# returns with "In den Warenkorb", then deletes the row with "Löschen",
# answering the question with yes. It fails unless the log shows the cart
# listing of the prints and both mode changes, and unless the page lists
# nothing and no cart file is left after the deletion.
# Then it opens the book of tools/journeys/ui-journey.sh, puts it into the cart with
# "In den Warenkorb", chooses the gift box's colour "weiß" in "Farbe wählen",
# opens the price list from the tool bar ("Preisliste"), and designs the book's
# slipcase with "Jetzt gestalten", which opens it in the editor. It fails
# unless the cart file keeps the gift box in white, the price list shows and
# the slipcase reaches the editor without a question.
# Pictures: `1-warenkorb.png`, `2-fotoabzuege.png`, `3-frage.png`, `4-leer.png`,
# `5-buch.png`, `6-farbe.png`, `7-geschenkbox.png`, `8-preisliste.png`,
# `9-schuber.png`.
#   tools/journeys/cart-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-cart-journey}" && cd "${1:-cart-journey}" && pwd)"
"$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
cart="$home/data/shopcart"

fail() { shot failed; echo "cart journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
prints_in_cart() { grep -o '<foto [^>]*>' "$cart/shopcart.vbk" 2>/dev/null || true; }

mkdir -p "$home/Abzuege"
convert -size 1800x1200 xc:'#c03030' "$home/Abzuege/rot.jpg"
convert -size 1800x1200 xc:'#30a040' "$home/Abzuege/gruen.jpg"
convert -size 1200x1800 xc:'#3050c0' "$home/Abzuege/blau.jpg"
drag_source="$home/drag-source"
g++ -std=c++17 -fPIC "$root/tools/drag-source/main.cpp" -o "$drag_source" $(pkg-config --cflags --libs Qt5Widgets)

start_tav
click 175 $((298 + $(start_page_shift))) 1 4     # start page: "Fotoabzüge bestellen"
expect_lines "TAV:MODECHANGE TO:8" 1 "Fotoabzüge bestellen"
xdotool key Escape; sleep 1
"$drag_source" "$home"/Abzuege/*.jpg >"$out/drag-source.log" 2>&1 &
companions="$companions $!"
sleep 2
xdotool mousemove 60 40 mousedown 1; sleep 0.5
for point in "200 200" "500 350" "760 420" "800 400"; do xdotool mousemove $point; sleep 0.3; done
xdotool mouseup 1; sleep 3
grep -q "drop accepted" "$out/drag-source.log" || fail "the grid refused the photos"
click 1205 750 1 3                               # "In den Warenkorb"
expect_lines "TAV:MODECHANGE TO:4" 1 "In den Warenkorb"
expect_lines "CART BEGIN" 1 "the cart page"
xdotool mousemove 1400 880; sleep 1
shot 1-warenkorb

grep -q "CART POSITION:1 x Fotoabzug" "$log" || fail "the cart listing does not name the prints"

click 416 254 1 3                                # the row's "Bearbeiten"
expect_lines "TAV:MODECHANGE TO:8" 2 "Bearbeiten on the cart row"
xdotool mousemove 1400 880; sleep 1
shot 2-fotoabzuege
click 1205 750 1 3                               # "In den Warenkorb"
expect_lines "TAV:MODECHANGE TO:4" 2 "back into the cart"

listed=$(grep -c "CART POSITION" "$log")
click 516 254 1 2                                # the row's "Löschen"
shot 3-frage
click 822 438 1 2                                # "Ja"
xdotool mousemove 1400 880; sleep 1
shot 4-leer
[ -f "$cart/shopcart.vbk" ] && fail "shopcart.vbk is still there after deleting the last position"
[ "$(grep -c "CART POSITION" "$log")" -eq "$listed" ] || fail "the cart page still lists a position after the deletion"
quit_tav

# A book with its add-ons: the gift box in a colour, the slipcase designed.
mkdir -p "$home/Urlaub.xvbk"
project="$home/Urlaub.xvbk/data.vbk"
cp "$out/project/Urlaub.vbk" "$project"
start_tav "$project"
expect_lines "TAV:MODECHANGE TO:2" 1 "opening the book"
# The second start keeps the window where the first one left it: clicks
# below are relative to the main window.
main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
[ -n "$main" ] || fail "no main window after the second start"
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X; my=$Y
at() { click $((mx + $1)) $((my + $2)) 1 "${3:-1}"; }
at 1211 777 4                                    # "In den Warenkorb" under the storyboard
expect_lines "TAV:MODECHANGE TO:4" 3 "the book into the cart"
xdotool mousemove 1400 880; sleep 1
shot 5-buch

at 419 393 3                                     # the gift box's "Farbe wählen"
variants=$(window_named "Farbe wählen")
[ -n "$variants" ] || fail "the colour choice of the gift box did not open"
shot 6-farbe
eval "$(xdotool getwindowgeometry --shell "$variants")"
click $((X + 133)) $((Y + 98)) 1 1               # "weiß"
click $((X + 493)) $((Y + 536)) 1 3              # "OK"
[ -z "$(window_named "Farbe wählen")" ] || fail "the colour choice stayed open"
xdotool mousemove 1400 880; sleep 1
shot 7-geschenkbox
grep -q 'color=weiß' "$cart/shopcart.vbk" || fail "the cart file lacks the white gift box"

at 415 40 3                                       # tool bar: "Preisliste"
prices=$(window_named "Preisliste")
[ -n "$prices" ] || fail "the price list did not open"
shot 8-preisliste
xdotool windowfocus "$prices" 2>/dev/null || true
xdotool key Escape; sleep 1
[ -z "$(window_named "Preisliste")" ] || fail "the price list did not close"

prompts=$(grep -c "SlipCaseAddDialog" "$log" || true)
at 419 319 5                                     # the slipcase's "Jetzt gestalten"
expect_lines "TAV:MODECHANGE TO:2" 2 "Jetzt gestalten"
[ "$(grep -c "SlipCaseAddDialog" "$log" || true)" -eq "$prompts" ] || fail "designing the slipcase asked first"
shot 9-schuber
quit_tav
grep "MODECHANGE\|CART" "$log" | tail -20
echo "cart journey done: $out"
