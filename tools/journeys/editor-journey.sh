#!/usr/bin/env bash
# One pass through the editor like a person would make it, on a virtual X
# server: on a new "Fotobuch A4 Hochformat" switches "Automatisches Layout"
# off ("Anordnen"), so that a dropped photo stays a small frame where it
# lands; types a text in place and makes its first word bold (Ctrl+B),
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
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-editor-journey}" && cd "${1:-editor-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
log="$home/data/log/tav.log"

fail() { shot failed; echo "editor journey: $1" >&2; exit 1; }
# The wheel over the details dock's vertical scroll bar (not over its spin
# boxes, which would take the wheel): to its start (4) or its end (5).
dock_wheel() { xdotool mousemove 1272 400; for _ in $(seq 30); do xdotool click "$1"; sleep 0.05; done; sleep 1; }
# Shoots "Anordnen" scrolled to its end, the mouse away; true when its
# checkable button "Automatisches Layout" (1067..1227 x 421..443) looks
# pressed: a darker grey inside its left edge (219 pressed, 239 flat).
pressed() {
  xdotool mousemove 700 800; sleep 0.5
  shot "$1"
  [ "$(/usr/bin/convert "$out/$1.png" -crop 5x18+1068+423 -colorspace gray \
    -format "%[fx:mean < 0.9 ? 1 : 0]" info:)" = 1 ]
}
save_as() { xdotool type --delay 20 "$1"; xdotool key Return; sleep 3; [ -s "$1" ] || fail "$1 was not saved"; }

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

start_tav; sleep 3
click 103 137 1 5                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 6

# Automatic layout starts on for a new user: the dropped photo would fill
# the page with a layout, leaving no small frame to make larger with its
# handle. This pass wants free placement, so the switch goes off first, as
# a user wanting it would do: "Anordnen", the page at its end, and its
# checkable button "Automatisches Layout" (in the column under "Layout neu
# anordnen") clicked while it looks pressed.
click 1147 73 1 2                                # "Anordnen": the details dock
dock_wheel 5
if pressed 0-automatic-layout; then click 1147 432 1 2; fi   # "Automatisches Layout"
pressed 0b-automatic-layout-off && fail "\"Automatisches Layout\" did not switch off"

xdotool mousemove 842 622 mousedown 1 mousemove 815 622 mouseup 1; sleep 1     # zoom slider handle to the left: the double page at 50 %

# A text typed in place, its first word bold.
click 608 73                                     # tool bar: "Textfeld"
click 720 300                                    # the text goes where the page is clicked (right of the fold at 687)
click 712 308; click 712 308                     # select it, then click into it
xdotool key ctrl+a; sleep 0.3
xdotool type --delay 40 "Sommer am Meer"; sleep 1
xdotool key Home; for _ in 1 2 3 4 5 6; do xdotool key shift+Right; sleep 0.1; done
xdotool key ctrl+b; sleep 1
xdotool key Escape; sleep 1                      # the text stays selected
shot 1-bold-text
click 1063 73 1 2                                # "Bearbeiten": the details dock
shot text-bearbeiten
# The spot colour for the selected text.
click 750 73                                     # tool bar: "Schmuckfarbe" (right of "Karte")
shot 2-spot-colour-menu
click 777 122 1 1                                # "Silber"

# A photo onto the left page (512..687 x 227..474), its area larger through
# the lower right handle.
click 52 107 1 2                                 # the tab "Fotos"
xdotool mousemove 168 224 mousedown 1; sleep 0.3
for x in 250 350 450 530 560; do xdotool mousemove "$x" 330; sleep 0.2; done
xdotool mouseup 1; sleep 2
click 572 338                                    # select its area: handles at 560..586 x 330..348
shot 3-photo-selected
xdotool mousemove 586 348 mousedown 1; sleep 0.3
for p in "610 370" "640 400" "670 420"; do xdotool mousemove $p; sleep 0.2; done
xdotool mouseup 1; sleep 1
shot 4-photo-resized
click 1147 73 1 2                                # "Anordnen"
dock_wheel 4                                     # its start: the group "Objekte ausrichten"
click 1146 370 1 2                               # "Objekte positionieren", the last of its column
xdotool search --onlyvisible --name "Objekte positionieren" >/dev/null || fail "\"Objekte positionieren\" did not open"
shot objekte-positionieren
xdotool key Escape; sleep 1

# Page numbers on: nothing selected, "Eigenschaften bearbeiten".
click 560 180 1 1
click 1063 73 1 2                                # "Bearbeiten"
dock_wheel 4                                     # its start
click 1046 135 1 2                               # the page-number group's check box "Seitenzahlen"
shot eigenschaften-bearbeiten

# The double page onto the next empty one.
click 560 180 3 1                                # the canvas menu
click 642 321 1 1                                # "Seite duplizieren"
shot 5-duplicate-menu
click 950 321 1 2                                # "Seite auf nächste leere duplizieren"
click 1272 104 1 1                               # close the details dock

# The design style "Klassisch" on pages 2 to 5.
click 52 132 1 2                                 # "Designstile"
xdotool mousemove 174 240 click --repeat 2 --delay 80 1; sleep 2   # double click "Klassisch"
click 850 421 1 0.3; xdotool key ctrl+a; xdotool type "5"         # "bis" first: "von" never passes it
click 702 421 1 0.3; xdotool key ctrl+a; xdotool type "2"
shot 6-range-dialog
click 738 452 1 3                                # "Anwenden"
grep -q "ACTION:appyStyle METHOD:menudialog TYPE:style COVER:0 \[2, 5\]" "$log" \
  || fail "no log line for the style on pages 2 to 5"
shot 7-styled

xdotool key ctrl+s; sleep 2
save_as "$home/Reise.vbk"
cp "$home/Reise.vbk" "$out/"
check "$home/Reise.vbk" "the saved project"

xdotool key ctrl+q
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
wait "$tav" 2>/dev/null || true
start_tav "$home/Reise.vbk"; sleep 3             # the window comes back 20 pixels lower
shot 8-reopened
click 27 30 1 1; click 91 104 1 2                # "Datei" > "Speichern unter..."
save_as "$home/Reise2.vbk"
cp "$home/Reise2.vbk" "$out/"
check "$home/Reise2.vbk" "the project saved after reopening"
diff <(canonical "$home/Reise.vbk") <(canonical "$home/Reise2.vbk") >"$out/reopened.diff" \
  || fail "reopened and saved again, the book differs (see reopened.diff)"
echo "editor journey done: $out"
