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
# event. The slideshow program is not installed here: the last step says
# so, and its button "Ordner mit den Fotos öffnen" shows the folder with the
# desktop's opener (or says where the photos are), and the importer stays
# on its last step. Last, kopilo started with -s and the card folder names
# that folder in its source box (read on the screen) and shows two photos
# added to the card; the box's folder dialog opens in the card folder.
# No key is pressed; text is typed into the dialog's field only.
# Pictures of each step.
#   tools/journeys/importer-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick and exiv2 (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-importer-journey}" && cd "${1:-importer-journey}" && pwd)"
# The clicks below are places in a window of this size.
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/importer-steps.sh"

fail() { shot failed; echo "importer journey: $1" >&2; exit 1; }
logs() { cat "$home"/data/log/*.log 2>/dev/null || true; }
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
make_card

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
check_event_folders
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

# ---- the slideshow is not installed here: the last step says so and its
# button names what it does; the desktop's opener shows the folder (or the
# message says where the photos are) and the importer stays on its last step
bottom="1280x90+0+710"
[ -n "$(find_text "nicht installiert" 1 "1280x600+0+100")" ] || fail "the last step does not say that the slideshow is missing"
[ -z "$(find_text "Fotos in BRIX Vistrola öffnen" 1 "$bottom")" ] || fail "the button offers the slideshow that is not installed"
place="$(find_text "Ordner mit den Fotos öffnen" 1 "$bottom")"
[ -n "$place" ] || fail "no \"Ordner mit den Fotos öffnen\" on the last step"
# shellcheck disable=SC2086
open_from_finish $place 15-fotos-geoeffnet
shot 16-letzter-schritt
# Closed on its last step, the importer writes the import's usage line
# (the importer's tests close it so; this screen has no window manager
# whose title bar could).
find "$target" | sort >"$out/target-tree.txt"

# ---- started with -s: the source box names the card folder whose photos
# the first step shows (two new ones; the others were imported before),
# and choosing another folder starts at it
kill "$tav"; wait "$tav" 2>/dev/null || true
write_photo 53 "2023:06:05 10:00:00"
write_photo 54 "2023:06:05 10:30:00"
start_kopilo -s "$card"
sleep 2
shot 17-start-mit-quelle
# Whether the part $2 of the screen (all of it when empty) names the card
# folder: by its whole path, else by its last parts (the temporary folder's
# random name above them is often misread).
names_card() {
  [ -n "$(find_text "$card" 1 "${1:-}")" ] && return 0
  import -window root "$home/.names.png"
  [ -n "${1:-}" ] && convert "$home/.names.png" -crop "$1" +repage "$home/.names.png"
  convert "$home/.names.png" -resize 300% "$home/.names.png"
  OMP_THREAD_LIMIT=1 tesseract "$home/.names.png" - -l deu --psm 6 2>/dev/null | tr -d ' ' | grep -q "Karte/DCIM"
}
names_card "700x60+0+25" || fail "the source box does not name $card"
[ -z "$(find_text "Quellordner auswählen..." 1 "700x60+0+25")" ] || fail "the source box still asks for a folder"
[ -n "$(find_text "Alle importieren" 1 "$bottom")" ] || fail "no photos of $card on the first step"
# The popup lists the card and "Quellordner auswählen..." below it.
xdotool mousemove "${source_box[@]}" click 1; sleep 1.5
place="$(find_text "Quellordner auswählen..." 1 "700x200+0+25")"
[ -n "$place" ] || fail "the source box's list offers no other folder"
# shellcheck disable=SC2086
click $place 1 2
wait_folder_dialog >/dev/null
shot 18-ordnerdialog-an-der-quelle
names_card "700x60+0+25" || fail "the source box stopped naming $card while the folder dialog is open"
# The dialog looks in the card folder (its "Suchen in:" box names it).
names_card || fail "the folder dialog does not open at $card"
click_text "Abbrechen" 1.5
! xdotool search --onlyvisible --name "^Verzeichnis suchen$" >/dev/null 2>&1 || fail "the folder dialog stayed open"
[ -n "$(find_text "$card" 1 "700x60+0+25")" ] || fail "cancelling the dialog changed the source"
shot 19-quelle-bleibt
echo "importer journey: ok"
