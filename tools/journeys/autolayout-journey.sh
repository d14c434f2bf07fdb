#!/usr/bin/env bash
# Automatic layout and an own layout, end to end on a virtual X server: a
# new "Fotobuch A4 Hochformat" with a folder of three photos; automatic
# layout switched on ("Anordnen" > "Automatisches Layout"); the three photos
# dragged from the photo tab onto the page (the real drop path); an empty
# photo field added and "Layout neu anordnen" lays the page out again with
# the next candidate; a photo area
# selected and "Als eigene Vorlage speichern" makes the page's layout an own
# layout (action 40), written to 000-user-layouts.xml and shown in the
# layouts tab. Then tav starts again: the own layout is loaded with the
# templates (log line "USERLAYOUTS ACTION:load COUNT:1"), found in the
# layouts tab by its name and double-clicked onto another page; the saved
# project must name it there. Pictures of each step land in the output
# folder; the exit code is 0 only when every step was seen.
#   tools/journeys/autolayout-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-autolayout-journey}" && cd "${1:-autolayout-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
photos="$home/Fotos"
project="$home/Automatik.vbk"
userlayouts="$home/data/categories/000-user-layouts.xml"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

fail() { shot failed; echo "autolayout journey: $1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
wait_for_line() {
  for _ in $(seq 40); do [ "$(count "$1")" -gt 0 ] && return 0; sleep 0.5; done
  return 1
}
# The layouts (layer 512) of the saved project's pages that hold photos, one
# line each: "<page index> <template id> <photos>".
page_layouts() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
pages = [p for s in root.findall("scene") for p in s.findall("page")]
for i, p in enumerate(pages):
    photos = [a for a in p.findall("area") if a.get("type") == "2"]
    layout = [t.get("id") for t in p.findall("template") if t.get("layer") == "512"]
    if photos or layout:
        print(i, layout[0] if layout else "-", len(photos))
PY
}
save() { xdotool key ctrl+s; sleep 2; }
# The wheel over the details dock's vertical scroll bar (not over its spin
# boxes, which would take the wheel) to the end of its page.
dock_to_end() { xdotool mousemove 1272 400; for _ in $(seq 30); do xdotool click 5; sleep 0.05; done; sleep 1; }

mkdir -p "$photos"
for name in strand:orange-navy wald:seagreen-khaki berg:steelblue-white; do
  "$convert" -size 1600x1200 "gradient:${name#*:}" -quality 80 "$photos/${name%%:*}.jpg"
done

start_tav "$photos"
sleep 5                                          # a busy machine starts slowly
click 103 137 1 3                                # start page: "Fotobuch A4 Hochformat"
type_photo_folder "$photos" 3                    # "Wo liegen Ihre Fotos?"
wait_for_line "FOTOEXPLORER ACTION:show COUNT:3" || fail "the photo tab did not show the three photos"
shot 1-book

# "Anordnen" opens the details with the automatic layout's buttons at their end,
# one column under the group "Automatisches Layout".
click 1147 73 1 2
dock_to_end
xdotool mousemove 700 800; sleep 0.5            # the mouse away: no hover look
shot 2-automatic-layout-on                       # the checkable button "Automatisches Layout" (102)
# Switched on: clicked unless it already looks pressed (it starts on for a
# new user): a darker grey inside its left edge (1067..1227 x 421..443;
# 219 pressed, 239 flat).
pressed=$("$convert" "$out/2-automatic-layout-on.png" -crop 5x18+1068+423 -colorspace gray \
  -format "%[fx:mean < 0.9 ? 1 : 0]" info:)
if [ "$pressed" != 1 ]; then click 1147 432 1 2; fi

# The three photos dragged from the photo tab onto the page.
click 52 107 1 2                                 # the tab "Fotos"
shot 2b-photo-tab
click 166 225                                    # the first thumbnail
xdotool key ctrl+a; sleep 1
xdotool mousemove 166 225 mousedown 1; sleep 0.3
for x in $(seq 110 40 430); do xdotool mousemove "$x" 330; sleep 0.1; done
xdotool mousemove 470 350; sleep 0.5; xdotool mousemove 474 352; sleep 0.5
xdotool mouseup 1; sleep 3
shot 3-dropped
save
xdotool type --delay 20 "$project"; xdotool key Return; sleep 3
[ -s "$project" ] || fail "the project was not saved"
page_layouts "$project" >"$out/layouts-after-drop.txt"
read -r page first photos_on_page < <(awk '$3 == 3' "$out/layouts-after-drop.txt" | head -n 1) ||
  fail "no page holds the three photos: $(cat "$out/layouts-after-drop.txt")"
[ "$first" != "-" ] || fail "the page with the three photos got no layout"

# A page full of photos is left as it is by "Layout neu anordnen" (103): it
# lays out pages that still have an empty photo area. So an empty "Fotofeld"
# goes onto the page first; then the button puts the next candidate of the
# page's queue on, holding the same three photos.
click 539 73 1 2                                 # tool bar: "Fotofeld"
shot 3b-empty-photo-field
save
[ "$(page_layouts "$project" | awk -v p="$page" '$1 == p {print $3}')" = 4 ] ||
  fail "the empty photo field did not land on the page: $(page_layouts "$project" | tr '\n' ';')"
# The new field shows "Bearbeiten": back to "Anordnen", scrolled as before.
click 1147 73 1 2
dock_to_end
shot 3c-arrange-again
click 1147 407 1 3                               # "Layout neu anordnen" (the column's first button)
shot 4-laid-out-again
save
second=$(page_layouts "$project" | awk -v p="$page" '$1 == p {print $2}')
[ -n "$second" ] && [ "$second" != "-" ] || fail "the page lost its layout"
echo "after the drop: $first, laid out again: $second" >"$out/layouts-laid-out-again.txt"
[ "$second" != "$first" ] || fail "laying out again kept the layout $first"
[ "$(page_layouts "$project" | awk -v p="$page" '$1 == p {print $3}')" = 3 ] || fail "laying out again lost photos"

# A photo area of the page selected, its layout saved as an own layout (40).
click 474 352 1 1
dock_to_end                                      # the selection may change the page's length
click 1147 457 1 3                               # "Als eigene Vorlage speichern" (under "Automatisches Layout")
shot 5-own-layout-in-layouts-tab
[ -s "$userlayouts" ] || fail "no user layouts file was written"
cp "$userlayouts" "$out/000-user-layouts.xml"
wait_for_line "USERLAYOUTS ACTION:save COUNT:1 SAVED:1" || fail "the own layout was not saved"
own=$(python3 -c 'import sys, xml.etree.ElementTree as ET
t = ET.parse(sys.argv[1]).getroot().findall("template")
print(t[0].get("id") if len(t) == 1 and len([a for a in t[0].findall("area") if a.get("type") == "2"]) == 3 else "")' "$userlayouts")
[ -n "$own" ] || fail "the user layouts file does not hold one layout of three photos"
name=$(python3 -c 'import sys, xml.etree.ElementTree as ET
print(ET.parse(sys.argv[1]).getroot().find("template").get("name"))' "$userlayouts")
save
[ "$(page_layouts "$project" | awk -v p="$page" '$1 == p {print $2}')" = "$own" ] ||
  fail "the page does not carry its own layout $own"

cp "$project" "$out/Automatik.vbk"
xdotool key ctrl+q
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
wait "$tav" 2>/dev/null || true

# A new start: the own layout is read with the templates and listed.
start_tav "$project"
sleep 3
wait_for_line "USERLAYOUTS ACTION:load COUNT:1" || fail "the own layout was not loaded at start"
shot 6-reopened
# The second start may place the window lower: its top is read, not assumed.
top=0
for window in $(xdotool search --onlyvisible --pid "$tav" 2>/dev/null || true); do
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(Y|HEIGHT)=')"
  [ "$HEIGHT" -gt 600 ] && top=$Y
done
click 52 $((182 + top)) 1 2                       # the tab "Layouts" (the fourth button): it follows the shown page
shot 7-layouts-tab-after-restart
click 790 $((350 + top)) 1 1                      # the empty right page
xdotool mousemove 190 $((285 + top)) click --repeat 2 --delay 100 1; sleep 3   # the own layout, double-clicked
shot 8-own-layout-on-another-page
save
used=$(page_layouts "$project" | awk -v id="$own" '$2 == id' | wc -l)
page_layouts "$project" >"$out/layouts-after-restart.txt"
[ "$used" -ge 2 ] || fail "the own layout was not found in the layouts tab after the restart"
echo "journey done: $out"
