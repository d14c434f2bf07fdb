#!/usr/bin/env bash
# Drives tav like a person would, on a virtual X server: choose a photo book
# on the start page, add a photo area (tool bar), a text (text tool, click
# on the page) and a clipart (cliparts tab, double click), save it under a
# name, quit (Ctrl+Q), open the saved project again and take a picture of it.
#   tools/ui-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-journey}" && cd "${1:-journey}" && pwd)"
home="$(mktemp -d)"
display=":$((80 + RANDOM % 9))"
Xvfb "$display" -screen 0 1440x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
tav=""
trap 'kill $tav $xvfb 2>/dev/null || true; cp -r "$home/data/log" "$out/" 2>/dev/null || true; rm -rf "$home"' EXIT
export DISPLAY="$display"
sleep 1

start_tav() {
  HOME="$home" TAV_DATA_HOME="$home/data" QTWEBENGINE_DISABLE_SANDBOX=1 \
    "$root/build/bin/tav" "$@" >"$out/tav.log" 2>&1 &
  tav=$!
  sleep 5
}
shot() { import -window root "$out/$1.png"; }
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-1}"; }

# A folder with two photos for the new book.
mkdir -p "$home/Bilder"
python3 - "$home/Bilder" <<'PY'
import sys
def photo(path, top, bottom, w=300, h=200):
    rows = []
    for y in range(h):
        t = y / (h - 1)
        rows.append(bytes(int(top[i] * (1 - t) + bottom[i] * t) for i in range(3)) * w)
    open(path, "wb").write(b"P6 %d %d 255\n" % (w, h) + b"".join(rows))
photo(sys.argv[1] + "/strand.ppm", (250, 150, 60), (30, 50, 140))
photo(sys.argv[1] + "/wald.ppm", (40, 120, 40), (200, 230, 120))
PY

start_tav
shot 1-start
click 103 137 1 3                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 3
shot 2-new-book
click 939 73                                     # tool bar: "Fotofeld"
click 1000 73; click 1046 98                     # "››" then "Textfeld"
click 820 420                                    # the text goes where the page is clicked
xdotool mousemove 110 163                        # the wheel over the left dock's tabs:
for _ in $(seq 20); do xdotool click 5; sleep 0.1; done   # to the last one ("Masken") ...
xdotool click 4; sleep 1                         # ... and back to "Cliparts"
shot 3a-tabs
shot 3-cliparts-tab
xdotool mousemove 75 215 click --repeat 2 --delay 80 1; sleep 1   # double click the first clipart
shot 4-areas
xdotool key ctrl+s; sleep 2                      # save: the file dialog asks for a name
xdotool type --delay 20 "$home/Urlaub.vbk"; xdotool key Return; sleep 2
shot 5-saved
xdotool key ctrl+q                               # quit: nothing unsaved, so no question
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
if kill -0 "$tav" 2>/dev/null; then
  shot 5b-not-quit; echo "tav did not quit on Ctrl+Q" >&2; exit 1
fi
wait "$tav" 2>/dev/null || true

start_tav "$home/Urlaub.vbk"
shot 6-reopened
cp "$home/Urlaub.vbk" "$out/Urlaub.vbk"
for kind in 2 32 256; do
  grep -Eq "<area [^>]*type=\"$kind\"" "$out/Urlaub.vbk" || { echo "area type $kind missing in the saved project" >&2; exit 1; }
done
echo "journey done: $out"
