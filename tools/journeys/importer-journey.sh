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
# event; "Fotos in BRIX Vistrola öffnen" shows the folder with the
# desktop's opener (or says where the photos are), and the importer stays
# on its last step. No key is pressed; text is typed into the dialog's field only.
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
finish=(1172 753)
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

# ---- "Fotos in BRIX Vistrola öffnen": the slideshow is not installed
# here; the desktop's opener shows the folder (or the message says where
# the photos are) and the importer stays on its last step
open_from_finish "${finish[@]}" 15-fotos-geoeffnet
shot 16-letzter-schritt
# Closed on its last step, the importer writes the import's usage line
# (the importer's tests close it so; this screen has no window manager
# whose title bar could).
find "$target" | sort >"$out/target-tree.txt"
echo "importer journey: ok"
