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

# The part of tav's main window below the menu bar and the headline.
below_headline() { tav_window; echo "${WIDTH}x$((HEIGHT - 70))+${X}+$((Y + 70))"; }
# The part of the screen the window $1 covers.
window_part() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}
away() { xdotool mousemove "$(screen_size | cut -d' ' -f1)" "$(screen_size | cut -d' ' -f2)"; sleep 0.5; }

start_tav
click_text "Fotoabzüge bestellen" 1               # start page
expect_lines "TAV:MODECHANGE TO:8" 1 "Fotoabzüge bestellen"
xdotool key Escape; sleep 1
"$drag_source" "$home"/Abzuege/*.jpg >"$out/drag-source.log" 2>&1 &
companions="$companions $!"
source_window=$(wait_for_window "^drag-source$")
[ -n "$source_window" ] || fail "the drag source's window did not show"
eval "$(xdotool getwindowgeometry --shell "$source_window")"
from_x=$((X + WIDTH / 2)); from_y=$((Y + HEIGHT / 2))
# The photos go onto the grid, which fills the middle of tav's window.
tav_window
to_x=$((X + WIDTH / 2)); to_y=$((Y + HEIGHT / 2))
xdotool mousemove "$from_x" "$from_y" mousedown 1; sleep 0.5
for step in 1 2 3 4; do
  xdotool mousemove $((from_x + (to_x - from_x) * step / 4)) $((from_y + (to_y - from_y) * step / 4)); sleep 0.3
done
xdotool mousemove $((to_x + 5)) $((to_y + 5)); sleep 0.3
xdotool mouseup 1
for _ in $(seq 20); do grep -q "drop accepted" "$out/drag-source.log" && break; sleep 0.5; done
grep -q "drop accepted" "$out/drag-source.log" || fail "the grid refused the photos"
click_text "In den Warenkorb" 1
expect_lines "TAV:MODECHANGE TO:4" 1 "In den Warenkorb"
expect_lines "CART BEGIN" 1 "the cart page"
away
shot 1-warenkorb

grep -q "CART POSITION:1 x Fotoabzug" "$log" || fail "the cart listing does not name the prints"

click_text "Bearbeiten" 1 "$(below_headline)"    # the row's "Bearbeiten"
expect_lines "TAV:MODECHANGE TO:8" 2 "Bearbeiten on the cart row"
away
shot 2-fotoabzuege
click_text "In den Warenkorb" 1
expect_lines "TAV:MODECHANGE TO:4" 2 "back into the cart"

listed=$(grep -c "CART POSITION" "$log")
click_text "Löschen" 1 "$(below_headline)"       # the row's "Löschen"
wait_for_text "Ja" >/dev/null || exit 1
shot 3-frage
click_text "Ja" 1
for _ in $(seq 20); do [ -f "$cart/shopcart.vbk" ] || break; sleep 0.5; done
away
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
click_text "In den Warenkorb" 1                  # under the storyboard
expect_lines "TAV:MODECHANGE TO:4" 3 "the book into the cart"
away
shot 5-buch

click_text "Farbe wählen" 1                      # the gift box's
variants=$(wait_for_window "Farbe wählen")
[ -n "$variants" ] || fail "the colour choice of the gift box did not open"
shot 6-farbe
click_text "weiß" 1 "$(window_part "$variants")"
click_text "OK" 1 "$(window_part "$variants")"
wait_for_no_window "Farbe wählen" || fail "the colour choice stayed open"
for _ in $(seq 20); do grep -q 'color=weiß' "$cart/shopcart.vbk" 2>/dev/null && break; sleep 0.5; done
away
shot 7-geschenkbox
grep -q 'color=weiß' "$cart/shopcart.vbk" || fail "the cart file lacks the white gift box"

click_text "Preisliste" 1 "$(tav_window_part 0 0 "$WIDTH" 70)"   # tool bar
prices=$(wait_for_window "Preisliste")
[ -n "$prices" ] || fail "the price list did not open"
shot 8-preisliste
xdotool windowfocus "$prices" 2>/dev/null || true
xdotool key Escape
wait_for_no_window "Preisliste" || fail "the price list did not close"

prompts=$(grep -c "SlipCaseAddDialog" "$log" || true)
click_text "Jetzt gestalten" 1                   # the slipcase's
expect_lines "TAV:MODECHANGE TO:2" 2 "Jetzt gestalten"
[ "$(grep -c "SlipCaseAddDialog" "$log" || true)" -eq "$prompts" ] || fail "designing the slipcase asked first"
shot 9-schuber
quit_tav
grep "MODECHANGE\|CART" "$log" | tail -20
echo "cart journey done: $out"
