#!/usr/bin/env bash
# Reaches, with the mouse, editor actions that only a context menu or the
# navigation bar offers, on a virtual X server. The project of
# tools/journeys/ui-journey.sh (a photo area, a text and a clipart) is given a
# book template on its pages and a tilt angle on its double pages; then:
#   - the clipart's context menu "Clipart in der Liste zeigen" shows it in
#     the cliparts tab;
#   - the page's context menu "Buchvorlage entfernen..." takes the book
#     template off the pages (saved: no page carries it any more);
#   - the navigation bar's "Ansicht neigen" tilts the double page (saved:
#     the double page is tilted).
# Then it runs the steps of the other reachable-*-steps.sh files.
#   tools/journeys/reachable-journey.sh <output-folder>
#
# Steps of other work: every file tools/journeys/reachable-<name>-steps.sh
# is sourced and its function run_reachable_steps_<name> is called, in the
# order of the file names, after the steps above, with the output folder as
# its only argument. When it is called:
#   - tav is not running; the function starts it itself (start_tav with the
#     arguments it needs) and quits it before it returns (quit_tav);
#   - the Xvfb session of tools/journeys/xvfb-session.sh runs, with all its
#     helpers and variables ($home: the fresh home folder, also HOME and
#     TAV_DATA_HOME of tav; $root: the source tree; $out: the output folder;
#     $tav: the process of the running tav; start_tav, quit_tav, shot,
#     click, double_click, make_photos, expect_lines, start_order_server ...);
#   - $log is tav's log file, which runs on across the sessions; count,
#     expect_more, click_in_window and fail of this file may be used;
#   - the function names its screenshots "<name>-…" (shot <name>-1-start)
#     and fails through fail "<what went wrong>", which ends the journey.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-reachable-journey}" && cd "${1:-reachable-journey}" && pwd)"
"$root/tools/journeys/ui-journey.sh" "$out/project" >/dev/null
source "$root/tools/journeys/xvfb-session.sh"
project="$home/Urlaub.vbk"
log="$home/data/log/tav.log"
fail() { shot failed; echo "reachable journey: $1" >&2; exit 1; }

# The bundled book template "Hochzeit" on every page, and double pages that
# the product shows at an angle.
sed -E -e 's/<page /<page designstyle="130101" /g' -e 's/tiltangle="0"/tiltangle="8"/g' \
  "$out/project/Urlaub.vbk" >"$project"
grep -q 'designstyle="130101"' "$project" || fail "the project carries no book template"

# The number of log lines with the text so far.
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
# Waits until the log has one more line with the text than before, or fails naming the step.
expect_more() {
  for _ in $(seq 20); do [ "$(count "$1")" -gt "$2" ] && return 0; sleep 0.5; done
  fail "no new \"$1\" in the log after: $3"
}
# Clicks at a point given relative to the main window (the largest window of tav).
click_in_window() {
  local geometry
  geometry=$(for w in $(xdotool search --onlyvisible --pid "$tav"); do
      xdotool getwindowgeometry --shell "$w" | tr '\n' ' '; echo; done |
    sed -E 's/.*X=([0-9-]+) Y=([0-9-]+) WIDTH=([0-9]+) HEIGHT=([0-9]+).*/\3 \4 \1 \2/' | sort -n -k1,1 -k2,2 | tail -1)
  read -r _ _ x y <<<"$geometry"
  click $((x + $1)) $((y + $2)) "${3:-1}" "${4:-1}"
}
# Whether two screenshots differ in the rectangle (geometry WxH+X+Y).
differs() {
  local pixels
  pixels=$(compare -metric AE -extract "$3" "$out/$1.png" "$out/$2.png" null: 2>&1 >/dev/null || true)
  [ "${pixels%% *}" != "0" ]
}
# Saves the project with Ctrl+S and waits until the file is written.
save_project() {
  local before; before=$(stat -c %Y "$project")
  xdotool key ctrl+s
  for _ in $(seq 20); do [ "$(stat -c %Y "$project")" != "$before" ] && return 0; sleep 0.5; done
  fail "Ctrl+S did not write the project"
}

editor=$(count "TAV:MODECHANGE TO:2")
start_tav "$project"
expect_more "TAV:MODECHANGE TO:2" "$editor" "opening the project"
sleep 2
shot 1-opened

# The clipart's context menu: "Clipart in der Liste zeigen" (points on a
# screen of 1440 x 900, relative to the main window).
click_in_window 583 381                          # the balloon clipart
shot 2-clipart-selected
click_in_window 583 381 3
shot 3-clipart-menu
click_in_window 623 549                          # "Clipart in der Liste zeigen"
sleep 1
shot 4-clipart-found
differs 2-clipart-selected 4-clipart-found 370x700+0+95 || fail "the cliparts tab does not show the clipart"

# The page's context menu: "Buchvorlage entfernen...", then the page range dialog.
click_in_window 829 259                          # the empty right page
click_in_window 829 259 3
shot 5-page-menu
click_in_window 929 349                          # "Buchvorlage entfernen..."
sleep 1
shot 6-range-dialog
click_in_window 545 390                          # "Umschlag": the cover too
click_in_window 731 452 1 2                      # "Entfernen"
shot 7-template-removed
save_project
grep -q 'designstyle=' "$project" && fail "a page still carries the book template after removing it"

# The navigation bar: "Ansicht neigen".
click_in_window 686 634                         # the first toggle after the arrows, on the one row of the bar
sleep 1
shot 8-tilted
save_project
grep -q 'tilted="1"' "$project" || fail "the double page is not tilted after \"Ansicht neigen\""
quit_tav

# The steps of other work, each in a tav session of its own.
for steps in "$root"/tools/journeys/reachable-*-steps.sh; do
  [ -e "$steps" ] || continue
  name="$(basename "$steps" -steps.sh)"
  name="${name#reachable-}"
  source "$steps"
  "run_reachable_steps_$name" "$out"
done
echo "reachable journey done: $out"
