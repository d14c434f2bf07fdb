#!/usr/bin/env bash
# The photo importer as a person uses it: with the mouse alone, at
# 1280 x 800, in German. kopilo starts without a source; one click on the
# source box opens the folder dialog, the card folder is typed into it and
# chosen with "Auswählen". "Alle importieren" copies the 50 photos of three
# days; step 2 shows the grouping's explanation, closed with "OK", groups
# the photos into one event a day, "+" and "−" change the count and back,
# "?" opens the explanation again and its close button closes it; "Weiter"
# rates the photos and the last step follows. The target then holds one
# folder per day with byte-identical copies, each with its stars in an XMP
# sidecar; importedFiles.xml names the photos. "Weitere Fotos und Videos
# importieren" starts again; three photos added to the card meanwhile show
# when the same folder is chosen again, and are imported into a fourth
# event; "Fotos in BRIX Vistrola öffnen" (the message that it
# is missing is closed by its button, and the importer stays on its last
# step). No key is pressed; text is typed into the dialog's field only.
# Pictures of each step.
#   tools/journeys/importer-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and exiv2 (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-importer-journey}" && cd "${1:-importer-journey}" && pwd)"
# The clicks below are places in a window of this size.
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
card="$home/Karte/DCIM"
target="$home/Bilder/Import"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH
kopilo_bin="${TAV_BUILD_DIR:-$root/build}/bin/kopilo"

fail() { shot failed; echo "importer journey: $1" >&2; exit 1; }
logs() { cat "$home"/data/log/*.log 2>/dev/null || true; }
start_kopilo() {
  HOME="$home" TAV_DATA_HOME="$home/data" "$kopilo_bin" -t "$target" >>"$out/kopilo.log" 2>&1 &
  tav=$!
  timeout 60 xdotool search --sync --onlyvisible --pid "$tav" >/dev/null 2>&1 || fail "no window"
  sleep 3
}
# Waits until the command's output reaches the number, or fails naming the step.
wait_count() {
  local _
  for _ in $(seq 120); do
    [ "$(eval "$1")" -ge "$2" ] && return 0
    sleep 0.5
  done
  fail "$3"
}
copies_in() { find "$target" -mindepth "$1" -maxdepth "$1" -type f -name '*.JPG' | wc -l; }
# Places of the window's controls at 1280 x 800.
source_box=(233 55)
all_import=(1212 753)
next=(1228 753)
overlay_ok=(1216 778)
overlay_close=(1252 20)
fewer=(164 701)
more=(806 701)
help=(487 667)
more_photos=(944 753)
finish=(1172 753)
# In the folder dialog, relative to its window.
dialog_field=(327 360)
dialog_choose=(578 360)

# Chooses the folder in the dialog the source box opened: types it into
# "Verzeichnis:" and clicks "Auswählen" (twice: the first click may only
# close the field's completion list).
choose_folder() {
  local dialog _
  for _ in $(seq 40); do
    dialog=$(xdotool search --onlyvisible --name "^Verzeichnis suchen$" 2>/dev/null | head -n1 || true)
    [ -n "$dialog" ] && break
    sleep 0.5
  done
  [ -n "$dialog" ] || fail "no German folder dialog (\"Verzeichnis suchen\")"
  shot "$1"
  xdotool mousemove --window "$dialog" "${dialog_field[@]}" click 1; sleep 0.5
  xdotool type --delay 20 "$card"; sleep 1
  for _ in 1 2; do
    xdotool search --onlyvisible --name "^Verzeichnis suchen$" >/dev/null 2>&1 || break
    xdotool mousemove --window "$dialog" "${dialog_choose[@]}" click 1; sleep 1.5
  done
  ! xdotool search --onlyvisible --name "^Verzeichnis suchen$" >/dev/null 2>&1 || fail "the folder dialog stayed open"
  sleep 2
}

# ---- 50 photos of three days' outings, 10 to 50 minutes apart, as a camera writes them
mkdir -p "$card"
colours=(orange navy seagreen gold firebrick teal)
write_photo() {
  "$convert" -size 320x240 "gradient:${colours[$(($1 % 6))]}-white" -quality 85 "$card/IMG_$(printf %04d "$1").JPG"
  exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii $2" "$card/IMG_$(printf %04d "$1").JPG"
}
python3 - <<'PY' >"$home/times.txt"
import datetime
gaps, n = [10, 25, 50, 35], 0
for day, count in enumerate([17, 17, 16]):
    t = datetime.datetime(2023, 6, 1 + day, 9, 0)
    for i in range(count):
        print(n, t.strftime("%Y:%m:%d %H:%M:%S"))
        n, t = n + 1, t + datetime.timedelta(minutes=gaps[i % 4])
PY
while read -r n taken; do write_photo "$n" "$taken"; done <"$home/times.txt"

# ---- step 1: the source by the mouse, then "Alle importieren"
start_kopilo
shot 1-start
xdotool mousemove "${source_box[@]}" click 1; sleep 2
choose_folder 2-ordnerdialog
shot 3-importziel
xdotool mousemove "${all_import[@]}" click 1; sleep 3

# ---- step 2: the explanation over the window, the grouping, its count
wait_count "copies_in 1" 50 "the 50 photos were not copied"
sleep 2
shot 4-erklaerung
xdotool mousemove "${overlay_ok[@]}" click 1; sleep 1.5
shot 5-ereignisse
xdotool mousemove "${more[@]}" click 1; sleep 1
shot 6-vier-ereignisse
xdotool mousemove "${fewer[@]}" click 1; sleep 1
xdotool mousemove "${help[@]}" click 1; sleep 1.5
shot 7-erklaerung-wieder
xdotool mousemove "${overlay_close[@]}" click 1; sleep 1.5
xdotool mousemove "${next[@]}" click 1; sleep 3

# ---- step 3: rating, then the last step follows by itself
shot 8-bewertung
xdotool mousemove "${next[@]}" click 1
wait_count "find '$target' -name '*.JPG.xmp' | wc -l" 50 "the photos were not rated"
sleep 3
shot 9-fertig

# ---- the target tree: one folder per day, copies equal to their sources
events=$(find "$target" -mindepth 1 -maxdepth 1 -type d | wc -l)
[ "$events" -eq 3 ] || fail "expected 3 event folders (one a day), found $events"
copies=0
while IFS= read -r copy; do
  cmp -s "$copy" "$card/$(basename "$copy")" || fail "copy differs: $copy"
  copies=$((copies + 1))
done < <(find "$target" -mindepth 2 -type f -name '*.JPG')
[ "$copies" -eq 50 ] || fail "expected 50 copies in event folders, found $copies"
for day in 2023-06-01 2023-06-02 2023-06-03; do
  [ -d "$target/$day" ] || fail "no event folder $day"
done
while IFS= read -r copy; do
  stars=$(exiv2 -q -K Xmp.xmp.Rating -Pv "$copy.xmp" 2>/dev/null || true)
  case "$stars" in [1-5]) ;; *) fail "no rating of 1 to 5 stars beside $copy" ;; esac
done < <(find "$target" -mindepth 2 -type f -name '*.JPG')
[ -z "$(find "$target" -maxdepth 1 -type f)" ] || fail "files left outside the event folders"
registry="$home/data/importedFiles.xml"
for n in 0000 0025 0049; do
  grep -q "IMG_$n.JPG" "$registry" || fail "IMG_$n.JPG missing in importedFiles.xml"
done

# ---- again: three new photos on the card; the same folder chosen again shows them
xdotool mousemove "${more_photos[@]}" click 1; sleep 2
write_photo 50 "2023:06:04 10:00:00"
write_photo 51 "2023:06:04 10:20:00"
write_photo 52 "2023:06:04 10:40:00"
shot 10-wieder-importziel
# The popup lists the card folder at the box's own place.
xdotool mousemove "${source_box[@]}" click 1; sleep 1.5
shot 11-quellen
xdotool mousemove "${source_box[@]}" click 1; sleep 3
shot 12-neue-fotos
xdotool mousemove "${all_import[@]}" click 1; sleep 3
wait_count "copies_in 1" 3 "the 3 new photos were not copied"
sleep 2
shot 13-neues-ereignis
xdotool mousemove "${next[@]}" click 1; sleep 3
xdotool mousemove "${next[@]}" click 1
wait_count "find '$target' -name '*.JPG.xmp' | wc -l" 53 "the new photos were not rated"
sleep 3
shot 14-fertig
[ "$(copies_in 2)" -eq 53 ] || fail "expected 53 copies in event folders, found $(copies_in 2)"
[ "$(find "$target/2023-06-04" -name '*.JPG' | wc -l)" -eq 3 ] || fail "the new photos are not one event of their day"

# ---- "Fotos in BRIX Vistrola öffnen": neither the slideshow nor a program
# of the desktop that shows folders is installed here, the message says
# where the photos are, its button closes it and the importer stays on its
# last step
xdotool mousemove "${finish[@]}" click 1; sleep 2
shot 15-vistrola-fehlt
prompt=""
for w in $(xdotool search --onlyvisible --pid "$tav" 2>/dev/null); do
  [ "$(xdotool getwindowgeometry "$w" | awk '/Geometry/ {print $2}')" = "1280x800" ] || prompt="$w"
done
[ -n "$prompt" ] || fail "no message that the slideshow is missing"
read -r width height < <(xdotool getwindowgeometry "$prompt" | awk -F'[ x]+' '/Geometry/ {print $3, $4}')
xdotool mousemove --window "$prompt" $((width - 55)) $((height - 25)) click 1
sleep 2
kill -0 "$tav" 2>/dev/null || fail "the importer ended with the message"
shot 16-letzter-schritt
# Closed on its last step, the importer writes the import's usage line
# (the importer's tests close it so; this screen has no window manager
# whose title bar could).
find "$target" | sort >"$out/target-tree.txt"
echo "importer journey: ok"
