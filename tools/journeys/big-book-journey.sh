#!/usr/bin/env bash
# Opens a photo book of 3,000 photos (48 double pages, 62 or 63 photos
# each) in tav on a virtual X server through "Projekt öffnen" on the start page,
# turns 20 double pages (the arrow below the canvas) and saves it (Ctrl+S),
# with tav's heartbeat (TAV_HEARTBEAT_LOG, a 5 ms timer on the GUI thread)
# noting every time the window could not react. Prints the longest block
# of the opening, of the page turns and of the save, and of the whole run.
# Pictures: the start page, the opened book, double pages 5, 10 and 20, and
# after saving.
#   tools/journeys/big-book-journey.sh <output-folder>
# The book comes from the opening benchmark of the same build folder
# (bin/opening_bench --write-book): its 64 camera-sized photos are written
# once into the temporary folder (about half a minute) and reused; the
# 3,000 photo files of the book are hard links to them.
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-big-book-journey}" && cd "${1:-big-book-journey}" && pwd)"
bin="${TAV_BUILD_DIR:-$root/build}/bin"
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
book="$home/Buch/Fotobuch.vbk"
beats="$out/heartbeat.log"

fail() { shot failed; echo "big-book journey: $1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
now() { date +%s%3N; }
# The longest block the heartbeat noted that ended between two moments
# (milliseconds since the epoch), "none" when none was over 20 ms.
longest_between() {
  awk -v from="$1" -v to="$2" '$1 == "block" && $5 >= from && $5 <= to && $2 > max { max = $2 }
    END { if (max == "") print "none over 20 ms"; else print max " ms" }' "$beats"
}

QT_QPA_PLATFORM=offscreen "$bin/opening_bench" --write-book "$book" --book-photos 3000 >"$out/book.log" 2>&1 ||
  { cat "$out/book.log" >&2; echo "big-book journey: the book could not be written" >&2; exit 1; }
photos="$(grep -c '<foto ' "$book" || true)"
[ "$photos" -eq 3000 ] || { echo "big-book journey: the book holds $photos photos, not 3000" >&2; exit 1; }

export TAV_HEARTBEAT_LOG="$beats"
start_tav
shot 1-start-page

# ---- open the book through the file dialog
editor=$(count "TAV:MODECHANGE TO:2")
opening=$(now)
click 226 40 1 2                                 # headline: "Projekt öffnen", the file dialog
xdotool type --delay 20 "$book"; xdotool key Return
for _ in $(seq 60); do [ "$(count "TAV:MODECHANGE TO:2")" -gt "$editor" ] && break; sleep 0.5; done
[ "$(count "TAV:MODECHANGE TO:2")" -gt "$editor" ] || fail "the editor did not open the book"
sleep 5                                          # the first double page's photos arrive
opened=$(now)
shot 2-opened

# ---- turn 20 double pages: Page Down on the canvas (focused by a click on
# its grey margin). A book that holds no video is advertised them once
# ("Bringen Sie Ihr Fotobuch zum Leben!", over the canvas, logged "VDIO…"),
# which takes the keys while it shows: closed with its "Schließen" when it
# came, and that turn taken again (the key may have turned the page already:
# the last picture shows double page 21 or 22 of 48).
close_hint() {
  [ "$hint_closed" -eq 0 ] && [ "$(count "VDIO")" -gt 0 ] || return 1
  sleep 1; shot 3-video-hint; click 803 470 1 1; hint_closed=1
  click 389 110 1 0.5
}
turning=$(now)
hint_closed=0
click 389 110 1 0.5
for page in $(seq 20); do
  close_hint || true
  xdotool key Next; sleep 1
  if close_hint; then xdotool key Next; sleep 1; fi
  case "$page" in 5 | 10) shot "3-double-page-$page" ;; esac
done
sleep 3
shot 4-double-page-20
turned=$(now)

# ---- save
before="$(stat -c %Y.%s "$book")"
saving=$(now)
xdotool key ctrl+s; sleep 5
saved=$(now)
shot 5-saved
[ "$(stat -c %Y.%s "$book")" != "$before" ] || [ "$(count "SAVE")" -gt 0 ] || fail "Ctrl+S did not save the book"
quit_tav
cp "$book" "$out/Fotobuch.vbk"
[ "$(grep -c '<foto ' "$out/Fotobuch.vbk" || true)" -eq 3000 ] || fail "the saved book does not hold its 3,000 photos"

grep -q "^longest" "$beats" || fail "the heartbeat wrote no longest block at quit"
echo "longest block while opening (the click until 5 s after the editor came): $(longest_between "$opening" "$opened")"
echo "longest block while turning 20 double pages: $(longest_between "$turning" "$turned")"
echo "longest block while saving: $(longest_between "$saving" "$saved")"
echo "longest block of the whole run, start-up included: $(grep '^longest' "$beats")"
echo "big-book journey done: $out"
