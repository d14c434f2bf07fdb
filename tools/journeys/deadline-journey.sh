#!/usr/bin/env bash
# Shows the order-deadline card like a person meets it, on a virtual X
# server: the server's site map (kept in the settings group "CopsUrls")
# names the deadlines page "ip-order-times" at a loopback address. A new
# "Fotobuch A4 Hochformat" opens the editor and the card "Unser
# Lieferversprechen:" comes up in the lower right corner of the window.
# The book is saved, the start page (Ctrl+Home) takes the card away, and
# opening the saved book (Ctrl+O) enters the editor again without it: the
# card is offered once per day of running time.
# It fails unless the card shows on the first entry only. Pictures:
# `1-editor-mit-hinweis.png`, `2-startseite.png`, `3-editor-wieder.png`.
#   tools/journeys/deadline-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-deadline-journey}" && cd "${1:-deadline-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"
make_photos
log="$home/data/log/tav.log"

fail() { shot failed; echo "deadline journey: $1" >&2; exit 1; }
# Pixels of the card's gift logo (its red) in the lower right part of the
# screen, where the card sits over the window.
card_pixels() {
  convert "$out/$1.png" -crop 640x340+800+560 +repage -fill black +opaque "#c62828" \
    -fill white -opaque "#c62828" -format "%[fx:round(mean*w*h)]" info:
}
CARD_MIN_PIXELS=200

mkdir -p "$home/data"
printf '[CopsUrls]\nkeys=ip-order-times\nip-order-times=http://127.0.0.1:9/liefertermine\n' >"$home/data/settings.ini"

start_tav
click 103 137 1 3                                # start page: "Fotobuch A4 Hochformat"
xdotool type --delay 20 "$home/Bilder"; xdotool key Return; sleep 4
expect_lines "TAV:MODECHANGE TO:2" 1 "the new book"
shot 1-editor-mit-hinweis
[ "$(card_pixels 1-editor-mit-hinweis)" -ge "$CARD_MIN_PIXELS" ] || fail "no deadline card over the new book"

xdotool key ctrl+s; sleep 2                      # save: the file dialog asks for a name
xdotool type --delay 20 "$home/Advent.vbk"; xdotool key Return; sleep 2
[ -f "$home/Advent.vbk" ] || fail "the book was not saved"

xdotool key ctrl+Home; sleep 2                   # "Startseite"
expect_lines "TAV:MODECHANGE TO:1" 2 "Startseite"
shot 2-startseite
[ "$(card_pixels 2-startseite)" -eq 0 ] || fail "the card stayed on the start page"

xdotool key ctrl+o; sleep 2                      # "Projekt öffnen..."
xdotool type --delay 20 "$home/Advent.vbk"; xdotool key Return; sleep 4
expect_lines "TAV:MODECHANGE TO:2" 2 "opening the saved book"
shot 3-editor-wieder
[ "$(card_pixels 3-editor-wieder)" -eq 0 ] || fail "the card came again on the second entry into the editor"

quit_tav
echo "journey done: $out"
