#!/usr/bin/env bash
# Brings 40 photos into a photo book from inside tav, on a virtual X server:
# starts tav with a folder of 40 generated photos (Exif capture dates, the
# last three too small for printing) on the command line, chooses a photo
# book on the start page (the first-launch question "Wo liegen Ihre Fotos?"
# gets the same folder), waits for the 40 thumbnails of the photo tab,
# selects them all (Ctrl+A) and drags them onto the right page, accepts the
# many-photos dialog, saves, quits, opens the project again and checks that
# all 40 photos are in the book, each in a frame of its shape. On the way it takes pictures of the photo
# tab, the many-photos dialog and the dialog "Ähnliche Fotos finden"; a
# collage of two photos on the left page from the photo tab's context menu
# ("Collage auf der linken Seite") leaves fewer photos in the saved book,
# and one undo brings them all back. It finds what it clicks by its words,
# the thumbnails below the status line "40 Fotos" and the double page in the
# middle of the grey canvas.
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

# The distinct photos of the saved book.
photos_in_book() { grep -o 'urlaub-[0-9][0-9]\.jpg' "$1" | sort -u | wc -l; }
# Saves with Ctrl+S and waits until the file is written anew.
save_book() {
  local before; before=$(stat -c %.9Y "$home/Urlaub40.vbk" 2>/dev/null || echo 0)
  xdotool key ctrl+s
  if [ "$before" = 0 ]; then                     # the first save asks for a name
    for _ in $(seq 40); do [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Projekt speichern" ] && break; sleep 0.5; done
    xdotool type --delay 20 "$home/Urlaub40.vbk"; xdotool key Return
  fi
  for _ in $(seq 60); do
    [ "$(stat -c %.9Y "$home/Urlaub40.vbk" 2>/dev/null || echo 0)" != "$before" ] && break; sleep 0.5
  done
  sleep 1                                        # the file is written whole
}

start_tav "$photos"
shot 1-start
click_text "Fotobuch A4 Hochformat" 1            # start page
type_photo_folder "$photos" 1                    # "Wo liegen Ihre Fotos?"
expect_lines "TAV:MODECHANGE TO:2" 1 "the new photo book"
shot 2-book

# The photo tab: the folder box names the folder, the status line counts the photos.
for _ in $(seq 30); do
  [ "$(count "FOTOEXPLORER ACTION:show COUNT:40")" -gt 0 ] && break; sleep 0.5
done
[ "$(count "FOTOEXPLORER ACTION:show COUNT:40")" -gt 0 ] || fail "the photo tab did not show 40 photos"
tav_window
click_text "Fotos" 1 "100x200+$X+$((Y + 90))"   # the left dock's tab "Fotos"
# The thumbnails stand below the status line "40 Fotos", two in a row.
place="$(wait_for_text "40 Fotos")" || exit 1
read -r tx ty <<<"$place"
first_x=$((tx + 28)); second_x=$((tx + 134)); row_y=$((ty + 66))
shot 3-photo-tab

# The page canvas: the grey around the double page, its middle the fold.
tav_window
read -r cx cy _ <<<"$(colour_place "#9a9a9a" "${WIDTH}x$((HEIGHT - 90))+$X+$((Y + 90))")"
[ -n "${cy:-}" ] || fail "the page canvas is not on the screen"

# Select all photos and drag them onto the right page.
click "$first_x" "$row_y"                        # the first thumbnail
xdotool key ctrl+a; sleep 1
shot 4-all-selected
to_x=$((cx + 140)); to_y=$cy
xdotool mousemove "$first_x" "$row_y" mousedown 1; sleep 0.3
for step in $(seq 1 15); do
  xdotool mousemove $((first_x + (to_x - first_x) * step / 15)) $((row_y + (to_y - row_y) * step / 15)); sleep 0.1
done
xdotool mousemove $((to_x + 5)) $((to_y + 5)); sleep 0.5
xdotool mouseup 1
# Forty photos dropped on a photo book ask where they should go.
[ -n "$(wait_for_window "40 Fotos verteilen")" ] || fail "the drag did not reach the editor's drop"
shot 5-many-photos-dialog
$until_drop && { echo "journey reached the drop: $out"; exit 0; }

xdotool key Return                               # accept the many-photos dialog
wait_for_no_window "40 Fotos verteilen" || fail "the many-photos dialog stayed open"
shot 6-distributed
save_book
[ "$(photos_in_book "$home/Urlaub40.vbk")" -eq 40 ] || fail "the book does not hold the 40 photos after the drop"

# The photo tab's context menu of two photos (collages, backgrounds, find similar).
click "$first_x" "$row_y"; xdotool keydown ctrl; click "$second_x" "$row_y"; xdotool keyup ctrl
click "$first_x" "$row_y" 3
wait_for_text "Collage auf der linken Seite" >/dev/null || exit 1
shot 7-context-menu
xdotool key Escape
# "Ähnliche Fotos finden" from the context menu of one photo.
click "$first_x" "$row_y"; click "$first_x" "$row_y" 3
click_text "Ähnliche Fotos finden" 2
shot 8-similar-photos
xdotool key Escape; sleep 1

# A collage of two photos on the left page from the photo tab's context menu
# replaces that page's photo areas; one undo brings them all back.
click "$first_x" "$row_y"; xdotool keydown ctrl; click "$second_x" "$row_y"; xdotool keyup ctrl
click "$first_x" "$row_y" 3
click_text "Collage auf der linken Seite" 2
shot 9a-collage
save_book
collage=$(photos_in_book "$home/Urlaub40.vbk")
[ "$collage" -lt 40 ] || fail "the collage on the left page kept all 40 photos in the book"
xdotool key ctrl+z; sleep 1                      # one step: the collage and the removal
shot 9b-undone
save_book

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
