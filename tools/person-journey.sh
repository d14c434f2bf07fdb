#!/usr/bin/env bash
# A new user's afternoon on a 1280 x 800 screen, on a virtual X server:
# a photo book from a folder of 40 holiday photos and two videos (the photo
# tab lists both kinds), five photos dropped on a page, a double page moved
# in the storyboard, a layout applied to all pages from the layouts tab's
# context menu, a clipart from "Alle", a title typed at size 36; saved,
# quit, and reopened from the start page's recent list. Then a wall
# calendar with the holidays of Bayern. Pictures of each step go to the
# output folder.
#   tools/person-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick, exiv2 and ffmpeg (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-person-journey}" && cd "${1:-person-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/xvfb-session.sh"
log="$home/data/log/tav.log"
photos="$home/Urlaub"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

fail() { shot "failed"; echo "$1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
wait_for() { for _ in $(seq "${2:-30}"); do [ "$(count "$1")" -gt 0 ] && return 0; sleep 0.5; done; return 1; }

# Ten days of a holiday: 40 JPEGs with capture dates, two short videos.
mkdir -p "$photos"
colours=(orange navy seagreen gold firebrick teal orchid khaki steelblue salmon)
for i in $(seq 1 40); do
  name=$(printf "urlaub-%02d.jpg" "$i")
  size=1600x1067
  [ $((i % 4)) -eq 0 ] && size=1067x1600
  a=${colours[$((i % 10))]}; b=${colours[$(((i * 3 + 1) % 10))]}
  "$convert" -size "$size" "gradient:$a-$b" -quality 80 "$photos/$name"
  exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii 2026:07:$(printf %02d $((1 + i / 4))) $(printf %02d $((8 + i % 10))):00:00" "$photos/$name"
done
for v in 1 2; do
  ffmpeg -loglevel error -f lavfi -i "testsrc=size=640x360:rate=25:duration=2" -pix_fmt yuv420p "$photos/video-$v.mp4"
done

start_tav "$photos"
shot 01-start
click 103 137 1 3                                # start page: "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$photos"; xdotool key Return; sleep 3   # "Wo liegen Ihre Fotos?"
wait_for "FOTOEXPLORER ACTION:show" 60 || fail "the photo tab did not show the folder"
click 52 107                                     # the tab "Fotos"
sleep 2
shot 02-photo-tab
