#!/usr/bin/env bash
# Draws a text with the text tool on a new photo book and types into it, makes its first word bold with
# Ctrl+B (Shift with the arrow keys marks it), saves the book and checks that
# the project file holds the bold word; undoes it, sets it bold again through
# "Texte" > "Fett", and looks at the details page "Text bearbeiten" and its
# copy dialog ("Weitere Funktionen"), on a virtual X server.
#   tools/journeys/text-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-text-journey}" && cd "${1:-text-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
fail() { shot failed; echo "text journey: $1" >&2; exit 1; }

start_tav; sleep 3
click 103 137 1 5                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 6
xdotool mousemove 842 622 mousedown 1 mousemove 815 622 mouseup 1; sleep 1   # zoom out: both pages
draw_text_area 498 300 643 332                   # the text tool's frame on the left page
xdotool type --delay 40 "Sommer am Meer"; sleep 1
shot 1-typed
mark_first_word() { xdotool key Home; for _ in 1 2 3 4 5 6; do xdotool key shift+Right; sleep 0.1; done; }
mark_first_word
shot 2-marked
xdotool key ctrl+b; sleep 1
shot 3-ctrl-b
xdotool key ctrl+s; sleep 2
xdotool type --delay 20 "$home/Text.vbk"; xdotool key Return; sleep 2
cp "$home/Text.vbk" "$out/Text.vbk"
grep -q 'font-weight:[67]00' "$out/Text.vbk" || { echo "Ctrl+B: no bold word in the saved project" >&2; exit 1; }
xdotool key ctrl+z; sleep 1
shot 4-undone-bold
mark_first_word
click 340 10; shot 5a-texte-menu                 # "Texte"
click 360 34                                     # "Fett"
shot 5-menu-bold
xdotool key Escape; sleep 0.5                    # the text stays selected, no longer edited
shot text-page                                   # "Text bearbeiten" beside the selected text
click 1110 550; shot 6a-weitere-funktionen       # "Weitere Funktionen"
click 1131 574 1 2                               # "Auf weitere Objekte anwenden..."
shot 6-copy-dialog
xdotool key Escape; sleep 1                      # cancelled: nothing copied
shot 7-cancelled
echo "text journey done: $out"
