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
# Needs Xvfb, xdotool, ImageMagick and tesseract with German (tools/install-deps.sh
# installs them).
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

mkdir -p "$photos"
for name in strand:orange-navy wald:seagreen-khaki berg:steelblue-white; do
  "$convert" -size 1600x1200 "gradient:${name#*:}" -quality 80 "$photos/${name%%:*}.jpg"
done

start_tav "$photos"
click_text "Fotobuch A4 Hochformat" 1            # start page
type_photo_folder "$photos" 0                    # "Wo liegen Ihre Fotos?"
expect_lines "FOTOEXPLORER ACTION:show COUNT:3" 2 "the photo folder in the editor"
shot 1-book

# "Anordnen" opens the details with the automatic layout's buttons at their
# end, one column under the group "Automatisches Layout"; its checkable
# button "Automatisches Layout" (102) is the second of these words.
click_tool "Anordnen" 2
dock_scroll 5
shot 2-automatic-layout-on
# Switched on: clicked unless it already looks pressed (it starts on for a
# new user).
if ! looks_pressed "Automatisches Layout" 2; then click_near_text "Automatisches Layout" 1 0 0 2 2; fi
looks_pressed "Automatisches Layout" 2 || fail "\"Automatisches Layout\" did not switch on"

# The three photos dragged from the photo tab onto the left page.
click_tab "Fotos" 2
shot 2b-photo-tab
first="$(thumbnail 1 "3 Fotos")"
# shellcheck disable=SC2086
click $first                                     # the first thumbnail
xdotool key ctrl+a; sleep 1
page_place
# shellcheck disable=SC2046,SC2086
drag_to $first $(page_point 0.13 0.49) 3
shot 3-dropped
save_through_dialog "$project"
page_layouts "$project" >"$out/layouts-after-drop.txt"
read -r page first photos_on_page < <(awk '$3 == 3' "$out/layouts-after-drop.txt" | head -n 1) ||
  fail "no page holds the three photos: $(cat "$out/layouts-after-drop.txt")"
[ "$first" != "-" ] || fail "the page with the three photos got no layout"

# A page full of photos is left as it is by "Layout neu anordnen" (103): it
# lays out pages that still have an empty photo area. So an empty "Fotofeld"
# goes onto the page first; then the button puts the next candidate of the
# page's queue on, holding the same three photos.
click_tool "Fotofeld" 2
shot 3b-empty-photo-field
save_again "$project"
[ "$(page_layouts "$project" | awk -v p="$page" '$1 == p {print $3}')" = 4 ] ||
  fail "the empty photo field did not land on the page: $(page_layouts "$project" | tr '\n' ';')"
# The new field shows "Bearbeiten": back to "Anordnen", scrolled as before.
click_tool "Anordnen" 2
dock_scroll 5
shot 3c-arrange-again
click_text "Layout neu anordnen" 3 "$(dock_region)"
shot 4-laid-out-again
save_again "$project"
second=$(page_layouts "$project" | awk -v p="$page" '$1 == p {print $2}')
[ -n "$second" ] && [ "$second" != "-" ] || fail "the page lost its layout"
echo "after the drop: $first, laid out again: $second" >"$out/layouts-laid-out-again.txt"
[ "$second" != "$first" ] || fail "laying out again kept the layout $first"
[ "$(page_layouts "$project" | awk -v p="$page" '$1 == p {print $3}')" = 3 ] || fail "laying out again lost photos"

# A photo area of the page selected, its layout saved as an own layout (40).
page_click 0.13 0.49
dock_scroll 5                                    # the selection may change the page's length
click_text "Als eigene Vorlage speichern" 3 "$(dock_region)"
shot 5-own-layout-in-layouts-tab
wait_for_file "$userlayouts" || fail "no user layouts file was written"
cp "$userlayouts" "$out/000-user-layouts.xml"
own=$(python3 -c 'import sys, xml.etree.ElementTree as ET
t = ET.parse(sys.argv[1]).getroot().findall("template")
print(t[0].get("id") if len(t) == 1 and len([a for a in t[0].findall("area") if a.get("type") == "2"]) == 3 else "")' "$userlayouts")
[ -n "$own" ] || fail "the user layouts file does not hold one layout of three photos"
name=$(python3 -c 'import sys, xml.etree.ElementTree as ET
print(ET.parse(sys.argv[1]).getroot().find("template").get("name"))' "$userlayouts")
save_again "$project"
[ "$(page_layouts "$project" | awk -v p="$page" '$1 == p {print $2}')" = "$own" ] ||
  fail "the page does not carry its own layout $own"

cp "$project" "$out/Automatik.vbk"
quit_tav

# A new start: the own layout is read with the templates and listed.
start_tav "$project"
wait_for_line "USERLAYOUTS ACTION:load COUNT:1" || fail "the own layout was not loaded at start"
shot 6-reopened
click_tab "Layouts" 2                            # it follows the shown page
shot 7-layouts-tab-after-restart
page_place
page_click 0.68 0.48                             # the empty right page
# The own layout, double-clicked above its name (its words before the time
# of saving, on a line of their own).
place="$(text_at "${name% *}" 1 "$(left_dock_region)")" || exit 1
read -r x y <<<"$place"
double_click "$x" $((y - 60)) 3
shot 8-own-layout-on-another-page
save_again "$project"
used=$(page_layouts "$project" | awk -v id="$own" '$2 == id' | wc -l)
page_layouts "$project" >"$out/layouts-after-restart.txt"
[ "$used" -ge 2 ] || fail "the own layout was not found in the layouts tab after the restart"
echo "journey done: $out"
