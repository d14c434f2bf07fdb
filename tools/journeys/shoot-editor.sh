#!/usr/bin/env bash
# Opens a small three-double-page project in the editor and saves a picture.
#   tools/journeys/shoot-editor.sh <output.png>
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
project="$(mktemp --suffix=.vbk)"
photo="$(mktemp --suffix=.ppm)"
trap 'rm -f "$project" "$photo"' EXIT
# A photo of a sunset sky: a gradient from orange to dark blue.
python3 - "$photo" <<'PY'
import sys
w, h = 300, 200
rows = []
for y in range(h):
    t = y / (h - 1)
    rows.append(bytes([int(250 - 220 * t), int(150 - 100 * t), int(60 + 80 * t)]) * w)
open(sys.argv[1], "wb").write(b"P6 %d %d 255\n" % (w, h) + b"".join(rows))
PY
cat >"$project" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<product version="1" articleid="1001" title="Urlaub" projectid="" spotcolor="" spotcolortexts="0" variant="" designelement="" designcolor="">
<scene><page type="2"><area type="2" x="200" y="200" width="1500" height="1000" angle="0">$photo</area><area type="32" x="200" y="1400" width="1500" height="300" angle="0">Sommer</area></page><page type="4"/></scene>
<scene><page type="2"/><page type="4"/></scene>
<scene><page type="2"/><page type="4"/></scene>
</product>
XML
"$root/tools/journeys/screenshot.sh" "${1:-editor.png}" 6 "$project"
