#!/usr/bin/env bash
# The photo preferences reach the book assistant's photos, at 1280 x 800
# under a window manager, driven by the mouse: twice, each time with a
# fresh data folder, the "Fotos" tab of "Einstellungen" is set, a photo
# book is chosen, "Fotobuch-Assistent" builds it from six panoramas taken
# with flash, "Vorschlag bearbeiten" takes it into the editor and it is
# saved.
# - "an": "Rote Augen immer automatisch korrigieren", "Automatische
#   Bildoptimierung auf alle neuen Fotos anwenden" on, photo books
#   "Größe des Platzhalters an das Foto anpassen": every photo of the
#   saved book is optimised and corrected for red eyes, and every frame
#   has the panorama's shape (3:1), so the preview's left page is white
#   below its photo.
# - "aus": "Rote Augen nie automatisch korrigieren", the optimisation off,
#   "Foto optimal im vorhandenen Platzhalter positionieren": no photo is
#   optimised or corrected, the frames are the layout's own, the left
#   page's tall frame shows the photo there.
# Pictures of each step go to the output folder.
#   tools/journeys/assistant-new-photos-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool, ImageMagick and exiv2 (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-assistant-new-photos-journey}" && cd "${1:-assistant-new-photos-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
settings="$home/data/settings.ini"
photos="$home/Panoramen"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

fail() { shot "failed"; echo "assistant new photos journey: $1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
wait_for() {
  for _ in $(seq 60); do [ "$(count "$1")" -gt 0 ] && return 0; sleep 0.5; done
  fail "no \"$1\" in the log: $2"
}

mkdir -p "$photos"
for i in 1 2 3 4 5 6; do
  "$convert" -size 1800x600 "gradient:orange-navy" -quality 85 "$photos/pano-$i.jpg"
  # Flash 0x19: fired in automatic mode.
  exiv2 -M "set Exif.Photo.Flash Short 25" -M "set Exif.Photo.DateTimeOriginal 2024:07:14 10:0$i:00" \
    "$photos/pano-$i.jpg"
done

start_window_manager

# One round: $1 names it; $2 the red-eye entry's y, $3 whether to switch
# the optimisation of new photos off, $4 the photo books' fitting entry's y
# in its open list (the current entry "Größe des Platzhalters …" at 465).
build_with_preferences() {
  local name="$1"
  rm -rf "$home/data"
  start_tav
  click 512 60 1 3                                 # tool bar: "Einstellungen"
  click 527 56 1 2                                 # the tab "Fotos"
  click 638 150 1 1                                # the red-eye question's list
  click 420 "$2" 1 0.5
  if [ "$3" = off ]; then click 283 224 1 0.5; fi   # "Automatische Bildoptimierung …": off
  click 555 464 1 1                                # "Fotobücher:"
  click 548 "$4" 1 0.5
  shot "$name-1-einstellungen"
  click 878 718 1 2                                # "OK"
  click 103 157 1 0.5                              # start page: "Fotobuch A4 Hochformat"
  type_photo_folder "$photos" 6                    # "Wo liegen Ihre Fotos?"
  xdotool key Escape; sleep 1                      # the hint on videos in photo books
  click 265 93 1 4                                 # "Fotobuch-Assistent"
  wait_for "FBA ACTION:startAssistant" "the assistant did not start"
  click 180 245 1 0.5; xdotool key ctrl+a; sleep 0.5
  click 576 455 1 4                                # the arrow: all photos to the assistant
  shot "$name-2-fotos"
  click 1034 295 1 6                               # "Weiter": the book is built
  wait_for "FBA ACTION:next VALUE:designstyles" "\"Weiter\" did not reach the design styles"
  sleep 2
  shot "$name-3-vorschau"
  click 877 761 1 5                                # "Vorschlag bearbeiten"
  xdotool key Escape; sleep 1
  shot "$name-4-editor"
  click 44 93 1 3                                  # "Speichern": a new project asks where
  xdotool type --delay 20 "$home/$name.vbk"; xdotool key Return; sleep 4
  [ -s "$home/$name.vbk" ] || fail "the book \"$name\" was not saved"
  cp "$home/$name.vbk" "$out/$name.vbk"
  cp "$settings" "$out/$name-settings.ini"
  quit_tav
}

# What the saved book's photos got: "optimised corrected shaped" for each
# placed photo, 1 or 0 each, shaped when its frame is of the panorama's 3:1.
photo_values() {
  python3 - "$1" <<'PY'
import sys, xml.etree.ElementTree as ET
for area in ET.parse(sys.argv[1]).getroot().iter("area"):
    for foto in area.iter("foto"):
        ratio = float(area.get("width")) / float(area.get("height"))
        print(foto.get("abk", "0"), foto.get("redeyes", "0"), int(abs(ratio - 3) < 0.03))
PY
}
# Whether the preview's left page shows white at the point (x,y).
white_at() { [ "$("$convert" "$out/$1.png" -format "%[fx:p{$2}.intensity > 0.95 ? 1 : 0]" info:)" = 1 ]; }

build_with_preferences an 176 on 465
grep -q '^removeRedEye=1' "$out/an-settings.ini" || fail "\"immer korrigieren\" was not stored"
grep -q '^adjustBoxesToFotos\\1=0' "$out/an-settings.ini" || fail "the fitting of photo books was not stored"
build_with_preferences aus 201 off 415
grep -q '^removeRedEye=2' "$out/aus-settings.ini" || fail "\"nie korrigieren\" was not stored"
grep -q '^adjustBoxesToFotos\\1=6' "$out/aus-settings.ini" || fail "\"optimal positionieren\" was not stored"
grep -q '^defaultABK=false' "$out/aus-settings.ini" || fail "the optimisation of new photos was not stored off"

photo_values "$out/an.vbk" >"$out/an-values.txt"
photo_values "$out/aus.vbk" >"$out/aus-values.txt"
[ "$(wc -l <"$out/an-values.txt")" -ge 6 ] || fail "the book \"an\" holds fewer than six photos"
[ "$(wc -l <"$out/aus-values.txt")" -ge 6 ] || fail "the book \"aus\" holds fewer than six photos"
grep -vqx "1 1 1" "$out/an-values.txt" && fail "a photo of \"an\" is not optimised, corrected and shaped"
grep -vqx "0 0 0" "$out/aus-values.txt" && fail "a photo of \"aus\" is optimised, corrected or reshaped"
# Below the left page's photo: white where the frame took the panorama's
# shape, the photo where the layout's tall frame stayed.
white_at an-3-vorschau 667,480 || fail "the left page of \"an\" is not white below its photo"
white_at aus-3-vorschau 667,480 && fail "the left page of \"aus\" does not show its photo in the tall frame"
echo "assistant new photos journey done: $out"
