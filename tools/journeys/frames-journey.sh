#!/usr/bin/env bash
# A framed wall picture, put together from the left dock's frame tabs: the
# frame (which brings the glasses tab), a glass (which brings the
# passe-partouts tab), a passe-partout (its window becomes the photo area)
# and a wallholder; saved, and the four parts found in the saved project.
#   tools/journeys/frames-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-journey}" && cd "${1:-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos

start_tav
click 79 292 1 3                                 # "Wandbild gerahmt" (the sixth product)
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 3
shot 1-frames-tab                                # the frames tab is raised first
first_item() { xdotool mousemove 200 226 click --repeat 2 --delay 80 1; sleep 2; }
# The navigation button of the n-th visible tab (from 0) at the dock's edge:
# Fotos, Wandhalterung, Rahmen, then the glasses and passe-partouts once they
# appear.
tab() { click 52 $((107 + 25 * $1)) 1 1; }
first_item                                       # "Alurahmen silber hoch"
tab 3                                            # "Rahmengläser"
shot 2-glasses-tab
first_item                                       # "Normalglas"
tab 4                                            # "Passepartouts"
shot 3-passepartouts-tab
first_item                                       # "Passepartout weiß"
shot 4-passepartout
tab 1                                            # "Wandhalterung"
shot 5-wallholder-tab
first_item                                       # "Wandaufhängung Schiene"
xdotool key ctrl+s; sleep 2
xdotool type --delay 20 "$home/Wandbild.vbk"; xdotool key Return; sleep 2
shot 6-saved
cp "$home/Wandbild.vbk" "$out/Wandbild.vbk"
for part in 128 512 256 1024; do
  grep -Eq "<framepart [^>]*jig=\"$part\"" "$out/Wandbild.vbk" || { echo "frame part $part missing in the saved project" >&2; exit 1; }
done
grep -Eq "<area [^>]*type=\"2\"" "$out/Wandbild.vbk" || { echo "the passe-partout's photo area is missing" >&2; exit 1; }
echo "journey done: $out"
