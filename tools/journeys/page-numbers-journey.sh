#!/usr/bin/env bash
# Switches page numbers on for a new photo book in the details dock, like a
# person would, on a virtual X server; saves the book and checks that the
# project file keeps the numbers; takes pictures of "Eigenschaften
# bearbeiten" and "Anordnen".
#   tools/journeys/page-numbers-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-page-numbers}" && cd "${1:-page-numbers}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos

start_tav; sleep 6
click 103 137 1 5                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 6
shot 1-eigenschaften-bearbeiten
click 1052 135 1 2                               # the page-number group's check box "Seitenzahlen"
xdotool mousemove 842 622 mousedown 1 mousemove 815 622 mouseup 1; sleep 1   # zoom slider handle to the left: zoom out, both pages
shot 2-page-numbers-on
xdotool key ctrl+s; sleep 2
xdotool type --delay 20 "$home/Zahlen.vbk"; xdotool key Return; sleep 2
click 1147 73 1 2                                # tool bar: "Anordnen"
shot 3-anordnen
cp "$home/Zahlen.vbk" "$out/Zahlen.vbk"
grep -Eq '<pagenumbers [^>]*position="4"' "$out/Zahlen.vbk" || { echo "page numbers missing in the saved project" >&2; exit 1; }
echo "journey done: $out"
