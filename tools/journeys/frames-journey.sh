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
fail() { shot failed; echo "frames journey: $1" >&2; exit 1; }
make_photos

start_tav
click 79 292 1 3                                 # "Wandbild gerahmt" (the sixth product)
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 3
shot 1-frames-tab                                # the frames tab is raised first
# Takes the list's item of the name $1 with a double click on its name below its picture.
take_item() {
  local place x y
  place="$(text_at "$1" 1 "$(left_dock_region)")" || exit 1
  read -r x y <<<"$place"
  double_click "$x" "$y" 2
}
# The tabs of the glasses and passe-partouts appear once a frame is taken.
take_item "Alurahmen silber hoch"
click_tab "Rahmengläser"
shot 2-glasses-tab
take_item "Normalglas"
click_tab "Passepartouts"
shot 3-passepartouts-tab
take_item "Passepartout weiß"
shot 4-passepartout
click_tab "Wandhalterung"
shot 5-wallholder-tab
take_item "Wandaufhängung"                  # "Wandaufhängung Schiene", its name in two lines
xdotool key ctrl+s; sleep 2
xdotool type --delay 20 "$home/Wandbild.vbk"; xdotool key Return; sleep 2
shot 6-saved
cp "$home/Wandbild.vbk" "$out/Wandbild.vbk"
for part in 128 512 256 1024; do
  grep -Eq "<framepart [^>]*jig=\"$part\"" "$out/Wandbild.vbk" || { echo "frame part $part missing in the saved project" >&2; exit 1; }
done
grep -Eq "<area [^>]*type=\"2\"" "$out/Wandbild.vbk" || { echo "the passe-partout's photo area is missing" >&2; exit 1; }
echo "journey done: $out"
