#!/usr/bin/env bash
# Starts tav a second time on the data folder of a running tav, as a person
# does who forgot that it runs, on a virtual X server with openbox at
# 1280 x 800. The first window is minimised with its title bar's button;
# the second start hands over to it and ends at once: the first
# window comes forward with the note "Das Programm wurde noch einmal
# gestartet …", which "OK" closes. Then the first tav hangs (stopped with
# SIGSTOP) and tav is started once more: after its wait it says in German
# "Das Programm läuft bereits mit dem Datenordner … und antwortet nicht."
# and ends with exit code 1 once "OK" is clicked; the first tav goes on
# without taking that start late.
# It fails unless the second start ends with 0 within seconds, the first
# window is shown again with the note, the third start shows its warning
# and ends with 1, and only one tav window ever shows.
# Pictures: `1-erstes-fenster.png`, `2-minimiert.png`,
# `3-zweiter-start.png`, `4-weiter-im-ersten.png`, `5-erstes-haengt.png`,
# `6-ende.png`.
#   tools/journeys/second-start-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool, xwininfo and xprop, ImageMagick and tesseract (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-second-start-journey}" && cd "${1:-second-start-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
rm -f "$out"/*.png

fail() { shot failed; echo "second start journey: $1" >&2; exit 1; }
# A later start of tav on the same data folder, as the desktop starts it.
start_again() {
  HOME="$home" TAV_DATA_HOME="$home/data" \
    "${TAV_BUILD_DIR:-$root/build}/bin/tav" >"$out/tav-$1.log" 2>&1 &
  again=$!
  companions="$companions $again"
}
tav_windows() { xdotool search --onlyvisible --name "Fotoprodukte gestalten" 2>/dev/null | wc -l; }
shown() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true; }
# Where the "OK" button of the prompt titled $1 is: "x y", or nothing. The
# check mark before "OK" is read as part of the word ("vok", "v ok"), and
# a grey button reads better with more contrast: a few ways of reading the
# window, with a margin for a window that grew with its text.
find_ok() {
  local prompt picture="$home/.prompt.png" reading place
  prompt="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)"
  [ -n "$prompt" ] || return 0
  eval "$(xdotool getwindowgeometry --shell "$prompt")"
  local left=$((X > 40 ? X - 40 : 0)) top=$((Y > 60 ? Y - 60 : 0))
  for reading in "200 3 none" "200 11 none" "300 3 level" "200 11 level" "400 11 threshold"; do
    set -- "$1" $reading
    import -window root "$picture"
    case "$4" in
      level) convert "$picture" -crop "$((WIDTH + 80))x$((HEIGHT + 120))+${left}+${top}" +repage \
               -colorspace Gray -level 20%,80% -resize "$2%" "$picture" ;;
      threshold) convert "$picture" -crop "$((WIDTH + 80))x$((HEIGHT + 120))+${left}+${top}" +repage \
                   -colorspace Gray -threshold 55% -resize "$2%" "$picture" ;;
      *) convert "$picture" -crop "$((WIDTH + 80))x$((HEIGHT + 120))+${left}+${top}" +repage -resize "$2%" "$picture" ;;
    esac
    place="$(OMP_THREAD_LIMIT=1 tesseract "$picture" - -l deu --psm "$3" tsv 2>/dev/null | python3 -c '
import re, sys
left, top, scale = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]) / 100
for row in [r.rstrip("\n").split("\t") for r in sys.stdin][1:]:
    if len(row) == 12 and re.fullmatch(r"[^a-z]*[a-z]?ok[^a-z]*", row[11].lower()) and len(row[11]) <= 5:
        x, y, w, h = (int(v) for v in row[6:10])
        # The word may begin with the check mark: its right end is the "K".
        print(left + int((x + w - h * 0.6) / scale), top + int((y + h / 2) / scale))
        break
' "$left" "$top" "$2")"
    [ -n "$place" ] && { echo "$place"; return 0; }
  done
  return 0
}
# Clicks "OK" of the prompt titled $1.
answer_ok() {
  local place _
  for _ in $(seq 5); do
    place="$(find_ok "$1")"
    [ -n "$place" ] && break
    sleep 1
  done
  [ -n "$place" ] || fail "the prompt \"$1\" has no \"OK\" to click"
  # shellcheck disable=SC2086
  click $place 1 2
}

start_window_manager
start_tav
window="$(shown "$tav")"
[ -n "$window" ] || fail "the first tav showed no window"
shot 1-erstes-fenster

# Out of sight through the title bar's minimise button: openbox puts it
# first of the three buttons at the right end of the title bar, 44 pixels
# from the frame's right edge.
read -r left right top _ <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
x="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')"
y="$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')"
width="$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')"
click $((x + width + right - 44)) $((y - top / 2)) 1 2
[ -z "$(shown "$tav")" ] || fail "the first window did not go out of sight"
shot 2-minimiert

started=$(date +%s)
start_again 2
for _ in $(seq 20); do kill -0 "$again" 2>/dev/null || break; sleep 0.5; done
kill -0 "$again" 2>/dev/null && fail "the second start did not end"
code=0; wait "$again" || code=$?
[ "$code" -eq 0 ] || fail "the second start ended with $code, not 0"
[ $(( $(date +%s) - started )) -le 10 ] || fail "the second start took more than ten seconds"
sleep 2
[ -n "$(shown "$tav")" ] || fail "the first window did not come forward"
expect_lines "TAV:LATERSTART ARGUMENTS:0" 1 "the second start"
place="$(find_text "noch einmal gestartet")"
[ -n "$place" ] || fail "no note of the second start on the screen"
shot 3-zweiter-start
answer_ok "Hinweis"
[ -z "$(find_text "noch einmal gestartet")" ] || fail "\"OK\" did not close the note"
shot 4-weiter-im-ersten

# The first tav hangs: a later start finds no one to take its files.
kill -STOP "$tav"
start_again 3
# Its warning comes once it gave up waiting for the first tav.
timeout 60 xdotool search --sync --onlyvisible --name "^Achtung\$" >/dev/null 2>&1 ||
  fail "the third start showed no warning"
sleep 1
place="$(find_text "läuft bereits mit dem Datenordner")"
[ -n "$place" ] || fail "the third start did not say that tav runs already with this data folder"
# The window breaks "antwortet nicht" over two lines: read as a whole.
screen_text >"$out/warnung.txt"
tr '\n' ' ' <"$out/warnung.txt" | grep -q "antwortet *nicht" || fail "the warning does not say that tav does not answer"
shot 5-erstes-haengt
answer_ok "Achtung"
code=0
for _ in $(seq 20); do kill -0 "$again" 2>/dev/null || break; sleep 0.5; done
wait "$again" || code=$?
[ "$code" -eq 1 ] || fail "the third start ended with $code, not 1"
kill -CONT "$tav"
sleep 2
[ -n "$(shown "$tav")" ] || fail "the first tav is gone"
[ "$(tav_windows)" -le 1 ] || fail "more than one tav window shows"
# The start that gave up is not taken late: no note when the first goes on.
[ -z "$(find_text "noch einmal gestartet")" ] || fail "the first tav took the start that gave up"
shot 6-ende

quit_by_menu
wait_for_quit
echo "second start journey done: $out"
