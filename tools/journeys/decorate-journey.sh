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
# Needs Xvfb, xdotool, ImageMagick and tesseract with German (tools/install-deps.sh
# installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-decorate-journey}" && cd "${1:-decorate-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
log="$home/data/log/tav.log"

fail() { shot failed; echo "decorate journey: $1" >&2; exit 1; }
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

start_tav
click_text "Fotobuch A4 Hochformat" 1
type_photo_folder "$home/Bilder" 0               # "Wo liegen Ihre Fotos?"
expect_lines "FOTOEXPLORER ACTION:show COUNT:2" 1 "the photo folder"

# Automatic layout starts on for a new user: a dropped photo would fill the
# page with a layout, and the next drops would only swap its photo. Three
# freely placed frames are wanted here, so the switch goes off first, as a
# user wanting free placement would do it: "Anordnen", the page scrolled to
# its end, and its checkable button "Automatisches Layout" (in the column
# under "Layout neu anordnen", below the group's title of the same words)
# clicked while it looks pressed.
click_tool "Anordnen" 2                          # the details dock
dock_scroll 5
shot 0-automatic-layout
if looks_pressed "Automatisches Layout" 2; then click_near_text "Automatisches Layout" 1 0 0 2 2; fi
shot 0b-automatic-layout-off
looks_pressed "Automatisches Layout" 2 && fail "\"Automatisches Layout\" did not switch off"
click_tool "Dekorieren" 2
click_tab "Fotos" 2
first="$(thumbnail 1 "2 Fotos")"; second="$(thumbnail 2 "2 Fotos")"
# Three photo areas on the left page, well inside its edges (nearer, the
# photo would be caught by the question whether to move it to the edge).
page_place
# shellcheck disable=SC2046,SC2086
drag_to $first $(page_point 0.08 0.2)
# shellcheck disable=SC2046,SC2086
drag_to $second $(page_point 0.28 0.2)
# shellcheck disable=SC2046,SC2086
drag_to $first $(page_point 0.08 0.6)
shot 0c-three-photos
# The first two selected.
place="$(page_point 0.08 0.2)"; read -r x y <<<"$place"; click $((x + 15)) $((y + 10)) 1 1
place="$(page_point 0.28 0.2)"; read -r x y <<<"$place"
xdotool keydown ctrl; click $((x + 15)) $((y + 10)) 1 1; xdotool keyup ctrl
shot 0d-two-selected

# A border for the two: "Rahmen" on (the check box before the group's
# word), 4 mm wide (the spin box beside "Breite").
dock="$(dock_region)"
TEXT_PLACE=left click_near_text "Rahmen" 1 -11 0 1 1 "$dock"
TEXT_PLACE=left click_near_text "Breite" 1 90 0 0.5 1 "$dock"
xdotool key ctrl+a; xdotool type "4"; xdotool key Return; sleep 1
shot dekorieren
# ... and for the third through the target dialog.
click_text "Weitere Funktionen" 1 "$dock"        # the group's
shot 1-weitere-funktionen
click_text "Auf weitere Objekte anwenden" 2
await_window "Auf weitere Objekte anwenden" || fail "the target dialog did not open"
shot 2-target-dialog
# "OK", left of "Abbrechen" (its tick and blue frame hide its word from
# tesseract).
window_place "Auf weitere Objekte anwenden"
click_near_text "Abbrechen" 1 -96 0 2 1 "${WIDTH}x${HEIGHT}+$X+$Y"
expect_lines "DLG:KXSelectDecorationTargetsDialog:ACCEPT" 1 "the target dialog's OK"
shot 3-copied

# A clipart, recoloured and mirrored.
click_tab "Cliparts" 2
# The heart (the fourth row's first), below the search field "Objektnummer",
# onto the right page.
place="$(text_at "Objektnummer" 1 "$(left_dock_region)")" || exit 1; read -r x y <<<"$place"
# shellcheck disable=SC2046
drag_to $((x - 13)) $((y + 348)) $(page_point 0.7 0.45)
click_tool "Bearbeiten" 2                        # "Clipart bearbeiten"
shot 3c-clipart-bearbeiten
xdotool search --onlyvisible --name "Farbe w" >/dev/null && fail "a colour dialog is open too early"
dock="$(dock_region)"
click_near_text "Ersetzt durch" 1 0 20 1 1 "$dock"   # the heart's replacement colour, below its column's title
await_window "Farbe w" || fail "the colour dialog did not open"
window_place "Farbe w"
colours="${WIDTH}x${HEIGHT}+$X+$Y"
click_near_text "Grundfarben" 1 29 74 0.5 1 "$colours"   # a blue of the basic colours below the words
click_near_text "Abbrechen" 1 -95 0 2 1 "$colours"       # "OK", left of "Abbrechen"
for _ in $(seq 40); do xdotool search --onlyvisible --name "Farbe w" >/dev/null || break; sleep 0.25; done
xdotool search --onlyvisible --name "Farbe w" >/dev/null && fail "the colour dialog did not close"
# "An der X-Achse spiegeln": the first icon above the group "Clipart finden".
dock="$(dock_region)"
click_near_text "Clipart finden" 1 -87 -41 1 1 "$dock"
shot clipart-bearbeiten

save_through_dialog "$home/Deko.vbk"
cp "$home/Deko.vbk" "$out/"
what="$(missing_in "$home/Deko.vbk")"; [ -z "$what" ] || fail "the saved project lacks:
$what"

quit_tav
start_tav "$home/Deko.vbk"
shot 4-reopened
save_through_dialog "$home/Deko2.vbk" menu       # "Datei" > "Speichern unter..."
cp "$home/Deko2.vbk" "$out/"
what="$(missing_in "$home/Deko2.vbk")"; [ -z "$what" ] || fail "the project saved after reopening lacks:
$what"
echo "decorate journey done: $out"
