#!/usr/bin/env bash
# Lays out the clipart test sheet of master mode on a virtual X server:
# tav started with run option 8 (master mode), a new photo book, the tab
# "Cliparts", the clipart list's context menu with "Clipart Test links bzw.
# oben" and "Clipart Test rechts bzw. unten", the question for the range of
# design element ids answered with its proposal. The first visible page
# must then hold every listed clipart with its label; the saved project is
# checked for them. Pictures of the menu, the question and the sheet land
# in the output folder.
#   tools/journeys/clipart-sheet-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-clipart-sheet-journey}" && cd "${1:-clipart-sheet-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos

fail() { shot failed; echo "clipart sheet journey: $1" >&2; exit 1; }
save_as() { xdotool type --delay 20 "$1"; xdotool key Return; sleep 3; [ -s "$1" ] || fail "$1 was not saved"; }

# Prints the numbers of clipart and text areas of a saved project.
count_in() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
areas = [a for s in root.findall("scene") for p in s.findall("page") for a in p.findall("area")]
print(sum(a.get("type") == "256" for a in areas), sum(a.get("type") == "32" for a in areas))
PY
}

start_tav --runoption 8; sleep 6
click 103 137 1 5                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 6
click 52 232 1 2                                 # "Cliparts", the sixth navigation button
shot 1-cliparts
click 200 700 3 1                                # the context menu of the list, beside its cliparts
shot 2-context-menu
xdotool key Down Return; sleep 2                 # "Clipart Test links bzw. oben"
shot 3-id-range
xdotool key Return; sleep 3                      # the proposed range: all listed cliparts
shot clipart-sheet

xdotool key ctrl+s; sleep 2
save_as "$home/Bogen.vbk"
cp "$home/Bogen.vbk" "$out/"
read -r cliparts labels <<<"$(count_in "$home/Bogen.vbk")"
[ "$cliparts" -ge 6 ] || fail "the sheet holds $cliparts cliparts, not every listed one"
[ "$labels" -eq "$cliparts" ] || fail "the sheet holds $labels labels for $cliparts cliparts"
echo "clipart sheet journey done ($cliparts cliparts): $out"
