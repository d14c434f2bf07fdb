#!/usr/bin/env bash
# Brings 40 photos into a photo book from inside tav, on a virtual X server:
# starts tav with a folder of 40 generated photos (Exif capture dates, the
# last three too small for printing) on the command line, chooses a photo
# book on the start page (the first-launch question "Wo liegen Ihre Fotos?"
# gets the same folder), waits for the 40 thumbnails of the photo tab,
# selects them all (Ctrl+A) and drags them onto the right page, accepts the
# many-photos dialog, saves, quits, opens the project again and checks that
# all 40 photos are in the book, each in a frame of its shape. On the way it takes pictures of the photo
# tab, the many-photos dialog, the dialog "Ähnliche Fotos finden" and the
# collage dialog (a photo area across the fold and one beside it,
# "Collage erstellen", cancelled).
#   tools/journeys/photos-journey.sh <output-folder> [--until-drop]
# With --until-drop it stops after the drop has reached the editor.
# Needs Xvfb, xdotool, ImageMagick and exiv2 (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-photos-journey}" && cd "${1:-photos-journey}" && pwd)"
until_drop=false
[ "${2:-}" = "--until-drop" ] && until_drop=true
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
photos="$home/Fotos"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

# 40 JPEGs with capture dates one hour apart; 38 to 40 have 600 x 400 pixels.
mkdir -p "$photos"
colours=(orange navy seagreen gold firebrick teal orchid khaki steelblue salmon)
for i in $(seq 1 40); do
  name=$(printf "urlaub-%02d.jpg" "$i")
  size=1600x1200
  [ "$i" -ge 38 ] && size=600x400
  a=${colours[$((i % 10))]}; b=${colours[$(((i * 3 + 1) % 10))]}
  "$convert" -size "$size" "gradient:$a-$b" -quality 80 "$photos/$name"
  exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii 2023:07:$(printf %02d $((1 + i / 10))) $(printf %02d $((8 + i % 10))):00:00" "$photos/$name"
done

fail() { shot "failed"; echo "$1" >&2; exit 1; }
# The number of log lines with the text so far.
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }

start_tav "$photos"
shot 1-start
click 103 137 1 3                                # start page: "Fotobuch A4 Hochformat"
type_photo_folder "$photos" 3                    # "Wo liegen Ihre Fotos?"
shot 2-book

# The photo tab: the folder box names the folder, the status line counts the photos.
for _ in $(seq 30); do
  [ "$(count "FOTOEXPLORER ACTION:show COUNT:40")" -gt 0 ] && break; sleep 0.5
done
[ "$(count "FOTOEXPLORER ACTION:show COUNT:40")" -gt 0 ] || fail "the photo tab did not show 40 photos"
click 52 107                                     # the tab "Fotos"
sleep 2                                          # thumbnails arrive in the background
shot 3-photo-tab

# Select all photos and drag them onto the right page.
click 168 224                                    # the first thumbnail
xdotool key ctrl+a; sleep 1
shot 4-all-selected
xdotool mousemove 168 224 mousedown 1; sleep 0.3
for x in $(seq 180 40 780); do xdotool mousemove "$x" 340; sleep 0.1; done
xdotool mousemove 810 350; sleep 0.5; xdotool mousemove 815 355; sleep 0.5
xdotool mouseup 1; sleep 2
shot 5-many-photos-dialog
# Forty photos dropped on a photo book ask where they should go.
xdotool search --onlyvisible --name "40 Fotos verteilen" >/dev/null || fail "the drag did not reach the editor's drop"
$until_drop && { echo "journey reached the drop: $out"; exit 0; }

xdotool key Return; sleep 3                      # accept the many-photos dialog
shot 6-distributed

# The photo tab's context menu of two photos (collages, backgrounds, find similar).
click 168 224; xdotool keydown ctrl; click 274 224; xdotool keyup ctrl
click 168 224 3; sleep 1
shot 7-context-menu
xdotool key Escape
# "Ähnliche Fotos finden" from the context menu of one photo.
click 168 224; click 168 224 3
click 270 288 1 2                                # "Ähnliche Fotos finden..."
shot 8-similar-photos
xdotool key Escape; sleep 1

# The collage dialog: the left page's photo area at the top by the fold
# moved across the fold, a photo area of the right page added to the
# selection, then "Collage erstellen" from the canvas's context menu; cancelled.
xdotool mousemove 651 300 mousedown 1; sleep 0.3
for x in 680 710 740 751; do xdotool mousemove "$x" 300; sleep 0.1; done
xdotool mouseup 1; sleep 1
xdotool keydown ctrl; click 788 440; xdotool keyup ctrl
click 788 440 3; sleep 1
shot 9a-canvas-menu
click 870 681; sleep 1                          # "Collage erstellen": the area across the fold asks for the page
xdotool search --onlyvisible --name "Collage erstellen" >/dev/null || fail "the collage dialog did not open"
shot 9b-collage-dialog
xdotool key Escape; sleep 1                      # cancelled: the book stays as it is

xdotool key ctrl+s; sleep 2                      # save: the file dialog asks for a name
xdotool type --delay 20 "$home/Urlaub40.vbk"; xdotool key Return; sleep 3
xdotool key ctrl+q
for _ in $(seq 20); do kill -0 "$tav" 2>/dev/null || break; sleep 0.5; done
wait "$tav" 2>/dev/null || true

start_tav "$home/Urlaub40.vbk"
shot 10-reopened
cp "$home/Urlaub40.vbk" "$out/Urlaub40.vbk"
used=$(grep -o 'urlaub-[0-9][0-9]\.jpg' "$out/Urlaub40.vbk" | sort -u | wc -l)
[ "$used" -eq 40 ] || fail "the saved book holds $used of the 40 photos"
# Every photo frame keeps the lying photos' shape, none is a strip: 4:3 and
# 3:2 photos keep four fifths of their width and height in frames of 1.2 to 1.67 : 1.
misfits=$(grep -o '<area [^>]*type="2"[^>]*' "$out/Urlaub40.vbk" | python3 -c '
import re, sys
for line in sys.stdin:
    w = float(re.search(r" width=\"([0-9.]+)", line).group(1)); h = float(re.search(r" height=\"([0-9.]+)", line).group(1))
    if not 1.2 <= w / h <= 1.67: print(round(w / h, 2))')
[ -z "$misfits" ] || fail "photo frames that cut the photos: $misfits"
echo "journey done: $out"
