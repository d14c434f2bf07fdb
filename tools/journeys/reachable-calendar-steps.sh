#!/usr/bin/env bash
# Steps of the reachability journey that a calendar needs, as a person would
# take them on a virtual X server: a new "Wandkalender A3" from the start
# page goes through "Wählen Sie Ihr Design" (the first-launch question "Wo
# liegen Ihre Fotos?" gets the bundled test photos), "Kalender Klassik" is
# taken with "Mit Vorlage weiter"; "Herz" typed into the search field of the
# clipart tab leaves the heart alone in the list; an own entry on 24 December
# ("Heiligabend") is added under "Persönliche Einträge" and drawn ringed in
# the December grid. Pictures of each step go to the output folder.
#
# tools/journeys/reachable-journey.sh sources this file and calls
#   run_reachable_steps_calendar <output-folder>
# inside its own session (tools/journeys/xvfb-session.sh sourced, $root set,
# no tav running): the steps start tav themselves and quit it at the end.
# The caller may define fail(); without one the steps define theirs.
# Alone:
#   tools/journeys/reachable-calendar-steps.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).

run_reachable_steps_calendar() {
  local dir="$1" log="$home/data/log/tav.log" photos="$home/Bilder" window
  mkdir -p "$dir" "$photos"
  cp "$root"/data/testfotos/*.jpg "$photos/"
  declare -F fail >/dev/null || fail() { import -window root "$dir/failed.png"; echo "calendar steps: $1" >&2; exit 1; }
  picture() { import -window root "$dir/$1.png"; }

  start_tav; sleep 3
  # The window may keep its place of an earlier session: clicks follow it.
  local wx=0 wy=0 main
  main=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
  if [ -n "$main" ]; then eval "$(xdotool getwindowgeometry --shell "$main")"; wx=$X; wy=$Y; fi
  click_text "Wandkalender A3" 5                   # start page
  type_photo_folder "$photos" 6                   # "Wo liegen Ihre Fotos?"
  grep -q "CalenderDesignDialog" "$log" 2>/dev/null || sleep 3
  picture calendar-1-designauswahl                # "Wählen Sie Ihr Design" instead of the editor
  grep -q "CalenderDesignDialog" "$log" || fail "the new calendar did not begin with the design selection"
  click $((278 + wx)) $((270 + wy)) 1 2                               # "Kalender Klassik"
  click $((1192 + wx)) $((771 + wy)) 1 5                              # "Mit Vorlage weiter"
  grep -q "CalenderDesignDialog ACTION:accept" "$log" || fail "the design was not accepted"
  picture calendar-2-editor

  click $((51 + wx)) $((207 + wy)) 1 2                                # the tab "Cliparts"
  click $((237 + wx)) $((134 + wy)) 1 1                               # its search field
  xdotool type --delay 60 "Herz"; sleep 3
  picture calendar-3-suche-herz                   # the heart alone in the list

  # The calendar starts with the present month: on to its December.
  local year month
  year=$(date +%Y); month=$((10#$(date +%m)))
  for _ in $(seq $((12 - month))); do click $((601 + wx)) $((621 + wy)) 1 1; done   # the next double page
  click $((1046 + wx)) $((337 + wy)) 1 2                              # "Persönliche Einträge" on
  double_click $((1042 + wx)) $((560 + wy)) 1                         # the day of the date field, selected
  xdotool type --delay 80 "2412$year"; sleep 0.5    # day, month and year in turn
  click $((1215 + wx)) $((560 + wy)) 1 1                              # the text field
  xdotool type --delay 40 "Heiligabend"; sleep 0.5
  picture calendar-4-eintrag
  click $((1097 + wx)) $((592 + wy)) 1 3                              # "Eintrag hinzufügen"
  picture calendar-5-eintrag-gezeichnet           # 24 December ringed in the grid
  convert "$dir/calendar-5-eintrag-gezeichnet.png" -crop 310x115+525+455 -resize 300% "$dir/calendar-6-dezember.png"
  window=$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | head -1 || true)
  [ -n "$window" ] || fail "tav did not survive the steps"
  # Saved under the name proposed in the home folder: the entry is the
  # calendar's, in its project file.
  xdotool key ctrl+s; sleep 2
  xdotool key Return; sleep 3
  local saved
  saved=$(grep -ls "ownentry date=\"$year-12-24\">Heiligabend" "$home"/*.vbk || true)
  [ -n "$saved" ] || fail "the entry is not in the saved calendar"
  # Quitting asks nothing more: "Nicht speichern" where it still asks, so
  # that tav ends by itself and the next start finds no crash to report.
  xdotool key ctrl+q; sleep 2
  if [ "$(xdotool search --onlyvisible --pid "$tav" 2>/dev/null | wc -l)" -gt 1 ]; then
    click_text "Nicht speichern" 2
  fi
  quit_tav
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  set -euo pipefail
  root="$(cd "$(dirname "$0")/../.." && pwd)"
  out="$(mkdir -p "${1:-reachable-calendar-steps}" && cd "${1:-reachable-calendar-steps}" && pwd)"
  source "$root/tools/journeys/xvfb-session.sh"
  fail() { shot failed; echo "reachable calendar steps: $1" >&2; exit 1; }
  run_reachable_steps_calendar "$out"
  echo "reachable calendar steps done: $out"
fi
