#!/usr/bin/env bash
# Automatic layout on a virtual X server: a new photo book; three photos
# from a folder are selected in the photo tab and dragged onto the right
# page with automatic layout switched on ("Automatisches Layout"), so the
# page gets a layout for three photos; "Layout neu anordnen" then puts the
# next candidate layout on it. Pictures of each step go to the output folder.
#   tools/autolayout-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-autolayout-journey}" && cd "${1:-autolayout-journey}" && pwd)"
source "$root/tools/xvfb-session.sh"
log="$home/data/log/tav.log"
photos="$home/Fotos"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH
mkdir -p "$photos"
"$convert" -size 1600x1200 gradient:orange-navy -quality 80 "$photos/see-1.jpg"
"$convert" -size 1200x1600 gradient:seagreen-gold -quality 80 "$photos/see-2.jpg"
"$convert" -size 1600x1200 gradient:firebrick-teal -quality 80 "$photos/see-3.jpg"

fail() { shot "failed"; echo "$1" >&2; exit 1; }

start_tav "$photos"
click 103 137 1 3                                # start page: "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$photos"; xdotool key Return; sleep 3   # "Wo liegen Ihre Fotos?"
click 54 163                                     # the tab "Fotos"
sleep 2
shot 1-photo-tab
click 1147 73                                    # the details dock "Anordnen"
xdotool mousemove 1100 420; for _ in $(seq 10); do xdotool click 5; sleep 0.1; done; sleep 0.5
click 947 569                                    # "Automatisches Layout": on
shot 2-automatic-layout-on

# The three photos onto the page (a right page, "Seite 1").
click 86 252                                     # the first thumbnail
xdotool key ctrl+a; sleep 1
xdotool mousemove 86 252 mousedown 1; sleep 0.3
for x in 150 250 350 420 470; do xdotool mousemove "$x" 350; sleep 0.2; done
xdotool mouseup 1; sleep 2
click 470 590                                    # below the page: nothing selected
shot 3-dropped-with-layout
page() { "$convert" "$out/$1.png" -crop 340x490+300+110 +repage "$out/$1-page.png"; }
page 3-dropped-with-layout

# The action lays out pages that have an empty photo frame: a new one first.
click 939 73                                     # "Fotofeld"
shot 4a-empty-frame
click 470 590                                    # nothing selected: the whole page is meant
click 1147 73                                    # the details dock "Anordnen" again
xdotool mousemove 1100 420; for _ in $(seq 10); do xdotool click 5; sleep 0.1; done; sleep 0.5
shot 4b-arrange
click 788 569                                    # "Layout neu anordnen"
click 470 590
shot 4-next-layout
page 4-next-layout
differ=$("$convert" "$out/3-dropped-with-layout-page.png" "$out/4-next-layout-page.png" -metric AE -compare -format "%[distortion]" info: 2>/dev/null || true)
[ "${differ%.*}" -gt 1000 ] || fail "\"Layout neu anordnen\" left the page as it was"
echo "the page changed in $differ pixels"
