#!/usr/bin/env bash
# Drops eight photos from another program (a drag of files, as from a file
# manager) beside the areas of a new photo book in tav on a virtual X
# server, takes pictures of the many-photos dialog, presses OK, and saves
# the book to check that the photos are in it.
#   tools/journeys/many-photos-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and the Qt development files.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-journey}" && cd "${1:-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
python3 - "$home/Reise" <<'PY'
import os, sys
os.makedirs(sys.argv[1])
for i in range(8):
    w, h = 300, 200
    rows = [b"".join(bytes(((x * (i + 1)) % 256, (y * 3) % 256, (40 * i) % 256)) for x in range(w)) for y in range(h)]
    open("%s/reise-%d.ppm" % (sys.argv[1], i), "wb").write(b"P6 %d %d 255\n" % (w, h) + b"".join(rows))
PY
drag_source="$home/drag-source"
g++ -std=c++17 -fPIC "$root/tools/drag-source/main.cpp" -o "$drag_source" $(pkg-config --cflags --libs Qt5Widgets)

start_tav
click 103 137 1 3                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 3
shot 1-new-book
"$drag_source" "$home"/Reise/*.ppm >"$out/drag-source.log" 2>&1 &
sleep 2
# Press in the drag window (top left), move onto the right page, let go.
xdotool mousemove 60 40 mousedown 1; sleep 0.5
for point in "200 200" "500 350" "760 420" "820 430"; do xdotool mousemove $point; sleep 0.3; done
xdotool mouseup 1; sleep 2
shot 2-many-photos-dialog
xdotool key Return; sleep 2                      # OK as proposed
shot 3-photos-placed
click 305 300                                    # the grey beside the pages: the main window has the keys again
xdotool key ctrl+s; sleep 2
xdotool type --delay 20 "$home/Reise.vbk"; xdotool key Return; sleep 2
shot 4-saved
cp "$home/Reise.vbk" "$out/Reise.vbk"
placed="$(grep -o 'reise-[0-9]\.ppm' "$out/Reise.vbk" | sort -u | wc -l)"
[ "$placed" -eq 8 ] || { echo "only $placed of 8 photos are in the saved book" >&2; exit 1; }
echo "journey done: $out"
