#!/usr/bin/env bash
# A photo book in the editor with the mouse alone at 1280 x 800, on a
# virtual X server with a window manager: switches on the design chooser in
# "Einstellungen" (and looks at "Automatische Vergrößerung für den
# Buchrückentext" on the page "Editor"), opens "Fotobuch A4 Hochformat",
# chooses "Hochzeit (Buchvorlage)" in "Design wählen" and sees the pages of
# that book template in "Buchvorlagen"; drags its page "Einband" onto the
# cover in the storyboard, clicks into the cover's spine text: the editor
# turns the cover and zooms until the spine text reads across the canvas
# (tesseract reads it there), a click beside the text takes both back to the
# zoom before. Then "+2 Seiten" and "Schmuckfarbe" > "Gold": the bottom
# line of the leave-editor widget shows the book's price with the two extra
# pages and the spot colour, as the catalogue prices them. With the spine
# close-up switched off in "Einstellungen", a click into the spine text
# leaves the zoom as it is.
# No key is pressed.
# Pictures: 1-einstellungen, 2-editor-einstellungen, 3-design-waehlen,
# 4-buchvorlagen-seiten, 5-einband, 6-buchruecken-nah, 7-buchruecken-zurueck,
# 8-preis, 9-ohne-vergroesserung, 10-buchruecken-ohne-vergroesserung.
#   tools/journeys/book-editor-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool, ImageMagick and tesseract
# (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-book-editor-journey}" && cd "${1:-book-editor-journey}" && pwd)"
# The clicks below are places in windows of this screen.
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"

fail() { shot failed; echo "book editor journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
wait_window() {
  local _
  for _ in $(seq 40); do [ -n "$(window_named "$1")" ] && return 0; sleep 0.5; done
  fail "no window \"$1\""
}
# The zoom the bottom tool bar shows ("92 %") right of its slider, read off the screen.
shown_zoom() { screen_text "70x22+890+619" | tr -dc '0-9'; }
# The price the leave-editor widget's bottom line shows, as cents.
shown_price() { screen_text "300x24+650+750" | grep -o '[0-9]*,[0-9][0-9]' | tail -1 | tr -d ','; }

start_window_manager
start_tav

# ---- the preferences: the design chooser on, the spine close-up as it is
click_text "Einstellungen" 3 "700x30+0+45"
wait_window "Einstellungen"
click_text "Einstiegsdialog der Buchvorlagen-/ Stileauswahl anzeigen" 1
shot 1-einstellungen
click_text "Editor" 2 "800x30+240+45"
screen_text | grep -q "Automatische Vergrößerung für den Buchrückentext" \
  || fail "the page \"Editor\" has no spine close-up setting"
shot 2-editor-einstellungen
click 878 718 1 2                                         # "OK" (its tick hides the word from tesseract)

# ---- a new book and the design chooser
click_text "Fotobuch A4 Hochformat" 4 "400x250+0+140"
wait_window "Wo liegen Ihre Fotos"
question=$(window_named "Wo liegen Ihre Fotos")
eval "$(xdotool getwindowgeometry --shell "$question")"
click_text "Abbrechen" 3 "${WIDTH}x${HEIGHT}+${X}+${Y}"
wait_window "Design wählen"
chooser=$(window_named "Design wählen")
eval "$(xdotool getwindowgeometry --shell "$chooser")"
click_text "Hochzeit (Buchvorlage)" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}"
shot 3-design-waehlen
click_text "Übernehmen" 3 "${WIDTH}x${HEIGHT}+${X}+${Y}"
sleep 1
shot 4-buchvorlagen-seiten
pane="$(screen_text "310x620+108+115")"
for words in "Buchvorlagen" "Hochzeit" "Einband" "Kennenlernen"; do
  grep -q "$words" <<<"$pane" || fail "the book-template pages of \"Hochzeit\" are not shown (no \"$words\")"
done

# ---- the cover of the template, its spine text edited
xdotool mousemove 256 290 mousedown 1; sleep 0.3          # the page "Einband" ...
for point in "280 320" "350 450" "450 600" "485 675" "489 680"; do xdotool mousemove $point; sleep 0.3; done
xdotool mouseup 1; sleep 3                                # ... onto the cover in the storyboard
click 489 680 1 3                                         # "Einband"
shot 5-einband
before="$(shown_zoom)"
[ -n "$before" ] || fail "no zoom shown under the canvas"
click 532 450 1 4                                         # into the spine text
shot 6-buchruecken-nah
close="$(shown_zoom)"
[ "${close:-0}" -gt "$before" ] || fail "editing the spine text did not zoom in ($before % before, ${close:-none} % now)"
screen_text "595x470+385+118" | grep -q "Anna und" \
  || fail "the spine text does not read across the canvas while edited"
click 650 250 1 4                                         # on the photo: the text is no longer edited
shot 7-buchruecken-zurueck
after="$(shown_zoom)"
[ "${after:-999}" -lt "$close" ] || fail "the zoom did not go back after editing the spine text (${after:-none} %)"

# ---- two extra pages and a spot colour: the price in the bottom line
click_text "+2 Seiten" 3 "100x60+1180+660"
click_text "Schmuckfarbe" 1 "200x30+690+80"
click_text "Gold" 3 "230x140+695+105"
xdotool mousemove 700 620; sleep 1
shot 8-preis
expected=$(( $(catalogue_price 1001) + $(catalogue_price 9801) + $(catalogue_price 9101) ))
shown="$(shown_price)"
[ "$shown" = "$expected" ] || fail "the bottom line shows ${shown:-no price} cents, the book with two extra pages and gold costs $expected"
grep -q "TAV ACTION:updatepricelabel TITLE:Fotobuch A4 Hochformat PRICE:$expected" "$log" \
  || fail "the price label's update is not in the log"

# ---- the spine close-up switched off: editing the spine text keeps the view
click 512 60 1 3                                          # "Einstellungen"
wait_window "Einstellungen"
click_text "Editor" 2 "800x30+240+45"
click_text "Automatische Vergrößerung für den Buchrückentext" 1
shot 9-ohne-vergroesserung
click 878 718 1 2                                         # "OK"
before="$(shown_zoom)"
click 532 450 1 4                                         # into the spine text, still selected
shot 10-buchruecken-ohne-vergroesserung
[ "$(shown_zoom)" = "$before" ] || fail "the spine text zoomed although the preference is off"
echo "book editor journey done: $out"
