#!/usr/bin/env bash
# Makes a map page of a new photo book on a virtual X server, as a person
# would, against a loopback server for map tiles and the place search
# (tools/journeys/maps-journey-server.py): adds a tile map with "Karte", searches
# "Bodensee" and marks both of its areas, adds a GPX track of 400,000
# points and a KMZ track with "Route hinzufügen...", drops the two
# geotagged test photos (Berlin and Munich) on the map as pins and lets
# the section fit them, undoes and redoes the pins, saves the project,
# quits, and opens the project again;
# then puts the book into the cart ("In den Warenkorb" under the storyboard),
# quits keeping the cart and produces it with tools/produce as a disc order
# against the same loopback server.
# Pictures: the canvas after each step and the map's details.
# Checks: the tiles and the search were asked from the loopback server; the
# undo removed the pins and the redo brought them back (the canvas is as
# before); the saved file holds the map with its four tracks and the two
# photo pins following it; the reopened project shows the same map; the
# production succeeds with the map's image "OSM.jpg" and the project copy
# "data.vbk" (`produktion.png`: a contact sheet of the produced photos).
#   tools/journeys/maps-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and python3 (tools/install-deps.sh).
# Run it alone: journeys on parallel displays collide.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-maps-journey}" && cd "${1:-maps-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/journey-production.sh"
photos="$home/Bilder"
project="$home/Karte.vbk"
mkdir -p "$photos"
cp "$root"/data/testfotos/*.jpg "$photos/"

fail() { shot failed; echo "maps journey: $1" >&2; exit 1; }
# The canvas part of the screen, for comparing two moments; a reopened
# window stands 20 pixels lower.
canvas() { import -window root -crop "340x480+383+$((112 + ${2:-0}))" +repage "$out/$1.png"; }
# Alike up to a few pixels of edge smoothing; a pin alone is some 150.
same() { [ "$(compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 || true)" -le 20 ]; }
drag() {
  xdotool mousemove "$1" "$2" mousedown 1; sleep 0.3
  for x in 300 400 500; do xdotool mousemove "$x" "$4"; sleep 0.15; done
  xdotool mousemove "$3" "$4"; sleep 0.5; xdotool mouseup 1; sleep 2
}

# ---- the loopback server: tiles and the answer of the place search
cat >"$home/search.json" <<'JSON'
{"results":[{"name":"Bodensee","box":[[47.82,8.88],[47.46,9.78]],
 "polygons":[[[47.66,9.0],[47.8,9.2],[47.7,9.6],[47.5,9.7],[47.55,9.3],[47.66,9.0]],
             [[47.75,8.95],[47.78,9.05],[47.72,9.05],[47.75,8.95]]]}]}
JSON
start_map_server "$home/search.json"
asked() { grep -c "$1" "$home/server.out" || true; }

# ---- a long GPX track along the shore and a KMZ line of a ferry
python3 - "$home" <<'PY'
import math, random, sys, zipfile
home = sys.argv[1]
# Recorded at a high rate: 400,000 points with the receiver's jitter,
# drawn from their outlines and read beside the window on reopening.
random.seed(7)
points = "\n".join('<trkpt lat="%.5f" lon="%.5f"/>' % (47.62 + 0.05 * math.sin(s / 4.0) + random.gauss(0, 0.00001),
                                                       9.02 + 0.035 * s + random.gauss(0, 0.00001))
                   for s in (i / 20000.0 for i in range(400000)))
open(home + "/Uferweg.gpx", "w").write(
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<gpx version="1.1" creator="maps journey" xmlns="http://www.topografix.com/GPX/1/1">\n'
    '<trk><name>Uferweg</name><trkseg>\n' + points + '\n</trkseg></trk></gpx>\n')
kml = ('<?xml version="1.0" encoding="UTF-8"?>\n'
       '<kml xmlns="http://www.opengis.net/kml/2.2"><Document><Placemark><name>Faehre</name>'
       '<LineString><coordinates>9.18,47.66,0 9.25,47.62,0 9.32,47.58,0 9.40,47.55,0</coordinates>'
       '</LineString></Placemark></Document></kml>\n')
with zipfile.ZipFile(home + "/Faehre.kmz", "w", zipfile.ZIP_DEFLATED) as kmz:
    kmz.writestr("doc.kml", kml)
PY

# ---- a new photo book, the tile map, the place search
start_tav; sleep 3
click 103 137 1 4                                 # start page: "Fotobuch A4 Hochformat"
type_photo_folder "$photos" 7                    # "Wo liegen Ihre Fotos?"
click 669 73 1 5                                  # "Karte", now in the tool row itself
[ "$(asked "GET /tiles/")" -gt 0 ] || fail "the new map asked for no tiles"
shot 1-karte
click 1151 160 1 0.5                              # "Ort suchen"
xdotool type --delay 20 "Bodensee"
# The narrow details dock shows "Suchen" only when scrolled to the right.
xdotool mousemove 1100 628 mousedown 1 mousemove 1200 628 mousemove 1279 628 mouseup 1; sleep 0.5
click 1229 160 1 3                                # "Suchen"
[ "$(asked "GET /search?q=Bodensee")" -gt 0 ] || fail "the place search was not asked"
xdotool mousemove 1050 628 mousedown 1 mousemove 1010 628 mousemove 960 628 mouseup 1; sleep 0.5   # the dock back to the left
click 1073 188 1 0.5                              # the result "Bodensee"
click 1080 268 1 2                                # "Markieren"
shot 2-markieren
click 495 386 1 0.5                               # "... alle einzeichnen?"
click 766 462 1 3                                 # OK
shot 3-bodensee

# ---- the tracks: a GPX and a KMZ file through the file dialog
click 1120 382 1 2                                # "Route hinzufügen..."
xdotool type --delay 20 "$home/Uferweg.gpx"; xdotool key Return; sleep 3
click 1120 406 1 2                                # "Route hinzufügen..." one row lower
xdotool type --delay 20 "$home/Faehre.kmz"; xdotool key Return; sleep 3
shot 4-routen

# ---- the two geotagged photos as pins: 04.06. is Berlin, 06.06. Munich
click 54 107 1 2                                  # the left dock's "Fotos"
click 273 351 1 0.5
xdotool keydown ctrl mousemove 273 478 click 1 keyup ctrl; sleep 0.5
drag 273 478 550 487
click 669 499 1 2                                 # "Als Stecknadel auf die Karte"
shot 5-einpassen                                  # "Nicht alle Fotos liegen im Kartenausschnitt."
click 719 466 1 4                                 # "Kartenausschnitt anpassen"
canvas pins
shot 6-pins

# ---- undo and redo of the pins
click 354 73 1 2                                  # "Rückgängig" (an icon)
canvas undone
same pins undone && fail "undo left the pins"
click 379 73 1 3                                  # "Wiederherstellen" (an icon)
canvas redone
same pins redone || fail "redo did not bring the canvas back as it was"

# ---- the map's details, then save
click 450 300 1 2                                 # the map
shot 7-details
canvas selected
click 44 73 1 2                                   # "Speichern" asks for a name
xdotool type --delay 20 "$project"; xdotool key Return; sleep 3
[ -s "$project" ] || fail "the project was not saved"
cp "$project" "$out/Karte.vbk"
python3 - "$project" <<'PY' || fail "the saved map is not complete"
import sys, xml.etree.ElementTree as tree
product = tree.parse(sys.argv[1]).getroot()
maps = [a for a in product.iter("area") if a.get("type") == "16384"]
assert len(maps) == 1, "one tile map"
tracks = [t.get("name") for t in maps[0].iter("track")]
assert sorted(tracks) == ["Bodensee", "Bodensee", "Faehre", "Uferweg"], tracks
pins = [a for a in product.iter("area") if a.find("follows") is not None]
assert all(p.find("follows").get("leader") == maps[0].get("areaid") for p in pins), "pins follow the map"
fotos = sorted(p.find("pinnedfoto").get("path").rsplit("/", 1)[-1] for p in pins)
assert fotos == ["foto03.jpg", "foto08.jpg"], fotos
PY
quit_tav

# ---- open it again
start_tav "$project"; sleep 4
click 574 709 1 3                                 # the page list's "Seiten 1–2"
click 450 300 1 2                                 # the map
shot 8-wieder-geoeffnet
canvas reopened 20
same selected reopened || fail "the reopened map is not drawn as it was saved"

# ---- into the cart, kept on quitting, and produced as a disc order
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
log="$home/data/log/tav.log"
click 1211 797 1 2                                # "In den Warenkorb" under the storyboard
question=$(window_named "Hinweis" || true)
if [ -n "$question" ]; then                       # the book's empty pages are kept
  eval "$(xdotool getwindowgeometry --shell "$question")"
  click $((X + 120)) $((Y + 276)) 1 2
fi
# A saved book leaves for the cart at once; with changes the leave dialog asks.
dialog=$(window_named "Editor verlassen" || true)
if [ -n "$dialog" ]; then
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  click $((X + 180)) $((Y + 77)) 1 4              # "In den Warenkorb legen und speichern"
fi
for _ in $(seq 20); do grep -q "LE: M=4 OK=1" "$log" && break; sleep 0.5; done
grep -q "LE: M=4 OK=1" "$log" || fail "the book did not go into the cart"
main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
[ -n "$main" ] && xdotool windowfocus "$main" 2>/dev/null || true
xdotool key ctrl+q; sleep 2
question=$(window_named "Achtung" || true)
[ -n "$question" ] || fail "no question about the cart when quitting"
eval "$(xdotool getwindowgeometry --shell "$question")"
click $((X + 180)) $((Y + 140)) 1 1               # "Warenkorb speichern"
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
wait "$tav" 2>/dev/null || true
produced="$out/produziert"
# The tiles come from the loopback server here too.
produce_cart "$produced" "the map book"
[ -f "$produced/data.vbk" ] || fail "no project copy data.vbk among the produced files"
map=$(find "$produced" -maxdepth 1 -name 'OSM*.jpg' ! -name '*alpha*' | head -1)
[ -n "$map" ] || fail "no tile map image OSM.jpg was produced"
[ "$(grep -c "tiles" "$home/server.out")" -gt 0 ] || fail "the production asked no tiles"
check_produced "$produced"
contact_sheet "$out/produktion.png" "$produced"
echo "maps journey done: $out"
