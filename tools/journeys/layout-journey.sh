#!/usr/bin/env bash
# The page and layout operations on a virtual X server, in master mode: a
# new photo book; the page's context menu with its page sub-menus
# ("Seite duplizieren" among them); a photo area with a photo, whose red
# eyes are removed through "Fotos > Rote Augen entfernen" (log line "RE");
# the "Rahmen" menu (a book without spine and frames offers neither the
# spine logo nor the frameless layout); the editor's diagnostic keys
# (Ctrl+Alt+Shift+P and +L) write the double page as PDF files into the
# home folder and show the page's layout; last
# the double page with its photo is copied onto the next empty one through
# the canvas menu ("Seite duplizieren").
#   tools/journeys/layout-journey.sh <output-folder>
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-layout-journey}" && cd "${1:-layout-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
log="$home/data/log/tav.log"

start_tav --runoption 8
sleep 5                                          # a busy machine starts slowly
click 103 137 1 3                                # "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 3
shot 1-new-book
click 480 350 3                                  # right click on the page
shot 2-context-menu
click 561 490                                  # "Seite duplizieren"
shot 2b-duplicate-sub-menu
xdotool key Escape; sleep 0.3; xdotool key Escape; sleep 0.5
click 52 107                                     # the "Fotos" tab
shot 3-photos-tab
xdotool mousemove 168 224 mousedown 1; sleep 0.3  # drag the first photo onto the page
for x in 250 350 450 550 600; do xdotool mousemove "$x" 250; sleep 0.2; done
xdotool mouseup 1; sleep 2
click 600 350                                    # select its area
shot 4-photo-on-page
click 291 10                                     # "Fotos" menu
shot 5-fotos-menu
click 369 59                                     # "Rote Augen entfernen"
for _ in $(seq 10); do grep -q " RE$" "$log" && break; sleep 0.5; done
grep -q " RE$" "$log" || { echo "no red-eye line (RE) in the log" >&2; exit 1; }
click 233 10                                     # "Rahmen" menu
shot 6-rahmen-menu
xdotool key Escape; sleep 0.5
click 480 350                                    # back onto the page: the editor has the keys
xdotool key ctrl+alt+shift+p; sleep 2            # "Seiten der Doppelseite als PDF speichern"
for n in 1 2; do
  [ -s "$home/test$n.pdf" ] || { echo "test$n.pdf was not written" >&2; exit 1; }
done
xdotool key ctrl+alt+shift+l; sleep 2            # "Layout der Seite anzeigen"
shot 9-layout
xdotool key Return; sleep 1
click 400 450                                    # nothing selected: the page's own menu
click 480 200 3; click 561 340                   # above the photo: "Seite duplizieren"
click 872 340 1 2                                # "... auf nächste leere duplizieren"
shot 10-duplicated
