#!/usr/bin/env bash
# Two preferences switched off with the mouse change what the editor does,
# at 1280 x 800 under a window manager: over a photo on the page the canvas
# names it in a tool tip until "Tooltips anzeigen" is off; a double click
# on a photo of the photo tab opens the photo editor until "Fotoeditor
# wird gestartet" is off, then it puts the photo into the book. Pictures of
# each step go to the output folder.
#   tools/journeys/preference-effects-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool and ImageMagick (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-preference-effects-journey}" && cd "${1:-preference-effects-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
settings="$home/data/settings.ini"
photos="$home/Urlaub"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

fail() { shot "failed"; echo "preference effects journey: $1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }

mkdir -p "$photos"
for i in 1 2 3 4 5 6; do
  "$convert" -size 1600x1067 "gradient:orange-navy" -quality 80 "$photos/urlaub-$i.jpg"
done

start_window_manager
start_tav "$photos"
shot 01-start
click 103 157 1 0.5                              # start page: "Fotobuch A4 Hochformat"
type_photo_folder "$photos"                       # "Wo liegen Ihre Fotos?"
for _ in $(seq 120); do [ "$(count "FOTOEXPLORER ACTION:show")" -gt 1 ] && break; sleep 0.5; done
[ "$(count "FOTOEXPLORER ACTION:show")" -gt 1 ] || fail "the photo tab did not show the folder"
sleep 2
xdotool key Escape; sleep 1                       # the hint on videos in photo books
shot 02-editor
# The first photo dragged onto the right page: a photo area of its own.
xdotool mousemove 168 244 mousedown 1; sleep 0.3
for x in $(seq 200 60 800); do xdotool mousemove "$x" 330; sleep 0.1; done
xdotool mousemove 840 350; sleep 0.5; xdotool mousemove 845 352; sleep 0.5
xdotool mouseup 1; sleep 3
shot 03-photo-on-page
# The mouse rests on the photo: its tool tip names it.
xdotool mousemove 600 470; sleep 0.3; xdotool mousemove 842 355; sleep 3
shot 04-tooltip
screen_text 400x120+842+355 > "$out/04-tooltip.txt" || true
grep -q "Foto: urlaub-1.jpg" "$out/04-tooltip.txt" || fail "no tool tip over the photo"
# A double click on the second photo of the photo tab opens the photo editor.
double_click 274 244 4
shot 05-photo-editor
[ -n "$(find_text "Foto-Editor")" ] || fail "the double click did not open the photo editor"
click 1229 773 1 3                               # "Fertig"
shot 06-back-in-the-editor
click 512 60 1 3                                 # tool bar: "Einstellungen"
shot 07-preferences
click 467 56 1 2                                 # the tab "Editor"
shot 08-editor-tab
click 283 257 1 0.5                              # "Tooltips anzeigen": off
click 283 667 1 0.5                              # "Fotoeditor wird gestartet": off
shot 09-both-off
click 878 718 1 2                                # "OK"
grep -q '^showImageTooltip=false' "$settings" || fail "the tool tips were not stored off"
grep -qi 'gotoToolBoxOnDoubleClick=false' "$settings" || fail "the double click was not stored off"
# The mouse rests on the photo again: no tool tip now.
xdotool mousemove 600 470; sleep 0.3; xdotool mousemove 842 355; sleep 3
shot 10-no-tooltip
screen_text 400x120+842+355 > "$out/10-no-tooltip.txt" || true
if grep -q "urlaub-1" "$out/10-no-tooltip.txt"; then fail "the tool tip still shows"; fi
# A double click on the third photo now puts it into the book: into the
# selected photo area, so the photo tab's mark of a used photo moves from
# the first photo to the third.
green() { convert "$out/$1.png" -format "%[fx:p{$2}.g > 0.5 && p{$2}.r < 0.4 ? 1 : 0]" info:; }
double_click 168 371 4
shot 11-double-click-adds
[ -z "$(find_text "Foto-Editor")" ] || fail "the double click still opened the photo editor"
[ "$(green 11-double-click-adds 204,334)" = 1 ] || fail "the third photo is not marked as used"
[ "$(green 11-double-click-adds 204,207)" = 0 ] || fail "the first photo is still marked as used"
quit_tav
echo "preference effects journey done: $out"
