#!/usr/bin/env bash
# Chooses the design of a new wall calendar on a virtual X server, as a person
# would: creates "Wandkalender A3" on the start page (the first-launch
# question "Wo liegen Ihre Fotos?" gets the folder of the bundled test
# photos), which begins with the design selection: "Kalender Klassik" with
# "Mit Vorlage weiter"; drags two photos onto the first month, opens "Wählen Sie Ihr
# Design" with the themes tab's "Grunddesign ändern", filters by the colour
# blue, looks at the examples of a design and goes back with "Zurück zur
# Übersicht", takes the freely designable "Kalender Klassik" with "Mit Vorlage
# weiter", undoes and redoes it, switches the school holidays off in
# "Einträge bearbeiten" and gives the month grid the scheme "Blau" in
# "Kalendarium bearbeiten"; saves, quits and reopens the calendar. The saved
# file must hold both photos, the design on every month, the holidays without
# school holidays and the blue grid.
#   tools/journeys/calendar-design-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
# Run it alone: journeys on parallel displays collide.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-calendar-design-journey}" && cd "${1:-calendar-design-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
photos="$home/Bilder"
project="$home/Kalender.vbk"
mkdir -p "$photos"
cp "$root"/data/testfotos/*.jpg "$photos/"

fail() { shot failed; echo "calendar design journey: $1" >&2; exit 1; }
logged() { grep -q "$1" "$log" 2>/dev/null || fail "$2"; }
# Drags with a few steps in between, so the drop target sees a real drag.
drag() {
  xdotool mousemove "$1" "$2" mousedown 1; sleep 0.3
  for i in 1 2 3 4 5 6; do
    xdotool mousemove $(($1 + ($3 - $1) * i / 6)) $(($2 + ($4 - $2) * i / 6)); sleep 0.15
  done
  sleep 0.4; xdotool mouseup 1; sleep 2
}

start_tav; sleep 3
click 76 199 1 5                                  # start page: "Wandkalender A3"
type_photo_folder "$photos" 6                    # "Wo liegen Ihre Fotos?"
logged "CalenderDesignDialog" "the new calendar did not begin with the design selection"
click 278 270 1 2                                 # "Kalender Klassik"
click 1192 771 1 5                                # "Mit Vorlage weiter"
drag 165 258 600 250                              # two photos onto the first month
drag 270 258 620 480
click 51 132 1 2                                  # the tab "Themen"
click 237 162 1 5                                 # "Grunddesign ändern"
logged "CalenderDesignDialog ACTION:changeDesign" "the design selection did not open"
shot 1-designauswahl
click 1009 525 1 3                                # "Farben": blue
logged "CalenderDesignDialog ACTION:colorselection NAME:Blau" "the colour filter did not take blue"
shot 2-farbe-blau
click 169 169 1 3                                 # the info icon of the first design
shot 3-beispiele
click 1199 778 1 2                                # "Zurück zur Übersicht"
click 971 167 1 3                                 # "Frei gestaltbare Kalender"
logged "CalenderDesignDialog ACTION:changeFilter NAME:creative VALUE:set" "the creative filter was not set"
click 96 270 1 2                                  # "Kalender Klassik"
shot 4-frei-gestaltbar
click 1202 771 1 5                                # "Mit Vorlage weiter"
logged "CalenderDesignDialog ACTION:accept DESIGNELEMENTID:300201" "the design was not accepted"
shot 5-editor
xdotool key ctrl+z; sleep 2
shot 6-rueckgaengig
xdotool key ctrl+y; sleep 2
shot 7-wiederhergestellt
click 404 311 1 2                                 # beside the page: "Einträge bearbeiten"
click 1146 274 1 1                                # the state box of "Feiertage": Bayern
xdotool type --delay 50 "Bayern"; xdotool key Return; sleep 2
click 1045 159 1 2                                # "Schulferien" off, "Feiertage" stays on
shot 8-feiertage
click 674 500 1 2                                 # the month grid: "Kalendarium bearbeiten"
click 1151 482 1 1; xdotool key Down Return; sleep 2   # the scheme after "Klassisch": "Blau"
shot 9-farbschema
xdotool key ctrl+s; sleep 3                       # a new project: "Speichern unter"
xdotool type --delay 20 "$project"; xdotool key Return; sleep 3
[ -s "$project" ] || fail "the calendar was not saved"
quit_tav

start_tav "$project"; sleep 3
shot 10-wieder-geoeffnet
kill -0 "$tav" 2>/dev/null || fail "tav did not reopen the saved calendar"
cp "$project" "$out/Kalender.vbk"
python3 - "$out/Kalender.vbk" <<'PY' || fail "the saved calendar is not right"
import os, sys
import xml.etree.ElementTree as ET
product = ET.parse(sys.argv[1]).getroot()
faults = []
fotos = [f.get("path") for f in product.iter("foto")]
if len(fotos) != 2 or len(set(fotos)) != 2 or not all(os.path.isfile(p) for p in fotos):
    faults.append("expected the two placed photos, found %s" % fotos)
months = [p for p in product.iter("page") if p.get("type") == "8"]
bare = [i for i, p in enumerate(months)
        if not any(t.get("id") == "300201" for t in p.findall("template"))]
if not months or bare:
    faults.append("months without the design Kalender Klassik: %s" % bare)
if product.get("holidays") != "de;Bayern;1":
    faults.append("holidays saved as %r, expected school holidays off" % product.get("holidays"))
if not any((c.get("schema") or "").startswith("Blau") for c in product.iter("calendarium")):
    faults.append("no month grid with the scheme Blau")
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
quit_tav
echo "calendar design journey done: $out"
