#!/usr/bin/env bash
# Leaves the editor for the cart like a person would, on a virtual X server:
# opens the book of tools/journeys/ui-journey.sh from a bundle folder
# ("Urlaub.xvbk/data.vbk"), adds a photo area (tool bar "Fotofeld"), looks
# at it in the preview ("Ansicht > Vorschau", closed again), clicks
# "In den Warenkorb" in the line under the storyboard (no question about the
# empty pages: the book has its article's minimum of pages), puts the leave
# dialog "Editor verlassen" off once with "Abbrechen" (the book stays in the
# editor), then chooses "In den Warenkorb legen und speichern" (value 1) in
# it. Then it quits with Ctrl+Q, keeps the cart
# ("Warenkorb speichern" in the question "Achtung"), produces the kept cart
# with tools/produce as a disc order and starts tav again. It fails unless
# the log shows the leave line and the cart mode, the project file holds
# the new photo area, the cart folder holds the copy and its picture,
# "shopcart.vbk" names both, the production succeeds with the text's PDF
# (its "Ihr Text" found by `pdftotext`), the clipart's PDF and the project
# copy "data.vbk" (the book's photo areas are empty, so no photo is made),
# and the new start shows the cart mode again.
# Pictures: `vorschau.png`, `editor-verlassen.png`, `warenkorb.png`,
# `warenkorb-behalten.png`, `warenkorb-nach-neustart.png`, and
# `produktion.png`, a contact sheet of the produced photos and PDF pages.
#   tools/journeys/leave-cart-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-leave-cart-journey}" && cd "${1:-leave-cart-journey}" && pwd)"
"$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/journey-production.sh"
bundle="$home/Urlaub.xvbk"
mkdir -p "$bundle"
project="$bundle/data.vbk"
cp "$out/project/Urlaub.vbk" "$project"
log="$home/data/log/tav.log"
cart="$home/data/shopcart"

fail() { shot failed; echo "leave-cart journey: $1" >&2; exit 1; }
photo_areas() { grep -o '<area [^>]*type="2"' "$1" | wc -l; }
# Waits for a line with the text in the log, or fails naming the step.
expect_line() {
  for _ in $(seq 20); do grep -q "$1" "$log" 2>/dev/null && return 0; sleep 0.5; done
  fail "no \"$1\" in the log after: $2"
}
# The window of tav whose title is the text.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }

before=$(photo_areas "$project")
start_tav "$project"
expect_line "TAV:MODECHANGE TO:2" "opening the bundled book"
shot 1-opened

click 540 73                                     # tool bar: "Fotofeld"
shot 2-edited

click 168 10                                     # menu "Ansicht"
shot 3-view-menu
click 198 113 1 3                                # its last entry: "Vorschau"
shot vorschau
click 700 300                                    # into the preview (no window manager gives it the keys)
xdotool key Escape; sleep 1                      # it closes like any dialog
shot 4-preview-closed

click 1211 777 1 2                               # "In den Warenkorb" under the storyboard
# Pages 3 to 24 are empty, but the book has no more than its article's 24
# pages: none can be removed, so no question about them comes.
[ -z "$(window_named "Hinweis" || true)" ] || fail "a question about empty pages of a book at its minimum"
dialog=$(window_named "Editor verlassen" || true)
[ -n "$dialog" ] || fail "the leave dialog did not open"
shot editor-verlassen
# "Abbrechen" puts the question off: the book stays in the editor.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
click_text "Abbrechen" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}"
expect_line "LE: M=4 OK=0" "\"Abbrechen\" in \"Editor verlassen\""
[ -z "$(window_named "Editor verlassen" || true)" ] || fail "\"Abbrechen\" left the leave dialog open"
grep -q "TAV:MODECHANGE TO:4" "$log" && fail "\"Abbrechen\" left the editor for the cart"
shot abgebrochen

click 1211 777 1 2                               # "In den Warenkorb" again
dialog=$(window_named "Editor verlassen" || true)
[ -n "$dialog" ] || fail "the leave dialog did not open again"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
click_text "In den Warenkorb legen und speichern" 4 "${WIDTH}x${HEIGHT}+${X}+${Y}"
expect_line "LE: M=4 OK=1" "In den Warenkorb legen und speichern"
expect_line "TAV:MODECHANGE TO:4" "the cart after leaving"
shot warenkorb

[ "$(photo_areas "$project")" -gt "$before" ] || fail "the project was not saved with the new photo area"
ls "$cart"/part*.vbk >/dev/null 2>&1 || fail "no copy of the project in the cart folder"
ls "$cart"/*.png >/dev/null 2>&1 || fail "no picture of the project in the cart folder"
[ "$(photo_areas "$(ls "$cart"/part*.vbk | head -1)")" -gt "$before" ] || fail "the cart's copy lacks the new photo area"

# Quitting keeps the cart: the question comes because the cart holds the book.
# Without a window manager the main window gets the keys only when told.
main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
[ -n "$main" ] && xdotool windowfocus "$main" 2>/dev/null || true
xdotool key ctrl+q; sleep 2
question=$(window_named "Achtung" || true)
[ -n "$question" ] || fail "no question about the cart when quitting"
shot warenkorb-behalten
eval "$(xdotool getwindowgeometry --shell "$question")"
click $((X + 180)) $((Y + 140)) 1 1              # value 1: "Warenkorb speichern"
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
kill -0 "$tav" 2>/dev/null && fail "tav did not quit after keeping the cart"
wait "$tav" 2>/dev/null || true
[ -f "$cart/shopcart.vbk" ] || fail "no shopcart.vbk after keeping the cart"
saved=$(grep -o 'savefile="[^"]*"' "$cart/shopcart.vbk" | head -1 | cut -d'"' -f2)
icon=$(grep -o 'iconFile="[^"]*"' "$cart/shopcart.vbk" | head -1 | cut -d'"' -f2)
case "$saved" in "$cart"/part*.vbk) ;; *) fail "shopcart.vbk names no project of the cart folder: \"$saved\"" ;; esac
case "$icon" in "$cart"/*.png) ;; *) fail "shopcart.vbk names no preview of the cart folder: \"$icon\"" ;; esac
[ -f "$saved" ] && [ -f "$icon" ] || fail "the project or preview that shopcart.vbk names is missing"

# The kept book produced as a disc order.
produced="$out/produziert"
produce_cart "$produced" "the book"
[ -f "$produced/data.vbk" ] || fail "no project copy data.vbk among the produced files"
[ -f "$produced/clipart.pdf" ] || fail "no PDF of the book's clipart was produced"
pdftotext "$produced/text.pdf" - 2>/dev/null | grep -q "Ihr Text" || fail "the text's PDF lacks its text"
check_produced "$produced"
contact_sheet "$out/produktion.png" "$produced"

# The next start brings the cart back and shows it.
shown_before=$(grep -c "TAV:MODECHANGE TO:4" "$log")
start_tav
for _ in $(seq 20); do
  [ "$(grep -c "TAV:MODECHANGE TO:4" "$log")" -gt "$shown_before" ] && break; sleep 0.5
done
[ "$(grep -c "TAV:MODECHANGE TO:4" "$log")" -gt "$shown_before" ] || fail "the cart mode did not come back after the new start"
grep -q "Could not open shopcart file" "$log" && fail "the cart file could not be read"
shot warenkorb-nach-neustart
[ -f "$cart/shopcart.vbk" ] || fail "the restored cart lost its file"
ls "$cart"/shopcart.vbk.unread-* >/dev/null 2>&1 && fail "the cart file was not read completely"
[ "$(ls "$cart"/*.png | wc -l)" -eq 1 ] || fail "the restored project left another preview"

grep -E "LE: |MODECHANGE" "$log"
ls -l "$cart"
cat "$cart/shopcart.vbk"
echo "leave-cart journey done: $out"
