#!/usr/bin/env bash
# A design calendar from the design selection to its production files, on a
# 1280 x 800 virtual X server with a window manager, by the mouse alone:
# creates "Wandkalender A3" on the start page (the question "Wo liegen Ihre
# Fotos?" gets the folder "Bilder" of the bundled test photos by two
# clicks), which begins with "Wählen Sie Ihr Design"; takes the colour green
# in "Farben" (the chosen colour carries a tick, every colour a grey ring),
# the design calendar "Botanik" and "Mit Vorlage weiter". It reads the month
# grid of each of the twelve sheets from the screen (the sheets one after
# the other by the arrow under the page) and drops a photo on the last one;
# "In den Warenkorb", "Nur in den Warenkorb legen", "Datei", "Beenden" and
# "Warenkorb speichern" keep the calendar in the cart, which tools/produce
# then produces as a disc order. It fails unless the sheets show twelve
# months one after the other, and the production writes twelve month grids
# as PDFs that hold exactly those months, each with all its days.
# Pictures: `1-designauswahl.png`, `2-farbe-gruen.png` (`3-farben.png`
# enlarged), `4-botanik.png`, `monat-01.png` … `monat-12.png` (the grid of
# each sheet), `monate.png` (all twelve), `5-foto.png`, `6-warenkorb.png`,
# `produktion.png` (a contact sheet of the produced files).
#   tools/journeys/design-calendar-journey.sh <output-folder>
# Needs Xvfb, openbox, xdotool, ImageMagick, tesseract and poppler
# (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-design-calendar-journey}" && cd "${1:-design-calendar-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
source "$root/tools/journeys/journey-production.sh"
log="$home/data/log/tav.log"
produced="$out/produziert"

fail() { shot failed; echo "design calendar journey: $1" >&2; exit 1; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
expect_line() { expect_lines "$1" 1 "$2"; }
wait_for_window() {
  for _ in $(seq 60); do [ -n "$(window_named "$1" || true)" ] && return 0; sleep 0.5; done
  fail "the window \"$1\" did not open"
}
# The mean colour ("r g b") of the box WxH+X+Y of a screenshot.
mean_colour() { convert "$1" -crop "$2" +repage -resize 1x1 -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]\n" info:; }
# The editor's places are taken from its canvas, the grey area around the
# sheet (its label under it, "Seite n von 12", reads badly): sets CX and CY
# (its top left corner) and CX1 and CY1 (its bottom right one).
find_canvas() {
  import -window root "$home/.canvas.png"
  local box
  box="$(python3 - "$home/.canvas.png" <<'PY'
import subprocess, sys
size = subprocess.run(["identify", "-format", "%w %h", sys.argv[1]], capture_output=True, text=True).stdout.split()
w, h = int(size[0]), int(size[1])
data = subprocess.run(["convert", sys.argv[1], "-depth", "8", "rgb:-"], capture_output=True).stdout
grey = lambda x, y: all(abs(c - 154) <= 3 for c in data[(y * w + x) * 3:(y * w + x) * 3 + 3])
cols = [x for x in range(w) if sum(grey(x, y) for y in range(0, h, 2)) > h // 8]
rows = [y for y in range(h) if sum(grey(x, y) for x in range(0, w, 2)) > w // 8]
if cols and rows:
    print(min(cols), min(rows), max(cols), max(rows))
PY
)"
  [ -n "$box" ] || fail "no canvas in the editor"
  read -r CX CY CX1 CY1 <<<"$box"
}
# The title line of the month grid on the canvas, as tesseract reads it:
# the month's name and year.
grid_title() {
  convert "$1" -crop "300x40+$((CX + 155))+$((CY + 324))" +repage -resize 300% "$home/.title.png"
  OMP_THREAD_LIMIT=1 tesseract "$home/.title.png" - -l deu 2>/dev/null |
    grep -oE "(Januar|Februar|März|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember) [0-9]{4}" | head -1
}
# The arrow to the next sheet is the last mark between the first two
# dividers of the bar under the canvas ("Seite n von 12 | < ▦ > | …"); the
# label grows by a digit from the tenth sheet on, so the arrow is looked up
# on each sheet: dark columns of the bar in groups, a divider one pixel
# wide and taller than the marks.
next_sheet() {
  local place
  import -window root "$home/.bar.png"
  convert "$home/.bar.png" -crop "400x30+${CX}+${CY1}" +repage -colorspace gray -threshold 55% "$home/.bar.pbm"
  place="$(python3 - "$home/.bar.pbm" "$CX" "$CY1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read().split(b"\n", 2)
width, height = map(int, data[1].split())
left, top, row = int(sys.argv[2]), int(sys.argv[3]), (width + 7) // 8
dark = lambda x, y: (data[2][y * row + x // 8] >> (7 - x % 8)) & 1
groups, x = [], 0
while x < width:
    if any(dark(x, y) for y in range(height)):
        start = x
        while x < width and any(dark(x, y) for y in range(height)):
            x += 1
        ys = [y for y in range(height) for c in range(start, x) if dark(c, y)]
        groups.append((start, x - 1, min(ys), max(ys)))
    x += 1
dividers = [i for i, g in enumerate(groups) if g[1] - g[0] < 2 and g[3] - g[2] >= 15]
if len(dividers) >= 2 and dividers[1] - dividers[0] > 1:
    g = groups[dividers[1] - 1]
    print(left + (g[0] + g[1]) // 2, top + (g[2] + g[3]) // 2)
PY
)"
  [ -n "$place" ] || fail "the arrow to the next sheet is not under the canvas"
  # shellcheck disable=SC2086
  click $place 1 2
}
# A product that offers video add-ons advertises them a while after the
# editor opened ("Videos im Fotobuch", over the canvas): "Schließen".
close_video_hint() {
  [ -n "$(window_named "Videos im Fotobuch" || true)" ] || return 0
  shot videohinweis
  click_text "Schließen" 2
}

mkdir -p "$home/Bilder"
cp "$root"/data/testfotos/*.jpg "$home/Bilder/"
start_window_manager
# The file dialog opens in the folder tav was started from.
cd "$home"
start_tav
click_text "Wandkalender A3" 1                   # start page
wait_for_window "Wo liegen Ihre Fotos?"
# In the folder dialog: the folder "Bilder", then "Auswählen".
client_place "$(window_named "Wo liegen Ihre Fotos?")"
dialog="${WIDTH}x${HEIGHT}+${X}+${Y}"
click_text "Bilder" 1 "$dialog"
click_text "Auswählen" 1 "$dialog"
for _ in $(seq 30); do grep -q "CalenderDesignDialog ACTION:show" "$log" 2>/dev/null && break; sleep 0.5; done
expect_line "CalenderDesignDialog ACTION:show" "the new calendar did not begin with the design selection"
# The examples' pictures arrive after the page shows.
sleep 2
shot 1-designauswahl

# The colours carry no words: they stand in two columns under the heading
# "Farben", white and red first, then grey and blue, black and green.
place="$(find_text "Farben")"
[ -n "$place" ] || fail "no \"Farben\" among the filters"
read -r fx fy <<<"$place"
click $((fx + 41)) $((fy + 118)) 1 1             # green
expect_line "CalenderDesignDialog ACTION:colorselection NAME:Grün" "the colour filter did not take green"
xdotool mousemove 640 600
# The chosen colour carries a tick over its middle (looked for until it is
# painted, up to ten seconds); the white one keeps its grey ring on the
# light column.
read -r r g b < <(mean_colour "$out/1-designauswahl.png" "12x12+$((fx + 35))+$((fy + 112))")
ticked() { [ $(( (r2 - r) * (r2 - r) + (g2 - g) * (g2 - g) + (b2 - b) * (b2 - b) )) -gt 900 ]; }
for _ in $(seq 20); do
  shot 2-farbe-gruen
  read -r r2 g2 b2 < <(mean_colour "$out/2-farbe-gruen.png" "12x12+$((fx + 35))+$((fy + 112))")
  ticked && break
  sleep 0.5
done
convert "$out/2-farbe-gruen.png" -crop "110x170+$((fx - 22))+$((fy + 17))" +repage -scale 300% "$out/3-farben.png"
ticked ||
  fail "the chosen green shows no tick ($r $g $b before, $r2 $g2 $b2 after)"
read -r ring _ < <(convert "$out/2-farbe-gruen.png" -crop "1x8+$((fx + 1))+$((fy + 18))" +repage -colorspace gray \
  -format "%[fx:int(255*minima)]\n" info:)
[ "$ring" -lt 200 ] || fail "the white colour has no grey ring"

# The design calendar "Botanik": its picture above its name.
place="$(find_text "Botanik" 1 "930x400+0+120")"
[ -n "$place" ] || fail "no design \"Botanik\" after the colour filter"
read -r px py <<<"$place"
click "$px" $((py - 118)) 1 1
shot 4-botanik
click_text "Mit Vorlage weiter" 1
for _ in $(seq 30); do grep -q "CalenderDesignDialog ACTION:accept" "$log" && break; sleep 0.5; done
expect_line "CalenderDesignDialog ACTION:accept DESIGNELEMENTID:310202" "the design Botanik was not taken"
find_canvas

# Every sheet, one after the other: its month grid shows its month.
months=()
for sheet in $(seq 1 12); do
  name=$(printf "monat-%02d" "$sheet")
  close_video_hint
  shot "$name"
  months+=("$(grid_title "$out/$name.png" || true)")
  convert "$out/$name.png" -crop "300x150+$((CX + 155))+$((CY + 324))" +repage "$out/$name.png"
  [ -n "${months[-1]}" ] || fail "sheet $sheet shows no month's name and year over its grid"
  if [ "$sheet" -lt 12 ]; then next_sheet; fi
done
montage -font DejaVu-Sans "$out"/monat-*.png -tile 4x3 -geometry +4+4 -background '#dddddd' "$out/monate.png"
printf '%s\n' "${months[@]}" >"$out/monate-am-bildschirm.txt"
python3 - "$out/monate-am-bildschirm.txt" <<'PY' || fail "the sheets do not show twelve months one after the other"
import sys
names = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
         "September", "Oktober", "November", "Dezember"]
shown = [line.split() for line in open(sys.argv[1], encoding="utf-8").read().splitlines()]
try:
    first = names.index(shown[0][0]) + 12 * int(shown[0][1])
    expected = [[names[(first + i) % 12], str((first + i) // 12)] for i in range(12)]
except (ValueError, IndexError):
    expected = None
if shown != expected:
    print("shown:", shown, "\nexpected:", expected, file=sys.stderr)
    sys.exit(1)
PY

# From the first photo of the tab (above its date) onto the sheet's photo
# area, in the upper half of the canvas.
drag_photo() {
  local place x y tx ty
  place="$(find_text "01.06.2026" 1 "380x700+0+100")"
  [ -n "$place" ] || fail "the photo tab shows no \"01.06.2026\" under its first photo"
  read -r x y <<<"$place"; y=$((y - 59))
  tx=$((CX + 326)); ty=$((CY + 174))
  xdotool mousemove "$x" "$y" mousedown 1; sleep 0.3
  for i in 1 2 3 4 5 6; do xdotool mousemove $((x + (tx - x) * i / 6)) $((y + (ty - y) * i / 6)); sleep 0.15; done
  sleep 0.4; xdotool mouseup 1; sleep 2
}
close_video_hint
drag_photo                                       # the first photo onto the last sheet
shot 5-foto

close_video_hint
# "In den Warenkorb" in the bottom row, at its right.
read -r sw sh <<<"$(screen_size)"
click_text "In den Warenkorb" 1 "$((sw / 2))x60+$((sw / 2))+$((sh - 60))"
wait_for_window "Editor verlassen"
client_place "$(window_named "Editor verlassen")"
click_text "Nur in den Warenkorb legen" 1 "${WIDTH}x${HEIGHT}+${X}+${Y}"
for _ in $(seq 20); do grep -q "TAV:MODECHANGE TO:4" "$log" && break; sleep 0.5; done
expect_line "TAV:MODECHANGE TO:4" "the cart after leaving the editor"
shot 6-warenkorb

quit_by_menu                                     # "Datei", "Beenden"
wait_for_window "Achtung"
client_place "$(window_named "Achtung")"
# Its sentence ends in "den aktuellen Warenkorb speichern." above the button.
for _ in $(seq 10); do
  place="$(find_text "Warenkorb speichern" 2 "${WIDTH}x${HEIGHT}+${X}+${Y}")"
  [ -n "$place" ] && break
  sleep 1
done
[ -n "$place" ] || fail "no button \"Warenkorb speichern\" in \"Achtung\""
# shellcheck disable=SC2086
click $place 1 1
wait_for_quit
[ -f "$home/data/shopcart/shopcart.vbk" ] || fail "the cart was not kept"

# The kept cart produced as a disc order: every month grid is a PDF of its
# own that names the sheet's month and holds exactly its days.
produce_cart "$produced" "the design calendar"
cat "$out/produce.out"
check_produced "$produced"
ls "$produced"/*.jpg >/dev/null 2>&1 || fail "the photo on the last sheet was not produced"
for file in "$produced"/text*.pdf; do
  pdftotext -layout "$file" - 2>/dev/null | tr -s ' \n' ' '; echo
done >"$out/monate-produziert.txt"
python3 - "$out/monate-am-bildschirm.txt" "$out/monate-produziert.txt" <<'PY' ||
import calendar, re, sys
names = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August",
         "September", "Oktober", "November", "Dezember"]
shown = {line.strip() for line in open(sys.argv[1], encoding="utf-8") if line.strip()}
faults, found = [], set()
# One line a PDF; a page's form feed ends it, which splitlines would split at.
for text in open(sys.argv[2], encoding="utf-8").read().split("\n"):
    if not text.strip():
        continue
    title = re.search(r"(%s) (\d{4})" % "|".join(names), text)
    if not title:
        faults.append("a grid without its month: %r" % text[:80])
        continue
    month, year = names.index(title.group(1)) + 1, int(title.group(2))
    days = {int(d) for d in re.findall(r"(?<![\d.])\d{1,2}(?![\d.])", text[title.end():])}
    if days != set(range(1, calendar.monthrange(year, month)[1] + 1)):
        faults.append("%s holds the days %s" % (title.group(0), sorted(days)))
    found.add(title.group(0))
if found != shown:
    faults.append("produced %s, shown %s" % (sorted(found), sorted(shown)))
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
PY
  fail "the produced month grids are not the months of the sheets"
contact_sheet "$out/produktion.png" "$produced"
echo "design calendar journey done: $out"
