#!/usr/bin/env bash
# Walks the left dock of a new photo book and of a calendar on a virtual X
# server: every visible tab through the navigation buttons at the dock's
# edge (one picture each), a category picked on "Layouts", a layout double
# clicked onto the page, a clipart dragged onto it, a search on "Cliparts".
# Saves the book, quits, opens it again and saves it under another name:
# both files must be equal and hold the layout's photo area and the clipart.
#   tools/journeys/left-dock-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
# Run it alone: journeys on parallel displays collide.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-left-dock-journey}" && cd "${1:-left-dock-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
log="$home/data/log/tav.log"

fail() { shot failed; echo "left dock journey: $1" >&2; exit 1; }
save_as() { xdotool type --delay 20 "$1"; xdotool key Return; sleep 3; [ -s "$1" ] || fail "$1 was not saved"; }
# Quits tav; one that still runs after ten seconds (a question left open) is stopped.
# Drags from the left dock (x, y) onto the page (x, y).
drag() {
  xdotool mousemove "$1" "$2" mousedown 1; sleep 0.3
  for x in 300 500 "$3"; do xdotool mousemove "$x" "$4"; sleep 0.2; done
  xdotool mouseup 1; sleep 2
}
# The navigation button of the n-th visible tab (from 0) at the dock's edge;
# the calendar's tool rows put the first one lower than the book's.
first=107
tab() { click 52 $((first + 25 * $1)) 1 2; }
# Prints what is missing from a saved book, nothing when all is there.
missing_in() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
areas = [a for s in root.findall("scene") for p in s.findall("page") for a in p.findall("area")]
missing = []
if not [a for a in areas if a.get("type") == "2"]:
    missing.append("the photo area of the double-clicked layout")
if not [a for a in areas if a.get("type") == "256" and a.find("clipart") is not None]:
    missing.append("the dragged clipart")
print("\n".join(missing))
PY
}

# Prints where two saved products differ, nothing when they are equal. The
# order of attributes is not kept by the writer; saving under another name
# gives the project a new id.
differences() {
  python3 - "$1" "$2" <<'PY'
import sys, xml.etree.ElementTree as ET
def canon(e, path):
    attrs = {k: v for k, v in e.attrib.items() if not (path == "product" and k == "projectid")}
    return (e.tag, sorted(attrs.items()), (e.text or "").strip(),
            [canon(c, path + "/" + c.tag) for c in e])
a, b = (canon(ET.parse(f).getroot(), "product") for f in sys.argv[1:3])
if a != b:
    print("%s and %s hold different products" % tuple(sys.argv[1:3]))
PY
}

# ---- a photo book: Fotos, Designstile, Buchvorlagen, Layouts, Hintergründe, Cliparts, Masken
start_tav; sleep 3
click 103 137 1 5                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 6
names=(fotos designstile buchvorlagen layouts hintergruende cliparts masken)
for i in "${!names[@]}"; do tab "$i"; shot "book-$i-${names[$i]}"; done

tab 3                                            # "Layouts"
click 240 162 1 1; xdotool key End Return; sleep 2    # the last category
grep -q "TWES NAME:Layouts ACTION:showCategory" "$log" || fail "picking a layout category was not noticed"
shot book-layouts-category
click 240 162 1 1; xdotool key Home Return; sleep 2   # back to "Alle"
xdotool mousemove 190 287 click --repeat 2 --delay 80 1; sleep 3   # "Ein Foto hoch" onto the page
shot book-layout-applied

tab 5                                            # "Cliparts"
drag 154 210 820 350                             # the balloon onto the page
shot book-clipart-dragged

tab 3                                            # a search among the layouts
click 240 134 1 1; xdotool type --delay 40 "quer"; sleep 2
shot book-search
xdotool key ctrl+a BackSpace; sleep 1

xdotool key ctrl+s; sleep 2
save_as "$home/Buch.vbk"
cp "$home/Buch.vbk" "$out/"
what="$(missing_in "$home/Buch.vbk")"; [ -z "$what" ] || fail "the saved book lacks:
$what"
quit_tav

start_tav "$home/Buch.vbk"; sleep 3
shot book-reopened
click 27 30 1 1; click 91 104 1 2                # "Datei" > "Speichern unter..."
save_as "$home/Buch2.vbk"
cp "$home/Buch2.vbk" "$out/"
what="$(differences "$home/Buch.vbk" "$home/Buch2.vbk")"; [ -z "$what" ] || fail "the book saved after reopening differs:
$what"
quit_tav

# ---- a calendar of the bundled article: Fotos, Themen, Layouts, Hintergründe, Cliparts, Masken
python3 - "$home/Kalender.vbk" <<'PY'
import sys
pages = ['<scene tilted="0" tiltangle="0" spotcoloronly="0"><page type="%d" width="2970" height="4200"/></scene>' % t
         for t in (1, 8, 8)]
open(sys.argv[1], "w").write('<?xml version="1.0" encoding="UTF-8"?>\n<product version="2" articleid="2001" '
    'title="Kalender" projectid="left-dock-journey" startdate="2027-01-01" spotcolor="" spotcolortexts="0" '
    'variant="" designelement="" designcolor="">' + "".join(pages) + '</product>\n')
PY
# The themes tab appears when the check for theme contents has answered.
start_tav "$home/Kalender.vbk"; sleep 6
shot calendar-opened
first=127
names=(fotos themen layouts hintergruende cliparts masken)
for i in "${!names[@]}"; do tab "$i"; shot "calendar-$i-${names[$i]}"; done
echo "left dock journey done: $out"
