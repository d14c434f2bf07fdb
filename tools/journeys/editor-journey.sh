#!/usr/bin/env bash
# One pass through the editor like a person would make it, on a virtual X
# server: on a new "Fotobuch A4 Hochformat" switches "Automatisches Layout"
# off ("Anordnen"), so that a dropped photo stays a small frame where it
# lands; draws a text with the text tool, types it in place and makes its first word bold (Ctrl+B),
# gives the text the spot colour "Silber" (tool bar "Schmuckfarbe"),
# drags a photo onto the page and makes its area larger with the lower
# right resize handle, opens "Objekte positionieren" (cancelled),
# switches page numbers on ("Eigenschaften bearbeiten"),
# duplicates the double page onto the next empty one (canvas menu "Seite
# duplizieren") and applies the design style "Klassisch" to pages 2 to 5
# (tab "Designstile", double click, range dialog). Saves, quits, opens the
# project again and saves it under another name: both files must hold every
# step's effect, and the second the same book as the first.
# Pictures of "Text bearbeiten", "Eigenschaften bearbeiten" and "Objekte
# positionieren" land in the output folder.
#   tools/journeys/editor-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and tesseract with German (tools/install-deps.sh
# installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-editor-journey}" && cd "${1:-editor-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
log="$home/data/log/tav.log"

fail() { shot failed; echo "editor journey: $1" >&2; exit 1; }
# Prints what is missing from a saved project, nothing when all is there.
missing_in() {
  python3 - "$1" <<'PY'
import re, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
pages = [p for s in root.findall("scene") for p in s.findall("page")]
inner = [p for p in pages if p.get("type") != "1"]          # without the cover
texts = [a for p in pages for a in p.findall("area") if a.get("type") == "32"]
photos = [a for p in pages for a in p.findall("area") if a.get("type") == "2"]
html = lambda a: a.find("text").text or "" if a.find("text") is not None else ""
body = lambda a: re.sub(r"<[^>]*>", "", html(a))
missing = []
if not any("Sommer am Meer" in body(a) for a in texts):
    missing.append("the text typed in place (\"Sommer am Meer\")")
if not any(re.search(r"font-weight:[6-9]00[^>]*>Sommer<", html(a)) for a in texts):
    missing.append("the bold first word (Ctrl+B)")
if root.get("spotcolor") != "silver":
    missing.append("the product's spot colour silver (found %r)" % root.get("spotcolor"))
if not any(a.find("text") is not None and a.find("text").get("spotcolor") == "1" for a in texts):
    missing.append("the text printed in the spot colour")
first = [a for a in inner[0].findall("area") if a.get("type") == "2"] if inner else []
if not first or float(first[0].get("width")) <= 300 or float(first[0].get("height")) <= 200:
    missing.append("the photo area made larger with the handle (300 x 200 before)")
numbers = root.find("pagenumbers")
if numbers is None or numbers.get("position") != "4":
    missing.append("the page numbers (position 4)")
if sum("Sommer am Meer" in body(a) for a in texts) < 2 or len(photos) < 2:
    missing.append("the duplicated double page (text and photo twice)")
styled = [i + 1 for i, p in enumerate(inner) if p.get("designstyle")]
if styled != [2, 3, 4, 5]:
    missing.append("the design style on pages 2 to 5 (styled: %s)" % styled)
print("\n".join(missing))
PY
}
# The same book, whatever order the attributes came out in.
canonical() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
def walk(e, depth=0):
    # Saved under another name the book is another project, with its own id.
    attrs = " ".join('%s="%s"' % kv for kv in sorted(e.attrib.items()) if kv[0] != "projectid")
    print("  " * depth + e.tag, attrs, (e.text or "").strip())
    for child in e:
        walk(child, depth + 1)
walk(ET.parse(sys.argv[1]).getroot())
PY
}
check() {
  local what; what="$(missing_in "$1")"
  [ -z "$what" ] || fail "$2 lacks:
$what"
}

start_tav
click_text "Fotobuch A4 Hochformat" 1
type_photo_folder "$home/Bilder" 0               # "Wo liegen Ihre Fotos?"
expect_lines "FOTOEXPLORER ACTION:show COUNT:2" 1 "the photo folder"

# Automatic layout starts on for a new user: the dropped photo would fill
# the page with a layout, leaving no small frame to make larger with its
# handle. This pass wants free placement, so the switch goes off first, as
# a user wanting it would do: "Anordnen", the page at its end, and its
# checkable button "Automatisches Layout" (in the column under "Layout neu
# anordnen", below the group's title of the same words) clicked while it
# looks pressed.
click_tool "Anordnen" 2                          # the details dock
dock_scroll 5
shot 0-automatic-layout
if looks_pressed "Automatisches Layout" 2; then click_near_text "Automatisches Layout" 1 0 0 2 2; fi
shot 0b-automatic-layout-off
looks_pressed "Automatisches Layout" 2 && fail "\"Automatisches Layout\" did not switch off"

# A text typed in place in the middle of the right page (away from the fold
# and the edges, where the question whether to move it would come), its
# first word bold.
page_place
# shellcheck disable=SC2046
draw_text_area $(page_point 0.63 0.33) $(page_point 0.87 0.41)   # the text tool's frame
xdotool type --delay 40 "Sommer am Meer"; sleep 1
xdotool key Home; for _ in 1 2 3 4 5 6; do xdotool key shift+Right; sleep 0.1; done
xdotool key ctrl+b; sleep 1
xdotool key Escape; sleep 1                      # the text stays selected
shot 1-bold-text
click_tool "Bearbeiten" 2                        # the details dock
shot text-bearbeiten
# The spot colour for the selected text.
click_tool "Schmuckfarbe"
shot 2-spot-colour-menu
click_text "Silber" 1

# A photo onto the left page, its area larger through the lower right handle.
click_tab "Fotos" 2
photo="$(thumbnail 2 "2 Fotos")"
# shellcheck disable=SC2046,SC2086
drag_to $photo $(page_point 0.2 0.43)
place="$(page_point 0.2 0.43)"; read -r x y <<<"$place"
click $((x + 12)) $((y + 10))                    # select its area
shot 3-photo-selected
selection_place
corner_x=$((SEL_X + SEL_W - 1)); corner_y=$((SEL_Y + SEL_H - 1))
xdotool mousemove "$corner_x" "$corner_y" mousedown 1; sleep 0.3
for step in 1 2 3; do xdotool mousemove $((corner_x + 30 * step)) $((corner_y + 25 * step)); sleep 0.2; done
xdotool mouseup 1; sleep 1
shot 4-photo-resized
click_tool "Anordnen" 2
dock_scroll 4                                    # its start: the group "Objekte ausrichten"
click_text "Objekte positionieren" 2 "$(dock_region)"
await_window "Objekte positionieren" || fail "\"Objekte positionieren\" did not open"
shot objekte-positionieren
xdotool key Escape; sleep 1

# Page numbers on: nothing selected, "Eigenschaften bearbeiten".
page_click 0.1 0.1
click_tool "Bearbeiten" 2
dock_scroll 4                                    # its start
TEXT_PLACE=left click_near_text "Seitenzahlen" 1 -11 0 2 1 "$(dock_region)"   # the group's check box
shot eigenschaften-bearbeiten

# The double page onto the next empty one.
page_click 0.1 0.1 3                             # the canvas menu
click_text "Seite duplizieren" 1
shot 5-duplicate-menu
click_text "Seite auf nächste leere duplizieren" 2
# The details dock closed by the cross at the right end of its title.
place="$(text_at "Eigenschaften bearbeiten" 1 "$(dock_region)")" || exit 1
read -r x y <<<"$place"; tav_client
click $((X + WIDTH - 8)) "$y" 1 1

# The design style "Klassisch" on pages 2 to 5.
click_tab "Designstile" 2
shot 5c-design-styles
place="$(text_at "Klassisch" 1 "$(left_dock_region)")" || exit 1
read -r x y <<<"$place"
double_click "$x" $((y - 60)) 2                  # its picture above its name
# The range: the line of "Seiten", "von" and "bis" below "Umschlag".
place="$(text_at "Umschlag")" || exit 1
read -r x y <<<"$place"
range="500x34+$((x - 100))+$((y + 14))"
TEXT_PLACE=left click_near_text "bis" 1 100 0 0.3 1 "$range"
xdotool key ctrl+a; xdotool type "5"             # "bis" first: "von" never passes it
TEXT_PLACE=left click_near_text "von" 1 100 0 0.3 1 "$range"
xdotool key ctrl+a; xdotool type "2"
shot 6-range-dialog
click_text "Anwenden" 1
expect_lines "ACTION:appyStyle METHOD:menudialog TYPE:style COVER:0 \[2, 5\]" 1 "the style on pages 2 to 5"
shot 7-styled

save_through_dialog "$home/Reise.vbk"
cp "$home/Reise.vbk" "$out/"
check "$home/Reise.vbk" "the saved project"

quit_tav
start_tav "$home/Reise.vbk"                      # the window may come back lower
shot 8-reopened
save_through_dialog "$home/Reise2.vbk" menu      # "Datei" > "Speichern unter..."
cp "$home/Reise2.vbk" "$out/"
check "$home/Reise2.vbk" "the project saved after reopening"
diff <(canonical "$home/Reise.vbk") <(canonical "$home/Reise2.vbk") >"$out/reopened.diff" \
  || fail "reopened and saved again, the book differs (see reopened.diff)"
echo "editor journey done: $out"
