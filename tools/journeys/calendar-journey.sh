#!/usr/bin/env bash
# Opens a wall calendar whose month pages hold two month grids and a month
# line, selects a month grid and works with "Kalendarium bearbeiten": a
# colour scheme and its copy to the other calendariums of its kind, the
# calendar weeks, an own entry; a right click on a day offers its own
# entries; saves and checks the project file, on a virtual X server.
#   tools/journeys/calendar-journey.sh <output-folder>
# Needs Xvfb, xdotool and ImageMagick (tools/install-deps.sh installs them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-calendar-journey}" && cd "${1:-calendar-journey}" && pwd)"
source "$root/tools/journeys/xvfb-session.sh"

# The calendar: article 2001 of the bundled catalogue, a cover and three months.
python3 - "$home/Kalender.vbk" <<'PY'
import sys
grid = '<area type="64" x="{x}" y="{y}" width="{w}" height="{h}" angle="0"><calendarium type="{t}" schema="{s}"/></area>'
pages = []
pages.append('<scene tilted="0" tiltangle="0" spotcoloronly="0"><page type="1" width="2970" height="4200">'
             + grid.format(x=400, y=2400, w=2170, h=1400, t=1, s="Blau") + '</page></scene>')
for month in range(3):
    pages.append('<scene tilted="0" tiltangle="0" spotcoloronly="0"><page type="8" width="2970" height="4200">'
                 + grid.format(x=200, y=2300, w=1200, h=1100, t=1, s="Rot")
                 + grid.format(x=1570, y=2300, w=1200, h=1100, t=1, s="Grün")
                 + grid.format(x=200, y=3600, w=2570, h=300, t=2, s="Grau") + '</page></scene>')
open(sys.argv[1], "w").write('<?xml version="1.0" encoding="UTF-8"?>\n<product version="2" articleid="2001" '
    'title="Kalender" projectid="kalender-journey" startdate="2027-01-01" spotcolor="" spotcolortexts="0" '
    'variant="" designelement="" designcolor="">' + "".join(pages) + '</product>\n')
PY

start_tav "$home/Kalender.vbk"; sleep 3
click 745 622; sleep 1                           # zoom out: "Ganze Doppelseite", the whole page
shot 1-opened
click 578 430; sleep 1                           # the left month grid
shot 2-kalendarium-bearbeiten                     # "Kalendarium bearbeiten" beside it
xdotool mousemove 570 436; sleep 0.5             # over a day of the grid
click 578 440 3                                  # its context menu offers the day's own entries
shot 2b-tag-menu
screen_text | grep -q "Eigenen Eintrag am" || { echo "the right click on a day offers no own entry" >&2; exit 1; }
xdotool key Escape; sleep 0.5
click 1158 482; xdotool key Up Up Return; sleep 1 # the scheme box: "Blau" for this grid
shot 3-blue
click 1109 586; shot 4a-weitere-funktionen        # "Weitere Funktionen"
click 1171 611 1 2                               # "Auf weitere Objekte anwenden..."
dialog=$(xdotool search --name "Auf weitere Kalendarien anwenden" | head -1)
eval "$(xdotool getwindowgeometry --shell "$dialog")"
shot 4-target-dialog
click $((X + WIDTH / 2)) $((Y + 10)); xdotool key Return; sleep 1   # whole calendar: OK
shot 5-copied
click 1045 215; sleep 1                          # "Kalenderwochen"
shot 6-calendar-weeks
xdotool key ctrl+s; sleep 2
cp "$home/Kalender.vbk" "$out/Kalender.vbk"
blue=$(grep -o 'schema="Blau|01"' "$out/Kalender.vbk" | wc -l)
[ "$blue" -eq 7 ] || { echo "expected the cover and six month grids blue, found $blue" >&2; exit 1; }
[ "$(grep -o 'schema="Grau"' "$out/Kalender.vbk" | wc -l)" -eq 3 ] || { echo "a month line took the scheme of the grids" >&2; exit 1; }
grep -q 'holidays="de;;33"' "$out/Kalender.vbk" || { echo "calendar weeks not saved with the calendar" >&2; exit 1; }
xdotool key ctrl+z; sleep 1
shot 7-weeks-undone
click 616 259; sleep 1                           # the empty part of the page
shot 8-eintraege-bearbeiten                      # "Einträge bearbeiten": holidays and own entries
echo "calendar journey done: $out"
