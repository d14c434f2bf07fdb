#!/usr/bin/env bash
# Opens a small three-double-page project in the editor and saves a picture.
#   tools/shoot-editor.sh <output.png>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
project="$(mktemp --suffix=.vbk)"
trap 'rm -f "$project"' EXIT
cat >"$project" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<product version="1" articleid="1001" title="Urlaub" projectid="" spotcolor="" spotcolortexts="0" variant="" designelement="" designcolor="">
<scene><page type="2"><area type="2" x="200" y="200" width="1500" height="1000" angle="0"></area><area type="32" x="200" y="1400" width="1500" height="300" angle="0">Sommer</area></page><page type="4"/></scene>
<scene><page type="2"/><page type="4"/></scene>
<scene><page type="2"/><page type="4"/></scene>
</product>
XML
"$root/tools/screenshot.sh" "${1:-editor.png}" 6 "$project"
