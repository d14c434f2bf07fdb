#!/usr/bin/env bash
# A photo book grown past the bound of project files by a GPS track, its
# program killed, and started again, on a virtual X server as a person
# would, against the loopback server for map tiles
# (tools/journeys/maps-journey-server.py):
# 1. a new book with a tile map ("Karte") and a short track ("Route
#    hinzufügen..."), saved and closed; ten tracks of 520,000 points are
#    then added to its file, so that it lies just under the bound (100 MB,
#    99 MB);
# 2. the book opened, a second map made on its page: the automatic copy
#    is written (within the bound); a track of another 500,000 points
#    added: the copy is renewed without that track, and the user is told
#    so once, by the track's name; then the program is killed (SIGKILL);
# 3. started again: the restore question offers the copy, which is
#    restored into the editor and saved.
# Pictures: each step, the message and the restore question.
# Checks: the copy within the bound was written and renewed without the
# track beyond it; the log names the track left out; the restore question
# came; the saved book
# holds the work up to the bound (both maps, the ten long tracks) and not
# the track beyond it.
#   tools/journeys/recovery-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and python3 (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-recovery-journey}" && cd "${1:-recovery-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
photos="$home/Bilder"
book="$home/Alpen.vbk"
log="$home/data/log/tav.log"
mkdir -p "$photos"
cp "$root"/data/testfotos/*.jpg "$photos/"

fail() { shot failed; echo "recovery journey: $1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
# Waits up to the seconds given until the log holds the line more often
# than the count given.
wait_for_line() {
  for _ in $(seq $(($3 * 2))); do [ "$(count "$1")" -gt "$2" ] && return 0; sleep 0.5; done
  return 1
}

# ---- the tiles' server and the tracks: a short one, and 500,000 points
cat >"$home/search.json" <<'JSON'
{"results":[]}
JSON
start_map_server "$home/search.json"
python3 - "$home" <<'PY'
import math, sys
home = sys.argv[1]
def gpx(name, count):
    points = "\n".join('<trkpt lat="%.5f" lon="%.5f"/>' % (47.3 + 0.2 * math.sin(i / 997.0), 10.0 + 1.5 * (i % 50000) / 50000.0)
                       for i in range(count))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<gpx version="1.1" creator="recovery journey" xmlns="http://www.topografix.com/GPX/1/1">\n'
            '<trk><name>%s</name><trkseg>\n%s\n</trkseg></trk></gpx>\n' % (name, points))
open(home + "/Anfahrt.gpx", "w").write(gpx("Anfahrt", 20))
open(home + "/Gipfeltour.gpx", "w").write(gpx("Gipfeltour", 500000))
PY

# ---- 1. a new book with a map and a short track, saved
start_tav; sleep 3
shot 1-start-page
click 103 137 1 4                                 # start page: "Fotobuch A4 Hochformat"
type_photo_folder "$photos" 7                    # "Wo liegen Ihre Fotos?"
click 669 73 1 5                                  # "Karte"
click 1112 208 1 2                                # "Route hinzufügen..."
xdotool type --delay 20 "$home/Anfahrt.gpx"; xdotool key Return; sleep 3
shot 2-map-and-track
click 44 73 1 2                                   # "Speichern" asks for a name
xdotool type --delay 20 "$book"; xdotool key Return; sleep 3
[ -s "$book" ] || fail "the book was not saved"
quit_tav

# The short track made ten tracks of 500,000 points: just under the bound.
python3 - "$book" <<'PY' || fail "the book could not be grown to the bound"
import math, re, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
match = re.search(r'(<track [^>]*name="Anfahrt"[^>]*>)([^<]*)(</track>)', text)
assert match, "no track in the saved book"
points = ";".join("%.5f, %.5f" % (47.3 + 0.2 * math.sin(i / 997.0), 10.0 + 1.5 * (i % 50000) / 50000.0)
                  for i in range(520000))
tracks = "".join(match.group(1).replace('name="Anfahrt"', 'name="Etappe %d"' % n) + points + match.group(3)
                 for n in range(1, 11))
text = text[:match.start()] + match.group(0) + tracks + text[match.end():]
open(path, "w", encoding="utf-8").write(text)
size = len(text.encode("utf-8"))
# Within a track of 500,000 points of the bound (about 9.5 MB).
assert 104857600 - 9000000 < size < 104857600, size
print("book of %d bytes" % size)
PY

# ---- 2. opened, changed and autosaved within the bound; a track more; killed
editor=$(count "TAV:MODECHANGE TO:2")
start_tav "$book"
wait_for_line "TAV:MODECHANGE TO:2" "$editor" 120 || fail "the book did not open"
# The outlines of five million track points are made beside the window.
sleep 15
shot 3-opened
saved=$(count "autosaving (")
# A window opened again stands 20 pixels lower.
click 669 93 1 10                                 # "Karte": a second map, a change
wait_for_line "autosaving (" "$saved" 60 || fail "no automatic copy within the bound"
copy="$(ls -d "$home"/data/tmp/SafeRegion_*/*.vbk 2>/dev/null | head -n1 || true)"
[ -z "$copy" ] && copy="$(find "$home" -path '*SafeRegion_*' -name '*.vbk' | head -n1)"
[ -s "$copy" ] || fail "the automatic copy is not there"
copied="$(stat -c %Y.%s "$copy")"
shot 4-autosaved
click 1112 228 1 2                                # "Route hinzufügen..." of the new map
xdotool type --delay 20 "$home/Gipfeltour.gpx"; xdotool key Return; sleep 10
shot 5-track-beyond-the-bound
wait_for_line "autosave without: der GPS-Track „Gipfeltour“" 0 60 || fail "the copy beyond the bound did not leave the track out"
wait_for_line "autosaving (" "$((saved + 1))" 60 || fail "the copy without the track was not written"
sleep 2
shot 6-message
[ "$(stat -c %Y.%s "$copy")" != "$copied" ] || fail "the copy was not renewed"
if grep -q 'name="Gipfeltour"' "$copy"; then fail "the renewed copy holds the track beyond the bound"; fi
kill -KILL "$tav"; wait "$tav" 2>/dev/null || true
[ -s "$copy" ] || fail "the copy is gone after the kill"

# ---- 3. started again: the restore question, the book restored and saved
start_tav
sleep 5
shot 7-restore-question
restored=$(count "TAV:MODECHANGE TO:2")
xdotool key Return                                # "Wiederherstellung starten"
wait_for_line "TAV:MODECHANGE TO:2" "$restored" 120 || fail "the copy was not restored"
sleep 5
shot 8-restored
before="$(stat -c %Y.%s "$book")"
click 44 93 1 2                                   # "Speichern": to the book's own file
# Written in the background: 100 MB and its backup take a while.
for _ in $(seq 120); do [ "$(stat -c %Y.%s "$book")" != "$before" ] && break; sleep 1; done
[ "$(stat -c %Y.%s "$book")" != "$before" ] || fail "the restored book was not saved"
sleep 5
shot 9-saved
quit_tav
python3 - "$book" <<'PY' || fail "the saved book lost work"
import sys, xml.etree.ElementTree as tree
product = tree.parse(sys.argv[1]).getroot()
maps = [a for a in product.iter("area") if a.get("type") == "16384"]
names = sorted(t.get("name") for m in maps for t in m.iter("track"))
assert len(maps) == 2, "both maps: %d" % len(maps)
assert names == sorted(["Anfahrt"] + ["Etappe %d" % n for n in range(1, 11)]), names
print("saved: %d maps, tracks %s" % (len(maps), ", ".join(names)))
PY
grep "autosave without\|recovery copy\|project file refused" "$log" | head -n5 || true
echo "recovery journey done: $out"
