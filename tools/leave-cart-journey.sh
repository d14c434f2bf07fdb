#!/usr/bin/env bash
# Leaves the editor for the cart like a person would, on a virtual X server:
# opens the book of tools/ui-journey.sh from a bundle folder
# ("Urlaub.xvbk/data.vbk"), adds a photo area (tool bar "Fotofeld"), looks
# at it in the preview ("Ansicht > Vorschau", closed again), clicks
# "In den Warenkorb" in the line under the storyboard, keeps the empty pages
# and chooses "In den Warenkorb legen und speichern" (value 1) in the leave
# dialog "Editor verlassen". It fails
# unless the log shows the leave line and the cart mode, the project file
# holds the new photo area and the cart folder holds the copy and its
# picture. Pictures: `vorschau.png`, `editor-verlassen.png`, `warenkorb.png`.
#   tools/leave-cart-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-leave-cart-journey}" && cd "${1:-leave-cart-journey}" && pwd)"
"$root/tools/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/xvfb-session.sh"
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
# Pages 3 to 24 are empty: the question about them comes first.
question=$(window_named "Hinweis")
[ -n "$question" ] || fail "no question about the empty pages"
shot 5-empty-pages
eval "$(xdotool getwindowgeometry --shell "$question")"
click $((X + 120)) $((Y + 276)) 1 2              # "Leere Seiten behalten"
dialog=$(window_named "Editor verlassen")
[ -n "$dialog" ] || fail "the leave dialog did not open"
shot editor-verlassen
eval "$(xdotool getwindowgeometry --shell "$dialog")"
click $((X + 180)) $((Y + 77)) 1 4               # value 1: "In den Warenkorb legen und speichern"
expect_line "LE: M=4 OK=1" "In den Warenkorb legen und speichern"
expect_line "TAV:MODECHANGE TO:4" "the cart after leaving"
shot warenkorb

[ "$(photo_areas "$project")" -gt "$before" ] || fail "the project was not saved with the new photo area"
ls "$cart"/part*.vbk >/dev/null 2>&1 || fail "no copy of the project in the cart folder"
ls "$cart"/*.png >/dev/null 2>&1 || fail "no picture of the project in the cart folder"
[ "$(photo_areas "$(ls "$cart"/part*.vbk | head -1)")" -gt "$before" ] || fail "the cart's copy lacks the new photo area"
grep -E "LE: |MODECHANGE" "$log"
ls -l "$cart"
echo "leave-cart journey done: $out"
