#!/usr/bin/env bash
# Photos from phones and cameras and a track from a phone, on a virtual X
# server, as a person would bring them in: a folder holds a HEIC photo with
# its capture time and position in Exif (as a phone writes it), a TIFF, and
# a JPEG whose end is missing (copied from a card pulled out too early).
# On a new photo book the three are dragged from the photo tab onto the
# right page: all three are drawn, and one message names the cut JPEG as
# damaged. Then a tile map gets a KML track stored as gx:Track (as phones
# and location-history exports write it) through "Route hinzufügen...".
# The book is saved, tav quits, and the project is opened again: all photos
# and the track are there, and one message names only the damaged photo.
# Pictures: the photo tab, the message of the drop, the filled page, the
# map with its track, the message and the book after reopening.
#   tools/journeys/files-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick, exiv2, heif-enc and python3
# (tools/install-deps.sh installs them). Run it alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-files-journey}" && cd "${1:-files-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
photos="$home/Handy"
project="$home/Reise.vbk"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

fail() { shot failed; echo "files journey: $1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
# The visible window with the title, or nothing.
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

# ---- the photos: HEIC with Exif, TIFF, a JPEG cut short
mkdir -p "$photos"
"$convert" -size 1600x1200 gradient:orange-navy -quality 85 "$home/hafen.jpg"
exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii 2023:07:04 10:30:00" \
  -M"set Exif.GPSInfo.GPSLatitudeRef Ascii N" -M"set Exif.GPSInfo.GPSLatitude Rational 47/1 39/1 0/1" \
  -M"set Exif.GPSInfo.GPSLongitudeRef Ascii E" -M"set Exif.GPSInfo.GPSLongitude Rational 9/1 10/1 0/1" "$home/hafen.jpg"
heif-enc -q 60 "$home/hafen.jpg" -o "$photos/hafen.heic" >/dev/null
"$convert" -size 1600x1200 gradient:seagreen-gold "$photos/wiese.tif"
"$convert" -size 1600x1200 gradient:firebrick-teal -quality 85 "$home/ganz.jpg"
head -c $(( $(stat -c %s "$home/ganz.jpg") / 2 )) "$home/ganz.jpg" >"$photos/abgebrochen.jpg"

# ---- a tile server on loopback and a KML track as a phone writes it
echo '{"results":[]}' >"$home/search.json"
start_map_server "$home/search.json"
python3 - "$home/Wanderung.kml" <<'PY'
import math, sys
coords = "\n".join("<gx:coord>%.5f %.5f 400</gx:coord>" % (9.02 + 0.035 * i, 47.62 + 0.05 * math.sin(i / 4.0))
                   for i in range(20))
whens = "\n".join("<when>2023-07-04T%02d:%02d:00Z</when>" % (8 + i // 6, (i * 10) % 60) for i in range(20))
open(sys.argv[1], "w").write(
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<kml xmlns="http://www.opengis.net/kml/2.2" xmlns:gx="http://www.google.com/kml/ext/2.2">'
    '<Document><Placemark><name>Wanderung</name><gx:Track>\n' + whens + "\n" + coords +
    '\n</gx:Track></Placemark></Document></kml>\n')
PY

# ---- a new photo book; the three photos from the photo tab onto the right page
start_tav "$photos"
click 103 137 1 0.5                              # start page: "Fotobuch A4 Hochformat"
type_photo_folder "$photos"                       # "Wo liegen Ihre Fotos?"
for _ in $(seq 30); do
  [ "$(count "FOTOEXPLORER ACTION:show COUNT:3")" -gt 0 ] && break; sleep 0.5
done
[ "$(count "FOTOEXPLORER ACTION:show COUNT:3")" -gt 0 ] || fail "the photo tab did not list the HEIC, the TIFF and the cut JPEG"
click 52 107                                     # the tab "Fotos"
sleep 3                                          # thumbnails arrive in the background
shot 1-photo-tab
click 168 224
xdotool key ctrl+a; sleep 1
xdotool mousemove 168 224 mousedown 1; sleep 0.3
for x in $(seq 180 40 780); do xdotool mousemove "$x" 340; sleep 0.1; done
xdotool mousemove 810 350; sleep 0.5; xdotool mousemove 815 355; sleep 0.5
xdotool mouseup 1; sleep 3
# The photos are checked in the background: on a loaded machine the message comes later.
for _ in $(seq 30); do [ -n "$(window "Beschädigte Fotos")" ] && break; sleep 0.5; done
[ -n "$(window "Beschädigte Fotos")" ] || fail "no message named the cut JPEG after the drop"
shot 2-drop-message
xdotool key Return; sleep 2
shot 3-photos-on-the-page

# ---- a tile map with the gx:Track of the phone
click 669 73 1 5                                  # "Karte", now in the tool row itself
grep -q "GET /tiles/" "$home/server.out" || fail "the new map asked for no tiles"
click 1120 213 1 2                               # "Route hinzufügen..."
xdotool type --delay 20 "$home/Wanderung.kml"; xdotool key Return; sleep 3
[ -z "$(window "Achtung")" ] || fail "the gx:Track KML was refused"
shot 4-map-with-track

# ---- save, quit, open again
xdotool key ctrl+s; sleep 2
xdotool type --delay 20 "$project"; xdotool key Return; sleep 3
[ -s "$project" ] || fail "the project was not saved"
cp "$project" "$out/Reise.vbk"
python3 - "$project" <<'PY' || fail "the saved book is not complete"
import sys, xml.etree.ElementTree as tree
product = tree.parse(sys.argv[1]).getroot()
paths = sorted({f.get("path").rsplit("/", 1)[-1] for f in product.iter("foto") if f.get("path")})
for name in ("abgebrochen.jpg", "hafen.heic", "wiese.tif"):
    assert name in paths, "%s missing from %s" % (name, paths)
tracks = [t.get("name") for t in product.iter("track")]
assert "Wanderung" in tracks, "the gx:Track is not on the map: %s" % tracks
PY
quit_tav

start_tav "$project"; sleep 2
message="$(window "Beschädigte Fotos")"
[ -n "$message" ] || fail "reopening named no damaged photo"
[ -z "$(window "Fotos nicht gefunden")" ] || fail "reopening called a readable photo missing"
shot 5-reopen-message
xdotool key Return; sleep 3
shot 6-reopened
# The wider canvas shows the whole spread, right page included, and has no
# scroll bar: these clicks on the canvas's lower edge no longer scroll.
for _ in $(seq 12); do click 830 619 1 0.2; done  # where the canvas's scroll arrow was
sleep 2
shot 7-right-page
echo "files journey done: $out"
