#!/usr/bin/env bash
# Decorates a new photo book through the details pages, on a virtual X
# server: "Automatisches Layout" switched off on "Anordnen", so that three
# photos dropped on the first page stay small frames where they land; a
# 4 mm border for two of them on "Dekorieren" (group "Rahmen"), copied to
# the third through "Weitere Funktionen" > "Auf weitere Objekte
# anwenden..." and its target dialog;
# a clipart recoloured and mirrored on "Clipart bearbeiten". Saves, quits,
# opens the project again and saves it under another name: both files must
# hold the three borders and the clipart's colour and mirroring. Pictures of
# "Dekorieren", the target dialog and "Clipart bearbeiten" land in the
# output folder.
#   tools/journeys/decorate-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-decorate-journey}" && cd "${1:-decorate-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
log="$home/data/log/tav.log"

fail() { shot failed; echo "decorate journey: $1" >&2; exit 1; }
save_as() { xdotool type --delay 20 "$1"; xdotool key Return; sleep 3; [ -s "$1" ] || fail "$1 was not saved"; }
# Drags from the left dock (x, y) onto the page (x, y).
drag() {
  xdotool mousemove "$1" "$2" mousedown 1; sleep 0.3
  for x in 200 280 "$3"; do xdotool mousemove "$x" "$4"; sleep 0.2; done
  xdotool mouseup 1; sleep 2
}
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

# Prints what is missing from a saved project, nothing when all is there.
missing_in() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
areas = [a for s in root.findall("scene") for p in s.findall("page") for a in p.findall("area")]
photos = [a for a in areas if a.get("type") == "2"]
# "border:enabled,width,gap,position,colour,spot colour;..."
border = lambda a: (a.get("decoration") or "").split(";")[0].split(":")[-1].split(",")
framed = [a for a in photos if border(a)[0] == "1" and border(a)[1] == "40"]
missing = []
if len(photos) != 3:
    missing.append("the three photo areas (found %d)" % len(photos))
if len(framed) != 3:
    missing.append("a 4 mm border on all three photos (found %d)" % len(framed))
cliparts = [a.find("clipart") for a in areas if a.get("type") == "256" and a.find("clipart") is not None]
if not cliparts:
    missing.append("the clipart")
else:
    colours = [c.get("value") for c in cliparts[0].findall("color")]
    if not colours:
        missing.append("the clipart's replaced colour")
    if cliparts[0].get("mirror") != "1":
        missing.append("the clipart mirrored at the X axis (mirror=%r)" % cliparts[0].get("mirror"))
print("\n".join(missing))
PY
}

start_tav; sleep 3
click 103 137 1 5                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 6

# Automatic layout starts on for a new user: a dropped photo would fill the
# page with a layout, and the next drops would only swap its photo. Three
# freely placed frames are wanted here, so the switch goes off first, as a
# user wanting free placement would do it: "Anordnen", the page scrolled to
# its end, and its checkable button "Automatisches Layout" (in the column
# under "Layout neu anordnen") clicked while it looks pressed.
click 1147 73 1 2                                # "Anordnen": the details dock
dock_wheel 5
if pressed 0-automatic-layout; then click 1147 432 1 2; fi   # "Automatisches Layout"
pressed 0b-automatic-layout-off && fail "\"Automatisches Layout\" did not switch off"
click 1232 73 1 2                                # "Dekorieren"
click 52 107 1 2                                 # the tab "Fotos"
drag 168 224 400 240                             # three photo areas on the page
drag 274 224 530 240
drag 168 224 420 440
click 415 250 1 1                                # the first two selected
xdotool keydown ctrl; click 545 250 1 1; xdotool keyup ctrl

# A border for the two: "Rahmen" on, 4 mm wide.
click 1046 279 1 1                               # the group's check box "Rahmen"
click 1125 305 1 0.5; xdotool key ctrl+a; xdotool type "4"; xdotool key Return; sleep 1
shot dekorieren
# ... and for the third through the target dialog.
click 1110 458 1 1                               # "Weitere Funktionen" (the group's)
shot 1-weitere-funktionen
click 1131 482 1 2                               # "Auf weitere Objekte anwenden..."
xdotool search --onlyvisible --name "Auf weitere Objekte anwenden" >/dev/null || fail "the target dialog did not open"
shot 2-target-dialog
click 695 558 1 2                                # "OK"
grep -q "DLG:KXSelectDecorationTargetsDialog:ACCEPT" "$log" || fail "the target dialog was not accepted"
shot 3-copied

# A clipart, recoloured and mirrored.
click 52 232 1 2                                 # "Cliparts"
drag 155 482 500 330                             # the heart onto the page
click 1063 73 1 2                                # "Bearbeiten": "Clipart bearbeiten"
xdotool search --onlyvisible --name "Farbe w" >/dev/null && fail "a colour dialog is open too early"
click 1173 179 1 2                               # the heart's replacement colour ("Ersetzt durch")
xdotool search --onlyvisible --name "Farbe w" >/dev/null || fail "the colour dialog did not open"
click 400 244 1 0.5                              # a blue of the basic colours
click 783 545 1 2                                # "OK"
click 1058 272 1 1                               # "An der X-Achse spiegeln" (the first icon)
shot clipart-bearbeiten

xdotool key ctrl+s; sleep 2
save_as "$home/Deko.vbk"
cp "$home/Deko.vbk" "$out/"
what="$(missing_in "$home/Deko.vbk")"; [ -z "$what" ] || fail "the saved project lacks:
$what"

xdotool key ctrl+q
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
wait "$tav" 2>/dev/null || true
start_tav "$home/Deko.vbk"; sleep 3
shot 4-reopened
click 27 30 1 1; click 91 104 1 2                # "Datei" > "Speichern unter..."
save_as "$home/Deko2.vbk"
cp "$home/Deko2.vbk" "$out/"
what="$(missing_in "$home/Deko2.vbk")"; [ -z "$what" ] || fail "the project saved after reopening lacks:
$what"
echo "decorate journey done: $out"
