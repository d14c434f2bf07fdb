#!/usr/bin/env bash
# A new user's afternoon on a 1280 x 800 screen, on a virtual X server:
# a photo book from a folder of 40 holiday photos and two videos (the photo
# tab lists both kinds), five photos dropped on a page, a double page moved
# in the storyboard, a layout applied to all pages from the layouts tab's
# context menu, a clipart from "Alle", a title typed at size 36; saved,
# quit, and reopened from the start page's recent list. Then a wall
# calendar with the holidays of Bayern. Pictures of each step go to the
# output folder.
#   tools/journeys/person-journey.sh <output-folder>
# Needs Xvfb, xdotool, ImageMagick, tesseract with German, exiv2 and ffmpeg
# (tools/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mkdir -p "${1:-person-journey}" && cd "${1:-person-journey}" && pwd)"
export TAV_SCREEN_SIZE=1280x800
source "$root/tools/journeys/xvfb-session.sh"
log="$home/data/log/tav.log"
photos="$home/Urlaub"
convert=/usr/bin/convert   # ImageMagick itself, not a stand-in earlier on the PATH

fail() { shot "failed"; echo "$1" >&2; exit 1; }
count() { local n; n=$(grep -c "$1" "$log" 2>/dev/null) || true; echo "${n:-0}"; }
wait_for() { for _ in $(seq "${2:-30}"); do [ "$(count "$1")" -gt 0 ] && return 0; sleep 0.5; done; return 1; }
# A product that offers video add-ons and holds no video is advertised them
# when the editor opens it ("Bringen Sie Ihr Fotobuch zum Leben!", over the
# canvas); once more hints than the number given are logged, "Schließen" by Escape.
close_video_hint() {
  for _ in $(seq 20); do
    if [ "$(count "VDIOV")" -gt "$1" ]; then xdotool key Escape; sleep 1; return 0; fi
    sleep 0.5
  done
}

# Ten days of a holiday: 40 JPEGs with capture dates, two short videos.
mkdir -p "$photos"
colours=(orange navy seagreen gold firebrick teal orchid khaki steelblue salmon)
for i in $(seq 1 40); do
  name=$(printf "urlaub-%02d.jpg" "$i")
  size=1600x1067
  [ $((i % 4)) -eq 0 ] && size=1067x1600
  a=${colours[$((i % 10))]}; b=${colours[$(((i * 3 + 1) % 10))]}
  "$convert" -size "$size" "gradient:$a-$b" -quality 80 "$photos/$name"
  exiv2 -q -M"set Exif.Photo.DateTimeOriginal Ascii 2026:07:$(printf %02d $((1 + i / 4))) $(printf %02d $((8 + i % 10))):00:00" "$photos/$name"
done
for v in 1 2; do
  ffmpeg -loglevel error -f lavfi -i "testsrc=size=640x360:rate=25:duration=2" -pix_fmt yuv420p "$photos/video-$v.mp4"
done

start_tav "$photos"
shot 01-start
click_text "Fotobuch A4 Hochformat" 0.5          # start page
type_photo_folder "$photos"                       # "Wo liegen Ihre Fotos?"
# The start page's photo tab logs its first showing; the editor's, with the folder, the second.
for _ in $(seq 120); do [ "$(count "FOTOEXPLORER ACTION:show")" -gt 1 ] && break; sleep 0.5; done
[ "$(count "FOTOEXPLORER ACTION:show")" -gt 1 ] || fail "the photo tab did not show the folder"
click_tab "Fotos" 2
close_video_hint 0                               # over the canvas, where the photos go
shot 02-photo-tab
# Both kinds listed: "40 Fotos und 2 Videos".
[ "$(count "FOTOEXPLORER ACTION:show COUNT:42")" -gt 0 ] || fail "the photo tab does not list the 40 photos and 2 videos"
# Five photos: the first thumbnail, Shift+click on the fifth, dragged onto the right page.
first="$(thumbnail 1 "40 Fotos")"; fifth="$(thumbnail 5 "40 Fotos")"
# shellcheck disable=SC2086
click $first
# shellcheck disable=SC2086
xdotool keydown shift; click $fifth; xdotool keyup shift
shot 03-five-selected
page_place
main="$(xdotool getwindowfocus getwindowname)"
# shellcheck disable=SC2046,SC2086
drag_to $first $(page_point 0.57 0.42) 0
wait_for_focus_change "$main" || fail "the many-photos dialog did not come"
shot 04-five-dropped
xdotool key Return                               # the many-photos dialog: "OK"
wait_for_focus_change "$main" 20 back || fail "the many-photos dialog did not close"
sleep 1
shot 05-five-laid-out
# The storyboard: "Seiten 1–2" with the photos dragged onto "Seiten 7–8"
# (their pictures above their names).
place="$(text_at "Seiten 1–2")" || exit 1; read -r x y <<<"$place"
place="$(text_at "Seiten 7–8")" || exit 1; read -r x2 y2 <<<"$place"
drag_to "$x" $((y - 40)) "$x2" $((y2 - 40))
shot 06-double-page-moved
click_tab "Layouts" 2
# The first layout, below the box of the number of photos per page.
place="$(text_at "Foto(s) pro Seite" 1 "$(left_dock_region)")" || exit 1; read -r x y <<<"$place"
click "$x" $((y + 80)) 1 1
click "$x" $((y + 80)) 3 1                       # its context menu
shot 07-layout-menu
click_text "Layout auf alle Innenseiten legen" 3
shot 08-layout-on-all-pages
click_tab "Cliparts" 2
# The category box below the search field "Objektnummer"; the star of "Alle"
# is the fifth row's first.
place="$(text_at "Objektnummer" 1 "$(left_dock_region)")" || exit 1; read -r x y <<<"$place"
click $((x + 76)) $((y + 28)) 1 1
xdotool type --delay 50 "Alle"; xdotool key Return
expect_lines "TWES NAME:Cliparts ACTION:showCategory VALUE:Alle" 1 "the clipart category \"Alle\""
shot 09-cliparts-all
wait_for_colour $((x - 13)) $((y + 441)) "#F2B705" || fail "the star is not in the list of \"Alle\""
double_click $((x - 13)) $((y + 441)) 0          # double click on the star: onto the page, selected
wait_for_selection || fail "the star did not land on the page"
shot 10-clipart-added
click_tool "Textfeld"                            # in the tool bar, beside "Fotofeld"
shot 11-text-field-button
# The title on the left page, away from its edges and the fold (a text near
# them would be caught by the question whether to move it inwards).
# shellcheck disable=SC2046
drag_to $(page_point 0.13 0.13) $(page_point 0.37 0.22) 2   # its frame drawn: writing in it
xdotool type --delay 30 "Sommer am Meer"; sleep 1
xdotool key ctrl+a; sleep 0.5
# The font size box, above "Schrift verkleinern".
click_near_text "Schrift verkleinern" 1 -60 -26 0.5 1 "$(dock_region)"
xdotool key ctrl+a; xdotool type --delay 50 "36"; xdotool key Return; sleep 1
shot 12-title-at-36
page_click 0.52 0.9                              # the empty part of the page: done writing
save_through_dialog "$home/Urlaub.vbk"           # save: the file dialog asks for a name
title=$(xdotool getwindowname "$(xdotool search --onlyvisible --pid "$tav" | tail -n1)" 2>/dev/null || true)
echo "window title after saving: $title"
cp "$home/Urlaub.vbk" "$out/Urlaub.vbk"
# What each step left in the book: the five photos once each on the double
# page they were moved to, the layout on all inner pages, the clipart and the
# title at 36 pt.
python3 - "$out/Urlaub.vbk" <<'CHECK' || fail "the saved book lacks a step's effect"
import re, sys
import xml.etree.ElementTree as ET
scenes = ET.parse(sys.argv[1]).getroot().findall("scene")
def photos(element):
    return re.findall(r"urlaub-[0-9][0-9]\.jpg", ET.tostring(element, encoding="unicode"))
holding = [i for i, scene in enumerate(scenes) if photos(scene)]
shown = sum((photos(scenes[i]) for i in holding), [])
layouts = {t.get("name") for page in scenes[1].iter("page") for t in page.findall("template[@layer='512']")}
inner = [page for scene in scenes[1:] for page in scene.iter("page")]
with_layout = [p for p in inner if {t.get("name") for t in p.findall("template[@layer='512']")} & layouts]
text = open(sys.argv[1], encoding="utf-8").read()
faults = []
if len(shown) != 5 or len(set(shown)) != 5: faults.append("photos shown: %s" % shown)
if holding != [4]: faults.append("photos on double pages %s, not on the moved one (pages 7-8)" % holding)
if not layouts or len(with_layout) != len(inner): faults.append("layout %s on %d of %d inner pages" % (layouts, len(with_layout), len(inner)))
if "<clipart " not in text: faults.append("no clipart")
if not re.search(r"font-size:36pt;[^<]*>Sommer am Meer", text): faults.append("no title at 36 pt")
for fault in faults: print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
CHECK
quit_tav

# Reopened from the start page's list of recent projects.
start_tav
# The window comes back where it was left, whole on the screen.
shot 13-start-page-recent
advertised=$(count "VDIOV")
# "Zuletzt geöffnete Projekte": Urlaub.vbk, the first line below (a path
# of a random temporary folder, not read).
click_near_text "Zuletzt geöffnete Projekte" 1 40 30 4
close_video_hint "$advertised"
shot 14-reopened
title=$(xdotool getwindowname "$(xdotool search --onlyvisible --pid "$tav" | tail -n1)" 2>/dev/null || true)
case "$title" in *Urlaub*) ;; *) fail "the reopened book's window is titled \"$title\"" ;; esac

# A wall calendar from the start page.
click_tool "Startseite" 3
advertised=$(count "VDIOV")
click_text "Wandkalender A3" 5
close_video_hint "$advertised"
click_near_text "Kalender Klassik" 1 0 -128 2   # the design selection comes first: its picture above its name
click_text "Mit Vorlage weiter" 5
shot 15-calendar
# The holidays of Bayern: the state box of "Feiertage", below the land box
# "Deutschland".
click_near_text "Deutschland" 1 77 30 1 1 "$(dock_region)"
xdotool type --delay 50 "Bayern"; xdotool key Return; sleep 2
shot 16-calendar-bayern
# The month grid, the lowest quarter of the page, enlarged.
page_place
convert "$out/16-calendar-bayern.png" -crop "${PAGE_W}x$((PAGE_H / 4))+$PAGE_X+$((PAGE_Y + PAGE_H * 3 / 4))" \
  -resize 300% "$out/17-month-bayern.png"
save_through_dialog "$home/Kalender.vbk"
cp "$home/Kalender.vbk" "$out/Kalender.vbk"
grep -q 'holidays="de;Bayern;[13579]' "$out/Kalender.vbk" || fail "the calendar did not keep the holidays of Bayern"
quit_tav
echo "journey done: $out"
