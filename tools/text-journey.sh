#!/usr/bin/env bash
# Types a text in place on a new photo book and makes its first word bold
# (Shift with the arrow keys, then "Texte" > "Fett"), on a virtual X server.
#   tools/text-journey.sh <output-folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-text-journey}" && cd "${1:-text-journey}" && pwd)"
source "$root/tools/xvfb-session.sh"
make_photos

start_tav
click 103 137 1 3                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 3
click 1000 73; click 1046 98                     # "››" then "Textfeld"
click 820 420                                    # the text goes where the page is clicked
click 820 420                                    # select it ...
click 820 420                                    # ... and click into it
xdotool key ctrl+a; sleep 0.3
xdotool type --delay 40 "Sommer am Meer"; sleep 1
shot 1-typed
xdotool key Home; for _ in 1 2 3 4 5 6; do xdotool key shift+Right; sleep 0.1; done
shot 2-marked
click 340 10; shot 3a-texte-menu                 # "Texte"
click 360 34                                     # "Fett"
shot 3-bold
xdotool key Escape; sleep 0.5
xdotool key ctrl+z; sleep 1
shot 4-undone-bold
echo "text journey done: $out"
