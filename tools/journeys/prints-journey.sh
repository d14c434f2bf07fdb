#!/usr/bin/env bash
# Orders photo prints like a person would, with the mouse alone at
# 1280 x 800, on a virtual X server: opens "Fotoabzüge bestellen" on the
# start page of a fresh data folder, leaves the photo folder question with
# "Abbrechen", drags three photos (red, green, blue JPEGs) from
# tools/drag-source onto the empty grid, chooses the format after the
# default one in "Format" (11x17 after 10x15) and types the amount 2 for all
# three (they are selected after the drop), goes "In den Warenkorb", quits
# through "Datei", "Beenden" keeping the cart and starts again. It fails
# unless the log shows the format and amount changes and the cart mode,
# "shopcart.vbk" holds three prints of amount 2 of one format other than
# 10x15 whose paths are three distinct copies in the photo-order folder, and
# the photo prints after the new start show the three photos again. Then it
# orders them against the loopback order server: the cart page reads
# 0,19 € a print and 1,14 € for the three photos twice, the order goes out with
# one declaration and its finish, and the confirmation thanks and names no
# button it does not have. No key is pressed: text is typed into fields only.
# Pictures: `1-leer.png`, `2-fotos.png`, `3-format-anzahl.png`,
# `4-warenkorb.png`, `5-nach-neustart.png`, then one per order screen.
#   tools/journeys/prints-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and tesseract (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-prints-journey}" && cd "${1:-prints-journey}" && pwd)"
# The clicks below are places in windows of this screen.
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/order-steps.sh"
log="$home/data/log/tav.log"
cart="$home/data/shopcart"
journal="$out/order-journal.jsonl"
password="Sommer2026!"

fail() { shot failed; echo "prints journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
step=5
screen() { step=$((step + 1)); xdotool mousemove 1270 790; sleep 0.5; shot "$step-$1"; }
cat >"$home/scenario.json" <<JSON
{"accounts": [{"email": "erika@example.de", "password": "$password",
               "fields": {"30": "mrs", "32": "Erika", "34": "Muster", "37": "Hauptstr.",
                          "38": "1", "44": "12345", "45": "Musterstadt"}}]}
JSON
rm -f "$journal"
start_order_server "$home/scenario.json"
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
click_text "Fotoabzüge bestellen" 4              # start page
expect_lines "TAV:MODECHANGE TO:8" 1 "Fotoabzüge bestellen"
question=$(window_named "Wo liegen Ihre Fotos")
[ -n "$question" ] || fail "no question for the photo folder"
eval "$(xdotool getwindowgeometry --shell "$question")"
click_text "Abbrechen" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}"   # no photo folder chosen now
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
click 716 124 1 2                                 # the next format: 11x17 below 10x15
expect_lines "FotoMode ACTION:userChangedCurrentProduct" 1 "the next format"
double_click 375 98 0.5                          # "Anzahl": its number chosen
xdotool type --delay 50 "2"
click 800 550 1 2                                # into the grid: the field gives up the keyboard and the amount is taken
expect_lines "FotoMode ACTION:userChangedCurrentAmount FROM:1 TO:2" 1 "the amount 2"
xdotool mousemove 900 600; sleep 1
shot 3-format-anzahl

click_text "In den Warenkorb" 3 "400x80+880+720"
expect_lines "TAV:MODECHANGE TO:4" 1 "In den Warenkorb"
shot 4-warenkorb

# Quitting keeps the cart: the question comes because the cart holds prints.
quit_by_menu
sleep 1
[ -n "$(window_named "Achtung")" ] || fail "no question about the cart when quitting"
answer_prompt "Warenkorb speichern" 2              # the command, after the text naming it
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
click_text "Startseite" 2 "800x40+$X+$((Y + 25))"  # tool bar
expect_lines "TAV:MODECHANGE TO:1" 2 "Startseite after the new start"
click_text "Fotoabzüge bestellen" 4
expect_lines "TAV:MODECHANGE TO:8" 2 "Fotoabzüge bestellen after the new start"
xdotool mousemove 900 600; sleep 1
shot 5-nach-neustart
for colour in "#c03030" "#30a040" "#3050c0"; do
  [ "$(grid_pixels 5-nach-neustart "$colour")" -ge "$PRINT_MIN_PIXELS" ] || fail "the print of $colour did not come back"
done
grep "FotoMode\|MODECHANGE" "$log"

# The prints are ordered: the cart page reads each row's amount and price.
click_text "Warenkorb" 2 "800x40+$X+$((Y + 25))"  # tool bar
expect_lines "TAV:MODECHANGE TO:4" 3 "Warenkorb after the new start"
screen warenkorb
cart_text="$(screen_text 920x400+40+125)"
echo "$cart_text" >"$out/warenkorb.txt"
# One position of the format: three photos twice, at 0,19 € a print, so
# 1,14 € (the amount itself stands grey in a locked box, which the reading
# misses; the price shows it was counted). Spaces are left out: "0,19 €"
# is often read "0,19€".
for expected in "Fotoabzug 11x17 Standard" "0,19 €" "1,14 €"; do
  tr -d ' ' <<<"$cart_text" | grep -qF "$(tr -d ' ' <<<"$expected")" ||
    fail "the cart row does not say \"$expected\""
done
click_text "Weiter zur Kasse" 4
expect_lines "WIZARD atShow KXOrderWizardScreenLogin" 1 "Weiter zur Kasse"
screen anmeldung
log_in_to_order "erika@example.de" "$password"
advance_to KXOrderWizardScreenOrderSummary
buy_now
declarations=$(grep '"request":"orderdeclaration_request"' "$journal" | grep -c '"error_code":0' || true)
[ "$declarations" -eq 1 ] || fail "not one accepted declaration but $declarations"
grep '"request":"orderfinish_request"' "$journal" | grep -q '"error_code":0' || fail "the order was not finished"
confirmation="$(wizard_text)"
echo "$confirmation" >"$out/bestaetigung.txt"
grep -qF "Vielen Dank für Ihre Bestellung!" <<<"$confirmation" || fail "the confirmation does not thank"
grep -qE "Imprimir|PayPal drucken" <<<"$confirmation" && fail "the confirmation names a button it does not have"
click_text "Fertigstellen" 3
screen nach-bestellung
quit_by_menu
wait_for_quit
echo "prints journey done: $out"
